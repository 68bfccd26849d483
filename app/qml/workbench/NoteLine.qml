import QtQuick
import QtQuick.Layouts
import Hypotest

// A line under a field that says how it reads; hidden while empty.
BoundLabel {
    Layout.fillWidth: true
    wrapMode: Text.WordWrap
    font.pixelSize: Theme.noteSize
    color: Theme.quietText
    visible: text.length > 0
}
