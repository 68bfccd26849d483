import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Hypotest

// Beside the report of a repeated-measures run: each condition's mean with
// its 95 % interval, joined from condition to condition, over a grey line
// per subject. The core computes every number (PlotModel.profile); this
// layout only places them. Its texts are the fields of record
// "workbench_profile" of the current language's table.
ColumnLayout {
    id: root
    // PlotModel.profile.
    required property var profile
    spacing: 2

    readonly property int smallText: Theme.scaled(12)
    readonly property var names: profile.names || []
    readonly property var means: profile.means || []
    readonly property var lower: profile.lower || []
    readonly property var upper: profile.upper || []
    readonly property var subjects: profile.subjects || []

    // The plot's captions, by their keys in the record "workbench_profile"
    // (see resources/text/README.md).
    Behaviour {
        id: texts
        objectName: "profileTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("workbench_profile")
    }
    CaptionField { id: captionText; behaviour: texts; key: "workbench_profile.caption" }
    CaptionField { id: valueText; behaviour: texts; key: "workbench_profile.value_axis" }

    component Note: BoundLabel {
        behaviour: texts
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: Theme.quietText
        font.pixelSize: root.smallText
    }

    BoundLabel {
        objectName: "profileCaption"
        behaviour: texts
        path: ScreenHost.caption("workbench_profile.caption")
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: Theme.plotInk
        font.pixelSize: Theme.scaled(13)
        font.bold: true
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 4
        // The value axis: its title turned along it, its two ends.
        Item {
            Layout.preferredWidth: axisTitle.height
            Layout.fillHeight: true
            Label {
                id: axisTitle
                anchors.centerIn: parent
                rotation: -90
                text: valueText.text
                color: Theme.quietText
                font.pixelSize: root.smallText
            }
        }
        ColumnLayout {
            Layout.preferredWidth: highLabel.implicitWidth
            Layout.fillHeight: true
            spacing: 0
            Label { id: highLabel; text: root.profile.high || ""; color: Theme.quietText; font.pixelSize: root.smallText; Layout.alignment: Qt.AlignRight }
            Item { Layout.fillHeight: true }
            Label { text: root.profile.low || ""; color: Theme.quietText; font.pixelSize: root.smallText; Layout.alignment: Qt.AlignRight }
        }
        Rectangle {
            id: area
            objectName: "profileArea"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(260, Math.max(160, width * 0.7))
            color: Theme.white
            border.color: Theme.quietText
            border.width: 1
            clip: true
            Accessible.role: Accessible.Graphic
            Accessible.name: captionText.text
            readonly property real sideRoom: 24
            readonly property real topRoom: 8
            function xAt(j) {
                const k = root.means.length
                return k < 2 ? width / 2 : sideRoom + j * (width - 2 * sideRoom) / (k - 1)
            }
            function yAt(share) { return topRoom + (1 - share) * (height - 2 * topRoom) }

            // A grey line per subject, under everything else.
            Repeater {
                model: root.subjects
                delegate: Shape {
                    objectName: "subjectLine"
                    required property var modelData
                    anchors.fill: parent
                    opacity: 0.35
                    ShapePath {
                        strokeColor: Theme.quietText
                        strokeWidth: 1
                        fillColor: "transparent"
                        PathPolyline {
                            path: modelData.map((share, j) => Qt.point(area.xAt(j), area.yAt(share)))
                        }
                    }
                }
            }
            // The means joined in condition order.
            Shape {
                objectName: "meanLine"
                anchors.fill: parent
                ShapePath {
                    strokeColor: Theme.accent
                    strokeWidth: 2
                    fillColor: "transparent"
                    PathPolyline {
                        path: root.means.map((share, j) => Qt.point(area.xAt(j), area.yAt(share)))
                    }
                }
            }
            Repeater {
                model: root.means.length
                delegate: Item {
                    required property int index
                    anchors.fill: parent
                    Rectangle {
                        objectName: "meanInterval"
                        x: area.xAt(index) - 1
                        y: area.yAt(root.upper[index])
                        width: 2
                        height: Math.max(1, area.yAt(root.lower[index]) - area.yAt(root.upper[index]))
                        color: Theme.plotInk
                    }
                    Repeater {
                        model: [root.lower[index], root.upper[index]]
                        delegate: Rectangle {
                            required property real modelData
                            x: area.xAt(index) - 5
                            y: area.yAt(modelData) - 1
                            width: 10
                            height: 2
                            color: Theme.plotInk
                        }
                    }
                    Rectangle {
                        objectName: "meanDot"
                        x: area.xAt(index) - 4.5
                        y: area.yAt(root.means[index]) - 4.5
                        width: 9; height: 9; radius: 4.5
                        color: Theme.accent
                        border.color: Theme.white
                    }
                }
            }
        }
    }
    // The conditions' names under their places.
    Item {
        Layout.fillWidth: true
        Layout.leftMargin: axisTitle.height + highLabel.implicitWidth + 8
        Layout.preferredHeight: nameRow.height
        Item {
            id: nameRow
            width: parent.width
            height: root.smallText + 6
            Repeater {
                model: root.names
                delegate: Label {
                    required property string modelData
                    required property int index
                    width: Math.max(24, (nameRow.width - 2 * area.sideRoom) / Math.max(1, root.names.length - 1))
                    x: area.xAt(index) - width / 2
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    color: Theme.plotInk
                    font.pixelSize: root.smallText
                    elide: Text.ElideRight
                }
            }
        }
    }
    Note { path: ScreenHost.caption("workbench_profile.note") }
    Note { path: ScreenHost.caption("workbench_profile.sample_note"); visible: root.profile.sampled === true }
}
