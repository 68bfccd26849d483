import QtQuick
import QtQuick.Controls
import Hypotest

// A switch that shows a toggle or a flag of a behaviour object and sets it
// as the user flips it.
Switch {
    id: root
    required property Behaviour behaviour
    required property string path
    readonly property Field field: watched

    checked: watched.flag
    onToggled: watched.set(checked)

    FocusMark { visible: root.visualFocus }

    Field {
        id: watched
        behaviour: root.behaviour
        path: root.path
    }
}
