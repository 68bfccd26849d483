import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hypotest

// A wizard's title bar: the back control, to the main menu, and the title.
// A wizard is a menu screen itself, so going back to the last menu screen
// would only open it again.
ToolBar {
    id: root
    required property Behaviour texts
    required property Behaviour shared
    required property Behaviour nav
    // The key of the wizard's title.
    required property string title

    RowLayout {
        anchors.fill: parent
        KeyToolButton {
            objectName: "back"
            text: "‹"
            Material.foreground: Theme.textOnAccent
            font.pixelSize: Theme.scaled(24)
            Accessible.name: backName.text
            enabled: root.nav.ready
            onClicked: root.nav.call("Sahneac", ["ana2"])
            Field { id: backName; behaviour: root.shared; path: ScreenHost.caption("guide_controls.back") }
        }
        BoundLabel {
            objectName: "title"
            Layout.fillWidth: true
            font.pixelSize: Theme.scaled(18)
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            // A long title, or a large text size, takes a second line.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            color: Theme.textOnAccent
            elide: Text.ElideRight
            behaviour: root.texts
            path: ScreenHost.caption(root.title)
        }
    }
}
