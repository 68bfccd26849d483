import QtQuick
import QtQuick.Controls

// A button for the keyboard as well: Enter presses it, as Space does, and
// it shows the focus mark while it has the keyboard's focus.
Button {
    id: root
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    FocusMark { visible: root.visualFocus }
}
