import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The sums-of-squares calculator, laid out as a student writes it out: for
// each list its count, sum, sum of squares, mean, corrected sum of squares
// with its step and variance; for the pair the cross-products with their
// step and r; then a summary line of each list. Every line has the button
// that works it out.
ScreenPage {
    id: screen
    objectName: "sums_of_squares"
    title: titleText.text
    backName: backText.text

    // One column on a phone; the two lists side by side from a tablet's
    // width, and the pair's working beside them on a wide window.
    readonly property int columns: width >= 1100 ? 3 : width >= 720 ? 2 : 1

    // The screen's captions, by their keys in the "sums_of_squares" record
    // (see the texts' README).
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("sums_of_squares")
        onReadyChanged: screen.giveNoteWords()
    }
    Behaviour {
        id: calc
        objectName: "calc"
        className: "toplamakodu"
        onReadyChanged: screen.giveNoteWords()
    }
    // The calculator writes the notes under the lists with the words of
    // these captions, in the screen's language.
    readonly property var noteWords: [["empty_list_words", "sums_of_squares.empty_list"],
                                      ["leading_space_words", "sums_of_squares.leading_space"],
                                      ["double_space_words", "sums_of_squares.two_spaces"],
                                      ["not_a_number_words", "sums_of_squares.not_a_number"],
                                      ["read_before_words", "sums_of_squares.read_before"]]
    // The fields, operations and captions of each list's working, by name.
    readonly property var sides: ({
        "x": {
            "input": "gelenverilerx",
            "note": "x_note",
            "read": "xverileri_cek",
            "whole": "xkthesaplaveyaz",
            "n": "XN",
            "sum": "XTOP",
            "squares": "XKARE",
            "mean": "XORT",
            "ssStep": "ktx_detay",
            "ss": "ktx_sonuc",
            "variance": "XVAR",
            "sumOp": "xtoplamhesapla",
            "squaresOp": "xkareleritopla",
            "meanOp": "xort",
            "ssStepOp": "xdetaylisonucyaz",
            "ssOp": "xkthesapla",
            "ssWriteOp": "xsonucyaz",
            "varianceOp": "xvar",
            "heading": "sums_of_squares.x_heading",
            "sumFormula": "sums_of_squares.x_sum",
            "squaresFormula": "sums_of_squares.x_squares",
            "meanFormula": "sums_of_squares.x_mean",
            "ssFormula": "sums_of_squares.x_ss",
            "varianceFormula": "sums_of_squares.x_variance"
        },
        "y": {
            "input": "gelenverilery",
            "note": "y_note",
            "read": "yverileri_cek",
            "whole": "ykthesaplaveyaz",
            "n": "YN",
            "sum": "YTOP",
            "squares": "YKARE",
            "mean": "YORT",
            "ssStep": "kty_detay",
            "ss": "kty_sonuc",
            "variance": "YVAR",
            "sumOp": "ytoplamhesapla",
            "squaresOp": "ykareleritopla",
            "meanOp": "yort",
            "ssStepOp": "ydetaylisonucyaz",
            "ssOp": "ykthesapla",
            "ssWriteOp": "ysonucyaz",
            "varianceOp": "yvar",
            "heading": "sums_of_squares.y_heading",
            "sumFormula": "sums_of_squares.y_sum",
            "squaresFormula": "sums_of_squares.y_squares",
            "meanFormula": "sums_of_squares.y_mean",
            "ssFormula": "sums_of_squares.y_ss",
            "varianceFormula": "sums_of_squares.y_variance"
        }
    })
    function giveNoteWords() {
        if (!calc.ready || !texts.ready) return
        for (let i = 0; i < noteWords.length; ++i) {
            const words = texts.value(ScreenHost.caption(noteWords[i][1]))
            if (words) calc.set(noteWords[i][0], words)
        }
    }

    // A caption of the screen's record.
    component Caption: BoundLabel {
        required property string key
        behaviour: texts
        path: ScreenHost.caption(key)
        wrapMode: Text.WordWrap
    }
    // A text in a line of the working: as wide as its text, and wrapped at
    // the line's width; at a button's height, so that it reads level with it.
    component Piece: BoundLabel {
        width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
        height: Math.max(implicitHeight, 48)
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }
    // A figure the calculator writes.
    component Figure: Piece {
        behaviour: calc
        path: objectName
        font.bold: true
        wrapMode: Text.WrapAnywhere
    }
    component Equals: Label {
        height: 48
        verticalAlignment: Text.AlignVCenter
        text: "="
        font.bold: true
    }
    component StepButton: OperationButton {
        required property string caption
        // What the button works out, for a screen reader.
        property string about: ""
        behaviour: calc
        operation: objectName
        text: captionText.text
        Accessible.name: about.length ? captionText.text + ": " + about : captionText.text
        font.pixelSize: Theme.scaled(13)
        Field { id: captionText; behaviour: texts; path: ScreenHost.caption(caption) }
    }
    // One line of the working: what it is, its formula, then its figures
    // and the buttons that work it out, wrapping as the width asks.
    component Line: Flow {
        id: line
        required property string what
        property string formula: ""
        readonly property string whatText: whatCaption.text
        Layout.fillWidth: true
        spacing: 8
        Piece { id: whatCaption; behaviour: texts; path: ScreenHost.caption(line.what); font.bold: true }
        // A line without a formula shows its word alone.
        Piece {
            behaviour: texts
            path: ScreenHost.caption(line.formula.length > 0 ? line.formula : line.what)
            visible: line.formula.length > 0
        }
    }

    // The working of one list; the y side names the same labels with y.
    component ListWorking: ColumnLayout {
        id: side
        required property string list  // "x" or "y"
        readonly property var names: screen.sides[list]
        readonly property string input: names.input
        // Columns share the width equally, whatever the lists hold.
        Layout.fillWidth: true
        Layout.preferredWidth: 300
        Layout.alignment: Qt.AlignTop
        spacing: 6

        Caption { key: side.names.heading; font.bold: true; font.pixelSize: Theme.scaled(17); Layout.fillWidth: true }
        TextArea {
            id: listField
            objectName: side.input
            Layout.fillWidth: true
            wrapMode: TextEdit.WrapAnywhere
            placeholderText: "1 2 3 4"
            text: listText.text
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            Accessible.name: headingText.text
            onTextChanged: listText.set(text)
            // Enter works the list out instead of breaking the line, which
            // would join two numbers into one unreadable piece.
            Keys.onReturnPressed: calc.call(side.names.whole)
            Keys.onEnterPressed: calc.call(side.names.whole)
            // Tab moves on, as in every other field, rather than typing a tab.
            Keys.onTabPressed: listField.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: listField.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            FocusMark { visible: listField.activeFocus; outside: 3 }
            // Where the last read stopped, for a screen reader too.
            Accessible.description: listNote.text
            Field { id: listText; behaviour: calc; path: side.input }
            Field { id: headingText; behaviour: texts; path: ScreenHost.caption(side.names.heading) }
        }
        // Where the last read of the list stopped, and why.
        BoundLabel {
            id: listNote
            objectName: side.names.note
            Layout.fillWidth: true
            visible: text.length > 0
            behaviour: calc
            path: objectName
            wrapMode: Text.Wrap
            color: Theme.warningText
            font.pixelSize: Theme.scaled(14)
        }
        Caption { key: "sums_of_squares.list_hint"; Layout.fillWidth: true; font.pixelSize: Theme.scaled(12); color: Theme.quietText }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            StepButton { objectName: side.names.read; caption: "sums_of_squares.read"; args: [side.input]; about: headingText.text }
            StepButton { objectName: side.names.whole; caption: "sums_of_squares.work_out_list"; highlighted: true; about: headingText.text }
        }
        Line {
            what: "sums_of_squares.count"; formula: "sums_of_squares.n_symbol"
            Equals {}
            Figure { objectName: side.names.n }
        }
        Line {
            id: sumLine
            what: "sums_of_squares.sum"; formula: side.names.sumFormula
            Equals {}
            Figure { objectName: side.names.sum }
            StepButton { objectName: side.names.sumOp; caption: "sums_of_squares.work_out"; args: [side.input]; about: sumLine.whatText + ", " + headingText.text }
        }
        Line {
            id: squaresLine
            what: "sums_of_squares.sum_of_squares"; formula: side.names.squaresFormula
            Equals {}
            Figure { objectName: side.names.squares }
            StepButton { objectName: side.names.squaresOp; caption: "sums_of_squares.work_out"; args: [side.input]; about: squaresLine.whatText + ", " + headingText.text }
        }
        Line {
            id: meanLine
            what: "sums_of_squares.mean"; formula: side.names.meanFormula
            Equals {}
            Figure { objectName: side.names.mean }
            StepButton { objectName: side.names.meanOp; caption: "sums_of_squares.work_out"; args: [side.input]; about: meanLine.whatText + ", " + headingText.text }
        }
        Line {
            id: ssLine
            what: "sums_of_squares.corrected_sum"; formula: side.names.ssFormula
            Equals {}
            Figure { objectName: side.names.ssStep }
            StepButton { objectName: side.names.ssStepOp; caption: "sums_of_squares.show_step"; about: ssLine.whatText + ", " + headingText.text }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Equals {}
            Figure { objectName: side.names.ss }
            StepButton { objectName: side.names.ssOp; caption: "sums_of_squares.work_out"; about: ssLine.whatText + ", " + headingText.text }
            StepButton { objectName: side.names.ssWriteOp; caption: "sums_of_squares.show_result"; args: [side.input]; about: ssLine.whatText + ", " + headingText.text }
        }
        Line {
            id: varianceLine
            what: "sums_of_squares.variance"; formula: side.names.varianceFormula
            Equals {}
            Figure { objectName: side.names.variance }
            StepButton { objectName: side.names.varianceOp; caption: "sums_of_squares.work_out"; args: [side.input]; about: varianceLine.whatText + ", " + headingText.text }
        }
    }

    Field { id: titleText; behaviour: texts; path: ScreenHost.caption("sums_of_squares.title") }
    Field { id: backText; behaviour: texts; path: ScreenHost.caption("sums_of_squares.back") }

    ScrollView {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroller.availableWidth - 32
            x: 16
            spacing: 16

            Caption { objectName: "lead"; key: "sums_of_squares.how_to"; Layout.fillWidth: true; Layout.topMargin: 12 }

            GridLayout {
                Layout.fillWidth: true
                columns: screen.columns
                columnSpacing: 32
                rowSpacing: 24
                ListWorking { list: "x" }
                ListWorking { list: "y" }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 300
                    Layout.alignment: Qt.AlignTop
                    Layout.columnSpan: screen.columns === 2 ? 2 : 1
                    spacing: 24
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Caption { key: "sums_of_squares.pair_heading"; font.bold: true; font.pixelSize: Theme.scaled(17); Layout.fillWidth: true }
                        Line {
                            what: "sums_of_squares.cross_products"; formula: "sums_of_squares.sp_formula"
                            Equals {}
                            Figure { objectName: "ct_detay" }
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 8
                            Equals {}
                            Figure { objectName: "ct" }
                        }
                        Line {
                            what: "sums_of_squares.correlation"; formula: "sums_of_squares.r_formula"
                            Equals {}
                            Figure { objectName: "kor" }
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 8
                            StepButton { objectName: "carpimlartop"; caption: "sums_of_squares.work_out_sp_r"; highlighted: true }
                            StepButton { objectName: "ctyaz"; caption: "sums_of_squares.sp_r_read" }
                        }
                        Caption { key: "sums_of_squares.lengths_differ"; Layout.fillWidth: true; font.pixelSize: Theme.scaled(12); color: Theme.quietText }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Caption { key: "sums_of_squares.summaries"; font.bold: true; font.pixelSize: Theme.scaled(17); Layout.fillWidth: true }
                        StepButton { objectName: "hesapla_x"; caption: "sums_of_squares.summary_x" }
                        BoundLabel { objectName: "tumx"; behaviour: calc; path: objectName; Layout.fillWidth: true; wrapMode: Text.WordWrap }
                        StepButton { objectName: "hesapla_y"; caption: "sums_of_squares.summary_y" }
                        BoundLabel { objectName: "tumy"; behaviour: calc; path: objectName; Layout.fillWidth: true; wrapMode: Text.WordWrap }
                        Caption { key: "sums_of_squares.summary_note"; Layout.fillWidth: true; font.pixelSize: Theme.scaled(12); color: Theme.quietText }
                    }
                }
            }

            Item { Layout.preferredHeight: 16 }
        }
    }
}
