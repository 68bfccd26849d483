import Hypotest

// A test guide page: record 14 of the text tables.
GuidePage {
    pageName: "3b_nonpar"
    record: 14
}
