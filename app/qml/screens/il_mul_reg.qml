import Hypotest

// A test guide page: record 21 of the text tables.
GuidePage {
    pageName: "il_mul_reg"
    record: 21
}
