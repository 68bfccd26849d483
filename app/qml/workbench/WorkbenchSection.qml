import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// A framed section of the workbench screen: the workbench it shows and the
// screen it stands on (its width, its scrolling).
Frame {
    required property Behaviour workbench
    required property Item page
    Layout.fillWidth: true
    padding: 10
}
