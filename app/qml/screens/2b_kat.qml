import Hypotest

// A test guide page: record 9 of the text tables.
GuidePage {
    pageName: "2b_kat"
    record: 9
}
