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

    Behaviour { id: advert; objectName: "advert"; className: "Reklam" }
    Behaviour {
        id: nav
        objectName: "nav"
        className: "sahneac"
        init: ({ "menu": false })
        links: ({ "advert": advert })
    }
    Behaviour { id: wb; objectName: "kod"; className: "kod" }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "back"
                text: "‹"
                font.pixelSize: 24
                onClicked: nav.call("oto_onceki_sahneac")
            }
            Label {
                Layout.fillWidth: true
                text: "Analysis workbench"
                font.pixelSize: 18
                color: "white"
                elide: Text.ElideRight
            }
        }
    }

    // A run appends its report below the earlier ones: bring the result
    // into view and start it at the new report's first line.
    function showReportFrom(position) {
        const text = resultText.text
        while (position < text.length && text[position] === "\n") ++position
        const inner = resultScroll.contentItem
        const top = resultText.positionToRectangle(position).y - 4
        inner.contentY = Math.max(0, Math.min(top, inner.contentHeight - inner.height))
        // The page moves only when part of the result is out of sight, and
        // then as little as it takes, so the run control stays near.
        const page = scroller.contentItem
        const sectionTop = resultSection.mapToItem(page.contentItem, 0, 0).y
        const sectionBottom = sectionTop + resultSection.height
        if (sectionTop >= page.contentY && sectionBottom <= page.contentY + page.height) return
        const wanted = Math.min(sectionTop, sectionBottom + 8 - page.height)
        page.contentY = Math.max(0, Math.min(wanted, page.contentHeight - page.height))
    }

    component Section: Frame {
        Layout.fillWidth: true
        padding: 10
    }
    component Heading: Label {
        font.pixelSize: 15
        font.bold: true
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
                        Button {
                            objectName: "accept"
                            text: "Accept"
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
                        Button {
                            objectName: "usageClose"
                            text: "Got it"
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
                            OperationButton {
                                objectName: "addRow"
                                text: "Add row"
                                behaviour: wb
                                operation: "dekle"
                            }
                        }
                        Label {
                            objectName: "selection"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: "Selected:" + selection.text
                            color: "#455a64"
                            Field { id: selection; behaviour: wb; path: "secim_kutusu" }
                        }
                        Field { id: rowCount; behaviour: wb; path: "deg_parent" }
                        Repeater {
                            objectName: "rows"
                            model: rowCount.count
                            delegate: RowLayout {
                                id: row
                                objectName: "row_" + index
                                required property int index
                                readonly property string base: "deg_parent." + index + "."
                                Layout.fillWidth: true
                                spacing: 6
                                BoundInput {
                                    objectName: "rowName_" + row.index
                                    Layout.preferredWidth: screen.wide ? 130 : 96
                                    behaviour: wb
                                    path: row.base + "ad"
                                    placeholderText: "name"
                                }
                                BoundInput {
                                    objectName: "rowValues_" + row.index
                                    Layout.fillWidth: true
                                    behaviour: wb
                                    path: row.base + "al"
                                    placeholderText: "1 2 3"
                                    inputMethodHints: Qt.ImhPreferNumbers
                                }
                                OperationButton {
                                    objectName: "rowToggle_" + row.index
                                    Layout.preferredWidth: 48
                                    behaviour: wb
                                    operation: row.base + "degis"
                                    text: indicator.text
                                    font.pixelSize: 20
                                    font.bold: true
                                    palette.buttonText: indicator.colour
                                    contentItem: Label {
                                        text: parent.text
                                        font: parent.font
                                        color: indicator.colour
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                    }
                                    Field { id: indicator; behaviour: wb; path: row.base + "gosterge" }
                                }
                            }
                        }
                    }
                }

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
                                behaviour: wb
                                path: "dad"
                            }
                            OperationButton { objectName: "saveSets"; text: "Save sets"; behaviour: wb; operation: "yazilankaydet" }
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
                                // Opening the list reads the saved names afresh.
                                Connections {
                                    target: savedSets.popup
                                    function onAboutToShow() { wb.call("listele") }
                                }
                            }
                            OperationButton { objectName: "listSets"; text: "List"; behaviour: wb; operation: "listele"; flat: true }
                            OperationButton { objectName: "openSet"; text: "Open"; behaviour: wb; operation: "secileniac" }
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 6
                            OperationButton { objectName: "saveResult"; text: "Save result"; behaviour: wb; operation: "sonuckaydet" }
                            OperationButton {
                                objectName: "exportSheet"
                                text: "Export sheet"
                                behaviour: wb
                                operation: "otokaydet2e"
                                args: [saveName.field.text]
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
                            font.pixelSize: 12
                            color: "#607d8b"
                            behaviour: wb
                            path: "u2"
                        }
                    }
                }
                Item { Layout.fillHeight: true }
            }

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
                        RowLayout {
                            Layout.fillWidth: true
                            BoundDropdown {
                                id: testList
                                objectName: "tests"
                                Layout.fillWidth: true
                                property bool picked: false
                                behaviour: wb
                                path: "testler"
                                displayText: picked ? currentText : "Choose a test"
                                onActivated: (chosen) => {
                                    picked = true
                                    field.select(chosen)
                                    wb.call("test_sec")
                                }
                            }
                            BoundDropdown {
                                objectName: "alpha"
                                Layout.preferredWidth: 120
                                behaviour: wb
                                path: "alfa"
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
                                    onValueChanged: if (flag) panel.made = true
                                }
                                // The controls of a test are made when its
                                // panel first shows, so that opening the
                                // screen does not make those of every test.
                                Loader {
                                    Layout.fillWidth: true
                                    active: panel.made
                                    sourceComponent: ColumnLayout {
                                        spacing: 4
                                        Field { id: runner; behaviour: wb; path: panel.base + "runner" }
                                        Field { id: inputCount; behaviour: wb; path: panel.base + "inputs" }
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
                                                Field { id: inputName; behaviour: wb; path: input.base + "field" }
                                                BoundLabel {
                                                    objectName: inputName.text + "Label"
                                                    Layout.preferredWidth: 130
                                                    behaviour: wb
                                                    path: input.base + "label"
                                                    wrapMode: Text.WordWrap
                                                }
                                                BoundInput {
                                                    objectName: inputName.text
                                                    Layout.fillWidth: true
                                                    behaviour: wb
                                                    path: input.base + "value"
                                                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                                                }
                                            }
                                        }
                                        OperationButton {
                                            objectName: "run_" + runner.text
                                            text: "Run"
                                            highlighted: true
                                            behaviour: wb
                                            operation: panel.base + "run"
                                        }
                                    }
                                }
                            }
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 6
                            OperationButton { objectName: "runAll"; text: "Run all"; behaviour: wb; operation: "tum" }
                            OperationButton { objectName: "clear"; text: "Clear result"; flat: true; behaviour: wb; operation: "sonucsil" }
                        }
                    }
                }

                Section {
                    id: resultSection
                    objectName: "resultSection"
                    Layout.preferredHeight: screen.wide ? 460 : 320
                    ColumnLayout {
                        anchors.fill: parent
                        Heading { text: "Result" }
                        ScrollView {
                            id: resultScroll
                            objectName: "resultScroll"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            TextArea {
                                id: resultText
                                objectName: "result"
                                // The text as last shown, to tell an appended
                                // report from a cleared or replaced text.
                                property string shown: ""
                                readOnly: true
                                wrapMode: TextEdit.Wrap
                                font.family: "Noto Sans Mono CJK SC"
                                font.pixelSize: 13
                                text: result.text
                                Field { id: result; behaviour: wb; path: "sonuc" }
                                placeholderText: "Run a test to see its report here."
                                onTextChanged: {
                                    const before = shown
                                    shown = text
                                    if (text.length > before.length && text.startsWith(before))
                                        Qt.callLater(screen.showReportFrom, before.length)
                                }
                            }
                        }
                    }
                }

                BoundLabel {
                    objectName: "u1"
                    Layout.fillWidth: true
                    wrapMode: Text.WrapAnywhere
                    font.pixelSize: 12
                    color: "#607d8b"
                    behaviour: wb
                    path: "u1"
                }
                Item { Layout.preferredHeight: 8 }
            }
        }
    }
}
