import QtQuick
import Hypotest
import QtQuick.Controls
import QtQuick.Controls.Material

// A tool bar button for the keyboard as well: Enter presses it, and it
// shows the focus mark while it has the keyboard's focus. Tool bars are
// teal, so its text is white (the style's own dark text reads at 3:1 there).
ToolButton {
    id: root
    Material.foreground: Theme.textOnAccent
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    FocusMark { visible: root.visualFocus }
}
