import Hypotest

// A test guide page: record 17 of the text tables.
GuidePage {
    pageName: "il_nonpar"
    record: 17
}
