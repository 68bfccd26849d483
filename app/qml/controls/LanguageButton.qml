import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Hypotest

// A language's button on a text screen: its flag and its own name. It
// selects the language on the screen's text object and shows only while
// that language's table ships (the object's panel language_buttons.N).
KeyButton {
    id: root
    required property Behaviour behaviour
    required property int language
    readonly property bool current: Language.number === language

    objectName: "language_" + language
    visible: shipped.flag
    text: Language.name(language)
    highlighted: current
    leftPadding: 10
    rightPadding: 10
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: current
    onClicked: behaviour.call("dilsec", [language])

    contentItem: Row {
        spacing: 6
        Image {
            id: picture
            objectName: "flag"
            anchors.verticalCenter: parent.verticalCenter
            source: Language.flag(root.language)
            visible: status === Image.Ready
            // A flag as high as a capital letter and a half, at its own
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
            color: root.highlighted ? "#ffffff" : root.Material.foreground
        }
    }

    Field {
        id: shipped
        behaviour: root.behaviour
        path: "language_buttons." + root.language
    }
}
