import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// Saving and opening the data sets, saving the result and exporting the
// sheet.
WorkbenchSection {
    id: section
    objectName: "storage"
    ColumnLayout {
        anchors.fill: parent
        spacing: 6
        SectionHeading { text: "Save and open" }
        RowLayout {
            Layout.fillWidth: true
            BoundInput {
                id: saveName
                objectName: "saveName"
                Layout.fillWidth: true
                placeholderText: "save name"
                placeholderTextColor: Theme.quietText
                Accessible.name: "save name"
                behaviour: section.workbench
                path: "dad"
            }
            OperationButton {
                objectName: "saveSets"
                text: "Save sets"
                behaviour: section.workbench
                operation: "yazilankaydet"
                enabled: section.workbench.ready && saveAllowed.flag
                Field { id: saveAllowed; behaviour: section.workbench; path: "save_control" }
            }
        }
        // Saving over a name already there asks first.
        Frame {
            objectName: "replacePanel"
            Layout.fillWidth: true
            visible: replaceShown.flag
            Field { id: replaceShown; behaviour: section.workbench; path: "replace_panel" }
            ColumnLayout {
                anchors.fill: parent
                BoundLabel {
                    objectName: "replaceQuestion"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    behaviour: section.workbench
                    path: "replace_question"
                }
                RowLayout {
                    OperationButton {
                        objectName: "replaceConfirmed"
                        text: "Replace"
                        highlighted: true
                        behaviour: section.workbench
                        operation: "replace_confirmed"
                    }
                    OperationButton {
                        objectName: "replaceCancelled"
                        text: "Keep"
                        flat: true
                        behaviour: section.workbench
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
                behaviour: section.workbench
                path: "Maindropdown"
                displayText: currentText.length > 0 ? currentText : "Saved sets"
                Accessible.name: "saved sets"
                // Opening the list reads the saved names afresh.
                Connections {
                    target: savedSets.popup
                    function onAboutToShow() { section.workbench.call("listele") }
                }
            }
            OperationButton { objectName: "listSets"; text: "List"; behaviour: section.workbench; operation: "listele"; flat: true }
            OperationButton { objectName: "openSet"; text: "Open"; behaviour: section.workbench; operation: "secileniac" }
        }
        NoteLine { objectName: "savedNamesNote"; behaviour: section.workbench; path: "saved_names_note" }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            OperationButton { objectName: "saveResult"; text: "Save result"; behaviour: section.workbench; operation: "sonuckaydet" }
            OperationButton { objectName: "exportSheet"; text: "Export sheet"; behaviour: section.workbench; operation: "export_sheet" }
            OperationButton {
                objectName: "openFolder"
                text: "Open folder"
                flat: true
                visible: section.page.desktop
                behaviour: section.workbench
                operation: "open_data_folder"
            }
        }
        BoundLabel {
            objectName: "saved"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            visible: text.length > 0
            behaviour: section.workbench
            path: "kayitadi"
        }
        BoundLabel {
            objectName: "u2"
            Layout.fillWidth: true
            wrapMode: Text.WrapAnywhere
            font.pixelSize: Theme.smallSize
            color: Theme.quietText
            behaviour: section.workbench
            path: "u2"
        }
    }
}
