import Hypotest

// A test guide page: record 11 of the text tables.
GuidePage {
    pageName: "3_nonpar"
    record: 11
}
