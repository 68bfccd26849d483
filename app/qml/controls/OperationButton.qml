import QtQuick
import QtQuick.Controls
import Hypotest

// A button that runs one operation of a behaviour object; usable once the
// screen is open and the operation is there.
KeyButton {
    id: root
    required property Behaviour behaviour
    required property string operation
    property var args: []

    Accessible.name: text

    enabled: root.behaviour.ready && root.behaviour.operationBound(root.operation)
    onClicked: root.behaviour.call(root.operation, root.args)
}
