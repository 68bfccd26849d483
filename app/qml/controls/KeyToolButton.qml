import QtQuick
import QtQuick.Controls

// A tool bar button for the keyboard as well: Enter presses it, and it
// shows the focus mark while it has the keyboard's focus.
ToolButton {
    id: root
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    FocusMark { visible: root.visualFocus }
}
