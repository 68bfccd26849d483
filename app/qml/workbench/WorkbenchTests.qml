import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The test list, one panel per test with its typed values and run control,
// and run-all.
WorkbenchSection {
    id: section
    ColumnLayout {
        anchors.fill: parent
        spacing: 6
        SectionHeading { text: heading.text }
        CaptionField { id: heading; behaviour: section.page.texts; key: "workbench.test" }
        // The significance level goes under the test list
        // where both would not fit side by side: the list
        // wants about 200 and the level 120 at the plain
        // size.
        GridLayout {
            Layout.fillWidth: true
            columns: 320 * Theme.textScale <= width ? 2 : 1
            BoundDropdown {
                id: testList
                objectName: "tests"
                Layout.fillWidth: true
                behaviour: section.workbench
                path: "testler"
                displayText: section.page.shownTest.length > 0 ? section.page.shownTest : chooseText.text
                Accessible.name: testOf.text.replace("{0}", displayText)
                CaptionField { id: chooseText; behaviour: section.page.texts; key: "workbench.choose_test" }
                CaptionField { id: testOf; behaviour: section.page.texts; key: "workbench.test_of" }
                // The rows holding values are selected when they are as
                // many as the test takes.
                onActivated: (chosen) => {
                    field.select(chosen)
                    section.workbench.call("test_sec")
                    section.workbench.call("select_fitting_rows")
                }
                // Whole names, and how many data sets each
                // test takes.
                popup.width: Math.min(Math.max(width, 420), section.page.width - 16)
                delegate: ItemDelegate {
                    id: entry
                    required property int index
                    required property string modelData
                    width: testList.popup.width
                    highlighted: testList.highlightedIndex === index
                    Accessible.name: modelData + (needs.length > 0 ? ", " + needs : "")
                    readonly property string needs: section.workbench.value(section.workbench.element("tests", index, "needs")) || ""
                    contentItem: Column {
                        spacing: 2
                        Label {
                            width: parent.width
                            text: entry.modelData
                            wrapMode: Text.WordWrap
                            font.pixelSize: Theme.headingSize
                        }
                        Label {
                            width: parent.width
                            visible: text.length > 0
                            text: entry.needs
                            wrapMode: Text.WordWrap
                            font.pixelSize: Theme.smallSize
                            color: Theme.quietText
                        }
                    }
                }
            }
            BoundDropdown {
                objectName: "alpha"
                Layout.preferredWidth: Theme.scaled(120)
                behaviour: section.workbench
                path: "alfa"
                Accessible.name: levelOf.text.replace("{0}", displayText)
                CaptionField { id: levelOf; behaviour: section.page.texts; key: "workbench.level_of" }
            }
        }
        // One panel per test of the workbench's test list,
        // with the typed values it reads and its run control.
        Field { id: testCount; behaviour: section.workbench; path: "tests" }
        Repeater {
            model: testCount.count
            delegate: ColumnLayout {
                id: panel
                required property int index
                // Shown at least once: its controls are made.
                property bool made: false
                objectName: panelName.text
                visible: shown.flag
                Layout.fillWidth: true
                Field { id: panelName; behaviour: section.workbench; path: section.workbench.element("tests", panel.index, "panel_name") }
                Field {
                    id: shown
                    behaviour: section.workbench
                    path: section.workbench.element("tests", panel.index, "panel")
                    onValueChanged: if (flag) {
                        panel.made = true
                        section.page.shownTest = section.workbench.value(section.workbench.element("tests", panel.index, "name"))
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
                        Field { id: runner; behaviour: section.workbench; path: section.workbench.element("tests", panel.index, "runner") }
                        Field { id: inputCount; behaviour: section.workbench; path: section.workbench.element("tests", panel.index, "inputs") }
                        BoundLabel {
                            behaviour: section.workbench
                            path: section.workbench.element("tests", panel.index, "name")
                            font.bold: true
                        }
                        // Each typed value keeps its name in
                        // sight once it is filled in.
                        Repeater {
                            model: inputCount.count
                            delegate: RowLayout {
                                id: input
                                required property int index
                                Layout.fillWidth: true
                                spacing: 8
                                readonly property string name: section.workbench.value(section.workbench.element("tests", panel.index, "inputs", input.index, "field"))
                                BoundLabel {
                                    id: inputLabel
                                    objectName: input.name + "Label"
                                    Layout.preferredWidth: 130
                                    behaviour: section.workbench
                                    path: section.workbench.element("tests", panel.index, "inputs", input.index, "label")
                                    wrapMode: Text.WordWrap
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 0
                                    BoundInput {
                                        objectName: input.name
                                        Layout.fillWidth: true
                                        behaviour: section.workbench
                                        path: section.workbench.element("tests", panel.index, "inputs", input.index, "value")
                                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                                        Accessible.name: inputLabel.text
                                    }
                                    NoteLine {
                                        objectName: input.name + "_note"
                                        behaviour: section.workbench
                                        path: section.workbench.value(section.workbench.element("tests", panel.index, "inputs", input.index, "note"))
                                        color: Theme.warningText
                                    }
                                }
                            }
                        }
                        RunButton {
                            objectName: "run_" + runner.text
                            text: runText.text
                            CaptionField { id: runText; behaviour: section.page.texts; key: "workbench.run" }
                            CaptionField { id: runTestText; behaviour: section.page.texts; key: "workbench.run_test" }
                            highlighted: true
                            behaviour: section.workbench
                            runs: section.page.backgroundRun
                            operation: section.workbench.element("tests", panel.index, "run")
                            Accessible.name: runTestText.text.replace("{0}", section.page.shownTest)
                            Accessible.description: runNote.visible ? runNote.text
                                                    : fitNote.visible ? fitNote.text : ""
                        }
                        // Why the last run left no report; it
                        // says more than the line below it,
                        // which gives way while it shows.
                        NoteLine {
                            id: runNote
                            objectName: "runNote_" + runner.text
                            behaviour: section.workbench
                            path: "run_note"
                            color: Theme.warningText
                            onTextChanged: if (panel.visible) section.page.followNote(runNote)
                        }
                        // What the test needs, while the selection
                        // does not fit it.
                        BoundLabel {
                            id: fitNote
                            objectName: "fits_" + runner.text
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            visible: text.length > 0 && !runNote.visible
                            color: Theme.warningText
                            behaviour: section.workbench
                            path: "selection_needs"
                        }
                    }
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            RunButton {
                objectName: "runAll"
                text: runAllText.text
                CaptionField { id: runAllText; behaviour: section.page.texts; key: "workbench.run_all" }
                behaviour: section.workbench
                runs: section.page.backgroundRun
                operation: "tum"
                Accessible.description: runAllNote.text
            }
            OperationButton {
                objectName: "clear"; text: clearText.text; flat: true; behaviour: section.workbench; operation: "clear_report"
                CaptionField { id: clearText; behaviour: section.page.texts; key: "workbench.clear" }
            }
        }
        // The tests of the last run-all that did not run, and why.
        NoteLine {
            id: runAllNote
            objectName: "runAllNote"
            behaviour: section.workbench
            path: "run_all_note"
            color: Theme.warningText
            onTextChanged: section.page.followNote(runAllNote)
        }
    }
}
