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
    Field { id: meansText; behaviour: texts; path: ScreenHost.caption("workbench_plots.means") }
    Field { id: meanText; behaviour: texts; path: ScreenHost.caption("workbench_plots.mean") }
    Field { id: medianText; behaviour: texts; path: ScreenHost.caption("workbench_plots.median") }
    CaptionField { id: observedExpectedTitle; behaviour: texts; key: "workbench_plots.bars_observed_expected" }
    CaptionField { id: tableBarsTitle; behaviour: texts; key: "workbench_plots.bars_table" }
    CaptionField { id: pairedBarsTitle; behaviour: texts; key: "workbench_plots.bars_paired" }
    CaptionField { id: successBarsTitle; behaviour: texts; key: "workbench_plots.bars_successes" }
    CaptionField { id: observedSeries; behaviour: texts; key: "workbench_plots.observed" }
    CaptionField { id: expectedSeries; behaviour: texts; key: "workbench_plots.expected" }
    CaptionField { id: barsLeftOut; behaviour: texts; key: "workbench_plots.bars_left_out" }
    CaptionField { id: columnName; behaviour: texts; key: "workbench_plots.column" }

    // The small texts' font as labels draw it, for measuring them.
    Small { id: smallFont; visible: false; text: "0" }

    PlotModel {
        id: plots
        objectName: "plotModel"
        behaviour: root.behaviour
        // A label of up to four figures and the room between two.
        mostTicks: Math.min(6, Math.floor(root.width / (4.5 * root.smallText)))
    }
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
    // The numbers under a horizontal axis, each centred on its tick and kept
    // inside the axis at its ends, with the tick marks above them.
    component ValueTicks: Item {
        id: valueTicks
        property var ticks: []
        implicitHeight: 4 + root.smallText + 6
        Rectangle { width: parent.width; height: 1; color: root.quiet }
        Repeater {
            model: valueTicks.ticks
            delegate: Item {
                required property var modelData
                Rectangle {
                    x: Math.min(valueTicks.width - 1, modelData.at * valueTicks.width)
                    width: 1
                    height: 4
                    color: root.quiet
                }
                Small {
                    objectName: "tickLabel"
                    text: modelData.label
                    y: 5
                    x: Math.max(0, Math.min(valueTicks.width - width, modelData.at * valueTicks.width - width / 2))
                }
            }
        }
    }
    // The numbers beside a vertical axis, right-aligned in its gutter and
    // level with their ticks (share 0 at the bottom), with faint rules
    // across the plot. Half a label stands beyond each end.
    component HeightTicks: Item {
        id: heightTicks
        property var ticks: []
        // The plot the rules cross, and the gutter's width.
        property real plotWidth: 0
        property real gutter: 0
        Repeater {
            model: heightTicks.ticks
            delegate: Item {
                required property var modelData
                readonly property real level: (1 - modelData.at) * heightTicks.height
                Rectangle {
                    x: heightTicks.gutter
                    y: Math.min(heightTicks.height - 1, parent.level)
                    width: heightTicks.plotWidth
                    height: 1
                    color: Theme.rule
                }
                Small {
                    objectName: "tickLabel"
                    text: modelData.label
                    width: heightTicks.gutter - 4
                    horizontalAlignment: Text.AlignRight
                    // Centred on its tick: the plot leaves half a line of
                    // room above its top tick.
                    y: parent.level - height / 2
                }
            }
        }
    }
    // How wide a gutter the widest of some tick labels needs.
    component GutterMetrics: TextMetrics {
        property var ticks: []
        font: smallFont.font
        text: ticks.reduce((widest, tick) => tick.label.length > widest.length ? tick.label : widest, "0")
    }

    // The box plot's mean: a diamond, apart from the median's line.
    component MeanMark: Rectangle {
        width: 9
        height: 9
        rotation: 45
        color: Theme.white
        border.color: root.amber
        border.width: 2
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

    // After a normality test: a normal Q-Q plot of each data set.
    QuantilePlots { objectName: "quantilePlots"; Layout.fillWidth: true; quantiles: plots.quantiles }

    // Scatter plot of the pairs with the regression's line.
    ColumnLayout {
        objectName: "scatterPlot"
        Layout.fillWidth: true
        visible: plots.kind === "pairs"
        spacing: 2
        Caption { path: ScreenHost.caption("workbench_plots.scatter") }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: root.smallText / 2
            spacing: 4
            // The y axis: its title turned along it, its ticks beside it.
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
            Item {
                id: scatterFrame
                Layout.fillWidth: true
                Layout.preferredHeight: Math.round(Math.min(260, Math.max(160, width * 0.7))
                                                   * Math.max(1, Theme.textScale))
                GutterMetrics { id: scatterGutter; ticks: plots.scatter.yTicks || [] }
                readonly property real gutter: scatterGutter.width + 8
                Rectangle {
                    id: scatterArea
                    objectName: "scatterArea"
                    x: scatterFrame.gutter
                    width: parent.width - scatterFrame.gutter
                    height: parent.height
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
                HeightTicks {
                    objectName: "scatterYTicks"
                    y: scatterArea.inner
                    width: parent.width
                    height: scatterArea.height - 2 * scatterArea.inner
                    gutter: scatterFrame.gutter
                    plotWidth: 4
                    ticks: plots.scatter.yTicks || []
                }
            }
        }
        ValueTicks {
            objectName: "scatterXTicks"
            Layout.fillWidth: true
            Layout.leftMargin: yTitle.height + 4 + scatterFrame.gutter + scatterArea.inner
            Layout.rightMargin: scatterArea.inner
            ticks: plots.scatter.xTicks || []
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: yTitle.height + 4 + scatterFrame.gutter
            horizontalAlignment: Text.AlignHCenter
            text: xText.text
            color: root.quiet
            font.pixelSize: root.smallText
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.fillWidth: true
            visible: plots.scatter.fitted === true
            Rectangle { width: 18; height: 2; color: root.amber }
            SmallNote { path: ScreenHost.caption("workbench_plots.fitted_line") }
        }
        SmallNote { path: ScreenHost.caption("workbench_plots.sample_note"); visible: plots.scatter.sampled === true }
    }

    // After a regression: its residuals or its fitted probability curve.
    ModelPlot {
        objectName: "modelPlot"
        Layout.fillWidth: true
        visible: plots.kind === "residuals" || plots.kind === "probability"
        plots: plots
        texts: texts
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
            id: tableBars
            objectName: "tableBars"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(190 * Math.max(1, Theme.textScale))
            visible: plots.table.read === true
            Accessible.role: Accessible.Graphic
            Accessible.name: tableText.text
            GutterMetrics { id: tableGutter; ticks: plots.table.countTicks || [] }
            readonly property real gutter: tableGutter.width + 8
            // The bars stand on the count axis, their cell under each and
            // the count over it; room at the top for the tallest's count.
            readonly property real topRoom: root.smallText + 6
            readonly property real bottomRoom: 2 * root.smallText + 10
            readonly property real plotHeight: height - topRoom - bottomRoom
            HeightTicks {
                objectName: "tableCountTicks"
                y: tableBars.topRoom
                width: parent.width
                height: tableBars.plotHeight
                gutter: tableBars.gutter
                plotWidth: parent.width - tableBars.gutter
                ticks: plots.table.countTicks || []
            }
            Rectangle {
                x: tableBars.gutter
                y: tableBars.topRoom + tableBars.plotHeight
                width: parent.width - tableBars.gutter
                height: 1
                color: root.quiet
            }
            Row {
                x: tableBars.gutter
                y: tableBars.topRoom
                width: parent.width - tableBars.gutter
                height: tableBars.plotHeight
                spacing: 0
                Repeater {
                    model: 4
                    delegate: Item {
                        id: cell
                        required property int index
                        width: parent.width / 4
                        height: parent.height
                        readonly property real share: (plots.table.heights || [0, 0, 0, 0])[index]
                        readonly property string label: (plots.table.labels || ["", "", "", ""])[index]
                        readonly property string count: String((plots.table.counts || [0, 0, 0, 0])[index])
                        // A gap between the rows A and B.
                        readonly property real offset: index < 2 ? -6 : 6
                        Rectangle {
                            objectName: "tableBar"
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.horizontalCenterOffset: cell.offset
                            width: parent.width * 0.6
                            height: Math.max(1, cell.share * parent.height)
                            color: cell.index % 2 === 0 ? root.teal : root.paleTeal
                            border.color: root.teal
                            Accessible.role: Accessible.Graphic
                            Accessible.name: cell.label + ": " + cell.count
                        }
                        Small {
                            objectName: "tableBarCount"
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.horizontalCenterOffset: cell.offset
                            y: parent.height - Math.max(1, cell.share * parent.height) - height - 2
                            text: cell.count
                            color: root.ink
                        }
                        Small {
                            objectName: "tableBarCell"
                            anchors.top: parent.bottom
                            anchors.topMargin: 4
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.horizontalCenterOffset: cell.offset
                            width: parent.width - 2
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: cell.label
                            color: root.ink
                        }
                    }
                }
            }
        }
    }

    // The profile of a repeated-measures run (ProfilePlot.qml).
    ProfilePlot {
        objectName: "profilePlot"
        Layout.fillWidth: true
        visible: plots.kind === "profile"
        profile: plots.profile
    }

    // Grouped bars of an analysis of counts: observed against expected
    // counts, a table's rows within its columns, the 1 and 0 of each set.
    ColumnLayout {
        id: countBars
        objectName: "countBarsPlot"
        Layout.fillWidth: true
        visible: plots.kind === "bars"
        spacing: 2
        readonly property var groups: plots.bars.groups || []
        readonly property var series: plots.bars.series || []
        // The title of the kind of bars in the screen's language; the
        // observed and expected counts' keys too. Other series and groups
        // are the data sets' own names and numbers.
        readonly property string title: ({ "observed_expected": observedExpectedTitle.text,
                                           "table": tableBarsTitle.text,
                                           "paired": pairedBarsTitle.text,
                                           "successes": successBarsTitle.text })[plots.bars.kind]
                                        || plots.bars.title || ""
        function seriesName(index, name) {
            return plots.bars.kind === "observed_expected"
                   ? [observedSeries.text, expectedSeries.text][index] : String(name)
        }
        readonly property var colours: [root.teal, root.amber, root.paleTeal, root.ink, root.quiet]
        // Values over the bars only while they fit.
        readonly property bool valuesShown: groups.length * series.length <= 12
        Label {
            objectName: "countBarsTitle"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: root.ink
            text: countBars.title
        }
        Flow {
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                model: countBars.series
                delegate: Row {
                    required property int index
                    required property var modelData
                    spacing: 4
                    Rectangle {
                        width: 12; height: 12
                        anchors.verticalCenter: parent.verticalCenter
                        color: countBars.colours[index % countBars.colours.length]
                        border.color: root.teal
                    }
                    Small {
                        objectName: "countBarsKey_" + index
                        text: countBars.seriesName(index, modelData)
                        color: root.ink
                    }
                }
            }
        }
        Item {
            objectName: "countBars"
            Layout.fillWidth: true
            Layout.preferredHeight: 170
            Accessible.role: Accessible.Graphic
            Accessible.name: countBars.title
            Row {
                anchors.fill: parent
                anchors.bottomMargin: 22
                Repeater {
                    model: countBars.groups
                    delegate: Item {
                        id: group
                        required property var modelData
                        required property int index
                        width: parent.width / Math.max(1, countBars.groups.length)
                        height: parent.height
                        Row {
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 1
                            Repeater {
                                model: group.modelData.heights
                                delegate: Item {
                                    required property int index
                                    required property real modelData
                                    width: group.width * 0.8 / Math.max(1, countBars.series.length)
                                    height: group.height
                                    Rectangle {
                                        objectName: "countBar"
                                        anchors.bottom: parent.bottom
                                        width: parent.width
                                        height: Math.max(1, modelData * (parent.height - 18))
                                        color: countBars.colours[index % countBars.colours.length]
                                        border.color: root.teal
                                    }
                                    Small {
                                        visible: countBars.valuesShown
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        y: parent.height - Math.max(1, modelData * (parent.height - 18)) - height
                                        text: String(group.modelData.values[index])
                                        color: root.ink
                                    }
                                }
                            }
                        }
                        Small {
                            anchors.top: parent.bottom
                            anchors.topMargin: 4
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            objectName: "countBarsGroup_" + group.index
                            // A table's groups are its columns, by number.
                            text: plots.bars.kind === "table"
                                  ? columnName.text.replace("{0}", group.index + 1)
                                  : String(group.modelData.name)
                            color: root.ink
                        }
                    }
                }
            }
        }
        Small {
            objectName: "countBarsLeftOut"
            visible: (plots.bars.leftOut || 0) > 0
            text: barsLeftOut.text.replace("{0}", plots.bars.leftOut || 0)
        }
    }

    // One histogram and box plot per selected data set, all on one value
    // axis; the histogram's counts on its own axis beside it.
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
            GutterMetrics { id: countGutter; ticks: dataSet.modelData.countTicks }
            readonly property real gutter: countGutter.width + 8
            Label {
                Layout.fillWidth: true
                text: dataSet.modelData.name + "  (n = " + dataSet.modelData.n + ")"
                color: root.ink
                font.pixelSize: Theme.scaled(13)
                font.bold: true
                elide: Text.ElideRight
            }
            Small { text: histogramText.text + " · " + countText.text; Layout.fillWidth: true; elide: Text.ElideRight }
            Item {
                Layout.fillWidth: true
                Layout.topMargin: root.smallText / 2 + 2
                // Taller with the text, so that its count ticks stay apart.
                Layout.preferredHeight: Math.round(110 * Math.max(1, Theme.textScale))
                HeightTicks {
                    objectName: "countTicks"
                    width: parent.width
                    height: parent.height - 1
                    gutter: dataSet.gutter
                    plotWidth: parent.width - dataSet.gutter
                    ticks: dataSet.modelData.countTicks
                }
                Item {
                    id: histogram
                    objectName: "histogram"
                    x: dataSet.gutter
                    width: parent.width - dataSet.gutter
                    height: parent.height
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
            }
            Item {
                id: box
                objectName: "boxPlot"
                Layout.fillWidth: true
                Layout.leftMargin: dataSet.gutter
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
                MeanMark {
                    objectName: "boxMean"
                    x: box.d.mean * box.width - width / 2
                    y: box.height / 2 - height / 2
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
            ValueTicks {
                objectName: "valueTicks"
                Layout.fillWidth: true
                Layout.leftMargin: dataSet.gutter
                ticks: plots.valueTicks
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: dataSet.gutter
                horizontalAlignment: Text.AlignHCenter
                text: valueText.text
                color: root.quiet
                font.pixelSize: root.smallText
                elide: Text.ElideRight
            }
        }
    }
    // What the box plot's marks are.
    RowLayout {
        objectName: "boxLegend"
        Layout.fillWidth: true
        visible: plots.dataSets.length > 0
        spacing: 6
        MeanMark {}
        Small { text: meanText.text; color: root.ink }
        Rectangle { width: 2; height: 14; color: root.ink; Layout.leftMargin: 8 }
        Small { text: medianText.text; color: root.ink }
        Item { Layout.fillWidth: true }
    }
    SmallNote {
        path: ScreenHost.caption("workbench_plots.box_note")
        visible: plots.dataSets.length > 0
    }

    // After a test of two or more data sets: each one's mean with its 95 %
    // interval, on an axis of their own.
    ColumnLayout {
        id: meansPlot
        objectName: "meansPlot"
        Layout.fillWidth: true
        visible: plots.means
        spacing: 4
        // The names stand in a column of their own, as wide as the widest
        // (at most a third of the plot).
        TextMetrics {
            id: widestName
            font: smallFont.font
            text: plots.dataSets.reduce((widest, set) => set.name.length > widest.length ? set.name : widest, "")
        }
        readonly property real gutter: Math.min(width / 3, Math.ceil(widestName.width) + 12)
        Caption { objectName: "meansHeading"; path: ScreenHost.caption("workbench_plots.means"); Layout.topMargin: 8 }
        Repeater {
            model: plots.means ? plots.dataSets : []
            delegate: Item {
                id: meanRow
                objectName: "meanRow"
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredHeight: 22
                Accessible.role: Accessible.Graphic
                Accessible.name: meansText.text + " " + modelData.name + ": " + modelData.intervalText
                Small {
                    width: meansPlot.gutter - 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: meanRow.modelData.name
                    color: root.ink
                    elide: Text.ElideRight
                }
                Item {
                    id: track
                    x: meansPlot.gutter
                    width: parent.width - meansPlot.gutter
                    height: parent.height
                    visible: meanRow.modelData.intervalDrawn
                    Rectangle {
                        objectName: "meanInterval"
                        x: meanRow.modelData.intervalLow * track.width
                        width: Math.max(1, (meanRow.modelData.intervalHigh - meanRow.modelData.intervalLow) * track.width)
                        y: track.height / 2 - 1
                        height: 2
                        color: root.teal
                    }
                    Repeater {
                        model: [meanRow.modelData.intervalLow, meanRow.modelData.intervalHigh]
                        delegate: Rectangle {
                            required property real modelData
                            x: Math.min(track.width - 2, modelData * track.width)
                            y: track.height / 2 - 6
                            width: 2
                            height: 12
                            color: root.teal
                        }
                    }
                    Rectangle {
                        objectName: "meanDot"
                        x: meanRow.modelData.intervalMean * track.width - 5
                        y: track.height / 2 - 5
                        width: 10; height: 10; radius: 5
                        color: root.ink
                    }
                }
            }
        }
        ValueTicks {
            objectName: "meansTicks"
            Layout.fillWidth: true
            Layout.leftMargin: meansPlot.gutter
            ticks: plots.meansTicks
        }
        // Each interval as numbers, for a reader who wants the figures.
        Repeater {
            model: plots.means ? plots.dataSets : []
            delegate: Small {
                objectName: "meanIntervalText"
                required property var modelData
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: modelData.name + ": " + modelData.intervalText
                color: root.ink
            }
        }
        SmallNote { path: ScreenHost.caption("workbench_plots.means_note") }
    }
}
