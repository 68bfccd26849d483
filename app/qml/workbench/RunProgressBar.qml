import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// While a large run goes on away from the interface thread: that it runs,
// how far run-all has got, and the control that stops it, which leaves the
// workbench as it was before the run.
Rectangle {
    id: bar
    required property BackgroundRun run

    // Captions of the bar.
    readonly property string runningCaption: "Running on the selected data sets…"
    readonly property string importingCaption: "Reading the file…"
    readonly property string stepsCaption: "%1 of %2 tests done"
    readonly property string cancelCaption: "Cancel"
    readonly property string cancelName: "cancel the run"
    readonly property string progressName: "progress of the run"

    visible: run.running
    color: Theme.accentPale
    border.color: Theme.accentEdge
    implicitHeight: content.implicitHeight + 16

    // Taps meant for the page under the bar stop here.
    MouseArea { anchors.fill: parent }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "runProgressText"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: Theme.ink
                text: bar.run.importing ? bar.importingCaption
                      : bar.run.progress < 0 ? bar.runningCaption
                                           : bar.stepsCaption.arg(bar.run.done).arg(bar.run.total)
                Accessible.name: text
            }
            ProgressBar {
                objectName: "runProgress"
                Layout.fillWidth: true
                indeterminate: bar.run.progress < 0
                value: Math.max(0, bar.run.progress)
                Accessible.name: bar.progressName
            }
        }
        KeyButton {
            objectName: "cancelRun"
            text: bar.cancelCaption
            Accessible.name: bar.cancelName
            onClicked: bar.run.cancel()
        }
    }
}
