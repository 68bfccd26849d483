import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The data-set rows: their names, values and selection, with the import
// and the line of the selected names.
WorkbenchSection {
    id: section
    // The file dialog of the import, with what kept it from opening.
    required property Item importer
    ColumnLayout {
        anchors.fill: parent
        spacing: 6
        // The heading beside its controls where all fit on one line, above
        // them where a language's words are longer.
        GridLayout {
            Layout.fillWidth: true
            columns: dataHeading.implicitWidth + importSheet.implicitWidth + addRow.implicitWidth + 24
                     <= width ? 3 : 2
            SectionHeading {
                id: dataHeading
                text: heading.text
                Layout.fillWidth: true
                Layout.columnSpan: parent.columns === 3 ? 1 : 2
            }
            CaptionField { id: heading; behaviour: section.page.texts; key: "workbench.data_sets" }
            KeyButton {
                id: importSheet
                objectName: "importSheet"
                text: importText.text
                CaptionField { id: importText; behaviour: section.page.texts; key: "workbench.import" }
                CaptionField { id: importFile; behaviour: section.page.texts; key: "workbench.import_file" }
                flat: true
                visible: section.page.desktop
                enabled: section.workbench.ready
                Accessible.name: importFile.text
                onClicked: section.importer.show()
            }
            OperationButton {
                id: addRow
                objectName: "addRow"
                text: addRowText.text
                CaptionField { id: addRowText; behaviour: section.page.texts; key: "workbench.add_row" }
                behaviour: section.workbench
                operation: "dekle"
            }
        }
        NoteLine { objectName: "importNote"; behaviour: section.workbench; path: "import_note" }
        Label {
            objectName: "importProblem"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.noteSize
            color: Theme.warningText
            visible: text.length > 0
            text: section.importer.problem
        }
        Label {
            objectName: "selection"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            // The names stand as typed, left to right in a right-to-left
            // caption too.
            text: Language.rightToLeft ? selectedText.text + " \u2066" + selection.text.trim() + "\u2069"
                                       : selectedText.text + selection.text
            CaptionField { id: selectedText; behaviour: section.page.texts; key: "workbench.selected" }
            color: Theme.bodyText
            Field { id: selection; behaviour: section.workbench; path: "secim_kutusu" }
        }
        Field { id: rowCount; behaviour: section.workbench; path: "deg_parent" }
        Repeater {
            objectName: "rows"
            model: rowCount.count
            delegate: ColumnLayout {
                id: row
                objectName: "row_" + index
                required property int index
                Layout.fillWidth: true
                spacing: 0
                Field { id: chosen; behaviour: section.workbench; path: section.workbench.element("deg_parent", row.index, "onay") }
                Field { id: indicator; behaviour: section.workbench; path: section.workbench.element("deg_parent", row.index, "gosterge") }
                Field { id: rowValues; behaviour: section.workbench; path: section.workbench.element("deg_parent", row.index, "al") }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    BoundInput {
                        id: rowName
                        objectName: "rowName_" + row.index
                        Layout.preferredWidth: section.page.wide ? 130 : 84
                        behaviour: section.workbench
                        path: section.workbench.element("deg_parent", row.index, "ad")
                        placeholderText: nameText.text
                        Accessible.name: nameOf.text.replace("{0}", row.index + 1)
                        CaptionField { id: nameText; behaviour: section.page.texts; key: "workbench.name" }
                        CaptionField { id: nameOf; behaviour: section.page.texts; key: "workbench.name_of" }
                    }
                    // Typing goes through the row, so that a
                    // pasted column arrives as a number list.
                    TextField {
                        objectName: "rowValues_" + row.index
                        Layout.fillWidth: true
                        text: rowValues.text
                        placeholderText: "1 2 3"
                        placeholderTextColor: Theme.quietText
                        inputMethodHints: Qt.ImhPreferNumbers
                        Accessible.name: valuesOf.text.replace("{0}", rowName.text)
                        CaptionField { id: valuesOf; behaviour: section.page.texts; key: "workbench.values_of" }
                        onTextChanged: if (text !== rowValues.text)
                                           section.workbench.call(section.workbench.element("deg_parent", row.index, "type_values"), [text])
                        // Enter moves on to the next field.
                        Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                        Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                        FocusMark { visible: parent.activeFocus; outside: 3 }
                    }
                    OperationButton {
                        objectName: "rowToggle_" + row.index
                        Layout.preferredWidth: 48
                        behaviour: section.workbench
                        operation: section.workbench.element("deg_parent", row.index, "degis")
                        text: indicator.text
                        font.pixelSize: Theme.signSize
                        font.bold: true
                        Accessible.name: (chosen.flag ? deselectText : selectText).text.replace("{0}", rowName.text)
                        CaptionField { id: selectText; behaviour: section.page.texts; key: "workbench.select" }
                        CaptionField { id: deselectText; behaviour: section.page.texts; key: "workbench.deselect" }
                        contentItem: Label {
                            text: parent.text
                            font: parent.font
                            color: chosen.flag ? Theme.chosenText : Theme.bodyText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    KeyButton {
                        objectName: "rowDelete_" + row.index
                        Layout.preferredWidth: 48
                        text: "×"
                        font.pixelSize: Theme.signSize
                        flat: true
                        enabled: section.workbench.ready
                        Accessible.name: deleteText.text.replace("{0}", rowName.text)
                        CaptionField { id: deleteText; behaviour: section.page.texts; key: "workbench.delete" }
                        onClicked: section.workbench.call("delete_row", [row.index])
                    }
                }
                NoteLine { objectName: "rowSummary_" + row.index; behaviour: section.workbench; path: section.workbench.element("deg_parent", row.index, "summary") }
                NoteLine {
                    objectName: "rowWarning_" + row.index
                    behaviour: section.workbench
                    path: section.workbench.element("deg_parent", row.index, "warning")
                    color: Theme.warningText
                }
            }
        }
    }
}
