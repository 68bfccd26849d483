import Hypotest

// A test guide page: record 4 of the text tables.
GuidePage {
    pageName: "2_par"
    record: 4
}
