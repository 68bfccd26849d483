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
                Field { id: rowValues; behaviour: section.workbench; path: row.base + "al" }
                // Placed by anchors, not by a row layout: the values field's
                // height follows its width (its lines wrap), which a layout
                // would not take up while it lays the row out.
                Item {
                    id: rowLine
                    Layout.fillWidth: true
                    implicitHeight: Math.max(rowName.implicitHeight, valuesView.height,
                                             toggle.height, rowDelete.implicitHeight)
                    BoundInput {
                        id: rowName
                        objectName: "rowName_" + row.index
                        width: section.page.wide ? 130 : 84
                        behaviour: section.workbench
                        path: row.base + "ad"
                        placeholderText: "name"
                        Accessible.name: "name of data set " + (row.index + 1)
                    }
                    // The values wrap and the field grows to four lines,
                    // then scrolls within itself, following the cursor. Its
                    // line stands under the lines in view.
                    Flickable {
                        id: valuesView
                        anchors.left: rowName.right
                        anchors.right: toggle.left
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        height: Math.min(valuesField.implicitHeight,
                                         valuesField.topPadding + valuesField.bottomPadding
                                         + Math.ceil(valuesLines.lineSpacing * 4))
                        contentWidth: width
                        contentHeight: valuesField.implicitHeight
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar { }
                        FontMetrics { id: valuesLines; font: valuesField.font }
                        function showCursor(cursor) {
                            if (cursor.y < contentY)
                                contentY = Math.max(0, cursor.y - valuesField.topPadding)
                            else if (cursor.y + cursor.height > contentY + height)
                                contentY = Math.min(contentHeight - height,
                                                    cursor.y + cursor.height + valuesField.bottomPadding - height)
                        }
                        // Typing goes through the row, so that a pasted
                        // column arrives as a number list.
                        TextArea {
                            id: valuesField
                            objectName: "rowValues_" + row.index
                            width: valuesView.width
                            // Room for the focus mark, drawn inside the view.
                            leftPadding: 6
                            rightPadding: 6
                            text: rowValues.text
                            wrapMode: TextEdit.Wrap
                            placeholderText: section.page.captionValuesHint
                            placeholderTextColor: Theme.quietText
                            inputMethodHints: Qt.ImhPreferNumbers
                            Accessible.name: "values of " + rowName.text
                            background: null
                            onTextChanged: if (text !== rowValues.text)
                                               section.workbench.call(row.base + "type_values", [text])
                            onCursorRectangleChanged: if (activeFocus) valuesView.showCursor(cursorRectangle)
                            // Enter and Tab move on to the next field.
                            Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                            Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                            // Around the lines in view, not the whole text.
                            FocusMark {
                                visible: valuesField.activeFocus
                                anchors.fill: undefined
                                x: 0
                                y: valuesView.contentY
                                width: valuesField.width
                                height: valuesView.height
                            }
                        }
                    }
                    Rectangle {
                        anchors.left: valuesView.left
                        anchors.right: valuesView.right
                        y: valuesView.height - height - valuesField.bottomPadding / 2
                        height: valuesField.activeFocus ? 2 : 1
                        color: valuesField.activeFocus ? Theme.accent : Theme.quietText
                    }
                    // Selected or not, as a box ticked or empty. The tap
                    // goes to the row's toggle, which decides; the box
                    // shows what it decided.
                    CheckBox {
                        id: toggle
                        objectName: "rowToggle_" + row.index
                        anchors.right: rowDelete.left
                        anchors.rightMargin: 4
                        width: 48
                        height: 48
                        padding: 0
                        enabled: section.workbench.ready
                                 && section.workbench.operationBound(row.base + "degis")
                        checked: chosen.flag
                        nextCheckState: function() { return checkState }
                        onClicked: section.workbench.call(row.base + "degis")
                        Keys.onReturnPressed: if (enabled) clicked()
                        Keys.onEnterPressed: if (enabled) clicked()
                        Accessible.name: (chosen.flag ? "deselect " : "select ") + rowName.text
                        FocusMark { visible: toggle.visualFocus }
                        contentItem: Item { }
                        indicator: Item {
                            anchors.fill: parent
                            Rectangle {
                                id: tickBox
                                objectName: "rowBox_" + row.index
                                readonly property real side: Theme.signSize + 4
                                anchors.centerIn: parent
                                width: side
                                height: side
                                radius: 4
                                color: chosen.flag ? Theme.accent : Theme.white
                                border.width: 2
                                border.color: chosen.flag ? Theme.accent : Theme.bodyText
                                // The tick: a short stroke down, a long one up.
                                Item {
                                    objectName: "rowTick_" + row.index
                                    anchors.fill: parent
                                    visible: chosen.flag
                                    Rectangle {
                                        x: tickBox.side * 0.17
                                        y: tickBox.side * 0.55
                                        width: tickBox.side * 0.34
                                        height: 3
                                        radius: 1.5
                                        color: Theme.textOnAccent
                                        transformOrigin: Item.Left
                                        rotation: 45
                                    }
                                    Rectangle {
                                        x: tickBox.side * 0.37
                                        y: tickBox.side * 0.76
                                        width: tickBox.side * 0.6
                                        height: 3
                                        radius: 1.5
                                        color: Theme.textOnAccent
                                        transformOrigin: Item.Left
                                        rotation: -52
                                    }
                                }
                            }
                        }
                    }
                    KeyButton {
                        id: rowDelete
                        objectName: "rowDelete_" + row.index
                        anchors.right: parent.right
                        width: 48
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
