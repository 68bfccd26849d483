import Hypotest

// A test guide page: record 10 of the text tables.
GuidePage {
    pageName: "3_par"
    record: 10
}
