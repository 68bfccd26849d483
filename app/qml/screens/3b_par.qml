import Hypotest

// A test guide page: record 13 of the text tables.
GuidePage {
    pageName: "3b_par"
    record: 13
}
