import Hypotest

// A test guide page: record 3 of the text tables.
GuidePage {
    pageName: "1_kat"
    record: 3
}
