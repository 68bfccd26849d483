import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Hypotest

// Beside a normality test's report: a normal quantile-quantile plot of each
// data set, its points against the line through the quartiles. The core
// computes them (PlotModel.quantiles, positions between 0 and 1); the
// captions are in record "assumption_checks".
ColumnLayout {
    id: root
    required property var quantiles
    spacing: 8
    visible: quantiles.length > 0

    readonly property color ink: Theme.plotInk
    readonly property color quiet: Theme.quietText
    readonly property int smallText: Theme.scaled(12)

    Behaviour {
        id: texts
        objectName: "quantileTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("assumption_checks")
    }
    CaptionField { id: caption; behaviour: texts; key: "assumption_checks.quantile_plot" }
    CaptionField { id: xText; behaviour: texts; key: "assumption_checks.normal_quantiles" }
    CaptionField { id: yText; behaviour: texts; key: "assumption_checks.sorted_values" }
    CaptionField { id: lineText; behaviour: texts; key: "assumption_checks.quartile_line" }

    component Small: Label {
        color: root.quiet
        font.pixelSize: root.smallText
    }

    Repeater {
        model: root.quantiles
        delegate: ColumnLayout {
            id: plot
            objectName: "quantilePlot_" + index
            required property var modelData
            required property int index
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: caption.text + " · " + plot.modelData.name
                wrapMode: Text.WordWrap
                color: root.ink
                font.pixelSize: Theme.scaled(13)
                font.bold: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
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
                    Small { id: yLabels; text: plot.modelData.yHigh || ""; Layout.alignment: Qt.AlignRight }
                    Item { Layout.fillHeight: true }
                    Small { text: plot.modelData.yLow || ""; Layout.alignment: Qt.AlignRight }
                }
                Rectangle {
                    id: area
                    objectName: "quantileArea_" + plot.index
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(260, Math.max(160, width * 0.7))
                    color: Theme.white
                    border.color: root.quiet
                    border.width: 1
                    clip: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: caption.text + " " + plot.modelData.name
                    readonly property var points: plot.modelData.points || []
                    readonly property real inner: 6
                    Repeater {
                        model: area.points.length / 2
                        delegate: Rectangle {
                            required property int index
                            width: 5; height: 5; radius: 2.5
                            color: Theme.accent
                            opacity: 0.7
                            x: area.inner + area.points[2 * index] * (area.width - 2 * area.inner) - 2.5
                            y: area.inner + (1 - area.points[2 * index + 1]) * (area.height - 2 * area.inner) - 2.5
                        }
                    }
                    Shape {
                        anchors.fill: parent
                        visible: plot.modelData.fitted === true
                        ShapePath {
                            strokeColor: Theme.amber
                            strokeWidth: 2
                            fillColor: "transparent"
                            startX: area.inner
                            startY: area.inner + (1 - (plot.modelData.lineStart || 0)) * (area.height - 2 * area.inner)
                            PathLine {
                                x: area.width - area.inner
                                y: area.inner + (1 - (plot.modelData.lineEnd || 0)) * (area.height - 2 * area.inner)
                            }
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: yTitle.height + yLabels.implicitWidth + 8
                Small { text: plot.modelData.xLow || "" }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: xText.text
                    color: root.quiet
                    font.pixelSize: root.smallText
                    elide: Text.ElideRight
                }
                Small { text: plot.modelData.xHigh || "" }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: plot.modelData.fitted === true
                Rectangle { width: 18; height: 2; color: Theme.amber }
                Small { text: lineText.text; Layout.fillWidth: true; wrapMode: Text.WordWrap }
            }
        }
    }
}
