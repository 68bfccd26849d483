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
            KeyToolButton {
                objectName: "back"
                text: "‹"
                Accessible.name: "back"
                font.pixelSize: Math.round(24 * TextSize.scale)
                onClicked: nav.call("oto_onceki_sahneac")
            }
            Label {
                Layout.fillWidth: true
                text: "How a test decides"
                font.pixelSize: Math.round(18 * TextSize.scale)
                color: "white"
                elide: Text.ElideRight
            }
            KeyToolButton {
                objectName: "homeButton"
                text: "Home"
                Accessible.name: "home"
                enabled: homeShown.flag
                onClicked: home.call("Press")
                Field { id: homeShown; behaviour: home; path: "button" }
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
            source: shownSlide.text ? "qrc:/Hypotest/slides/" + shownSlide.text + ".png" : ""
            Field { id: shownSlide; behaviour: viewer; path: "ekrandaki" }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 24
            OperationButton {
                objectName: "previous"
                text: "Previous"
                visible: previousShown.flag
                behaviour: viewer
                operation: "onceki"
                Field { id: previousShown; behaviour: viewer; path: "gizlenecek_buton1" }
            }
            Label {
                objectName: "position"
                text: (position.count + 1) + " / " + slideNames.items.length
                Field { id: position; behaviour: viewer; path: "sira" }
                Field { id: slideNames; behaviour: viewer; path: "liste" }
            }
            OperationButton {
                objectName: "next"
                text: "Next"
                visible: nextShown.flag
                behaviour: viewer
                operation: "sonraki"
                Field { id: nextShown; behaviour: viewer; path: "gizlenecek_buton2" }
            }
        }
    }
}
