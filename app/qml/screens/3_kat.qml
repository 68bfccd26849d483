import Hypotest

// A test guide page: record 12 of the text tables.
GuidePage {
    pageName: "3_kat"
    record: 12
}
