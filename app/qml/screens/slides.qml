import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// Three slides on how a test decides, with a next and a previous button.
// Each picture has its caption and its axis titles as texts of the current
// language around it; only the drawing is in the picture.
ScreenPage {
    id: screen
    objectName: "slides"

    // The pictures' own size and where their axes stand in it
    // (scripts/make-slides draws them).
    readonly property size pictureSize: Qt.size(480, 320)
    readonly property real axisLeft: 40
    readonly property real axisRight: 450
    readonly property real axisTop: 30
    readonly property real axisBottom: 273
    // Where the standard normal's z lands on the pictures' horizontal axis.
    function zAt(z) { return 247 + 58 * z }
    // What goes with each slide: the captions of its picture and axis
    // titles, and the marks under its axis (a caption, or a plain zero, at a
    // z).
    readonly property var slideTexts: [
        { "caption": "slides.slide_1", "across": "slides.value_axis", "up": "slides.count_axis",
          "marks": [] },
        { "caption": "slides.slide_2", "across": "slides.statistic_axis", "up": "slides.density_axis",
          "marks": [{ "text": "0", "z": 0 }] },
        { "caption": "slides.slide_3", "across": "slides.statistic_axis", "up": "slides.density_axis",
          "marks": [{ "key": "slides.lower_critical", "z": -1.96 }, { "text": "0", "z": 0 },
                    { "key": "slides.upper_critical", "z": 1.96 }] }
    ]
    readonly property var shownTexts: slideTexts[Math.min(position.count, slideTexts.length - 1)]
    readonly property color quietText: Theme.quietText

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
    // The screen's captions, by their keys in the "slides" record.
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("slides")
    }

    Field { id: shownSlide; behaviour: viewer; path: "ekrandaki" }
    Field { id: position; behaviour: viewer; path: "sira" }
    Field { id: slideNames; behaviour: viewer; path: "liste" }
    readonly property bool onFirst: position.count <= 0
    readonly property bool onLast: position.count >= slideNames.items.length - 1

    // A text of the record, as a right-to-left page shows it.
    component Caption: BoundLabel {
        required property string key
        behaviour: texts
        path: ScreenHost.caption(key)
        text: Language.rightToLeft ? Language.shown(field.text) : field.text
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            KeyToolButton {
                objectName: "back"
                text: "‹"
                Accessible.name: backName.text
                font.pixelSize: Theme.scaled(24)
                onClicked: screen.nav.call("oto_onceki_sahneac")
                Field { id: backName; behaviour: texts; path: ScreenHost.caption("slides.back") }
            }
            Caption {
                objectName: "title"
                key: "slides.title"
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                font.pixelSize: Theme.scaled(18)
                // A long title, or a large text size, takes a second line.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                color: Theme.textOnAccent
                elide: Text.ElideRight
            }
            // Drawn as the back control is: a sign, named in the language.
            KeyToolButton {
                objectName: "homeButton"
                text: "⌂"
                Accessible.name: homeName.text
                font.pixelSize: Theme.scaled(24)
                enabled: homeShown.flag
                onClicked: home.call("Press")
                Field { id: homeShown; behaviour: home; path: "button" }
                Field { id: homeName; behaviour: texts; path: ScreenHost.caption("slides.home") }
            }
        }
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            id: column
            // The picture no wider than reads well, and on a wide window
            // short enough to leave its caption and buttons in view.
            width: Math.min(scroller.availableWidth - 24, 720,
                            Math.max(280, (scroller.availableHeight - 220) * 1.5))
            x: (scroller.availableWidth - width) / 2
            spacing: 4

            Item { Layout.preferredHeight: 8 }
            // The picture with its axis titles and marks laid over its
            // margins: the vertical axis's title above the axis's top, the
            // marks under the axis, the horizontal axis's title under them at
            // the axis's right end. At a large text size the picture moves
            // down to make room above it.
            Item {
                id: picture
                objectName: "picture"
                readonly property real unit: width / screen.pictureSize.width
                readonly property real pictureTop: Math.max(0, upTitle.height + 2 - unit * screen.axisTop)
                readonly property real axisY: pictureTop + unit * screen.axisBottom
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(slideImage.y + slideImage.height,
                                                 acrossTitle.y + acrossTitle.height)

                Image {
                    id: slideImage
                    objectName: "slide"
                    y: picture.pictureTop
                    width: parent.width
                    height: width * screen.pictureSize.height / screen.pictureSize.width
                    fillMode: Image.PreserveAspectFit
                    source: shownSlide.text ? "qrc:/Hypotest/slides/" + shownSlide.text + ".png" : ""
                    Accessible.role: Accessible.Graphic
                    Accessible.name: caption.text
                }
                Caption {
                    id: upTitle
                    objectName: "upTitle"
                    key: screen.shownTexts.up
                    x: picture.unit * screen.axisLeft
                    y: picture.pictureTop + picture.unit * screen.axisTop - height - 2
                    width: Math.min(implicitWidth, picture.width - x)
                    wrapMode: Text.Wrap
                    color: screen.quietText
                    font.pixelSize: Theme.scaled(12)
                }
                // Centred on their z, kept inside the picture.
                Repeater {
                    model: screen.shownTexts.marks
                    delegate: Label {
                        required property var modelData
                        objectName: "mark"
                        // A plain mark follows a caption it does not show.
                        Field {
                            id: markText
                            behaviour: texts
                            path: ScreenHost.caption(modelData.key || "slides.lower_critical")
                        }
                        text: modelData.key ? markText.text : modelData.text
                        x: Math.max(0, Math.min(picture.width - width,
                                                picture.unit * screen.zAt(modelData.z) - width / 2))
                        y: picture.axisY + 2
                        color: screen.quietText
                        font.pixelSize: Theme.scaled(12)
                    }
                }
                // Holds the marks' line on every slide, so that the title
                // under it keeps its place.
                Label {
                    id: markLine
                    visible: false
                    text: "0"
                    font.pixelSize: Theme.scaled(12)
                }
                Caption {
                    id: acrossTitle
                    objectName: "acrossTitle"
                    key: screen.shownTexts.across
                    width: Math.min(implicitWidth, picture.width)
                    x: Math.max(0, picture.unit * screen.axisRight - width)
                    y: picture.axisY + 2 + markLine.height
                    wrapMode: Text.Wrap
                    color: screen.quietText
                    font.pixelSize: Theme.scaled(12)
                }
            }
            Caption {
                id: caption
                objectName: "caption"
                key: screen.shownTexts.caption
                Layout.fillWidth: true
                Layout.topMargin: 8
                wrapMode: Text.Wrap
                lineHeight: 1.15
            }
            // The buttons stay in view at the ends, as ever; the one that
            // would do nothing there is disabled, and the keyboard's focus
            // moves to the other.
            // In one row where they fit, one above the other at a large text
            // size on a phone.
            GridLayout {
                readonly property bool oneRow: previous.implicitWidth + slidePosition.implicitWidth +
                                               next.implicitWidth + 2 * columnSpacing <= column.width
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                Layout.bottomMargin: 12
                columns: oneRow ? 3 : 1
                columnSpacing: 24
                rowSpacing: 4
                OperationButton {
                    id: previous
                    objectName: "previous"
                    Layout.alignment: Qt.AlignHCenter
                    text: previousText.text
                    visible: previousShown.flag
                    enabled: viewer.ready && !screen.onFirst
                    behaviour: viewer
                    operation: "onceki"
                    onActiveFocusChanged: if (!activeFocus && !enabled) next.forceActiveFocus(Qt.TabFocusReason)
                    Field { id: previousShown; behaviour: viewer; path: "gizlenecek_buton1" }
                    Field { id: previousText; behaviour: texts; path: ScreenHost.caption("slides.previous") }
                }
                Label {
                    id: slidePosition
                    objectName: "position"
                    Layout.alignment: Qt.AlignHCenter
                    text: (position.count + 1) + " / " + slideNames.items.length
                }
                OperationButton {
                    id: next
                    objectName: "next"
                    Layout.alignment: Qt.AlignHCenter
                    text: nextText.text
                    visible: nextShown.flag
                    enabled: viewer.ready && !screen.onLast
                    behaviour: viewer
                    operation: "sonraki"
                    onActiveFocusChanged: if (!activeFocus && !enabled) previous.forceActiveFocus(Qt.TabFocusReason)
                    Field { id: nextShown; behaviour: viewer; path: "gizlenecek_buton2" }
                    Field { id: nextText; behaviour: texts; path: ScreenHost.caption("slides.next") }
                }
            }
        }
    }
}
