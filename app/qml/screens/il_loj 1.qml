import Hypotest

// A test guide page: record 20 of the text tables.
GuidePage {
    pageName: "il_loj 1"
    record: 20
}
