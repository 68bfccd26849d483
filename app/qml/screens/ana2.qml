import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The main menu: every screen of the app that exists, and quitting. Its
// texts are the fields of its own text record, in the current language.
ScreenPage {
    id: screen
    objectName: "ana2"
    menu: true

    // The menu's captions, by their keys in the "ana2" record; each entry's
    // comes with the entry.
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("ana2")
    }

    // The menu has no way back: its bar holds the title alone.
    header: ToolBar {
        BoundLabel {
            objectName: "title"
            anchors.centerIn: parent
            behaviour: texts
            path: ScreenHost.caption("ana2.title")
            font.pixelSize: Theme.scaled(20)
            font.bold: true
            color: Theme.textOnAccent
        }
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: Math.min(parent.width, 560)
            x: (parent.width - width) / 2
            spacing: 12

            Item { Layout.preferredHeight: 8 }
            BoundLabel {
                objectName: "lead"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                wrapMode: Text.WordWrap
                behaviour: texts
                path: ScreenHost.caption("ana2.lead")
                font.pixelSize: Theme.scaled(15)
            }
            Repeater {
                model: ScreenHost.menuEntries
                delegate: KeyButton {
                    objectName: "menu_" + modelData.name
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.preferredHeight: Math.max(56, implicitHeight)
                    text: caption.text
                    Accessible.name: caption.text
                    font.pixelSize: Theme.scaled(16)
                    highlighted: true
                    // A long entry in a narrow window wraps rather than
                    // losing its end.
                    contentItem: Label {
                        text: parent.text
                        font: parent.font
                        color: parent.palette.brightText
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: screen.nav.call("Sahneac", [modelData.name])
                    Field {
                        id: caption
                        behaviour: texts
                        path: modelData.caption
                    }
                }
            }
            KeyButton {
                objectName: "quit"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: quitCaption.text
                Accessible.name: quitCaption.text
                Field {
                    id: quitCaption
                    behaviour: texts
                    path: ScreenHost.caption("ana2.quit")
                }
                flat: true
                onClicked: screen.nav.call("KAPA")
            }
        }
    }
}
