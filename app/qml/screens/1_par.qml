import Hypotest

// A test guide page: record 1 of the text tables.
GuidePage {
    pageName: "1_par"
    record: 1
}
