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
        // The heading and its controls share a line while they fit and
        // wrap onto the next at a large text size or in a narrow window.
        CaptionField { id: heading; behaviour: section.page.texts; key: "workbench.data_sets" }
        CaptionField { id: valuesHint; behaviour: section.page.texts; key: "workbench.values_hint" }
        CaptionField { id: valuesOf; behaviour: section.page.texts; key: "workbench.values_of" }
        CaptionField { id: selectText; behaviour: section.page.texts; key: "workbench.select" }
        CaptionField { id: deselectText; behaviour: section.page.texts; key: "workbench.deselect" }
        CaptionField { id: categoricalText; behaviour: section.page.texts; key: "workbench.categorical" }
        CaptionField { id: categoricalName; behaviour: section.page.texts; key: "workbench.categorical_name" }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            SectionHeading {
                objectName: "dataSetsHeading"
                text: heading.text
                width: Math.min(implicitWidth, parent.width)
                height: Math.max(implicitHeight, 40)
                verticalAlignment: Text.AlignVCenter
            }
            KeyButton {
                id: importSheet
                objectName: "importSheet"
                text: importText.text
                CaptionField { id: importText; behaviour: section.page.texts; key: "workbench.import" }
                flat: true
                visible: section.page.desktop
                enabled: section.workbench.ready
                Accessible.name: section.importer.title
                onClicked: section.importer.show()
            }
            // Cells copied from a spreadsheet: one data set per column.
            OperationButton {
                objectName: "pasteSets"
                text: pasteText.text
                CaptionField { id: pasteText; behaviour: section.page.texts; key: "workbench.paste" }
                CaptionField { id: pasteName; behaviour: section.page.texts; key: "workbench.paste_name" }
                flat: true
                behaviour: section.workbench
                operation: "paste_sets"
                Accessible.name: pasteName.text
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
                Field { id: rowValues; behaviour: section.workbench; path: section.workbench.element("deg_parent", row.index, "al") }
                // Placed by anchors, not by a row layout: the values field's
                // height follows its width (its lines wrap), which a layout
                // would not take up while it lays the row out.
                Item {
                    id: rowLine
                    Layout.fillWidth: true
                    implicitHeight: Math.max(rowName.implicitHeight, valuesLoader.height,
                                             toggle.height, rowDelete.implicitHeight)
                    BoundInput {
                        id: rowName
                        objectName: "rowName_" + row.index
                        // By anchors too, so that a mirrored screen mirrors it.
                        anchors.left: parent.left
                        width: section.page.wide ? 130 : 84
                        behaviour: section.workbench
                        path: section.workbench.element("deg_parent", row.index, "ad")
                        placeholderText: nameText.text
                        Accessible.name: nameOf.text.replace("{0}", row.index + 1)
                        CaptionField { id: nameText; behaviour: section.page.texts; key: "workbench.name" }
                        CaptionField { id: nameOf; behaviour: section.page.texts; key: "workbench.name_of" }
                    }
                    // A list of a few lines wraps and the field grows to
                    // four lines, then scrolls within itself. A long list
                    // (a file's, a sheet's) stays on one line: wrapping
                    // it would cost the screen seconds at every change.
                    Loader {
                        id: valuesLoader
                        anchors.left: rowName.right
                        anchors.right: toggle.left
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        readonly property int longAt: 2000
                        // Followed by a handler, not a binding, which would
                        // read the list again while the field is swapped.
                        property bool longList: false
                        // The field being typed in hands the focus on when
                        // the list grows long or short under the cursor; it
                        // is swapped once its keystroke is over.
                        property bool typing: false
                        function measure() {
                            const wanted = rowValues.text.length > longAt
                            if (wanted !== longList) longList = wanted
                            typing = false
                        }
                        Component.onCompleted: measure()
                        Connections {
                            target: rowValues
                            function onValueChanged() {
                                if (valuesLoader.typing) Qt.callLater(valuesLoader.measure)
                                else valuesLoader.measure()
                            }
                        }
                        sourceComponent: longList ? oneLine : wrapped
                        onLoaded: if (typing) {
                            item.field.forceActiveFocus()
                            item.field.cursorPosition = item.field.length
                        }
                        // What the user types goes through the row, so that
                        // a pasted column arrives as a number list.
                        function typed(field) {
                            if (field.text === rowValues.text) return
                            typing = field.activeFocus
                            section.workbench.call(section.workbench.element("deg_parent", row.index, "type_values"), [field.text])
                            // With a test chosen, the rows it takes may now be there.
                            section.workbench.call("select_fitting_rows")
                        }
                    }
                    Component {
                        id: wrapped
                        Item {
                            readonly property Item field: valuesField
                            implicitHeight: valuesView.height
                            Flickable {
                                id: valuesView
                                width: parent.width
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
                                                            cursor.y + cursor.height
                                                            + valuesField.bottomPadding - height)
                                }
                                TextArea {
                                    id: valuesField
                                    objectName: "rowValues_" + row.index
                                    width: valuesView.width
                                    // Room for the focus mark, drawn inside the view.
                                    leftPadding: 6
                                    rightPadding: 6
                                    // A long list goes to the one-line field
                                    // instead, and is never wrapped here.
                                    text: rowValues.text.length > valuesLoader.longAt ? text : rowValues.text
                                    wrapMode: TextEdit.Wrap
                                    placeholderText: valuesHint.text
                                    placeholderTextColor: Theme.quietText
                                    inputMethodHints: Qt.ImhPreferNumbers
                                    Accessible.name: valuesOf.text.replace("{0}", rowName.text)
                                    background: null
                                    onTextChanged: valuesLoader.typed(valuesField)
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
                            // The field's line, under the lines in view.
                            Rectangle {
                                width: parent.width
                                y: valuesView.height - height - valuesField.bottomPadding / 2
                                height: valuesField.activeFocus ? 2 : 1
                                color: valuesField.activeFocus ? Theme.accent : Theme.quietText
                            }
                        }
                    }
                    Component {
                        id: oneLine
                        TextField {
                            id: longField
                            readonly property Item field: longField
                            objectName: "rowValues_" + row.index
                            text: rowValues.text
                            // A values text longer than the field holds (an
                            // imported column, a values file) shows cut short
                            // and is not for typing: the cut text would be
                            // written back over the whole.
                            readOnly: rowValues.text.length > maximumLength
                            inputMethodHints: Qt.ImhPreferNumbers
                            Accessible.name: valuesOf.text.replace("{0}", rowName.text)
                            onTextChanged: if (rowValues.text.length <= maximumLength)
                                               valuesLoader.typed(longField)
                            // Enter moves on to the next field.
                            Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                            Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                            FocusMark { visible: longField.activeFocus; outside: 3 }
                        }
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
                                 && section.workbench.operationBound(section.workbench.element("deg_parent", row.index, "degis"))
                        checked: chosen.flag
                        nextCheckState: function() { return checkState }
                        onClicked: section.workbench.call(section.workbench.element("deg_parent", row.index, "degis"))
                        Keys.onReturnPressed: if (enabled) clicked()
                        Keys.onEnterPressed: if (enabled) clicked()
                        Accessible.name: (chosen.flag ? deselectText : selectText).text.replace("{0}", rowName.text)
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
                        Accessible.name: deleteText.text.replace("{0}", rowName.text)
                        CaptionField { id: deleteText; behaviour: section.page.texts; key: "workbench.delete" }
                        onClicked: section.workbench.call("delete_row", [row.index])
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    NoteLine {
                        objectName: "rowSummary_" + row.index
                        Layout.fillWidth: true
                        behaviour: section.workbench
                        path: section.workbench.element("deg_parent", row.index, "summary")
                    }
                    // Whole-number codes of a category, for the regressions.
                    BoundToggle {
                        objectName: "rowCategorical_" + row.index
                        behaviour: section.workbench
                        path: section.workbench.element("deg_parent", row.index, "categorical")
                        text: categoricalText.text
                        font.pixelSize: Theme.scaled(12)
                        Accessible.name: categoricalName.text.replace("{0}", rowName.text)
                    }
                }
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
