import Hypotest

// A test guide page: record 7 of the text tables.
GuidePage {
    pageName: "2b_par"
    record: 7
}
