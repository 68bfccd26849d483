import Hypotest

// A test guide page: record 8 of the text tables.
GuidePage {
    pageName: "2b_nonpar"
    record: 8
}
