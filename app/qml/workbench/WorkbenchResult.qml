import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The report of the runs, the way to the guide page of the test run, and
// the method line and plots beside the report.
WorkbenchSection {
    id: section
    required property Behaviour guideLink
    required property Behaviour navigation
    required property Behaviour captionSource
    // The report's text, which the screen keeps in view as it grows.
    readonly property TextArea report: resultText
    objectName: "resultSection"
    ColumnLayout {
        anchors.fill: parent
        RowLayout {
            Layout.fillWidth: true
            SectionHeading { text: heading.text; Layout.fillWidth: true }
            CaptionField { id: heading; behaviour: section.page.texts; key: "workbench.result" }
            OperationButton {
                id: copyReport
                objectName: "copyReport"
                // Says so for a moment after a copy: the clipboard shows
                // nothing of its own.
                property bool copied: false
                text: copied ? copiedText.text : copyText.text
                CaptionField { id: copyText; behaviour: section.page.texts; key: "workbench.copy" }
                CaptionField { id: copiedText; behaviour: section.page.texts; key: "workbench.copied" }
                flat: true
                behaviour: section.workbench
                operation: "copy_report"
                Accessible.name: copyReportText.text
                Accessible.description: copied ? copiedNameText.text : ""
                CaptionField { id: copyReportText; behaviour: section.page.texts; key: "workbench.copy_report" }
                CaptionField { id: copiedNameText; behaviour: section.page.texts; key: "workbench.copied_name" }
                // An empty report copies nothing.
                onClicked: if (result.text.length > 0) { copied = true; copiedFor.restart() }
                Timer { id: copiedFor; interval: 2000; onTriggered: copyReport.copied = false }
            }
        }
        // The report as a PDF, its plots as pictures, the report as a table.
        ReportExports { objectName: "reportExports"; Layout.fillWidth: true; workbench: section.workbench; reportShown: result.text.length > 0 }
        KeyButton {
            objectName: "openGuidePage"
            Layout.fillWidth: true
            visible: pageLink.flag
            flat: true
            // Names the effect size the page's calculator works out, where
            // the page has one.
            text: effectBand.guideCaption.length > 0 ? effectBand.guideCaption : pageCaption.text
            Accessible.name: text
            contentItem: Label {
                text: parent.text
                wrapMode: Text.WordWrap
                font: parent.font
                color: Theme.accent
            }
            onClicked: {
                section.guideLink.call("open_guide_page")
                const target = section.guideLink.value("target")
                if (target) section.navigation.call("Sahneac", [target])
            }
            Field { id: pageLink; behaviour: section.guideLink; path: "page_link" }
            CaptionField { id: pageCaption; behaviour: section.captionSource; key: "guide_controls.guide_page_link" }
        }
        // The report grows with its text and the page scrolls,
        // so that the wheel and a finger move one thing only.
        TextArea {
            id: resultText
            objectName: "result"
            Layout.fillWidth: true
            Layout.minimumHeight: 120
            // The text as last shown, to tell an appended
            // report from a cleared or replaced text.
            property string shown: ""
            // Where each report after the first begins.
            property var starts: []
            readOnly: true
            wrapMode: TextEdit.Wrap
            font.family: "Noto Sans Mono CJK SC"
            font.pixelSize: Theme.noteSize
            text: result.text
            Accessible.name: reportText.text
            // The report is the program's English, left to right in every
            // language.
            LayoutMirroring.enabled: false
            CaptionField { id: reportText; behaviour: section.page.texts; key: "workbench.report" }
            FocusMark { visible: resultText.activeFocus }
            Field { id: result; behaviour: section.workbench; path: "sonuc" }
            // What the empty report is for, wrapped as the
            // report is: a large text would cut a one-line
            // placeholder short.
            Label {
                objectName: "resultHint"
                visible: resultText.text.length === 0
                x: resultText.leftPadding
                y: resultText.topPadding
                width: resultText.width - resultText.leftPadding - resultText.rightPadding
                wrapMode: Text.WordWrap
                text: hintText.text
                CaptionField { id: hintText; behaviour: section.page.texts; key: "workbench.report_hint" }
                font: resultText.font
                color: Theme.quietText
            }
            onTextChanged: {
                const before = shown
                shown = text
                if (text.length > before.length && text.startsWith(before)) {
                    if (before.length > 0) starts = starts.concat([before.length])
                    section.page.followReport(before.length)
                } else {
                    starts = []
                }
            }
            // A rule between one report and the next, drawn
            // over the text's blank line, not part of it.
            Repeater {
                model: resultText.starts
                delegate: Rectangle {
                    objectName: "reportRule"
                    required property int modelData
                    x: resultText.leftPadding
                    width: resultText.width - resultText.leftPadding - resultText.rightPadding
                    height: 2
                    color: Theme.accent
                    y: resultText.contentHeight > 0
                       ? resultText.positionToRectangle(modelData).y + 2 : 0
                }
            }
        }
        // The last run's result as a thesis writes it, in the screen's
        // language: a warning above it when the report's verdict and the
        // textbook test's differ, how its figures were found under it.
        ColumnLayout {
            objectName: "resultsCard"
            Layout.fillWidth: true
            visible: resultsLine.text.length > 0
            spacing: 4
            Field { id: resultsLine; behaviour: section.workbench; path: "results_line" }
            Field { id: resultsWarning; behaviour: section.workbench; path: "results_warning" }
            Field { id: resultsNote; behaviour: section.workbench; path: "results_note" }
            RowLayout {
                Layout.fillWidth: true
                SectionHeading { text: resultsHeading.text; Layout.fillWidth: true }
                CaptionField { id: resultsHeading; behaviour: section.page.texts; key: "workbench.results_heading" }
                OperationButton {
                    id: copyLine
                    objectName: "copyResultsLine"
                    property bool copied: false
                    text: copied ? copiedLine.text : copyLineText.text
                    CaptionField { id: copyLineText; behaviour: section.page.texts; key: "workbench.copy_line" }
                    CaptionField { id: copiedLine; behaviour: section.page.texts; key: "workbench.copied" }
                    flat: true
                    behaviour: section.workbench
                    operation: "copy_results_line"
                    Accessible.name: copyLineName.text
                    CaptionField { id: copyLineName; behaviour: section.page.texts; key: "workbench.copy_line_name" }
                    onClicked: { copied = true; copiedLineFor.restart() }
                    Timer { id: copiedLineFor; interval: 2000; onTriggered: copyLine.copied = false }
                }
            }
            Label {
                objectName: "resultsWarning"
                Layout.fillWidth: true
                visible: text.length > 0
                wrapMode: Text.WordWrap
                color: Theme.warningText
                text: resultsWarning.text
            }
            TextEdit {
                objectName: "resultsLine"
                Layout.fillWidth: true
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.pixelSize: Theme.scaled(15)
                color: Theme.ink
                text: resultsLine.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Label {
                objectName: "resultsNote"
                Layout.fillWidth: true
                visible: text.length > 0
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.noteSize
                color: Theme.quietText
                text: resultsNote.text
            }
            // The effect size the line states, as a band on its scale.
            EffectBand {
                id: effectBand
                Layout.fillWidth: true
                Layout.topMargin: 4
                workbench: section.workbench
                guideLink: section.guideLink
            }
        }
        // What the report's test offers next.
        ReportOffers { objectName: "reportOffers"; Layout.fillWidth: true; workbench: section.workbench }
        // The method line and the plots, beside the report.
        ReportPlots { objectName: "reportPlots"; Layout.fillWidth: true; behaviour: section.workbench }
    }
}
