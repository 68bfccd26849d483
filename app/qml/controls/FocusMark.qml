import QtQuick
import Hypotest

// The mark on the control that has the keyboard's focus: a dark ring with a
// white one inside it. The two differ by far more than 9:1, so whatever a
// control or its surroundings are coloured, one of the two rings stands out
// from each at 3:1 and more: the dark one from white pages and grey
// buttons, the white one from teal buttons and the teal tool bar.
Rectangle {
    objectName: "focusMark"
    // How far the mark reaches beyond the control; a text field's text runs
    // to its edges, so its mark stands around it.
    property real outside: -1
    readonly property color darkRing: Theme.ringDark
    readonly property color lightRing: Theme.ringLight
    anchors.fill: parent
    anchors.margins: -outside
    color: "transparent"
    border.width: 2
    border.color: darkRing
    radius: 4

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        color: "transparent"
        border.width: 2
        border.color: parent.lightRing
        radius: 3
    }
}
