import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// A stand-in page while the guide pages are made: the calculator alone.
Page {
    id: screen
    objectName: "2_par"
    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth
        ColumnLayout {
            width: parent.width
            EffectSizePanel {
                Layout.fillWidth: true
                Layout.margins: 16
                pageName: "2_par"
            }
        }
    }
}
