import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The index of the guide pages: every page under its group, in the current
// language; a tap opens the page.
Page {
    id: screen
    objectName: "guide_index"

    // The index's record: 1 the title, 2 how to use it, 3 to 8 the group
    // headings, 9 to 29 the pages of records 1 to 21.
    readonly property int firstEntry: 9
    readonly property var pages: ["1_par", "1_nonpar", "1_kat", "2_par", "2_nonpar", "2_kat",
        "2b_par", "2b_nonpar", "2b_kat", "3_par", "3_nonpar", "3_kat", "3b_par", "3b_nonpar",
        "3b_kar", "il_par", "il_nonpar", "il_bas_reg", "il_loj", "il_loj 1", "il_mul_reg"]
    // The groups: their heading's label and the pages under it.
    readonly property var groups: [
        { heading: 3, first: 0, count: 3 }, { heading: 4, first: 3, count: 3 },
        { heading: 5, first: 6, count: 3 }, { heading: 6, first: 9, count: 3 },
        { heading: 7, first: 12, count: 3 }, { heading: 8, first: 15, count: 6 }]

    Behaviour { id: advert; objectName: "advert"; className: "Reklam" }
    Behaviour {
        id: nav
        objectName: "nav"
        className: "sahneac"
        links: ({ "advert": advert })
    }
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ({ "test_ekrani": false, "text_index": 26, "textler": new Array(30).fill("") })
    }
    Behaviour {
        id: captions
        objectName: "captions"
        className: "dil_kontrol"
        init: ({ "test_ekrani": false, "text_index": 28, "has_bayrak": false,
                 "textler": new Array(8).fill("") })
    }
    Field { id: backCaption; behaviour: captions; path: "textler.7" }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            KeyToolButton {
                objectName: "back"
                text: "‹"
                font.pixelSize: Math.round(24 * TextSize.scale)
                Accessible.name: backCaption.text
                onClicked: nav.call("Sahneac", ["ana2"])
            }
            BoundLabel {
                objectName: "title"
                Layout.fillWidth: true
                behaviour: texts
                path: "textler.1"
                font.pixelSize: Math.round(18 * TextSize.scale)
                color: "white"
                elide: Text.ElideRight
            }
        }
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: Math.min(scroller.availableWidth - 32, 640)
            x: (scroller.availableWidth - width) / 2
            spacing: 6

            Item { Layout.preferredHeight: 6 }
            BoundLabel {
                objectName: "lead"
                Layout.fillWidth: true
                behaviour: texts
                path: "textler.2"
                wrapMode: Text.WordWrap
                font.pixelSize: Math.round(15 * TextSize.scale)
            }
            Repeater {
                model: screen.groups
                delegate: ColumnLayout {
                    id: group
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 2
                    BoundLabel {
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        behaviour: texts
                        path: "textler." + group.modelData.heading
                        wrapMode: Text.WordWrap
                        font.pixelSize: Math.round(17 * TextSize.scale)
                        font.bold: true
                        color: "#00695c"
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Repeater {
                        model: group.modelData.count
                        delegate: KeyButton {
                            id: entry
                            required property int index
                            readonly property int page: group.modelData.first + index
                            objectName: "open_" + screen.pages[page]
                            Layout.fillWidth: true
                            flat: true
                            text: caption.text
                            Accessible.name: caption.text
                            contentItem: Label {
                                text: caption.text
                                wrapMode: Text.WordWrap
                                font: entry.font
                                color: "#00695c"
                            }
                            onClicked: nav.call("Sahneac", [screen.pages[entry.page]])
                            Field {
                                id: caption
                                behaviour: texts
                                path: "textler." + (screen.firstEntry + entry.page)
                            }
                        }
                    }
                }
            }
            Item { Layout.preferredHeight: 16 }
        }
    }
}
