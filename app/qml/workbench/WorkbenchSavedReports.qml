import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The reports saved earlier: the list, read afresh when it opens, and the
// one chosen, shown whole.
WorkbenchSection {
    id: section
    objectName: "savedReportsSection"
    ColumnLayout {
        anchors.fill: parent
        SectionHeading { objectName: "savedReportsHeading"; text: heading.text; Layout.fillWidth: true }
        CaptionField { id: heading; behaviour: section.page.texts; key: "workbench.saved_reports" }
        CaptionField { id: chooseText; behaviour: section.page.texts; key: "workbench.choose_report" }
        CaptionField { id: listName; behaviour: section.page.texts; key: "workbench.saved_reports_name" }
        CaptionField { id: reportName; behaviour: section.page.texts; key: "workbench.saved_report" }
        RowLayout {
            Layout.fillWidth: true
            BoundDropdown {
                id: savedReports
                objectName: "savedReports"
                Layout.fillWidth: true
                behaviour: section.workbench
                path: "saved_reports"
                displayText: currentText.length > 0 ? currentText : chooseText.text
                Accessible.name: listName.text
                onActivated: (chosen) => {
                    field.select(chosen)
                    section.workbench.call("open_report")
                }
                // Opening the list reads the saved reports afresh.
                Connections {
                    target: savedReports.popup
                    function onAboutToShow() { section.workbench.call("list_reports") }
                }
            }
        }
        TextArea {
            objectName: "openedReport"
            Layout.fillWidth: true
            visible: opened.text.length > 0
            readOnly: true
            wrapMode: TextEdit.Wrap
            font.family: "Noto Sans Mono CJK SC"
            font.pixelSize: Theme.noteSize
            text: opened.text
            Accessible.name: reportName.text
            // A saved report reads left to right, as the report does.
            LayoutMirroring.enabled: false
            FocusMark { visible: parent.activeFocus }
            Field { id: opened; behaviour: section.workbench; path: "opened_report" }
        }
    }
}
