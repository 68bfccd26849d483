import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The index of the guide pages: every page under its group, in the current
// language; a tap opens the page.
ScreenPage {
    id: screen
    objectName: "guide_index"
    // A menu of its own: the pages it opens come back to it.
    menu: true
    title: titleText.text
    backName: backCaption.text
    backTarget: "ana2"

    // The index's captions, by their keys in the "guide_index" record; the
    // screen catalogue gives each group its heading and each page its entry.

    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("guide_index")
    }
    Behaviour {
        id: captions
        objectName: "captions"
        className: "dil_kontrol"
        init: ScreenHost.captions("guide_controls")
    }
    Field { id: titleText; behaviour: texts; path: ScreenHost.caption("guide_index.title") }
    Field { id: backCaption; behaviour: captions; path: ScreenHost.caption("guide_controls.back") }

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
                path: ScreenHost.caption("guide_index.how_to")
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.scaled(15)
            }
            Repeater {
                model: ScreenHost.guideGroups
                delegate: ColumnLayout {
                    id: group
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 2
                    BoundLabel {
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        behaviour: texts
                        path: group.modelData.caption
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.scaled(17)
                        font.bold: true
                        color: Theme.accent
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Repeater {
                        model: group.modelData.pages
                        delegate: KeyButton {
                            id: entry
                            required property var modelData
                            objectName: "open_" + modelData.name
                            Layout.fillWidth: true
                            flat: true
                            text: caption.text
                            Accessible.name: caption.text
                            contentItem: Label {
                                text: caption.text
                                wrapMode: Text.WordWrap
                                font: entry.font
                                color: Theme.accent
                            }
                            onClicked: screen.nav.call("Sahneac", [entry.modelData.name])
                            Field {
                                id: caption
                                behaviour: texts
                                path: entry.modelData.caption
                            }
                        }
                    }
                }
            }
            Item { Layout.preferredHeight: 16 }
        }
    }
}
