import Hypotest

// A test guide page: record 19 of the text tables.
GuidePage {
    pageName: "il_loj"
    record: 19
}
