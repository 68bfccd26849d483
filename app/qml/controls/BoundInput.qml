import QtQuick
import QtQuick.Controls
import Hypotest

// An input field that shows one text field of a behaviour object and sets it
// as the user types.
TextField {
    id: root
    required property Behaviour behaviour
    required property string path
    readonly property Field field: watched

    text: watched.text
    onTextChanged: watched.set(text)

    FocusMark { visible: root.activeFocus; outside: 3 }

    Field {
        id: watched
        behaviour: root.behaviour
        path: root.path
    }
}
