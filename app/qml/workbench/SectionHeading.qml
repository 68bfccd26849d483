import QtQuick
import QtQuick.Controls
import Hypotest

Label {
    font.pixelSize: Theme.headingSize
    font.bold: true
    // Beside controls on a narrow window a large text takes two lines.
    wrapMode: Text.WordWrap
}
