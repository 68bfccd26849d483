import Hypotest

// A test guide page: record 15 of the text tables.
GuidePage {
    pageName: "3b_kar"
    record: 15
}
