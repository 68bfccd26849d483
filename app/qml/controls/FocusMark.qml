import QtQuick

// The mark on the control that has the keyboard's focus: a teal ring with a
// white one inside it, so that it shows on white, on a teal button and on
// the teal tool bar alike.
Rectangle {
    objectName: "focusMark"
    // How far the mark reaches beyond the control; a text field's text runs
    // to its edges, so its mark stands around it.
    property real outside: -1
    anchors.fill: parent
    anchors.margins: -outside
    color: "transparent"
    border.width: 2
    border.color: "#00695c"
    radius: 4

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        color: "transparent"
        border.width: 1
        border.color: "white"
        radius: 3
    }
}
