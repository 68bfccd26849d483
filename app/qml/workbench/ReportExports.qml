import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// Beside the report's copy: the report with its plots as a PDF, the plots
// as PNG pictures or SVG drawings, written into the data folder, and the
// report copied as a table for a word processor. The line under them says
// where the files went. Its texts are the fields of record
// "report_exports" of the current language's table.
ColumnLayout {
    id: root
    required property Behaviour workbench
    // Shown while the report holds something to export.
    property bool reportShown: false
    spacing: 2
    visible: reportShown

    Behaviour {
        id: texts
        objectName: "exportTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("report_exports")
    }
    ReportExporter {
        id: exporter
        objectName: "reportExporter"
        behaviour: root.workbench
    }
    CaptionField { id: headingText; behaviour: texts; key: "report_exports.heading" }
    CaptionField { id: pdfText; behaviour: texts; key: "report_exports.pdf" }
    CaptionField { id: pngText; behaviour: texts; key: "report_exports.png" }
    CaptionField { id: svgText; behaviour: texts; key: "report_exports.svg" }
    CaptionField { id: tableText; behaviour: texts; key: "report_exports.copy_table" }
    CaptionField { id: pdfName; behaviour: texts; key: "report_exports.pdf_name" }
    CaptionField { id: pngName; behaviour: texts; key: "report_exports.png_name" }
    CaptionField { id: svgName; behaviour: texts; key: "report_exports.svg_name" }
    CaptionField { id: tableName; behaviour: texts; key: "report_exports.copy_table_name" }

    Label {
        objectName: "exportHeading"
        text: headingText.text
        font.pixelSize: Theme.noteSize
        color: Theme.quietText
    }
    Flow {
        objectName: "exportControls"
        Layout.fillWidth: true
        spacing: 4
        Accessible.role: Accessible.Grouping
        Accessible.name: headingText.text
        KeyButton {
            objectName: "exportPdf"
            flat: true
            topInset: 0
            bottomInset: 0
            verticalPadding: 8
            text: pdfText.text
            Accessible.name: pdfName.text
            onClicked: exporter.exportPdf()
        }
        KeyButton {
            objectName: "exportPng"
            flat: true
            topInset: 0
            bottomInset: 0
            verticalPadding: 8
            text: pngText.text
            Accessible.name: pngName.text
            onClicked: exporter.exportPng()
        }
        KeyButton {
            objectName: "exportSvg"
            flat: true
            topInset: 0
            bottomInset: 0
            verticalPadding: 8
            text: svgText.text
            Accessible.name: svgName.text
            onClicked: exporter.exportSvg()
        }
        KeyButton {
            objectName: "copyTable"
            flat: true
            topInset: 0
            bottomInset: 0
            verticalPadding: 8
            text: tableText.text
            Accessible.name: tableName.text
            onClicked: exporter.copyTable()
        }
    }
    Label {
        objectName: "exportNote"
        Layout.fillWidth: true
        visible: text.length > 0
        wrapMode: Text.WrapAnywhere
        font.pixelSize: Theme.noteSize
        color: Theme.quietText
        text: exporter.note
    }
}
