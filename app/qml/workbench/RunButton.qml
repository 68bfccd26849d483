import QtQuick
import QtQuick.Controls
import Hypotest

// A run control of the workbench: a run on large data sets goes off the
// interface thread through `runs`, any other at once; none starts while
// one goes on.
KeyButton {
    id: root
    required property Behaviour behaviour
    required property string operation
    required property BackgroundRun runs

    Accessible.name: text

    enabled: root.behaviour.ready && root.behaviour.operationBound(root.operation) && !root.runs.running
    onClicked: root.runs.start(root.operation)
}
