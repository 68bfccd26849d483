import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Hypotest

// A drop-down list that shows a drop-down model's options and selection and
// selects what the user picks. The chosen entry shows whole, on a second
// line where a large text size needs one, and the list that opens keeps
// within the window.
ComboBox {
    id: root
    required property Behaviour behaviour
    required property string path
    readonly property Field field: watched

    model: watched.items
    currentIndex: watched.selectedIndex
    onActivated: (chosen) => watched.select(chosen)

    contentItem: Label {
        objectName: "shownEntry"
        leftPadding: root.mirrored ? 1 : 12
        rightPadding: root.mirrored ? 12 : 1
        topPadding: 4
        bottomPadding: 4
        text: root.displayText
        font: root.font
        color: root.enabled ? root.Material.foreground : root.Material.hintTextColor
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
    popup.leftMargin: 8
    popup.rightMargin: 8

    FocusMark { visible: root.visualFocus }

    Field {
        id: watched
        behaviour: root.behaviour
        path: root.path
    }
}
