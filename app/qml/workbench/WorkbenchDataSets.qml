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
        RowLayout {
            SectionHeading { text: "Data sets"; Layout.fillWidth: true }
            KeyButton {
                objectName: "importSheet"
                text: "Import"
                flat: true
                visible: section.page.desktop
                enabled: section.workbench.ready
                Accessible.name: "import a comma-separated file"
                onClicked: section.importer.show()
            }
            OperationButton {
                objectName: "addRow"
                text: "Add row"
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
            text: "Selected:" + selection.text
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
                readonly property string base: "deg_parent." + index + "."
                Layout.fillWidth: true
                spacing: 0
                Field { id: chosen; behaviour: section.workbench; path: row.base + "onay" }
                Field { id: indicator; behaviour: section.workbench; path: row.base + "gosterge" }
                Field { id: rowValues; behaviour: section.workbench; path: row.base + "al" }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    BoundInput {
                        id: rowName
                        objectName: "rowName_" + row.index
                        Layout.preferredWidth: section.page.wide ? 130 : 84
                        behaviour: section.workbench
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
                        // A values text longer than the field holds (an
                        // imported column, a values file) shows cut short
                        // and is not for typing: the cut text would be
                        // written back over the whole.
                        readOnly: rowValues.text.length > maximumLength
                        placeholderText: "1 2 3"
                        placeholderTextColor: Theme.quietText
                        inputMethodHints: Qt.ImhPreferNumbers
                        Accessible.name: "values of " + rowName.text
                        onTextChanged: if (rowValues.text.length <= maximumLength && text !== rowValues.text)
                                           section.workbench.call(row.base + "type_values", [text])
                        // Enter moves on to the next field.
                        Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                        Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                        FocusMark { visible: parent.activeFocus; outside: 3 }
                    }
                    OperationButton {
                        objectName: "rowToggle_" + row.index
                        Layout.preferredWidth: 48
                        behaviour: section.workbench
                        operation: row.base + "degis"
                        text: indicator.text
                        font.pixelSize: Theme.signSize
                        font.bold: true
                        Accessible.name: (chosen.flag ? "deselect " : "select ") + rowName.text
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
                        Accessible.name: "delete " + rowName.text
                        onClicked: section.workbench.call("delete_row", [row.index])
                    }
                }
                NoteLine { objectName: "rowSummary_" + row.index; behaviour: section.workbench; path: row.base + "summary" }
                NoteLine {
                    objectName: "rowWarning_" + row.index
                    behaviour: section.workbench
                    path: row.base + "warning"
                    color: Theme.warningText
                }
            }
        }
    }
}
