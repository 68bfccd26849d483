import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// Three slides on how a test decides, with a next and a previous button.
Page {
    id: screen
    objectName: "slides"

    Behaviour { id: advert; objectName: "advert"; className: "Reklam" }
    Behaviour {
        id: nav
        objectName: "nav"
        className: "sahneac"
        init: ({ "menu": false })
        links: ({ "advert": advert })
    }
    Behaviour {
        id: viewer
        objectName: "viewer"
        className: "resimdegis"
        init: ({ "resimadedigir": 3, "liste": ["slide_1", "slide_2", "slide_3"] })
    }
    Behaviour {
        id: home
        objectName: "home"
        className: "SwitchScenes"
        init: ({ "sceneNum": 0 })
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "back"
                text: "‹"
                font.pixelSize: 24
                onClicked: nav.call("oto_onceki_sahneac")
            }
            Label {
                Layout.fillWidth: true
                text: "How a test decides"
                font.pixelSize: 18
                color: "white"
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "homeButton"
                text: "Home"
                enabled: (home.revision, home.value("button") === true)
                onClicked: home.call("Press")
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Image {
            objectName: "slide"
            Layout.fillWidth: true
            Layout.fillHeight: true
            fillMode: Image.PreserveAspectFit
            source: {
                const name = (viewer.revision, viewer.value("ekrandaki"))
                return name ? "qrc:/Hypotest/slides/" + name + ".png" : ""
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 24
            Button {
                objectName: "previous"
                text: "Previous"
                visible: (viewer.revision, viewer.value("gizlenecek_buton1") === true)
                onClicked: viewer.call("onceki")
            }
            Label {
                objectName: "position"
                text: (viewer.revision, (viewer.value("sira") + 1) + " / " + viewer.value("liste").length)
            }
            Button {
                objectName: "next"
                text: "Next"
                visible: (viewer.revision, viewer.value("gizlenecek_buton2") === true)
                onClicked: viewer.call("sonraki")
            }
        }
    }
}
