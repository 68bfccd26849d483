import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// A wizard's find: names the test for the answers as they stand.
OperationButton {
    id: root
    required property Behaviour texts
    required property Behaviour wizard
    // The caption of the screen's texts that the button shows, by key.
    required property string label

    objectName: "yenitestara"
    Layout.fillWidth: true
    Layout.preferredHeight: Math.max(52, implicitHeight)
    behaviour: root.wizard
    operation: "yenitestara"
    text: findText.text
    Field { id: findText; behaviour: root.texts; path: ScreenHost.caption(root.label) }
}
