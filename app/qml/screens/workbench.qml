import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The analysis workbench: data-set rows and their selection, the test list
// with one panel per test, the result text and the storage controls. One
// column on a phone, two side by side on a wide window.
Page {
    id: screen
    objectName: "workbench"

    readonly property bool wide: width >= 800
    // Folders and files of the device are the desktop's to open.
    readonly property bool desktop: Qt.platform.os !== "android" && Qt.platform.os !== "ios"
    // The list entry of the test whose panel shows; empty before a choice.
    property string shownTest: ""
    readonly property color quietText: "#546e7a"
    readonly property color warningText: "#b71c1c"

    Behaviour { id: advert; objectName: "advert"; className: "Reklam" }
    Behaviour {
        id: nav
        objectName: "nav"
        className: "sahneac"
        init: ({ "menu": false })
        links: ({ "advert": advert })
    }
    Behaviour { id: wb; objectName: "kod"; className: "kod" }
    // The way to the guide page of the chosen test, and back from a page
    // whose link opened the workbench; set up after the workbench, so the
    // test a page hands over is chosen over the kept one.
    Behaviour {
        id: link
        objectName: "link"
        className: "GuideLink"
        links: ({ "workbench": wb })
    }
    Behaviour {
        id: captions
        objectName: "captions"
        className: "dil_kontrol"
        init: ({ "test_ekrani": false,
                 "text_index": ScreenHost.record("guide_controls"),
                 "has_bayrak": false,
                 "textler": new Array(8).fill("") })
    }
    Field { id: backTo; behaviour: link; path: "back_screen" }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            KeyToolButton {
                objectName: "back"
                text: "‹"
                font.pixelSize: Math.round(24 * TextSize.scale)
                Accessible.name: "back"
                onClicked: {
                    if (backTo.text.length > 0) nav.call("Sahneac", [backTo.text])
                    else nav.call("oto_onceki_sahneac")
                }
            }
            Label {
                Layout.fillWidth: true
                text: "Analysis workbench"
                font.pixelSize: Math.round(18 * TextSize.scale)
                color: "white"
                elide: Text.ElideRight
            }
        }
    }

    // A run appends its report below the earlier ones: bring its newest
    // lines, where the verdict stands, into view, and as much of the report
    // above them as the page has room for.
    // The layout settles over the next frames: follow it while it does.
    property int reportStart: -1
    function followReport(position) {
        reportStart = position
        reportSettling.restart()
        Qt.callLater(showPendingReport)
    }
    // A run that stopped short says why in the note under its control: the
    // page brings that note into view instead of the report's newest lines.
    property Item noteToShow: null
    function followNote(note) {
        if (note.text.length === 0) {
            if (noteToShow === note) noteToShow = null
            return
        }
        noteToShow = note
        reportSettling.restart()
        Qt.callLater(showPendingReport)
    }
    function showPendingReport() {
        if (noteToShow && noteToShow.visible) {
            if (reportSettling.running) showNoteInView(noteToShow)
        } else if (reportStart >= 0) {
            showReportFrom(reportStart)
        }
    }
    // The note, with the run control above it, as little scrolled as will do.
    function showNoteInView(note) {
        const page = scroller.contentItem
        const top = note.mapToItem(page.contentItem, 0, 0).y - 64
        const bottom = note.mapToItem(page.contentItem, 0, note.height).y + 8
        let wanted = page.contentY
        if (bottom > wanted + page.height) wanted = bottom - page.height
        if (top < wanted) wanted = top
        page.contentY = Math.max(0, Math.min(wanted, page.contentHeight - page.height))
    }
    Timer {
        id: reportSettling
        interval: 400
        onTriggered: screen.reportStart = -1
    }
    Connections {
        target: resultText
        function onHeightChanged() { Qt.callLater(screen.showPendingReport) }
    }
    Connections {
        target: scroller.contentItem
        function onContentHeightChanged() { Qt.callLater(screen.showPendingReport) }
    }
    // The page follows the keyboard's focus.
    Connections {
        target: screen.Window.window
        function onActiveFocusItemChanged() {
            const item = screen.Window.window ? screen.Window.window.activeFocusItem : null
            const page = scroller.contentItem
            let inside = false
            for (let up = item; up && !inside; up = up.parent) inside = up === page.contentItem
            if (!inside) return
            const top = item.mapToItem(page.contentItem, 0, 0).y - 8
            const bottom = top + item.height + 16
            if (top < page.contentY) page.contentY = Math.max(0, top)
            else if (bottom > page.contentY + page.height)
                page.contentY = Math.min(bottom - page.height, page.contentHeight - page.height)
        }
    }
    function showReportFrom(position) {
        const page = scroller.contentItem
        const text = resultText.text
        while (position < text.length && text[position] === "\n") ++position
        const reportTop = resultText.mapToItem(page.contentItem, 0,
                                               resultText.positionToRectangle(position).y).y - 8
        const reportBottom = resultText.mapToItem(page.contentItem, 0, resultText.height).y + 8
        let wanted = page.contentY
        if (reportBottom > wanted + page.height) wanted = reportBottom - page.height
        if (reportTop < wanted && reportBottom - reportTop <= page.height) wanted = reportTop
        page.contentY = Math.max(0, Math.min(wanted, page.contentHeight - page.height))
    }

    component Section: Frame {
        Layout.fillWidth: true
        padding: 10
    }
    component Heading: Label {
        font.pixelSize: Math.round(15 * TextSize.scale)
        font.bold: true
        // Beside controls on a narrow window a large text takes two lines.
        wrapMode: Text.WordWrap
    }
    // A line under a field that says how it reads; hidden while empty.
    component Note: BoundLabel {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        font.pixelSize: Math.round(13 * TextSize.scale)
        color: screen.quietText
        visible: text.length > 0
    }

    ScrollView {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: availableWidth

        GridLayout {
            id: columns
            width: scroller.availableWidth - 16
            x: 8
            columns: screen.wide ? 2 : 1
            columnSpacing: 12
            rowSpacing: 10

            // Agreement, usage and the data sets: first in either layout.
            ColumnLayout {
                Layout.row: 0
                Layout.column: 0
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 10

                Item { Layout.preferredHeight: 2 }

                Section {
                    objectName: "draftPanel"
                    visible: draftShown.flag
                    Field { id: draftShown; behaviour: wb; path: "draft_panel" }
                    ColumnLayout {
                        anchors.fill: parent
                        BoundLabel {
                            objectName: "draftQuestion"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            behaviour: wb
                            path: "draft_question"
                        }
                        RowLayout {
                            OperationButton {
                                objectName: "restoreDraft"
                                text: "Restore"
                                highlighted: true
                                behaviour: wb
                                operation: "restore_draft"
                            }
                            OperationButton {
                                objectName: "discardDraft"
                                text: "Discard"
                                flat: true
                                behaviour: wb
                                operation: "discard_draft"
                            }
                        }
                    }
                }

                Section {
                    objectName: "agreementPanel"
                    visible: agreementShown.flag
                    Field { id: agreementShown; behaviour: wb; path: "soz_panel" }
                    ColumnLayout {
                        anchors.fill: parent
                        Heading { text: "Agreement" }
                        Label {
                            objectName: "agreementText"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            // What accepting records, word for word.
                            text: "I declare that I will not use the results without testing with the help of statistical package program and I will not hold the developer in any way responsible for the results I have achieved. Application user."
                        }
                        KeyButton {
                            objectName: "accept"
                            text: "Accept"
                            Accessible.name: "accept the agreement"
                            highlighted: true
                            onClicked: {
                                if (wb.hasOperation("sozlesme_kayit"))
                                    wb.call("sozlesme_kayit")
                                wb.set("soz_panel", false)
                            }
                        }
                    }
                }

                Section {
                    objectName: "usagePanel"
                    visible: usageShown.flag
                    Field { id: usageShown; behaviour: wb; path: "use_panel" }
                    ColumnLayout {
                        anchors.fill: parent
                        Heading { text: "How to use" }
                        Label {
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: "Type each data set as numbers separated by single spaces (1.5 2 3). Tap a row's sign to select it, pick a test, then run it."
                        }
                        KeyButton {
                            objectName: "usageClose"
                            text: "Got it"
                            Accessible.name: "close how to use"
                            flat: true
                            onClicked: wb.set("use_panel", false)
                        }
                    }
                }

                Section {
                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 6
                        RowLayout {
                            Heading { text: "Data sets"; Layout.fillWidth: true }
                            KeyButton {
                                objectName: "importSheet"
                                text: "Import"
                                flat: true
                                visible: screen.desktop
                                enabled: wb.ready
                                Accessible.name: "import a comma-separated file"
                                onClicked: importDialog.show()
                            }
                            OperationButton {
                                objectName: "addRow"
                                text: "Add row"
                                behaviour: wb
                                operation: "dekle"
                            }
                        }
                        Note { objectName: "importNote"; behaviour: wb; path: "import_note" }
                        Label {
                            objectName: "importProblem"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            font.pixelSize: Math.round(13 * TextSize.scale)
                            color: screen.warningText
                            visible: text.length > 0
                            text: importDialog.problem
                        }
                        Label {
                            objectName: "selection"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: "Selected:" + selection.text
                            color: "#37474f"
                            Field { id: selection; behaviour: wb; path: "secim_kutusu" }
                        }
                        Field { id: rowCount; behaviour: wb; path: "deg_parent" }
                        Repeater {
                            objectName: "rows"
                            model: rowCount.count
                            delegate: ColumnLayout {
                                id: row
                                objectName: "row_" + index
                                required property int index
                                readonly property string base: "deg_parent." + index + "."
                                Layout.fillWidth: true
                                spacing: 0
                                Field { id: chosen; behaviour: wb; path: row.base + "onay" }
                                Field { id: indicator; behaviour: wb; path: row.base + "gosterge" }
                                Field { id: rowValues; behaviour: wb; path: row.base + "al" }
                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: 4
                                    BoundInput {
                                        id: rowName
                                        objectName: "rowName_" + row.index
                                        Layout.preferredWidth: screen.wide ? 130 : 84
                                        behaviour: wb
                                        path: row.base + "ad"
                                        placeholderText: "name"
                                        Accessible.name: "name of data set " + (row.index + 1)
                                    }
                                    // Typing goes through the row, so that a
                                    // pasted column arrives as a number list.
                                    TextField {
                                        objectName: "rowValues_" + row.index
                                        Layout.fillWidth: true
                                        text: rowValues.text
                                        placeholderText: "1 2 3"
                                        placeholderTextColor: screen.quietText
                                        inputMethodHints: Qt.ImhPreferNumbers
                                        Accessible.name: "values of " + rowName.text
                                        onTextChanged: if (text !== rowValues.text)
                                                           wb.call(row.base + "type_values", [text])
                                        // Enter moves on to the next field.
                                        Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                                        Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                                        FocusMark { visible: parent.activeFocus; outside: 3 }
                                    }
                                    OperationButton {
                                        objectName: "rowToggle_" + row.index
                                        Layout.preferredWidth: 48
                                        behaviour: wb
                                        operation: row.base + "degis"
                                        text: indicator.text
                                        font.pixelSize: Math.round(20 * TextSize.scale)
                                        font.bold: true
                                        Accessible.name: (chosen.flag ? "deselect " : "select ") + rowName.text
                                        contentItem: Label {
                                            text: parent.text
                                            font: parent.font
                                            color: chosen.flag ? "#1b5e20" : "#37474f"
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                        }
                                    }
                                    KeyButton {
                                        objectName: "rowDelete_" + row.index
                                        Layout.preferredWidth: 48
                                        text: "×"
                                        font.pixelSize: Math.round(20 * TextSize.scale)
                                        flat: true
                                        enabled: wb.ready
                                        Accessible.name: "delete " + rowName.text
                                        onClicked: wb.call("delete_row", [row.index])
                                    }
                                }
                                Note { objectName: "rowSummary_" + row.index; behaviour: wb; path: row.base + "summary" }
                                Note {
                                    objectName: "rowWarning_" + row.index
                                    behaviour: wb
                                    path: row.base + "warning"
                                    color: screen.warningText
                                }
                            }
                        }
                    }
                }

            }

            // The test column comes before the storage in the focus chain:
            // Tab goes from the rows to the test list and the run control.
            // The test, its panel and the result: beside the data sets on a
            // wide window, below them on a phone.
            ColumnLayout {
                Layout.row: screen.wide ? 0 : 1
                Layout.column: screen.wide ? 1 : 0
                Layout.rowSpan: screen.wide ? 2 : 1
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 10

                Item { Layout.preferredHeight: 2; visible: screen.wide }

                Section {
                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 6
                        Heading { text: "Test" }
                        // The significance level goes under the test list
                        // where both would not fit side by side: the list
                        // wants about 200 and the level 120 at the plain
                        // size.
                        GridLayout {
                            Layout.fillWidth: true
                            columns: 320 * TextSize.scale <= width ? 2 : 1
                            BoundDropdown {
                                id: testList
                                objectName: "tests"
                                Layout.fillWidth: true
                                behaviour: wb
                                path: "testler"
                                displayText: screen.shownTest.length > 0 ? screen.shownTest : "Choose a test"
                                Accessible.name: "test: " + displayText
                                onActivated: (chosen) => {
                                    field.select(chosen)
                                    wb.call("test_sec")
                                }
                                // Whole names, and how many data sets each
                                // test takes.
                                popup.width: Math.min(Math.max(width, 420), screen.width - 16)
                                delegate: ItemDelegate {
                                    id: entry
                                    required property int index
                                    required property string modelData
                                    width: testList.popup.width
                                    highlighted: testList.highlightedIndex === index
                                    Accessible.name: modelData + (needs.length > 0 ? ", " + needs : "")
                                    readonly property string needs: wb.value("tests." + index + ".needs") || ""
                                    contentItem: Column {
                                        spacing: 2
                                        Label {
                                            width: parent.width
                                            text: entry.modelData
                                            wrapMode: Text.WordWrap
                                            font.pixelSize: Math.round(15 * TextSize.scale)
                                        }
                                        Label {
                                            width: parent.width
                                            visible: text.length > 0
                                            text: entry.needs
                                            wrapMode: Text.WordWrap
                                            font.pixelSize: Math.round(12 * TextSize.scale)
                                            color: screen.quietText
                                        }
                                    }
                                }
                            }
                            BoundDropdown {
                                objectName: "alpha"
                                Layout.preferredWidth: Math.round(120 * TextSize.scale)
                                behaviour: wb
                                path: "alfa"
                                Accessible.name: "significance level " + displayText
                            }
                        }
                        // One panel per test of the workbench's test list,
                        // with the typed values it reads and its run control.
                        Field { id: testCount; behaviour: wb; path: "tests" }
                        Repeater {
                            model: testCount.count
                            delegate: ColumnLayout {
                                id: panel
                                required property int index
                                readonly property string base: "tests." + index + "."
                                // Shown at least once: its controls are made.
                                property bool made: false
                                objectName: panelName.text
                                visible: shown.flag
                                Layout.fillWidth: true
                                Field { id: panelName; behaviour: wb; path: panel.base + "panel_name" }
                                Field {
                                    id: shown
                                    behaviour: wb
                                    path: panel.base + "panel"
                                    onValueChanged: if (flag) {
                                        panel.made = true
                                        screen.shownTest = wb.value(panel.base + "name")
                                    }
                                }
                                // The controls of a test are made when its
                                // panel first shows, so that opening the
                                // screen does not make those of every test.
                                Loader {
                                    Layout.fillWidth: true
                                    active: panel.made
                                    sourceComponent: ColumnLayout {
                                        id: testControls
                                        spacing: 4
                                        Field { id: runner; behaviour: wb; path: panel.base + "runner" }
                                        Field { id: inputCount; behaviour: wb; path: panel.base + "inputs" }
                                        // Counted by their names: the values
                                        // texts can be megabytes each.
                                        Field { id: picked; behaviour: wb; path: "ad" }
                                        // The data sets the test takes, against
                                        // those selected.
                                        readonly property string needs: wb.value(panel.base + "needs") || ""
                                        readonly property int fewest: wb.value(panel.base + "fewest_sets") || 0
                                        readonly property int most: wb.value(panel.base + "most_sets") || 0
                                        readonly property int selected: picked.items.length
                                        readonly property bool fits: needs.length === 0
                                            || (selected >= fewest && (most < 0 || selected <= most))
                                        BoundLabel {
                                            behaviour: wb
                                            path: panel.base + "name"
                                            font.bold: true
                                        }
                                        // Each typed value keeps its name in
                                        // sight once it is filled in.
                                        Repeater {
                                            model: inputCount.count
                                            delegate: RowLayout {
                                                id: input
                                                required property int index
                                                readonly property string base: panel.base + "inputs." + index + "."
                                                Layout.fillWidth: true
                                                spacing: 8
                                                readonly property string name: wb.value(input.base + "field")
                                                BoundLabel {
                                                    id: inputLabel
                                                    objectName: input.name + "Label"
                                                    Layout.preferredWidth: 130
                                                    behaviour: wb
                                                    path: input.base + "label"
                                                    wrapMode: Text.WordWrap
                                                }
                                                ColumnLayout {
                                                    Layout.fillWidth: true
                                                    spacing: 0
                                                    BoundInput {
                                                        objectName: input.name
                                                        Layout.fillWidth: true
                                                        behaviour: wb
                                                        path: input.base + "value"
                                                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                                                        Accessible.name: inputLabel.text
                                                    }
                                                    Note {
                                                        objectName: input.name + "_note"
                                                        behaviour: wb
                                                        path: wb.value(input.base + "note")
                                                        color: screen.warningText
                                                    }
                                                }
                                            }
                                        }
                                        OperationButton {
                                            objectName: "run_" + runner.text
                                            text: "Run"
                                            highlighted: true
                                            behaviour: wb
                                            operation: panel.base + "run"
                                            Accessible.name: "run " + screen.shownTest
                                            Accessible.description: runNote.visible ? runNote.text
                                                                    : fitNote.visible ? fitNote.text : ""
                                        }
                                        // Why the last run left no report; it
                                        // says more than the line below it,
                                        // which gives way while it shows.
                                        Note {
                                            id: runNote
                                            objectName: "runNote_" + runner.text
                                            behaviour: wb
                                            path: "run_note"
                                            color: screen.warningText
                                            onTextChanged: if (panel.visible) screen.followNote(runNote)
                                        }
                                        Label {
                                            id: fitNote
                                            objectName: "fits_" + runner.text
                                            Layout.fillWidth: true
                                            wrapMode: Text.WordWrap
                                            visible: !testControls.fits && !runNote.visible
                                            color: screen.warningText
                                            text: "This test " + testControls.needs + "; " + testControls.selected + " selected."
                                        }
                                    }
                                }
                            }
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 6
                            OperationButton {
                                objectName: "runAll"
                                text: "Run all"
                                behaviour: wb
                                operation: "tum"
                                Accessible.description: runAllNote.text
                            }
                            OperationButton { objectName: "clear"; text: "Clear result"; flat: true; behaviour: wb; operation: "sonucsil" }
                        }
                        // The tests of the last run-all that did not run, and why.
                        Note {
                            id: runAllNote
                            objectName: "runAllNote"
                            behaviour: wb
                            path: "run_all_note"
                            color: screen.warningText
                            onTextChanged: screen.followNote(runAllNote)
                        }
                    }
                }

                Section {
                    id: resultSection
                    objectName: "resultSection"
                    ColumnLayout {
                        anchors.fill: parent
                        RowLayout {
                            Layout.fillWidth: true
                            Heading { text: "Result"; Layout.fillWidth: true }
                            OperationButton {
                                objectName: "copyReport"
                                text: "Copy"
                                flat: true
                                behaviour: wb
                                operation: "copy_report"
                                Accessible.name: "copy the report"
                            }
                        }
                        KeyButton {
                            objectName: "openGuidePage"
                            Layout.fillWidth: true
                            visible: pageLink.flag
                            flat: true
                            text: pageCaption.text
                            Accessible.name: text
                            contentItem: Label {
                                text: pageCaption.text
                                wrapMode: Text.WordWrap
                                font: parent.font
                                color: "#00695c"
                            }
                            onClicked: {
                                link.call("open_guide_page")
                                const target = link.value("target")
                                if (target) nav.call("Sahneac", [target])
                            }
                            Field { id: pageLink; behaviour: link; path: "page_link" }
                            Field { id: pageCaption; behaviour: captions; path: "textler.2" }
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
                            font.pixelSize: Math.round(13 * TextSize.scale)
                            text: result.text
                            Accessible.name: "report"
                            FocusMark { visible: resultText.activeFocus }
                            Field { id: result; behaviour: wb; path: "sonuc" }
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
                                text: "Run a test to see its report here."
                                font: resultText.font
                                color: screen.quietText
                            }
                            onTextChanged: {
                                const before = shown
                                shown = text
                                if (text.length > before.length && text.startsWith(before)) {
                                    if (before.length > 0) starts = starts.concat([before.length])
                                    screen.followReport(before.length)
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
                                    color: "#00695c"
                                    y: resultText.contentHeight > 0
                                       ? resultText.positionToRectangle(modelData).y + 2 : 0
                                }
                            }
                        }
                        // The method line and the plots, beside the report.
                        ReportPlots { objectName: "reportPlots"; Layout.fillWidth: true; behaviour: wb }
                        RowLayout {
                            Layout.fillWidth: true
                            BoundDropdown {
                                id: savedReports
                                objectName: "savedReports"
                                Layout.fillWidth: true
                                behaviour: wb
                                path: "saved_reports"
                                displayText: currentText.length > 0 ? currentText : "Saved reports"
                                Accessible.name: "saved reports"
                                onActivated: (chosen) => {
                                    field.select(chosen)
                                    wb.call("open_report")
                                }
                                // Opening the list reads the saved reports afresh.
                                Connections {
                                    target: savedReports.popup
                                    function onAboutToShow() { wb.call("list_reports") }
                                }
                            }
                        }
                        TextArea {
                            objectName: "openedReport"
                            Layout.fillWidth: true
                            visible: opened.text.length > 0
                            readOnly: true
                            wrapMode: TextEdit.Wrap
                            font.family: "Noto Sans Mono CJK SC"
                            font.pixelSize: Math.round(13 * TextSize.scale)
                            text: opened.text
                            Accessible.name: "saved report"
                            FocusMark { visible: parent.activeFocus }
                            Field { id: opened; behaviour: wb; path: "opened_report" }
                        }
                    }
                }

                BoundLabel {
                    objectName: "u1"
                    Layout.fillWidth: true
                    wrapMode: Text.WrapAnywhere
                    font.pixelSize: Math.round(12 * TextSize.scale)
                    color: screen.quietText
                    behaviour: wb
                    path: "u1"
                }
                Item { Layout.preferredHeight: 8 }
            }

            // Storage: below the data sets on a wide window, last on a phone.
            ColumnLayout {
                Layout.row: screen.wide ? 1 : 2
                Layout.column: 0
                Layout.fillWidth: true
                // Takes up what the taller right column leaves, so that it
                // follows the data sets without a gap.
                Layout.fillHeight: screen.wide
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 10

                Section {
                    objectName: "storage"
                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 6
                        Heading { text: "Save and open" }
                        RowLayout {
                            Layout.fillWidth: true
                            BoundInput {
                                id: saveName
                                objectName: "saveName"
                                Layout.fillWidth: true
                                placeholderText: "save name"
                                placeholderTextColor: screen.quietText
                                Accessible.name: "save name"
                                behaviour: wb
                                path: "dad"
                            }
                            OperationButton {
                                objectName: "saveSets"
                                text: "Save sets"
                                behaviour: wb
                                operation: "yazilankaydet"
                                enabled: wb.ready && saveAllowed.flag
                                Field { id: saveAllowed; behaviour: wb; path: "save_control" }
                            }
                        }
                        // Saving over a name already there asks first.
                        Frame {
                            objectName: "replacePanel"
                            Layout.fillWidth: true
                            visible: replaceShown.flag
                            Field { id: replaceShown; behaviour: wb; path: "replace_panel" }
                            ColumnLayout {
                                anchors.fill: parent
                                BoundLabel {
                                    objectName: "replaceQuestion"
                                    Layout.fillWidth: true
                                    wrapMode: Text.WordWrap
                                    behaviour: wb
                                    path: "replace_question"
                                }
                                RowLayout {
                                    OperationButton {
                                        objectName: "replaceConfirmed"
                                        text: "Replace"
                                        highlighted: true
                                        behaviour: wb
                                        operation: "replace_confirmed"
                                    }
                                    OperationButton {
                                        objectName: "replaceCancelled"
                                        text: "Keep"
                                        flat: true
                                        behaviour: wb
                                        operation: "replace_cancelled"
                                    }
                                }
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            BoundDropdown {
                                id: savedSets
                                objectName: "savedSets"
                                Layout.fillWidth: true
                                behaviour: wb
                                path: "Maindropdown"
                                displayText: currentText.length > 0 ? currentText : "Saved sets"
                                Accessible.name: "saved sets"
                                // Opening the list reads the saved names afresh.
                                Connections {
                                    target: savedSets.popup
                                    function onAboutToShow() { wb.call("listele") }
                                }
                            }
                            OperationButton { objectName: "listSets"; text: "List"; behaviour: wb; operation: "listele"; flat: true }
                            OperationButton { objectName: "openSet"; text: "Open"; behaviour: wb; operation: "secileniac" }
                        }
                        Note { objectName: "savedNamesNote"; behaviour: wb; path: "saved_names_note" }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 6
                            OperationButton { objectName: "saveResult"; text: "Save result"; behaviour: wb; operation: "sonuckaydet" }
                            OperationButton { objectName: "exportSheet"; text: "Export sheet"; behaviour: wb; operation: "export_sheet" }
                            OperationButton {
                                objectName: "openFolder"
                                text: "Open folder"
                                flat: true
                                visible: screen.desktop
                                behaviour: wb
                                operation: "open_data_folder"
                            }
                        }
                        BoundLabel {
                            objectName: "saved"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            visible: text.length > 0
                            behaviour: wb
                            path: "kayitadi"
                        }
                        BoundLabel {
                            objectName: "u2"
                            Layout.fillWidth: true
                            wrapMode: Text.WrapAnywhere
                            font.pixelSize: Math.round(12 * TextSize.scale)
                            color: screen.quietText
                            behaviour: wb
                            path: "u2"
                        }
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }
    }

    // The import's file dialog, made on the first tap of Import. A dialog
    // that cannot be made or opened says why under the import control, and
    // the workbench goes on.
    Loader {
        id: importDialog
        objectName: "importDialog"
        active: false
        source: Qt.resolvedUrl("../controls/ImportDialog.qml")
        property string problem: ""

        function show() {
            active = true
            let why = status === Loader.Ready ? ScreenHost.fileDialogProblem()
                                              : ScreenHost.loadProblem(source)
            problem = why.length > 0 ? "The file dialog could not be loaded: " + why : ""
            if (why.length === 0) item.open()
        }

        Connections {
            target: importDialog.item
            function onAccepted() {
                const picked = ScreenHost.readPickedFile(importDialog.item.selectedFile)
                if (picked.name === undefined) return
                if (picked.text !== undefined) wb.call("import_sheet", [picked.name, picked.text])
                else wb.call("import_unreadable", [picked.name])
            }
        }
    }
}
