import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// A wizard's step button: it changes one answer and runs the find in the
// same tap, so the test that fits the answers is always the one in view.
KeyButton {
    id: root
    required property Behaviour behaviour
    required property string operation
    property string find: "yenitestara"
    // The question the button answers, for a screen reader.
    property string question: ""

    objectName: operation
    Accessible.name: text
    Accessible.description: question
    Layout.preferredHeight: Math.max(52, implicitHeight)
    Layout.minimumWidth: 88

    // A question without this button leaves its operation empty.
    visible: operation.length > 0
    enabled: root.operation.length > 0 && root.behaviour.ready
             && root.behaviour.operationBound(root.operation)
             && root.behaviour.operationBound(root.find)
    onClicked: {
        root.behaviour.call(root.operation)
        root.behaviour.call(root.find)
    }
}
