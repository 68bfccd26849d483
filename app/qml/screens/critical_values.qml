import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The critical-value tables: one grid per table file, chosen from a list,
// shown in an area of its own that scrolls both ways while the page around
// it stays as wide as the window.
ScreenPage {
    id: screen
    objectName: "critical_values"
    // A menu of its own: the pages it opens come back to it.
    menu: true
    title: titleText.text
    backName: backCaption.text
    backTarget: "ana2"

    // The tables in the order of their headings, the caption that says how
    // to read each (which tail its α is, or what its cells hold) and the
    // caption of its corner cell where the table's own corner has words
    // (the F and z tables' corners are symbols alone).
    readonly property var grids: [tGrid, chiGrid, f10Grid, f05Grid, f01Grid, zGrid]
    readonly property var readings: ["critical_values.t_reading", "critical_values.chi_square_reading",
        "critical_values.f_reading", "critical_values.f_reading", "critical_values.f_reading",
        "critical_values.z_reading"]
    readonly property var corners: ["critical_values.t_corner", "critical_values.chi_square_corner",
        "", "", "", ""]
    property int chosen: 0
    readonly property Behaviour grid: grids[chosen]

    // The screen's captions, by their keys in the "critical_values" record.
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("critical_values")
    }
    Behaviour {
        id: captions
        objectName: "captions"
        className: "dil_kontrol"
        init: ScreenHost.captions("guide_controls")
    }
    Behaviour { id: tGrid; objectName: "t"; className: "csv"; init: ({ "csvFile": "tables/t.csv" }) }
    Behaviour { id: chiGrid; objectName: "chi_square"; className: "csv"; init: ({ "csvFile": "tables/chi_square.csv" }) }
    Behaviour { id: f10Grid; objectName: "f_0.10"; className: "csv"; init: ({ "csvFile": "tables/f_0.10.csv" }) }
    Behaviour { id: f05Grid; objectName: "f_0.05"; className: "csv"; init: ({ "csvFile": "tables/f_0.05.csv" }) }
    Behaviour { id: f01Grid; objectName: "f_0.01"; className: "csv"; init: ({ "csvFile": "tables/f_0.01.csv" }) }
    Behaviour { id: zGrid; objectName: "z"; className: "csv"; init: ({ "csvFile": "tables/z.csv" }) }
    Field { id: titleText; behaviour: texts; path: ScreenHost.caption("critical_values.title") }
    Field { id: backCaption; behaviour: captions; path: ScreenHost.caption("guide_controls.back") }
    // Another table starts at its top left corner.
    onChosenChanged: {
        area.contentX = 0
        area.contentY = 0
    }

    // One cell of the chosen grid; the first line and column are headings.
    component GridCell: Rectangle {
        id: cell
        property int column
        property int line
        readonly property bool edge: line === 0 || column === 0
        objectName: "cell_" + column + "_" + line
        property string text: screen.grid.ready ? screen.grid.call("cell", [column, line]) : ""
        width: column === 0 ? gridFrame.edgeWidth : gridFrame.cellWidth
        height: line === 0 ? gridFrame.headHeight : gridFrame.lineHeight
        color: edge ? Theme.accentPale : (line % 2 ? Theme.white : Theme.stripe)
        border.color: Theme.rule
        border.width: 0.5
        Label {
            anchors.fill: parent
            anchors.margins: 4
            text: cell.text
            font.bold: cell.edge
            font.pixelSize: Theme.scaled(14)
            horizontalAlignment: cell.column === 0 ? Text.AlignLeft : Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            Accessible.name: text
        }
    }
    Field { id: columns; behaviour: screen.grid; path: "columns" }
    Field { id: lines; behaviour: screen.grid; path: "lines" }
    Field { id: heading1; behaviour: texts; path: ScreenHost.caption("critical_values.t_heading") }
    Field { id: heading2; behaviour: texts; path: ScreenHost.caption("critical_values.chi_square_heading") }
    Field { id: heading3; behaviour: texts; path: ScreenHost.caption("critical_values.f10_heading") }
    Field { id: heading4; behaviour: texts; path: ScreenHost.caption("critical_values.f05_heading") }
    Field { id: heading5; behaviour: texts; path: ScreenHost.caption("critical_values.f01_heading") }
    Field { id: heading6; behaviour: texts; path: ScreenHost.caption("critical_values.z_heading") }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        BoundLabel {
            objectName: "lead"
            Layout.fillWidth: true
            Layout.maximumHeight: implicitHeight
            behaviour: texts
            path: ScreenHost.caption("critical_values.lead")
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.scaled(14)
        }
        ComboBox {
            id: choice
            objectName: "tableChoice"
            Layout.fillWidth: true
            Layout.maximumWidth: 480
            model: [heading1.text, heading2.text, heading3.text, heading4.text, heading5.text,
                heading6.text]
            Accessible.name: displayText
            onActivated: (index) => screen.chosen = index
        }
        BoundLabel {
            objectName: "reading"
            Layout.fillWidth: true
            Layout.maximumHeight: implicitHeight
            behaviour: texts
            path: ScreenHost.caption(screen.readings[screen.chosen])
            wrapMode: Text.WordWrap
            color: Theme.quietText
            font.pixelSize: Theme.scaled(13)
        }
        // The grid: its first line and first column name the degrees of
        // freedom or the z values, the cells hold the critical values (or,
        // in the z table, the cumulative probabilities). The body scrolls
        // both ways under the first line and beside the first column, which
        // stay in view and follow it; on a wide window the columns share
        // the width.
        Frame {
            id: gridFrame
            objectName: "gridFrame"
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 0

            // The last line and column of a grid are always absent, and the
            // line feed that ends a table's file leaves an empty line.
            readonly property int columnCount: Math.max(0, columns.count - 1)
            readonly property bool endsEmpty: screen.grid.ready && lines.count > 1
                && screen.grid.call("cell", [0, lines.count - 2]) === ""
            readonly property int lineCount: Math.max(0, lines.count - 1 - (endsEmpty ? 1 : 0))
            readonly property real edgeWidth: Theme.scaled(100)
            // The headings of the first line may take two lines.
            readonly property real headHeight: Theme.scaled(48)
            readonly property real lineHeight: Theme.scaled(32)
            readonly property real cellWidth: Math.max(Theme.scaled(76),
                Math.floor((availableWidth - edgeWidth) / Math.max(1, columnCount - 1)))

            Item {
                anchors.fill: parent
                clip: true

                GridCell {
                    id: corner
                    objectName: "cell_0_0"
                    column: 0
                    line: 0
                    readonly property string key: screen.corners[screen.chosen]
                    text: key.length > 0 ? cornerText.text
                                         : screen.grid.ready ? screen.grid.call("cell", [0, 0]) : ""
                    // Follows the t table's corner while the shown one has none.
                    Field {
                        id: cornerText
                        behaviour: texts
                        path: ScreenHost.caption(corner.key.length > 0 ? corner.key : screen.corners[0])
                    }
                }
                // The first line, beside the corner, moved with the body.
                Item {
                    objectName: "headLine"
                    x: gridFrame.edgeWidth
                    width: area.width
                    height: gridFrame.headHeight
                    clip: true
                    Row {
                        x: -area.contentX
                        Repeater {
                            model: Math.max(0, gridFrame.columnCount - 1)
                            delegate: GridCell {
                                required property int index
                                column: index + 1
                                line: 0
                            }
                        }
                    }
                }
                // The first column, under the corner, moved with the body.
                Item {
                    objectName: "edgeColumn"
                    y: gridFrame.headHeight
                    width: gridFrame.edgeWidth
                    height: area.height
                    clip: true
                    Column {
                        y: -area.contentY
                        Repeater {
                            model: Math.max(0, gridFrame.lineCount - 1)
                            delegate: GridCell {
                                required property int index
                                column: 0
                                line: index + 1
                            }
                        }
                    }
                }
                Flickable {
                    id: area
                    objectName: "tableArea"
                    x: gridFrame.edgeWidth
                    y: gridFrame.headHeight
                    width: parent.width - x
                    height: parent.height - y
                    clip: true
                    contentWidth: cells.width
                    contentHeight: cells.height
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                    Column {
                        id: cells
                        objectName: "cells"
                        Repeater {
                            model: Math.max(0, gridFrame.lineCount - 1)
                            delegate: Row {
                                id: bodyLine
                                required property int index
                                Repeater {
                                    model: Math.max(0, gridFrame.columnCount - 1)
                                    delegate: GridCell {
                                        required property int index
                                        column: index + 1
                                        line: bodyLine.index + 1
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
