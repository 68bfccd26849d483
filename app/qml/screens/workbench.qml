import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The analysis workbench: data-set rows and their selection, the test list
// with one panel per test, the result text and the storage controls. One
// column on a phone; on a wide window the data sets and their storage in a
// column of their own that stays in view while the report beside it scrolls.
ScreenPage {
    id: screen
    objectName: "workbench"
    title: titleText.text
    backName: backText.text
    backTarget: backTo.text
    focusScroller: scroller

    readonly property bool wide: width >= 800
    // Folders and files of the device are the desktop's to open.
    readonly property bool desktop: Qt.platform.os !== "android" && Qt.platform.os !== "ios"
    // The list entry of the test whose panel shows; empty before a choice.
    property string shownTest: ""
    // The workbench's own captions, in the current language.
    readonly property Behaviour texts: workbenchTexts

    Behaviour { id: wb; objectName: "kod"; className: "kod"; onReadyChanged: screen.giveNeedsWords() }
    // Runs on large data sets go off the interface thread; the bar at the
    // foot of the page shows them and stops them.
    readonly property BackgroundRun backgroundRun: runs
    BackgroundRun { id: runs; objectName: "backgroundRun"; behaviour: wb }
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
        init: ScreenHost.captions("guide_controls")
    }
    Behaviour {
        id: workbenchTexts
        objectName: "texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("workbench")
        onReadyChanged: screen.giveNeedsWords()
    }
    // How the screen's language writes the results line under the report.
    Behaviour {
        id: resultsStyle
        objectName: "resultsStyle"
        className: "dil_kontrol"
        init: ScreenHost.captions("apa_line")
        onReadyChanged: screen.giveResultsStyle()
    }
    function giveResultsStyle() {
        if (!wb.ready || !resultsStyle.ready) return
        const fields = ScreenHost.captionKeys("apa_line").map(key => resultsStyle.value(ScreenHost.caption(key)))
        wb.call("give_results_style", [fields.join("@")])
    }
    // What a test needs, beside each test and under its run control, and the
    // workbench's questions, in the screen's language.
    function giveNeedsWords() {
        giveResultsStyle()
        if (!wb.ready || !workbenchTexts.ready) return
        const words = ["workbench.needs_one", "workbench.needs_two", "workbench.needs_two_or_more",
                       "workbench.needs_one_or_more", "workbench.needs_one_or_two",
                       "workbench.needs_sentence"].map(key => workbenchTexts.value(ScreenHost.caption(key)))
        wb.call("give_needs_words", words)
        wb.call("give_question_words", [workbenchTexts.value(ScreenHost.caption("workbench.draft_question")),
                                        workbenchTexts.value(ScreenHost.caption("workbench.replace_question"))])
    }
    CaptionField { id: titleText; behaviour: workbenchTexts; key: "workbench.title" }
    CaptionField { id: backText; behaviour: captions; key: "guide_controls.back" }
    CaptionField { id: dialogProblem; behaviour: workbenchTexts; key: "workbench.dialog_problem" }
    Field { id: backTo; behaviour: link; path: "back_screen" }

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
        target: resultSection.report
        function onHeightChanged() { Qt.callLater(screen.showPendingReport) }
    }
    Connections {
        target: scroller.contentItem
        function onContentHeightChanged() { Qt.callLater(screen.showPendingReport) }
    }
    function showReportFrom(position) {
        const page = scroller.contentItem
        const resultText = resultSection.report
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

    // The parts of the page, placed by arrange(): in the page's one column
    // on a phone, in the data column and the report's column on a wide
    // window. Their order among their parent's children is the order of
    // the keyboard's focus: rows, test, report, saved reports, storage on a
    // phone; rows and storage, then the test, on a wide window.
    function arrange() {
        const parts = wide ? [dataPart, storagePart, testPart, reportsPart]
                           : [dataPart, testPart, reportsPart, storagePart]
        for (const part of parts) part.parent = parking
        for (const part of parts)
            part.parent = wide && (part === dataPart || part === storagePart) ? dataColumn
                                                                              : mainColumn
    }
    onWideChanged: arrange()
    Component.onCompleted: arrange()

    Item {
        id: parking
        visible: false

        // Agreement, usage and the data sets: first in either layout.
        ColumnLayout {
            id: dataPart
            Layout.row: 1
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 10
            WorkbenchNotices { workbench: wb; page: screen }
            WorkbenchDataSets { workbench: wb; page: screen; importer: importDialog }
        }

        // The test, its panel and the result: beside the data sets on a
        // wide window, below them on a phone.
        ColumnLayout {
            id: testPart
            Layout.row: 2
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 10
            WorkbenchTests { workbench: wb; page: screen }
            WorkbenchResult {
                id: resultSection
                objectName: "resultSection"
                workbench: wb
                page: screen
                guideLink: link
                navigation: screen.nav
                captionSource: captions
            }
        }

        WorkbenchSavedReports {
            id: reportsPart
            Layout.row: 3
            Layout.alignment: Qt.AlignTop
            workbench: wb
            page: screen
        }

        // Storage, and where the data folder is: under the data sets on a
        // wide window, last on a phone.
        ColumnLayout {
            id: storagePart
            Layout.row: screen.wide ? 2 : 4
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 10
            WorkbenchStorage { workbench: wb; page: screen }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        // Under the import's preview nothing takes the keyboard's focus.
        enabled: !importPreview.visible

        ScrollView {
            id: dataScroller
            objectName: "dataScroller"
            visible: screen.wide
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            contentWidth: availableWidth

            GridLayout {
                id: dataColumn
                width: dataScroller.availableWidth - 14
                x: 8
                columns: 1
                rowSpacing: 10
                Item { Layout.row: 0; Layout.preferredHeight: 2 }
                Item { Layout.row: 5; Layout.preferredHeight: 8 }
            }
        }

        ScrollView {
            id: scroller
            objectName: "scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            contentWidth: availableWidth

            GridLayout {
                id: mainColumn
                width: scroller.availableWidth - (screen.wide ? 14 : 16)
                x: screen.wide ? 6 : 8
                columns: 1
                rowSpacing: 10
                Item { Layout.row: 0; Layout.preferredHeight: 2 }
                Item { Layout.row: 5; Layout.preferredHeight: 8 }
            }
        }
    }
    // The data column follows the keyboard's focus as the page does.
    FocusFollower { scroller: dataScroller }

    // A deletion or a clearing just made, for a few seconds, with the control
    // that takes it back; Ctrl+Z takes back the newest at any time.
    Field { id: undoShown; behaviour: wb; path: "undo_panel" }
    Field { id: undoLine; behaviour: wb; path: "undo_message" }
    Field {
        id: undoOffers
        behaviour: wb
        path: "undo_offers"
        onValueChanged: undoTime.restart()
    }
    Timer {
        id: undoTime
        interval: 6000
        onTriggered: wb.call("hide_undo")
    }
    Shortcut {
        sequences: [StandardKey.Undo]
        enabled: wb.ready
        onActivated: wb.call("undo")
    }
    Pane {
        id: undoBar
        objectName: "undoBar"
        visible: undoShown.flag
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        padding: 6
        leftPadding: 14
        background: Rectangle { color: Theme.ink; radius: 4 }
        RowLayout {
            anchors.fill: parent
            Label {
                objectName: "undoMessage"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: undoLine.text
                color: Theme.white
            }
            KeyButton {
                objectName: "undo"
                flat: true
                text: undoText.text
                Accessible.name: undoNameText.text
                CaptionField { id: undoText; behaviour: workbenchTexts; key: "workbench.undo" }
                CaptionField { id: undoNameText; behaviour: workbenchTexts; key: "workbench.undo_name" }
                enabled: wb.ready
                onClicked: wb.call("undo")
                contentItem: Label {
                    text: parent.text
                    font: parent.font
                    color: Theme.accentFaint
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    RunProgressBar {
        objectName: "runProgressBar"
        run: runs
        texts: workbenchTexts
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: 1
    }

    // The picked file's sheets and columns, over the whole screen until a
    // Take or a Cancel.
    ImportPreview {
        id: importPreview
        anchors.fill: parent
        z: 2
        workbench: wb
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
        // What it opens, for the import control's name too.
        readonly property string title: importTitle.text
        CaptionField { id: importTitle; behaviour: importPreview.texts; key: "import_preview.heading" }
        CaptionField { id: dataFiles; behaviour: importPreview.texts; key: "import_preview.data_files" }
        CaptionField { id: spreadsheets; behaviour: importPreview.texts; key: "import_preview.spreadsheets" }
        CaptionField { id: statisticsFiles; behaviour: importPreview.texts; key: "import_preview.statistics_files" }
        CaptionField { id: csvFiles; behaviour: workbenchTexts; key: "workbench.csv_files" }
        CaptionField { id: allFiles; behaviour: workbenchTexts; key: "workbench.all_files" }

        function show() {
            active = true
            let why = status === Loader.Ready ? ScreenHost.fileDialogProblem()
                                              : ScreenHost.loadProblem(source)
            problem = why.length > 0 ? dialogProblem.text.replace("{0}", why) : ""
            if (why.length === 0) {
                item.title = importTitle.text
                item.nameFilters = [dataFiles.text, spreadsheets.text, statisticsFiles.text,
                                    csvFiles.text, allFiles.text]
                item.open()
            }
        }

        Connections {
            target: importDialog.item
            // The picked file opens in the preview, whatever its format (a
            // large one is read away from the interface thread).
            function onAccepted() {
                runs.preview(importDialog.item.selectedFile, importPreview.preview)
            }
        }
    }
}
