import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The main menu: every screen of the app that exists, in the groups the
// screen catalogue gives them (choose a test, learn, run, practise, more),
// the language and the text size, and quitting. Its texts are the fields of
// its own text record, in the current language.
ScreenPage {
    id: screen
    objectName: "ana2"
    menu: true
    focusScroller: scroller

    // The pictures grow with the text, less than it does.
    function iconSize(plain) { return Math.round(plain * Math.min(1.5, Math.max(1, Theme.textScale))) }
    // Two columns of groups where two fit side by side.
    readonly property bool wide: width >= 760

    // The menu's captions, by their keys in the "ana2" record; each entry's
    // and each group's come with the entry and the group.
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("ana2")
    }
    // The guide pages' own captions of the language and text-size controls.
    Behaviour {
        id: captions
        objectName: "captions"
        className: "dil_kontrol"
        init: ScreenHost.captions("guide_controls")
    }
    Behaviour {
        id: sizeTexts
        objectName: "sizeTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("text_size")
    }
    // For the controls whose own properties bear the same names.
    readonly property Behaviour menuTexts: texts
    readonly property Behaviour controlCaptions: captions
    readonly property Behaviour sizeWords: sizeTexts
    Field { id: quitCaption; behaviour: texts; path: ScreenHost.caption("ana2.quit") }
    Field { id: settingsCaption; behaviour: texts; path: ScreenHost.caption("ana2.settings") }

    // The menu has no way back: its bar holds the title, the way to the
    // language and text size, and quitting, always in view.
    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            spacing: 4
            BoundLabel {
                objectName: "title"
                Layout.fillWidth: true
                behaviour: texts
                path: ScreenHost.caption("ana2.title")
                font.pixelSize: Theme.scaled(20)
                font.bold: true
                color: Theme.textOnAccent
                // At a large text size beside quitting on a phone: smaller,
                // never cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                elide: Text.ElideRight
            }
            KeyToolButton {
                objectName: "toSettings"
                Accessible.name: settingsCaption.text
                icon.width: 0
                contentItem: MenuIcon {
                    kind: "settings"
                    implicitWidth: screen.iconSize(24)
                    implicitHeight: screen.iconSize(24)
                }
                onClicked: screen.showSettings()
            }
            KeyToolButton {
                id: quitButton
                objectName: "quit"
                text: quitCaption.text
                Accessible.name: quitCaption.text
                font.pixelSize: Theme.scaled(15)
                font.capitalization: Font.MixedCase
                contentItem: RowLayout {
                    spacing: 6
                    MenuIcon {
                        kind: "quit"
                        Layout.preferredWidth: screen.iconSize(20)
                        Layout.preferredHeight: screen.iconSize(20)
                    }
                    Label {
                        text: quitCaption.text
                        font: quitButton.font
                        color: Theme.textOnAccent
                    }
                }
                onClicked: screen.nav.call("KAPA")
            }
        }
    }

    // The language and text-size card brought into view, its first control
    // given the keyboard's focus.
    function showSettings() {
        const flick = scroller.contentItem
        const top = settingsCard.mapToItem(flick.contentItem, 0, 0).y - 8
        flick.contentY = Math.max(0, Math.min(top, flick.contentHeight - flick.height))
        settingsCard.forceActiveFocus()
    }

    // One group: its heading and its entries.
    component MenuGroup: ColumnLayout {
        id: group
        required property var modelData
        objectName: "group_" + modelData.heading
        Layout.fillWidth: true
        spacing: 8
        BoundLabel {
            objectName: "heading_" + group.modelData.heading
            Layout.fillWidth: true
            Layout.topMargin: 8
            behaviour: texts
            path: group.modelData.caption
            font.pixelSize: Theme.headingSize
            font.bold: true
            color: Theme.accent
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: group.modelData.entries
            delegate: KeyButton {
                id: entry
                required property var modelData
                objectName: "menu_" + modelData.name
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(56, implicitHeight)
                text: caption.text
                Accessible.name: caption.text
                font.pixelSize: Theme.scaled(16)
                font.capitalization: Font.MixedCase
                highlighted: true
                // A long entry in a narrow window wraps rather than losing
                // its end; the picture stands at the side the text starts.
                contentItem: RowLayout {
                    spacing: 12
                    MenuIcon {
                        kind: entry.modelData.name
                        ink: entry.palette.brightText
                        Layout.preferredWidth: screen.iconSize(28)
                        Layout.preferredHeight: screen.iconSize(28)
                    }
                    Label {
                        Layout.fillWidth: true
                        text: entry.text
                        font: entry.font
                        color: entry.palette.brightText
                        wrapMode: Text.WordWrap
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                onClicked: screen.nav.call("Sahneac", [modelData.name])
                Field {
                    id: caption
                    behaviour: texts
                    path: entry.modelData.caption
                }
            }
        }
    }

    ScrollView {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            id: column
            width: Math.min(scroller.availableWidth - 32, screen.wide ? 1040 : 560)
            x: (scroller.availableWidth - width) / 2
            spacing: 12

            Item { Layout.preferredHeight: 4 }
            BoundLabel {
                objectName: "lead"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                behaviour: texts
                path: ScreenHost.caption("ana2.lead")
                font.pixelSize: Theme.scaled(15)
            }
            // Narrow: one column of every group. Wide: the groups that lead
            // to a test on the left, the rest and the settings on the right.
            GridLayout {
                Layout.fillWidth: true
                columns: screen.wide ? 2 : 1
                columnSpacing: 32
                rowSpacing: 12
                ColumnLayout {
                    objectName: "firstColumn"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    spacing: 12
                    Repeater {
                        model: ScreenHost.menuGroups.slice(0, screen.wide ? 3 : ScreenHost.menuGroups.length)
                        delegate: MenuGroup {}
                    }
                    Loader {
                        Layout.fillWidth: true
                        active: !screen.wide
                        visible: active
                        sourceComponent: settingsComponent
                    }
                }
                ColumnLayout {
                    objectName: "secondColumn"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    visible: screen.wide
                    spacing: 12
                    Repeater {
                        model: screen.wide ? ScreenHost.menuGroups.slice(3) : []
                        delegate: MenuGroup {}
                    }
                    Loader {
                        Layout.fillWidth: true
                        active: screen.wide
                        visible: active
                        sourceComponent: settingsComponent
                    }
                }
            }
            Item { Layout.preferredHeight: 16 }
        }
    }

    // The language and the text size, as a guide page has them.
    property Item settingsCard: null
    Component {
        id: settingsComponent
        Pane {
            id: card
            objectName: "settingsCard"
            activeFocusOnTab: true
            Accessible.role: Accessible.Grouping
            Accessible.name: settingsCaption.text
            padding: 12
            contentWidth: settingsColumn.implicitWidth
            contentHeight: settingsColumn.implicitHeight
            background: Rectangle { color: Theme.stripe; radius: 6; border.color: Theme.rule }
            Component.onCompleted: screen.settingsCard = card
            FocusMark { visible: card.activeFocus }
            ColumnLayout {
                id: settingsColumn
                width: card.availableWidth
                spacing: 10
                Label {
                    objectName: "settingsHeading"
                    Layout.fillWidth: true
                    text: settingsCaption.text
                    font.pixelSize: Theme.headingSize
                    font.bold: true
                    color: Theme.accent
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                LanguageBar {
                    Layout.fillWidth: true
                    Layout.preferredWidth: card.availableWidth
                    tables: [screen.menuTexts, screen.controlCaptions, screen.sizeWords]
                    caption: screen.controlCaptions
                }
                TextSizeControls {
                    Layout.fillWidth: true
                    texts: screen.menuTexts
                    captions: screen.controlCaptions
                    sizeTexts: screen.sizeWords
                }
            }
        }
    }
}
