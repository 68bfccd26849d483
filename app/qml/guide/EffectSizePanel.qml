import QtQuick

// The effect-size calculator of a guide page; empty until it is built.
Item {
    property string pageName
}
