import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Hypotest

// Beside the workbench report, never in it: the method line of the runs and
// the plots of the selected data. The numbers come from the core through
// PlotModel; this layout only places them. Its texts are the fields of
// record "workbench_plots" of the current language's table.
ColumnLayout {
    id: root
    required property Behaviour behaviour
    spacing: 8

    readonly property color ink: Theme.plotInk
    readonly property color quiet: Theme.quietText
    readonly property color teal: Theme.accent
    readonly property color paleTeal: Theme.accentFaint
    readonly property color amber: Theme.amber
    readonly property int smallText: Theme.scaled(12)

    // The plots' captions, by their keys in the record "workbench_plots"
    // (see resources/text/README.md).
    Behaviour {
        id: texts
        objectName: "plotTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("workbench_plots")
    }
    // The fields that stand inside other texts, followed as they change.
    Field { id: histogramText; behaviour: texts; path: ScreenHost.caption("workbench_plots.histogram") }
    Field { id: boxText; behaviour: texts; path: ScreenHost.caption("workbench_plots.box_plot") }
    Field { id: scatterText; behaviour: texts; path: ScreenHost.caption("workbench_plots.scatter") }
    Field { id: tableText; behaviour: texts; path: ScreenHost.caption("workbench_plots.table_bars") }
    Field { id: valueText; behaviour: texts; path: ScreenHost.caption("workbench_plots.value_axis") }
    Field { id: countText; behaviour: texts; path: ScreenHost.caption("workbench_plots.count_axis") }
    Field { id: xText; behaviour: texts; path: ScreenHost.caption("workbench_plots.x_axis") }
    Field { id: yText; behaviour: texts; path: ScreenHost.caption("workbench_plots.y_axis") }

    PlotModel { id: plots; objectName: "plotModel"; behaviour: root.behaviour }
    // A run, a cleared report or a changed selection: the model looks again
    // (and recomputes only when the data or the last run changed).
    Field { behaviour: root.behaviour; path: "sonuc"; onValueChanged: Qt.callLater(plots.refresh) }
    Field { behaviour: root.behaviour; path: "secim_kutusu"; onValueChanged: Qt.callLater(plots.refresh) }
    // An edit of a selected row's values changes what the next run reads
    // and tells no field of it: a look now and then follows it.
    Timer {
        interval: 500
        repeat: true
        running: root.visible
        onTriggered: plots.refresh()
    }

    component Caption: BoundLabel {
        behaviour: texts
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: root.ink
        font.pixelSize: Theme.scaled(13)
        font.bold: true
    }
    component Small: Label {
        color: root.quiet
        font.pixelSize: root.smallText
    }
    component SmallNote: BoundLabel {
        behaviour: texts
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: root.quiet
        font.pixelSize: root.smallText
    }

    // The method line, under the report.
    ColumnLayout {
        objectName: "methodSection"
        Layout.fillWidth: true
        visible: methodText.text.length > 0
        spacing: 2
        Caption { objectName: "methodHeading"; path: ScreenHost.caption("workbench_plots.method") }
        BoundLabel {
            id: methodText
            objectName: "methodLine"
            Layout.fillWidth: true
            behaviour: root.behaviour
            path: "method_text"
            wrapMode: Text.WordWrap
            color: root.ink
            font.pixelSize: root.smallText
            Accessible.name: text
        }
    }

    Caption {
        objectName: "plotsHeading"
        path: ScreenHost.caption("workbench_plots.plots")
        font.pixelSize: Theme.scaled(15)
    }
    SmallNote {
        objectName: "plotsEmpty"
        path: ScreenHost.caption("workbench_plots.empty")
        visible: plots.kind.length === 0
    }

    // Scatter plot of the pairs with the regression's line.
    ColumnLayout {
        objectName: "scatterPlot"
        Layout.fillWidth: true
        visible: plots.kind === "pairs"
        spacing: 2
        Caption { path: ScreenHost.caption("workbench_plots.scatter") }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            // The y axis: its title turned along it, its two ends.
            Item {
                Layout.preferredWidth: yTitle.height
                Layout.fillHeight: true
                Label {
                    id: yTitle
                    anchors.centerIn: parent
                    rotation: -90
                    text: yText.text
                    color: root.quiet
                    font.pixelSize: root.smallText
                }
            }
            ColumnLayout {
                Layout.preferredWidth: yLabels.implicitWidth
                Layout.fillHeight: true
                spacing: 0
                Small { id: yLabels; text: plots.scatter.yHigh || ""; Layout.alignment: Qt.AlignRight }
                Item { Layout.fillHeight: true }
                Small { text: plots.scatter.yLow || ""; Layout.alignment: Qt.AlignRight }
            }
            Rectangle {
                id: scatterArea
                objectName: "scatterArea"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(260, Math.max(160, width * 0.7))
                color: Theme.white
                border.color: root.quiet
                border.width: 1
                clip: true
                Accessible.role: Accessible.Graphic
                Accessible.name: scatterText.text
                readonly property var points: plots.scatter.points || []
                readonly property real inner: 6
                Repeater {
                    model: scatterArea.points.length / 2
                    delegate: Rectangle {
                        required property int index
                        width: 5; height: 5; radius: 2.5
                        color: root.teal
                        opacity: 0.7
                        x: scatterArea.inner + scatterArea.points[2 * index] * (scatterArea.width - 2 * scatterArea.inner) - 2.5
                        y: scatterArea.inner + (1 - scatterArea.points[2 * index + 1]) * (scatterArea.height - 2 * scatterArea.inner) - 2.5
                    }
                }
                Shape {
                    objectName: "fittedLine"
                    anchors.fill: parent
                    visible: plots.scatter.fitted === true
                    ShapePath {
                        strokeColor: root.amber
                        strokeWidth: 2
                        fillColor: "transparent"
                        startX: scatterArea.inner
                        startY: scatterArea.inner + (1 - (plots.scatter.lineStart || 0)) * (scatterArea.height - 2 * scatterArea.inner)
                        PathLine {
                            x: scatterArea.width - scatterArea.inner
                            y: scatterArea.inner + (1 - (plots.scatter.lineEnd || 0)) * (scatterArea.height - 2 * scatterArea.inner)
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: yTitle.height + yLabels.implicitWidth + 8
            Small { text: plots.scatter.xLow || "" }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: xText.text
                color: root.quiet
                font.pixelSize: root.smallText
                elide: Text.ElideRight
            }
            Small { text: plots.scatter.xHigh || "" }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: plots.scatter.fitted === true
            Rectangle { width: 18; height: 2; color: root.amber }
            SmallNote { path: ScreenHost.caption("workbench_plots.fitted_line") }
        }
        SmallNote { path: ScreenHost.caption("workbench_plots.sample_note"); visible: plots.scatter.sampled === true }
    }

    // Bars of the four counts of the two-by-two table.
    ColumnLayout {
        objectName: "tablePlot"
        Layout.fillWidth: true
        visible: plots.kind === "table"
        spacing: 2
        Caption { path: ScreenHost.caption("workbench_plots.table_bars") }
        SmallNote { path: ScreenHost.caption("workbench_plots.cells_not_counts"); visible: plots.table.read === false }
        Item {
            objectName: "tableBars"
            Layout.fillWidth: true
            Layout.preferredHeight: 170
            visible: plots.table.read === true
            Accessible.role: Accessible.Graphic
            Accessible.name: tableText.text
            Row {
                anchors.fill: parent
                anchors.bottomMargin: 22
                spacing: 0
                Repeater {
                    model: 4
                    delegate: Item {
                        required property int index
                        width: parent.width / 4
                        height: parent.height
                        readonly property real share: (plots.table.heights || [0, 0, 0, 0])[index]
                        Rectangle {
                            objectName: "tableBar"
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            // A gap between the rows A and B.
                            anchors.horizontalCenterOffset: index < 2 ? -6 : 6
                            width: parent.width * 0.6
                            height: Math.max(1, share * (parent.height - 18))
                            color: index % 2 === 0 ? root.teal : root.paleTeal
                            border.color: root.teal
                        }
                        Small {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.horizontalCenterOffset: index < 2 ? -6 : 6
                            y: parent.height - Math.max(1, share * (parent.height - 18)) - height
                            text: String((plots.table.counts || [0, 0, 0, 0])[index])
                            color: root.ink
                        }
                        Small {
                            anchors.top: parent.bottom
                            anchors.topMargin: 4
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.horizontalCenterOffset: index < 2 ? -6 : 6
                            text: (plots.table.labels || ["", "", "", ""])[index]
                            color: root.ink
                        }
                    }
                }
            }
        }
    }

    // One histogram and box plot per selected data set, all on one value
    // axis.
    SmallNote {
        path: ScreenHost.caption("workbench_plots.bins_note")
        visible: plots.dataSets.length > 0
    }
    Repeater {
        model: plots.dataSets
        delegate: ColumnLayout {
            id: dataSet
            objectName: "dataSetPlot"
            required property var modelData
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: dataSet.modelData.name + "  (n = " + dataSet.modelData.n + ")"
                color: root.ink
                font.pixelSize: Theme.scaled(13)
                font.bold: true
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Small { text: histogramText.text + " · " + countText.text + " ≤ " + dataSet.modelData.tallest; Layout.fillWidth: true; elide: Text.ElideRight }
            }
            Item {
                id: histogram
                objectName: "histogram"
                Layout.fillWidth: true
                Layout.preferredHeight: 110
                Accessible.role: Accessible.Graphic
                Accessible.name: histogramText.text + " " + dataSet.modelData.name
                readonly property var bins: dataSet.modelData.bins
                Rectangle {
                    anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
                    height: 1
                    color: root.quiet
                }
                // The bins cover this data set's range of the shared axis.
                Row {
                    id: binRow
                    x: dataSet.modelData.binsStart * histogram.width
                    width: dataSet.modelData.binsSpan * histogram.width
                    height: parent.height - 1
                    Repeater {
                        model: histogram.bins.length
                        delegate: Item {
                            required property int index
                            width: binRow.width / histogram.bins.length
                            height: histogram.height - 1
                            Rectangle {
                                objectName: "histogramBar"
                                anchors.bottom: parent.bottom
                                width: Math.max(1, parent.width - (parent.width > 4 ? 1 : 0))
                                height: histogram.bins[index] * parent.height
                                color: root.teal
                            }
                        }
                    }
                }
            }
            Item {
                id: box
                objectName: "boxPlot"
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                visible: dataSet.modelData.boxDrawn
                Accessible.role: Accessible.Graphic
                Accessible.name: boxText.text + " " + dataSet.modelData.name
                readonly property var d: dataSet.modelData
                Rectangle {
                    x: box.d.lowerWhisker * box.width
                    width: Math.max(1, (box.d.upperWhisker - box.d.lowerWhisker) * box.width)
                    y: box.height / 2
                    height: 1
                    color: root.ink
                }
                Repeater {
                    model: [box.d.lowerWhisker, box.d.upperWhisker]
                    delegate: Rectangle {
                        required property real modelData
                        x: Math.min(box.width - 1, modelData * box.width)
                        y: box.height / 4
                        width: 1
                        height: box.height / 2
                        color: root.ink
                    }
                }
                Rectangle {
                    objectName: "boxBody"
                    x: box.d.lowerQuartile * box.width
                    width: Math.max(2, (box.d.upperQuartile - box.d.lowerQuartile) * box.width)
                    y: 3
                    height: box.height - 6
                    color: root.paleTeal
                    border.color: root.teal
                }
                Rectangle {
                    objectName: "boxMedian"
                    x: Math.min(box.width - 2, box.d.median * box.width)
                    y: 3
                    width: 2
                    height: box.height - 6
                    color: root.ink
                }
                Repeater {
                    model: box.d.outliers
                    delegate: Rectangle {
                        required property real modelData
                        x: modelData * box.width - 2.5
                        y: box.height / 2 - 2.5
                        width: 5; height: 5; radius: 2.5
                        color: "transparent"
                        border.color: root.amber
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Small { text: dataSet.modelData.low }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: valueText.text
                    color: root.quiet
                    font.pixelSize: root.smallText
                    elide: Text.ElideRight
                }
                Small { text: dataSet.modelData.high }
            }
        }
    }
    SmallNote {
        path: ScreenHost.caption("workbench_plots.box_note")
        visible: plots.dataSets.length > 0
    }
}
