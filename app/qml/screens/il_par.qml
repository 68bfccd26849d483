import Hypotest

// A test guide page: record 16 of the text tables.
GuidePage {
    pageName: "il_par"
    record: 16
}
