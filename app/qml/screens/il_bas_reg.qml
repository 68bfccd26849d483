import Hypotest

// A test guide page: record 18 of the text tables.
GuidePage {
    pageName: "il_bas_reg"
    record: 18
}
