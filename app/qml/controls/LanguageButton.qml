import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Hypotest

// A language's button on a text screen: its flag and its own name, the
// current language's button highlighted. It shows only while that
// language's table ships (the panel language_buttons.N of the screen's text
// object); what a tap selects is the user's of the button to say.
KeyButton {
    id: root
    required property Behaviour texts
    required property int language
    // What the buttons choose, for the accessible name ("Language: Deutsch").
    property string caption
    readonly property bool current: Language.number === language

    objectName: "language_" + language
    visible: shipped.flag
    enabled: texts.ready
    text: Language.name(language)
    highlighted: current
    leftPadding: 8
    rightPadding: 8
    // A language's own name as it is written, never in capitals.
    font.capitalization: Font.MixedCase
    Accessible.name: caption.length > 0 ? caption + ": " + text : text
    Accessible.checkable: true
    Accessible.checked: current

    contentItem: Row {
        spacing: 6
        Image {
            objectName: "flag"
            anchors.verticalCenter: parent.verticalCenter
            source: Language.flag(root.language)
            visible: status === Image.Ready
            // As high as a capital letter and a half, at the flag's own
            // proportions.
            height: Math.round(root.font.pixelSize * 1.15)
            width: visible ? Math.round(height * implicitWidth / implicitHeight) : 0
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            Accessible.ignored: true
        }
        Label {
            objectName: "name"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.font
            color: root.highlighted ? Theme.textOnAccent : root.Material.foreground
        }
    }

    Field {
        id: shipped
        behaviour: root.texts
        path: root.texts.element("language_buttons", root.language)
    }
}
