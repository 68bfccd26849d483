import QtQuick
import QtQuick.Controls
import Hypotest

// A button that runs one operation of a behaviour object; usable once the
// screen is open and the operation is there.
Button {
    id: root
    required property Behaviour behaviour
    required property string operation
    property var args: []

    Accessible.name: text
    // Enter runs the focused control, as Space does.
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    FocusMark { visible: root.visualFocus }

    enabled: root.behaviour.ready && root.behaviour.operationBound(root.operation)
    onClicked: root.behaviour.call(root.operation, root.args)
}
