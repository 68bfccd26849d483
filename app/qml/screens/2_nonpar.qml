import Hypotest

// A test guide page: record 5 of the text tables.
GuidePage {
    pageName: "2_nonpar"
    record: 5
}
