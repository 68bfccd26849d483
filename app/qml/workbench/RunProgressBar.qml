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
    // The workbench's captions, in the screen's language.
    required property Behaviour texts

    CaptionField { id: runningCaption; behaviour: bar.texts; key: "workbench.running" }
    CaptionField { id: importingCaption; behaviour: bar.texts; key: "workbench.reading_file" }
    CaptionField { id: stepsCaption; behaviour: bar.texts; key: "workbench.tests_done" }
    CaptionField { id: cancelCaption; behaviour: bar.texts; key: "workbench.cancel" }
    CaptionField { id: cancelName; behaviour: bar.texts; key: "workbench.cancel_name" }
    CaptionField { id: progressName; behaviour: bar.texts; key: "workbench.progress_name" }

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
                text: bar.run.importing ? importingCaption.text
                      : bar.run.progress < 0 ? runningCaption.text
                                           : stepsCaption.text.replace("{0}", bar.run.done)
                                                              .replace("{1}", bar.run.total)
                Accessible.name: text
            }
            ProgressBar {
                objectName: "runProgress"
                Layout.fillWidth: true
                indeterminate: bar.run.progress < 0
                value: Math.max(0, bar.run.progress)
                Accessible.name: progressName.text
            }
        }
        KeyButton {
            objectName: "cancelRun"
            text: cancelCaption.text
            Accessible.name: cancelName.text
            onClicked: bar.run.cancel()
        }
    }
}
