import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The effect-size calculators of one guide page, below its effect-size
// section: for each, the inputs it reads (captioned with the quantity each
// reads), the calculate button, the result and the band. The calculators,
// their thresholds and the inputs a workbench report filled in come from the
// core; the captions from the shared controls' text record.
ColumnLayout {
    id: panel
    objectName: "effect_size_panel"
    property string pageName
    // The page's link to the workbench (`GuideLink`): when the workbench's
    // link opened the page, its `handed_report` is the report that came
    // along, and each calculator takes the figures it reads from the record
    // of that report's run.
    property Behaviour link: null
    // The page's own text object for the shared captions: when the user
    // picks another language on the page, the calculator's captions follow.
    property Behaviour languageSource: null
    // The calculator's inputs, and whether the last tap could not read each.
    readonly property var inputFields: ["girdi1", "girdi2", "girdi3", "girdi4"]
    readonly property var markFields: ["girdi1_marked", "girdi2_marked", "girdi3_marked", "girdi4_marked"]
    // The page's text size.
    property real textScale: TextSize.scale
    readonly property color quietText: Theme.quietText
    readonly property color warningText: Theme.warningText

    spacing: 8
    visible: calculators.count > 0

    // The calculator's captions, by their keys in the shared controls'
    // record.
    Behaviour {
        id: captions
        objectName: "calculator_texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("guide_controls")
    }
    Field {
        behaviour: panel.languageSource
        path: "metin"
        // The page stores the language it shows; the captions take it up.
        onTextChanged: Qt.callLater(panel.followLanguage)
    }
    function followLanguage() {
        if (captions.ready) captions.call("dil_set")
    }
    BoundLabel {
        objectName: "calculator_heading"
        Layout.fillWidth: true
        visible: calculators.count > 0
        behaviour: captions
        path: ScreenHost.caption("guide_controls.calculator")
        wrapMode: Text.WordWrap
        font.bold: true
        font.pixelSize: Math.round(17 * panel.textScale)
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Repeater {
        id: calculators
        model: GuideCalculators.calculators(panel.pageName)

        delegate: ColumnLayout {
            id: calculator
            required property var modelData
            required property int index
            readonly property string prefix: "calculator" + index + "_"
            Layout.fillWidth: true
            spacing: 6

            // Two calculators on one page stand apart.
            Rectangle {
                visible: calculator.index > 0
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 4
                implicitHeight: 1
                color: Theme.rule
            }

            // Whether the inputs came from the workbench's report.
            property bool filled: false

            Behaviour {
                id: es
                objectName: "calculator" + calculator.index
                className: "effect_size"
                init: calculator.modelData.init
                onReadyChanged: calculator.giveNoteWords()
            }
            // The calculator writes its note in the page's language, and
            // writes it again when the language changes.
            Field { id: emptyWords; behaviour: captions; path: ScreenHost.caption("guide_controls.nothing_typed"); onTextChanged: calculator.giveNoteWords() }
            Field { id: unreadWords; behaviour: captions; path: ScreenHost.caption("guide_controls.not_a_number"); onTextChanged: calculator.giveNoteWords() }
            function giveNoteWords() {
                if (!es.ready) return
                if (emptyWords.text.length > 0) es.set("empty_input_words", emptyWords.text)
                if (unreadWords.text.length > 0) es.set("unread_input_words", unreadWords.text)
            }
            Field { id: inputNote; behaviour: es; path: "input_note" }
            Field {
                id: handedReport
                behaviour: panel.link
                path: "handed_report"
                onTextChanged: Qt.callLater(calculator.fillFromReport)
            }
            // The report's figures filled in are worked out at once.
            function fillFromReport() {
                if (handedReport.text.length === 0) return
                filled = GuideCalculators.fillFromReport(es, panel.pageName, index, panel.link)
                if (filled) es.call(calculator.modelData.operation)
            }

            BoundLabel {
                objectName: calculator.prefix + "filled_note"
                Layout.fillWidth: true
                visible: calculator.filled
                behaviour: captions
                path: ScreenHost.caption("guide_controls.filled_from_report")
                wrapMode: Text.WordWrap
                color: panel.quietText
                font.pixelSize: Math.round(13 * panel.textScale)
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 4

                Repeater {
                    model: calculator.modelData.quantities
                    delegate: Label {
                        required property string modelData
                        required property int index
                        objectName: calculator.prefix + "caption" + (index + 1)
                        visible: modelData.length > 0
                        Layout.row: index
                        Layout.column: 0
                        Layout.minimumWidth: 64
                        text: modelData
                        font.pixelSize: Math.round(15 * panel.textScale)
                    }
                }
                Repeater {
                    model: calculator.modelData.quantities
                    delegate: BoundInput {
                        id: input
                        required property string modelData
                        required property int index
                        objectName: calculator.prefix + "girdi" + (index + 1)
                        visible: modelData.length > 0
                        Layout.row: index
                        Layout.column: 1
                        Layout.fillWidth: true
                        behaviour: es
                        path: panel.inputFields[index]
                        font.pixelSize: Math.round(15 * panel.textScale)
                        // A decimal-comma culture needs the comma, which a
                        // digits-only keyboard may not offer.
                        inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
                        Accessible.name: modelData
                        // An input the last tap could not read is ringed
                        // in red, and a screen reader hears the note.
                        readonly property bool marked: markedField.flag
                        Accessible.description: marked ? inputNote.text : ""
                        Field { id: markedField; behaviour: es; path: panel.markFields[input.index] }
                        Rectangle {
                            objectName: calculator.prefix + "girdi" + (input.index + 1) + "_mark"
                            visible: input.marked
                            // Clear of the text at the sides, and of the
                            // next input's ring below.
                            anchors.fill: parent
                            anchors.leftMargin: -6
                            anchors.rightMargin: -6
                            anchors.topMargin: -1
                            anchors.bottomMargin: -1
                            color: "transparent"
                            border.width: 2
                            border.color: panel.warningText
                            radius: 3
                        }
                    }
                }
            }

            OperationButton {
                objectName: calculator.prefix + "calculate"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                behaviour: es
                operation: calculator.modelData.operation
                text: captionOf.text
                highlighted: true
                font.pixelSize: Math.round(15 * panel.textScale)
                Accessible.description: inputNote.text
                Field { id: captionOf; behaviour: captions; path: ScreenHost.caption("guide_controls.calculate") }
            }

            // Which inputs the last tap could not read, and why.
            Label {
                objectName: calculator.prefix + "input_note"
                Layout.fillWidth: true
                visible: text.length > 0
                text: inputNote.text
                wrapMode: Text.Wrap
                color: panel.warningText
                font.pixelSize: Math.round(14 * panel.textScale)
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 4

                BoundLabel {
                    objectName: calculator.prefix + "result_caption"
                    behaviour: captions
                    path: ScreenHost.caption("guide_controls.result")
                    color: panel.quietText
                    font.pixelSize: Math.round(14 * panel.textScale)
                }
                BoundLabel {
                    objectName: calculator.prefix + "sonuc"
                    Layout.fillWidth: true
                    behaviour: es
                    path: "sonuc"
                    wrapMode: Text.WrapAnywhere
                    font.family: "monospace"
                    font.pixelSize: Math.round(15 * panel.textScale)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: resultCaption.text + " " + text
                    Field { id: resultCaption; behaviour: captions; path: ScreenHost.caption("guide_controls.result") }
                }
                BoundLabel {
                    objectName: calculator.prefix + "band_caption"
                    behaviour: captions
                    path: ScreenHost.caption("guide_controls.band")
                    color: panel.quietText
                    font.pixelSize: Math.round(14 * panel.textScale)
                }
                BoundLabel {
                    objectName: calculator.prefix + "yorum"
                    Layout.fillWidth: true
                    behaviour: es
                    path: "yorum"
                    wrapMode: Text.WordWrap
                    font.bold: true
                    font.pixelSize: Math.round(15 * panel.textScale)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: bandCaption.text + " " + text
                    Field { id: bandCaption; behaviour: captions; path: ScreenHost.caption("guide_controls.band") }
                }
            }
        }
    }
}
