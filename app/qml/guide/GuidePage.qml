import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// A test guide page: the nineteen sections of one record of the current
// language's table, one column of wrapped text no wider than reads well,
// the language and text-size controls, the store link and, where the
// workbench runs the page's test, the way to run it there.
ScreenPage {
    id: page
    // The screen's name, which is its record's name in every table.
    required property string pageName
    objectName: pageName
    focusScroller: scroller

    readonly property color quietText: Theme.quietText
    readonly property color headingText: Theme.accent
    // Every text of the page follows the size the page's own buttons store,
    // by the app's one rule for text sizes.
    readonly property int textSize: size.value === undefined ? TextSize.size : size.value
    readonly property real textScale: TextSize.scaleOf(textSize)

    // A page is no menu: its back control returns to the menu it was
    // reached from, or to the workbench when the workbench's link opened it.
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ({ "test_ekrani": true, "text_index": ScreenHost.record(page.pageName) })
    }
    // The captions of the page's controls, by their keys.
    Behaviour {
        id: captions
        objectName: "captions"
        className: "dil_kontrol"
        init: ScreenHost.captions("guide_controls")
    }
    // The text-size indicator's words.
    Behaviour {
        id: sizeTexts
        objectName: "sizeTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("text_size")
    }
    Behaviour {
        id: link
        objectName: "link"
        className: "GuideLink"
        init: ({ "page": page.pageName })
    }
    Field { id: size; behaviour: texts; path: "b1.font_size" }
    Field { id: backTo; behaviour: link; path: "back_screen" }
    Field { id: linkShown; behaviour: link; path: "workbench_link" }
    Field { id: backCaption; behaviour: captions; path: ScreenHost.caption("guide_controls.back") }
    // Opened by the workbench's link: the page shows its effect-size
    // calculator, worked out from the report, rather than its top. The
    // layout settles over the first frames: the page follows it while it does.
    Field {
        id: openAtCalculator
        behaviour: link
        path: "open_at_calculator"
        onFlagChanged: if (flag) { calculatorSettling.restart(); Qt.callLater(page.showCalculator) }
    }
    Timer { id: calculatorSettling; interval: 800 }
    function showCalculator() {
        if (!calculatorPanel.visible) return
        const flick = scroller.contentItem
        const top = calculatorPanel.mapToItem(flick.contentItem, 0, 0).y - 8
        flick.contentY = Math.max(0, Math.min(top, flick.contentHeight - flick.height))
    }
    Connections {
        target: column
        function onHeightChanged() { if (calculatorSettling.running) page.showCalculator() }
    }

    // Ctrl+plus and Ctrl+minus change the app's one size: the page's
    // labels take it up as they do when a screen opens.
    Connections {
        target: TextSize
        function onChanged() { if (texts.ready) texts.call("font_set") }
    }
    function back() {
        if (backTo.text.length > 0) page.nav.call("Sahneac", [backTo.text])
        else page.nav.call("oto_onceki_sahneac")
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            KeyToolButton {
                objectName: "back"
                // Back points the way the page runs.
                text: Language.mirrored ? "›" : "‹"
                font.pixelSize: Theme.scaled(24)
                Accessible.name: backCaption.text
                onClicked: page.back()
            }
            // A long title takes a second line rather than losing its end.
            PageLabel {
                objectName: "title"
                Layout.fillWidth: true
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                behaviour: texts
                path: "b1_tanim"
                font.pixelSize: Theme.scaled(18)
                color: Theme.textOnAccent
                Accessible.name: field.text
            }
        }
    }

    // A section heading. Page texts take their direction line by line
    // (PageLabel); their accessible names are the texts as the table has them.
    component Heading: PageLabel {
        behaviour: texts
        Layout.fillWidth: true
        Layout.topMargin: 12
        wrapMode: Text.WordWrap
        font.pixelSize: Math.round(20 * page.textScale)
        font.bold: true
        color: page.headingText
        Accessible.role: Accessible.Heading
        Accessible.name: field.text
    }
    // Running text: wraps at words, and anywhere in a word longer than the
    // column, so nothing reaches past the window's edge.
    component Body: PageLabel {
        behaviour: texts
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(16 * page.textScale)
        lineHeight: 1.2
        visible: text.length > 0
        Accessible.name: field.text
    }
    // A band of the effect size, set in from the side the page starts at.
    component Band: Body {
        leftPadding: Language.mirrored ? 0 : 12
        rightPadding: Language.mirrored ? 12 : 0
    }
    // Commands and program output, in a fixed-width face, wrapped as well.
    component Code: Frame {
        id: code
        property alias path: codeText.path
        // The text's own name: the block is "<name>_block".
        property string name
        objectName: name + "_block"
        Layout.fillWidth: true
        padding: 10
        visible: codeText.text.length > 0
        background: Rectangle { color: Theme.formulaShade; radius: 4; border.color: Theme.rule }
        PageLabel {
            id: codeText
            objectName: code.name
            width: code.availableWidth
            behaviour: texts
            wrapMode: Text.Wrap
            font.family: "Noto Sans Mono CJK SC"
            font.pixelSize: Math.round(14 * page.textScale)
            lineHeight: 1.15
            Accessible.name: field.text
        }
    }

    ScrollView {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            id: column
            objectName: "column"
            // A line of about seventy letters on a wide window.
            width: Math.min(scroller.availableWidth - 32, 720)
            x: (scroller.availableWidth - width) / 2
            spacing: 8

            Item { Layout.preferredHeight: 4 }
            // The size first, where a reader who finds the text too small
            // looks; the languages below the page.
            Flow {
                objectName: "controls"
                Layout.fillWidth: true
                Layout.preferredWidth: column.width
                spacing: 6
                // The rest of the app follows the size the page stores.
                KeyButton {
                    objectName: "enlarge"
                    // Captions as the tables write them: capitals would spell
                    // German "ß" and Turkish "i" wrongly.
                    font.capitalization: Font.MixedCase
                    enabled: texts.ready
                    text: enlargeCaption.text
                    Accessible.name: text
                    onClicked: {
                        texts.call("font_buy")
                        TextSize.reload()
                    }
                    Field { id: enlargeCaption; behaviour: captions; path: ScreenHost.caption("guide_controls.enlarge") }
                }
                // The rest of the app follows the size the page stores.
                KeyButton {
                    objectName: "reduce"
                    font.capitalization: Font.MixedCase
                    enabled: texts.ready
                    text: reduceCaption.text
                    Accessible.name: text
                    onClicked: {
                        texts.call("font_kuc")
                        TextSize.reload()
                    }
                    Field { id: reduceCaption; behaviour: captions; path: ScreenHost.caption("guide_controls.reduce") }
                }
            }
            TextSizeIndicator {
                Layout.fillWidth: true
                Layout.preferredWidth: column.width
                texts: sizeTexts
                size: page.textSize
            }
            KeyButton {
                objectName: "openWorkbench"
                Layout.fillWidth: true
                visible: linkShown.flag
                highlighted: true
                text: workbenchCaption.text
                Accessible.name: text
                contentItem: Label {
                    text: workbenchCaption.text
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnAccent
                    font: parent.font
                }
                onClicked: {
                    link.call("open_workbench")
                    const target = link.value("target")
                    if (target) page.nav.call("Sahneac", [target])
                }
                Field { id: workbenchCaption; behaviour: captions; path: ScreenHost.caption("guide_controls.workbench_link") }
            }

            Heading { objectName: "b1_tanim"; path: "b1_tanim"; Layout.topMargin: 4 }
            Body { objectName: "b1"; path: "b1" }
            Heading { objectName: "b2_varsayim"; path: "b2_varsayim" }
            Body { objectName: "b2"; path: "b2" }
            Heading { objectName: "b3_ornek"; path: "b3_ornek" }
            Body { objectName: "b3"; path: "b3" }
            Heading { objectName: "b4_hip"; path: "b4_hip" }
            Body { objectName: "b4"; path: "b4" }
            Code { name: "bkvol"; path: "bkvol"; Layout.topMargin: 12 }
            Heading { objectName: "b5_bulgu"; path: "b5_bulgu" }
            Body { objectName: "b5"; path: "b5" }
            Heading { objectName: "b6_rapor"; path: "b6_rapor" }
            Body { objectName: "b6"; path: "b6" }
            Body {
                objectName: "b7_eft"
                path: "b7_eft"
                Layout.topMargin: 12
                // Its first line names the measure, the rest is its formula:
                // set apart by colour, not by weight.
                color: page.headingText
            }
            Body { objectName: "b7_critic"; path: "b7_critic" }
            Band { objectName: "b7_alt"; path: "b7_alt" }
            Band { objectName: "b7_ort"; path: "b7_ort" }
            Band { objectName: "b7_ust"; path: "b7_ust" }
            Body { objectName: "b7_orn"; path: "b7_orn" }
            EffectSizePanel {
                id: calculatorPanel
                Layout.fillWidth: true
                pageName: page.pageName
                link: link
                languageSource: captions
                textScale: page.textScale
            }
            Body { objectName: "b8"; path: "b8" }

            // Flows are as wide as the column, never as their one long row.
            LanguageBar {
                Layout.fillWidth: true
                Layout.preferredWidth: column.width
                Layout.topMargin: 12
                tables: [texts, captions, sizeTexts]
                caption: captions
            }
            OperationButton {
                objectName: "rate"
                flat: true
                behaviour: texts
                operation: "rate_app"
                text: rateCaption.text
                Field { id: rateCaption; behaviour: captions; path: ScreenHost.caption("guide_controls.rate_app") }
            }
            Item { Layout.preferredHeight: 16 }
        }
    }
}
