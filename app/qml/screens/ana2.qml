import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The main menu: every screen of the app that exists, and quitting.
Page {
    id: screen
    objectName: "ana2"

    Behaviour { id: advert; objectName: "advert"; className: "Reklam" }
    Behaviour {
        id: nav
        objectName: "nav"
        className: "sahneac"
        links: ({ "advert": advert })
    }

    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: "Hypotest"
            font.pixelSize: Math.round(20 * TextSize.scale)
            font.bold: true
            color: "white"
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
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                wrapMode: Text.WordWrap
                text: "Pick a hypothesis test, run it on your own numbers and read a plain report with its verdict."
                font.pixelSize: Math.round(15 * TextSize.scale)
            }
            Repeater {
                model: ScreenHost.menuEntries
                delegate: KeyButton {
                    objectName: "menu_" + modelData.name
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.preferredHeight: 56
                    text: modelData.title
                    Accessible.name: modelData.title
                    font.pixelSize: Math.round(16 * TextSize.scale)
                    highlighted: true
                    onClicked: nav.call("Sahneac", [modelData.name])
                }
            }
            KeyButton {
                objectName: "quit"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: "Quit"
                Accessible.name: "quit"
                flat: true
                onClicked: nav.call("KAPA")
            }
        }
    }
}
