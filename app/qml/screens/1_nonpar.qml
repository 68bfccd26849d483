import Hypotest

// A test guide page: record 2 of the text tables.
GuidePage {
    pageName: "1_nonpar"
    record: 2
}
