import QtQuick
import Hypotest

// One caption of a text record, by its key ("workbench.add_row"), on a
// dil_kontrol made with ScreenHost.captions() of that record; a test
// resolves every key a layout gives in every language.
Field {
    required property string key
    path: ScreenHost.caption(key)
}
