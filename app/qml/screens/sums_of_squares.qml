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

    // Label k shows field k of the screen's record (see the texts' README).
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
    // fields 41 to 45, in the screen's language.
    readonly property var noteWords: [["empty_list_words", 41], ["leading_space_words", 42],
                                      ["double_space_words", 43], ["not_a_number_words", 44],
                                      ["read_before_words", 45]]
    function giveNoteWords() {
        if (!calc.ready || !texts.ready) return
        for (let i = 0; i < noteWords.length; ++i) {
            const words = texts.value("textler." + noteWords[i][1])
            if (words) calc.set(noteWords[i][0], words)
        }
    }

    // A caption of the screen's record.
    component Caption: BoundLabel {
        required property int field
        behaviour: texts
        path: "textler." + field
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
        required property int caption
        // What the button works out, for a screen reader.
        property string about: ""
        behaviour: calc
        operation: objectName
        text: captionText.text
        Accessible.name: about.length ? captionText.text + ": " + about : captionText.text
        font.pixelSize: Theme.scaled(13)
        Field { id: captionText; behaviour: texts; path: "textler." + caption }
    }
    // One line of the working: what it is, its formula, then its figures
    // and the buttons that work it out, wrapping as the width asks.
    component Line: Flow {
        id: line
        required property int what
        property int formula: 0
        readonly property string whatText: whatCaption.text
        Layout.fillWidth: true
        spacing: 8
        Piece { id: whatCaption; behaviour: texts; path: "textler." + line.what; font.bold: true }
        Piece { behaviour: texts; path: "textler." + line.formula; visible: line.formula > 0 }
    }

    // The working of one list; the y side names the same labels with y.
    component ListWorking: ColumnLayout {
        id: side
        required property string list  // "x" or "y"
        required property int heading
        required property int formulas  // field of the list's first formula
        readonly property bool isX: list === "x"
        readonly property string upper: isX ? "X" : "Y"
        readonly property string input: "gelenveriler" + list
        // Columns share the width equally, whatever the lists hold.
        Layout.fillWidth: true
        Layout.preferredWidth: 300
        Layout.alignment: Qt.AlignTop
        spacing: 6

        Caption { field: side.heading; font.bold: true; font.pixelSize: Theme.scaled(17); Layout.fillWidth: true }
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
            Keys.onReturnPressed: calc.call(side.list + "kthesaplaveyaz")
            Keys.onEnterPressed: calc.call(side.list + "kthesaplaveyaz")
            // Tab moves on, as in every other field, rather than typing a tab.
            Keys.onTabPressed: listField.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: listField.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            FocusMark { visible: listField.activeFocus; outside: 3 }
            // Where the last read stopped, for a screen reader too.
            Accessible.description: listNote.text
            Field { id: listText; behaviour: calc; path: side.input }
            Field { id: headingText; behaviour: texts; path: "textler." + side.heading }
        }
        // Where the last read of the list stopped, and why.
        BoundLabel {
            id: listNote
            objectName: side.list + "_note"
            Layout.fillWidth: true
            visible: text.length > 0
            behaviour: calc
            path: objectName
            wrapMode: Text.Wrap
            color: Theme.warningText
            font.pixelSize: Theme.scaled(14)
        }
        Caption { field: 5; Layout.fillWidth: true; font.pixelSize: Theme.scaled(12); color: Theme.quietText }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            StepButton { objectName: side.list + "verileri_cek"; caption: 6; args: [side.input]; about: headingText.text }
            StepButton { objectName: side.list + "kthesaplaveyaz"; caption: 16; highlighted: true; about: headingText.text }
        }
        Line {
            what: 7; formula: 17
            Equals {}
            Figure { objectName: side.upper + "N" }
        }
        Line {
            id: sumLine
            what: 8; formula: side.formulas
            Equals {}
            Figure { objectName: side.upper + "TOP" }
            StepButton { objectName: side.list + "toplamhesapla"; caption: 13; args: [side.input]; about: sumLine.whatText + ", " + headingText.text }
        }
        Line {
            id: squaresLine
            what: 9; formula: side.formulas + 1
            Equals {}
            Figure { objectName: side.upper + "KARE" }
            StepButton { objectName: side.list + "kareleritopla"; caption: 13; args: [side.input]; about: squaresLine.whatText + ", " + headingText.text }
        }
        Line {
            id: meanLine
            what: 10; formula: side.formulas + 2
            Equals {}
            Figure { objectName: side.upper + "ORT" }
            StepButton { objectName: side.list + "ort"; caption: 13; args: [side.input]; about: meanLine.whatText + ", " + headingText.text }
        }
        Line {
            id: ssLine
            what: 11; formula: side.formulas + 3
            Equals {}
            Figure { objectName: "kt" + side.list + "_detay" }
            StepButton { objectName: side.list + "detaylisonucyaz"; caption: 15; about: ssLine.whatText + ", " + headingText.text }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Equals {}
            Figure { objectName: "kt" + side.list + "_sonuc" }
            StepButton { objectName: side.list + "kthesapla"; caption: 13; about: ssLine.whatText + ", " + headingText.text }
            StepButton { objectName: side.list + "sonucyaz"; caption: 14; args: [side.input]; about: ssLine.whatText + ", " + headingText.text }
        }
        Line {
            id: varianceLine
            what: 12; formula: side.formulas + 4
            Equals {}
            Figure { objectName: side.upper + "VAR" }
            StepButton { objectName: side.list + "var"; caption: 13; args: [side.input]; about: varianceLine.whatText + ", " + headingText.text }
        }
    }

    Field { id: titleText; behaviour: texts; path: "textler.1" }
    Field { id: backText; behaviour: texts; path: "textler.40" }

    ScrollView {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroller.availableWidth - 32
            x: 16
            spacing: 16

            Caption { objectName: "lead"; field: 2; Layout.fillWidth: true; Layout.topMargin: 12 }

            GridLayout {
                Layout.fillWidth: true
                columns: screen.columns
                columnSpacing: 32
                rowSpacing: 24
                ListWorking { list: "x"; heading: 3; formulas: 18 }
                ListWorking { list: "y"; heading: 4; formulas: 23 }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 300
                    Layout.alignment: Qt.AlignTop
                    Layout.columnSpan: screen.columns === 2 ? 2 : 1
                    spacing: 24
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Caption { field: 28; font.bold: true; font.pixelSize: Theme.scaled(17); Layout.fillWidth: true }
                        Line {
                            what: 29; formula: 30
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
                            what: 31; formula: 32
                            Equals {}
                            Figure { objectName: "kor" }
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 8
                            StepButton { objectName: "carpimlartop"; caption: 33; highlighted: true }
                            StepButton { objectName: "ctyaz"; caption: 34 }
                        }
                        Caption { field: 35; Layout.fillWidth: true; font.pixelSize: Theme.scaled(12); color: Theme.quietText }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Caption { field: 36; font.bold: true; font.pixelSize: Theme.scaled(17); Layout.fillWidth: true }
                        StepButton { objectName: "hesapla_x"; caption: 37 }
                        BoundLabel { objectName: "tumx"; behaviour: calc; path: objectName; Layout.fillWidth: true; wrapMode: Text.WordWrap }
                        StepButton { objectName: "hesapla_y"; caption: 38 }
                        BoundLabel { objectName: "tumy"; behaviour: calc; path: objectName; Layout.fillWidth: true; wrapMode: Text.WordWrap }
                        Caption { field: 39; Layout.fillWidth: true; font.pixelSize: Theme.scaled(12); color: Theme.quietText }
                    }
                }
            }

            Item { Layout.preferredHeight: 16 }
        }
    }
}
