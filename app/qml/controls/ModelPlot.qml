import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Hypotest

// Beside a regression's report: the residuals against the fitted values
// about the line at 0, or the observed outcomes over the first predictor
// with the fitted probability curve. The core computes every position
// (workbench/model_plots.h); its texts are in the record "workbench_plots".
ColumnLayout {
    id: root
    required property PlotModel plots
    required property Behaviour texts
    spacing: 2

    readonly property var model: plots.model
    readonly property bool logistic: model.logistic === true
    readonly property int smallText: Theme.scaled(12)

    CaptionField { id: residualTitle; behaviour: root.texts; key: "workbench_plots.residuals" }
    CaptionField { id: fittedText; behaviour: root.texts; key: "workbench_plots.fitted_value" }
    CaptionField { id: residualText; behaviour: root.texts; key: "workbench_plots.residual" }
    CaptionField { id: curveTitle; behaviour: root.texts; key: "workbench_plots.fitted_probability" }
    CaptionField { id: predictorText; behaviour: root.texts; key: "workbench_plots.first_predictor" }
    CaptionField { id: outcomeText; behaviour: root.texts; key: "workbench_plots.outcome" }
    CaptionField { id: sampledText; behaviour: root.texts; key: "workbench_plots.model_sample_note" }

    component Small: Label {
        color: Theme.quietText
        font.pixelSize: root.smallText
    }

    Label {
        objectName: "modelPlotTitle"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: root.logistic ? curveTitle.text : residualTitle.text
        color: Theme.plotInk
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
                text: root.logistic ? outcomeText.text : residualText.text
                color: Theme.quietText
                font.pixelSize: root.smallText
            }
        }
        ColumnLayout {
            Layout.preferredWidth: yLabels.implicitWidth
            Layout.fillHeight: true
            spacing: 0
            Small { id: yLabels; text: root.model.yHigh || ""; Layout.alignment: Qt.AlignRight }
            Item { Layout.fillHeight: true }
            Small { text: root.model.yLow || ""; Layout.alignment: Qt.AlignRight }
        }
        Rectangle {
            id: area
            objectName: "modelArea"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(260, Math.max(160, width * 0.7))
            color: Theme.white
            border.color: Theme.quietText
            border.width: 1
            clip: true
            Accessible.role: Accessible.Graphic
            Accessible.name: root.logistic ? curveTitle.text : residualTitle.text
            readonly property var points: root.model.points || []
            readonly property var curve: root.model.curve || []
            readonly property real inner: 6
            function px(share) { return inner + share * (width - 2 * inner) }
            function py(share) { return inner + (1 - share) * (height - 2 * inner) }
            Shape {
                objectName: "zeroLine"
                anchors.fill: parent
                visible: !root.logistic
                ShapePath {
                    strokeColor: Theme.amber
                    strokeWidth: 2
                    fillColor: "transparent"
                    startX: area.inner
                    startY: area.py(root.model.zero || 0)
                    PathLine { x: area.width - area.inner; y: area.py(root.model.zero || 0) }
                }
            }
            Repeater {
                model: area.points.length / 2
                delegate: Rectangle {
                    required property int index
                    width: 5; height: 5; radius: 2.5
                    color: Theme.accent
                    opacity: 0.7
                    x: area.px(area.points[2 * index]) - 2.5
                    y: area.py(area.points[2 * index + 1]) - 2.5
                }
            }
            Shape {
                objectName: "probabilityCurve"
                anchors.fill: parent
                visible: root.logistic && area.curve.length >= 4
                ShapePath {
                    strokeColor: Theme.amber
                    strokeWidth: 2
                    fillColor: "transparent"
                    PathPolyline {
                        path: {
                            const made = [];
                            for (let k = 0; k + 1 < area.curve.length; k += 2)
                                made.push(Qt.point(area.px(area.curve[k]), area.py(area.curve[k + 1])));
                            return made;
                        }
                    }
                }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: yTitle.height + yLabels.implicitWidth + 8
        Small { text: root.model.xLow || "" }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.logistic ? predictorText.text + ": " + (root.model.predictor || "")
                                : fittedText.text
            color: Theme.quietText
            font.pixelSize: root.smallText
            elide: Text.ElideRight
        }
        Small { text: root.model.xHigh || "" }
    }
    Label {
        Layout.fillWidth: true
        visible: root.model.sampled === true
        wrapMode: Text.WordWrap
        text: sampledText.text
        color: Theme.quietText
        font.pixelSize: root.smallText
    }
}
