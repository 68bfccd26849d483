import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// Where the text size stands between its smallest and its largest: the
// size in per cent of the plain one, a track from one end to the other with
// a mark at the size, and each end's size at its end of the track. A size
// stored beyond an end shows at that end, as the text does.
ColumnLayout {
    id: root
    objectName: "textSizeIndicator"
    // The text size to show, in the stored unit.
    required property int size
    // The text object of the indicator's record: 1 the line that gives the
    // size, 2 and 3 the same line at the two ends, 4 how a per cent figure
    // is written; "%1" stands for the figure.
    required property Behaviour texts
    readonly property int shownSize: Math.max(TextSize.smallest, Math.min(TextSize.largest, size))
    readonly property real position: (shownSize - TextSize.smallest) / (TextSize.largest - TextSize.smallest)
    readonly property bool atSmallest: shownSize <= TextSize.smallest
    readonly property bool atLargest: shownSize >= TextSize.largest
    readonly property color quietText: Theme.quietText
    readonly property color teal: Theme.accent
    spacing: 2

    Field { id: sizeLine; behaviour: root.texts; path: ScreenHost.caption("text_size.size") }
    Field { id: smallestLine; behaviour: root.texts; path: ScreenHost.caption("text_size.smallest") }
    Field { id: largestLine; behaviour: root.texts; path: ScreenHost.caption("text_size.largest") }
    Field { id: percentForm; behaviour: root.texts; path: ScreenHost.caption("text_size.percent") }

    function percent(size) {
        return (percentForm.text || "%1%").replace("%1", Math.round(100 * size / TextSize.plain))
    }
    readonly property string valueText: (atSmallest ? smallestLine : atLargest ? largestLine : sizeLine)
        .text.replace("%1", percent(shownSize))

    Accessible.role: Accessible.ProgressBar
    Accessible.name: valueText + ", " + percent(TextSize.smallest) + " – " + percent(TextSize.largest)

    Label {
        objectName: "textSizeValue"
        Layout.fillWidth: true
        text: root.valueText
        color: root.quietText
        wrapMode: Text.Wrap
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Label {
            objectName: "textSizeSmallest"
            text: root.percent(TextSize.smallest)
            color: root.quietText
            font.bold: root.atSmallest
        }
        // The track runs from the smallest size to the largest; in a
        // right-to-left page from the right.
        Item {
            id: track
            objectName: "textSizeTrack"
            readonly property real markX: LayoutMirroring.enabled ? width * (1 - root.position)
                                                                   : width * root.position
            Layout.fillWidth: true
            Layout.maximumWidth: 240
            Layout.preferredHeight: 16
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 4
                radius: 2
                color: Theme.faint
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: LayoutMirroring.enabled ? track.markX : 0
                width: LayoutMirroring.enabled ? parent.width - track.markX : track.markX
                height: 4
                radius: 2
                color: root.teal
            }
            Rectangle {
                objectName: "textSizeMark"
                anchors.verticalCenter: parent.verticalCenter
                x: track.markX - width / 2
                width: 14
                height: 14
                radius: 7
                color: root.teal
                border.color: Theme.white
                border.width: 2
            }
        }
        Label {
            objectName: "textSizeLargest"
            text: root.percent(TextSize.largest)
            color: root.quietText
            font.bold: root.atLargest
        }
    }
}
