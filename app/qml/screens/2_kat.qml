import Hypotest

// A test guide page: record 6 of the text tables.
GuidePage {
    pageName: "2_kat"
    record: 6
}
