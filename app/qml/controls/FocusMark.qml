import QtQuick

// The mark on the control that has the keyboard's focus.
Rectangle {
    anchors.fill: parent
    anchors.margins: 2
    color: "transparent"
    border.width: 2
    border.color: "#00695c"
    radius: 4
}
