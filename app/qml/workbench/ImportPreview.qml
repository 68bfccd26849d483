import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The import's preview over the workbench: a picked file's sheet (chosen
// first in a workbook of several), each column with its header, labels,
// first rows and counts, a box to tick for each column that becomes a data
// set, and Take and Cancel. The core reads the file and makes the rows;
// this only lays it out.
Rectangle {
    id: root
    objectName: "importPreview"
    required property Behaviour workbench
    // The preview object, for the reading of a picked file.
    readonly property Behaviour preview: previewObject
    // Its captions, for the import's file dialog too.
    readonly property Behaviour texts: previewTexts

    color: Theme.paper
    visible: shown.flag
    // The back key closes the preview as Cancel does, taking nothing.
    readonly property bool closesOnBack: visible
    function closeOnBack() { previewObject.call("cancel") }
    // The keyboard goes on in the preview.
    onVisibleChanged: if (visible) takeButton.forceActiveFocus(Qt.OtherFocusReason)

    Behaviour {
        id: previewObject
        objectName: "importPreviewObject"
        className: "import_preview"
        links: ({ "workbench": root.workbench })
        onReadyChanged: root.giveWords()
    }
    Behaviour {
        id: previewTexts
        objectName: "importPreviewTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("import_preview")
        onReadyChanged: root.giveWords()
    }
    // The words the preview writes itself, in the screen's language.
    function giveWords() {
        if (!previewObject.ready || !previewTexts.ready) return
        const keys = ScreenHost.captionKeys("import_preview")
        const words = keys.slice(keys.indexOf("import_preview.one_number"))
        previewObject.call("give_words", [words.map(key => previewTexts.value(ScreenHost.caption(key))).join("@")])
    }

    Field { id: shown; behaviour: previewObject; path: "panel" }
    Field { id: sheetShown; behaviour: previewObject; path: "sheet_choice" }
    Field { id: columnCount; behaviour: previewObject; path: "columns" }
    CaptionField { id: headingText; behaviour: previewTexts; key: "import_preview.heading" }
    CaptionField { id: sheetText; behaviour: previewTexts; key: "import_preview.sheet" }
    CaptionField { id: sheetName; behaviour: previewTexts; key: "import_preview.sheet_name" }
    CaptionField { id: hintText; behaviour: previewTexts; key: "import_preview.pick_hint" }
    CaptionField { id: pickName; behaviour: previewTexts; key: "import_preview.pick_name" }
    CaptionField { id: takeText; behaviour: previewTexts; key: "import_preview.take" }
    CaptionField { id: takeName; behaviour: previewTexts; key: "import_preview.take_name" }
    CaptionField { id: cancelText; behaviour: previewTexts; key: "import_preview.cancel" }
    CaptionField { id: cancelName; behaviour: previewTexts; key: "import_preview.cancel_name" }

    // Nothing under the preview takes a tap or a wheel while it shows.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    // A phone's width whole; on a wide window a column of a readable width.
    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: 8
        width: Math.min(parent.width - 16, 720)
        spacing: 6

        Label {
            objectName: "importPreviewHeading"
            Layout.fillWidth: true
            text: headingText.text
            font.pixelSize: Theme.titleSize
            font.bold: true
            color: Theme.ink
            wrapMode: Text.WordWrap
        }
        BoundLabel {
            objectName: "importPreviewFile"
            Layout.fillWidth: true
            behaviour: previewObject
            path: "file_name"
            color: Theme.bodyText
            font.bold: true
            wrapMode: Text.WrapAnywhere
        }
        RowLayout {
            Layout.fillWidth: true
            visible: sheetShown.flag
            spacing: 8
            Label { text: sheetText.text; color: Theme.bodyText }
            BoundDropdown {
                objectName: "importSheets"
                Layout.fillWidth: true
                behaviour: previewObject
                path: "sheets"
                Accessible.name: sheetName.text
            }
        }
        BoundLabel {
            objectName: "importPreviewNote"
            Layout.fillWidth: true
            visible: text.length > 0
            behaviour: previewObject
            path: "note"
            color: Theme.warningText
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.fillWidth: true
            visible: columnCount.count > 0
            text: hintText.text
            color: Theme.quietText
            font.pixelSize: Theme.noteSize
            wrapMode: Text.WordWrap
        }

        ScrollView {
            id: columnsView
            objectName: "importColumns"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: columnsView.availableWidth
                spacing: 6
                Repeater {
                    model: columnCount.count
                    delegate: Rectangle {
                        id: card
                        objectName: "importColumn_" + index
                        required property int index
                        Layout.fillWidth: true
                        implicitHeight: cardLines.implicitHeight + 12
                        color: Theme.white
                        border.color: Theme.rule
                        radius: 4
                        Field { id: picked; behaviour: previewObject; path: previewObject.element("columns", card.index, "picked") }
                        Field { id: heading; behaviour: previewObject; path: previewObject.element("columns", card.index, "heading") }
                        ColumnLayout {
                            id: cardLines
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 6
                            spacing: 2
                            CheckBox {
                                objectName: "importPick_" + card.index
                                Layout.fillWidth: true
                                text: heading.text
                                checked: picked.flag
                                onToggled: picked.set(checked)
                                Accessible.name: pickName.text.replace("{0}", heading.text)
                                Keys.onReturnPressed: toggle()
                                Keys.onEnterPressed: toggle()
                                FocusMark { visible: parent.visualFocus }
                            }
                            BoundLabel {
                                objectName: "importLabel_" + card.index
                                Layout.fillWidth: true
                                visible: text.length > 0
                                behaviour: previewObject
                                path: previewObject.element("columns", card.index, "label")
                                color: Theme.bodyText
                                font.italic: true
                                wrapMode: Text.WordWrap
                            }
                            BoundLabel {
                                objectName: "importValueLabels_" + card.index
                                Layout.fillWidth: true
                                visible: text.length > 0
                                behaviour: previewObject
                                path: previewObject.element("columns", card.index, "value_labels")
                                color: Theme.quietText
                                font.pixelSize: Theme.noteSize
                                wrapMode: Text.WordWrap
                            }
                            // The cells stand as the file has them, left to
                            // right on a mirrored screen too.
                            BoundLabel {
                                objectName: "importFirstRows_" + card.index
                                Layout.fillWidth: true
                                behaviour: previewObject
                                path: previewObject.element("columns", card.index, "first_rows")
                                color: Theme.ink
                                font.family: "monospace"
                                font.pixelSize: Theme.smallSize
                                horizontalAlignment: Text.AlignLeft
                                LayoutMirroring.enabled: false
                                elide: Text.ElideRight
                            }
                            BoundLabel {
                                objectName: "importCounts_" + card.index
                                Layout.fillWidth: true
                                behaviour: previewObject
                                path: previewObject.element("columns", card.index, "counts")
                                color: Theme.quietText
                                font.pixelSize: Theme.noteSize
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            OperationButton {
                objectName: "importCancel"
                behaviour: previewObject
                operation: "cancel"
                text: cancelText.text
                flat: true
                Accessible.name: cancelName.text
            }
            OperationButton {
                id: takeButton
                objectName: "importTake"
                behaviour: previewObject
                operation: "take"
                text: takeText.text
                highlighted: true
                Accessible.name: takeName.text
            }
        }
    }
}
