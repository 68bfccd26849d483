import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// Saving and opening the data sets, saving the result, exporting the sheet
// and the data sets.
WorkbenchSection {
    id: section
    objectName: "storage"
    // The captions of the data sets' exports.
    Behaviour {
        id: exportTexts
        objectName: "exportTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("data_exports")
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 6
        SectionHeading { text: heading.text }
        CaptionField { id: heading; behaviour: section.page.texts; key: "workbench.save_and_open" }
        RowLayout {
            Layout.fillWidth: true
            BoundInput {
                id: saveName
                objectName: "saveName"
                Layout.fillWidth: true
                placeholderText: saveNameText.text
                placeholderTextColor: Theme.quietText
                Accessible.name: saveNameText.text
                CaptionField { id: saveNameText; behaviour: section.page.texts; key: "workbench.save_name" }
                behaviour: section.workbench
                path: "dad"
            }
            OperationButton {
                objectName: "saveSets"
                text: saveSetsText.text
                // Its caption comes after the row's first layout, as the
                // list control's below.
                onImplicitWidthChanged: Qt.callLater(() => Layout.minimumWidth = implicitWidth)
                CaptionField { id: saveSetsText; behaviour: section.page.texts; key: "workbench.save_sets" }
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
                        text: replaceText.text
                        CaptionField { id: replaceText; behaviour: section.page.texts; key: "workbench.replace" }
                        highlighted: true
                        behaviour: section.workbench
                        operation: "replace_confirmed"
                    }
                    OperationButton {
                        objectName: "replaceCancelled"
                        text: keepText.text
                        CaptionField { id: keepText; behaviour: section.page.texts; key: "workbench.keep" }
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
                displayText: currentText.length > 0 ? currentText : savedSetsText.text
                Accessible.name: savedSetsText.text
                CaptionField { id: savedSetsText; behaviour: section.page.texts; key: "workbench.saved_sets" }
                // Opening the list reads the saved names afresh.
                Connections {
                    target: savedSets.popup
                    function onAboutToShow() { section.workbench.call("listele") }
                }
            }
            OperationButton {
                objectName: "listSets"; text: listText.text; behaviour: section.workbench; operation: "listele"
                flat: true
                // The caption comes after the first layout, which a row
                // in Qt 6.4 keeps for it: its width follows once that is done.
                onImplicitWidthChanged: Qt.callLater(() => Layout.minimumWidth = implicitWidth)
                CaptionField { id: listText; behaviour: section.page.texts; key: "workbench.list" }
            }
            OperationButton {
                objectName: "openSet"; text: openText.text; behaviour: section.workbench; operation: "secileniac"
                CaptionField { id: openText; behaviour: section.page.texts; key: "workbench.open" }
            }
        }
        NoteLine { objectName: "savedNamesNote"; behaviour: section.workbench; path: "saved_names_note" }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            OperationButton {
                objectName: "saveResult"; text: saveResultText.text; behaviour: section.workbench; operation: "sonuckaydet"
                CaptionField { id: saveResultText; behaviour: section.page.texts; key: "workbench.save_result" }
            }
            OperationButton {
                objectName: "exportSheet"; text: exportText.text; behaviour: section.workbench; operation: "export_sheet"
                CaptionField { id: exportText; behaviour: section.page.texts; key: "workbench.export_sheet" }
            }
            OperationButton {
                objectName: "exportSetsXlsx"; text: xlsxText.text; behaviour: section.workbench; operation: "export_sets_xlsx"
                Accessible.name: xlsxName.text
                CaptionField { id: xlsxText; behaviour: exportTexts; key: "data_exports.export_xlsx" }
                CaptionField { id: xlsxName; behaviour: exportTexts; key: "data_exports.export_xlsx_name" }
            }
            OperationButton {
                objectName: "exportSetsCsv"; text: csvText.text; behaviour: section.workbench; operation: "export_sets_csv"
                Accessible.name: csvName.text
                CaptionField { id: csvText; behaviour: exportTexts; key: "data_exports.export_csv" }
                CaptionField { id: csvName; behaviour: exportTexts; key: "data_exports.export_csv_name" }
            }
            OperationButton {
                objectName: "openFolder"
                text: folderText.text
                CaptionField { id: folderText; behaviour: section.page.texts; key: "workbench.open_folder" }
                flat: true
                visible: section.page.desktop
                behaviour: section.workbench
                operation: "open_data_folder"
            }
        }
        // Only where the device writes decimal commas does the .csv differ.
        // The caption wraps beside the switch, which would cut it short.
        RowLayout {
            Layout.fillWidth: true
            visible: cultureChoice.flag
            Field { id: cultureChoice; behaviour: section.workbench; path: "csv_culture_choice" }
            CaptionField { id: cultureText; behaviour: exportTexts; key: "data_exports.culture_csv" }
            BoundToggle {
                objectName: "csvInCulture"
                behaviour: section.workbench
                path: "csv_in_culture"
                Accessible.name: cultureText.text
            }
            Label {
                objectName: "csvInCultureText"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: cultureText.text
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
