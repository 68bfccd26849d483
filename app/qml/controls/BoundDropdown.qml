import QtQuick
import QtQuick.Controls
import Hypotest

// A drop-down list that shows a drop-down model's options and selection and
// selects what the user picks.
ComboBox {
    id: root
    required property Behaviour behaviour
    required property string path
    readonly property Field field: watched

    model: watched.items
    currentIndex: watched.selectedIndex
    onActivated: (chosen) => watched.select(chosen)

    FocusMark { visible: root.visualFocus }

    Field {
        id: watched
        behaviour: root.behaviour
        path: root.path
    }
}
