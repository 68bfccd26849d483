import QtQuick
import QtQuick.Controls
import Hypotest

// A label that shows one field of a behaviour object: a label's or an
// input's text, a text, a number.
Label {
    id: root
    required property Behaviour behaviour
    required property string path
    // The field followed, for its colour and the like.
    readonly property Field field: watched

    text: watched.text

    Field {
        id: watched
        behaviour: root.behaviour
        path: root.path
    }
}
