import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Hypotest

// The window: one screen at a time, and the advert stand-in below it.
ApplicationWindow {
    id: window
    visible: true
    width: 360
    height: 640
    title: "Hypotest"
    Material.theme: Material.Light
    // A deep teal: white text on it, and it as text on white, read at 4.5:1
    // and more.
    Material.primary: "#00695c"
    Material.accent: "#00695c"
    // Every control's text follows the app's one text size; texts of sizes
    // of their own scale by it too.
    font.pixelSize: Math.round(14 * TextSize.scale)

    Shortcut {
        sequences: [StandardKey.ZoomIn, "Ctrl+="]
        onActivated: TextSize.enlarge()
    }
    Shortcut {
        sequences: [StandardKey.ZoomOut]
        onActivated: TextSize.reduce()
    }
    Shortcut {
        sequences: ["Ctrl+0"]
        onActivated: TextSize.reset()
    }

    Loader {
        id: screenLoader
        objectName: "screenLoader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: banner.top
        // A layout is made with what its catalogue row gives it (a guide
        // page's name), so one layout serves every guide page.
        Connections {
            target: ScreenHost
            function onScreenChanged() {
                if (ScreenHost.screenSource.toString().length === 0)
                    screenLoader.source = ""
                else
                    screenLoader.setSource(ScreenHost.screenSource, ScreenHost.screenProperties)
            }
        }
        onLoaded: ScreenHost.screenOpened()
        // A text screen in a right-to-left language runs from the right,
        // every control and layout under it included.
        LayoutMirroring.enabled: Language.mirrored
        LayoutMirroring.childrenInherit: true
    }

    // Stands in for the advertising service's bottom banner; it never loads
    // anything from anywhere.
    Rectangle {
        id: banner
        objectName: "banner"
        visible: ScreenHost.bannerShown
        height: visible ? 50 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: "#eceff1"
        border.color: "#cfd8dc"
        Label {
            anchors.centerIn: parent
            text: "Advertisement"
            color: "#455a64"
            font.pixelSize: Math.round(14 * TextSize.scale)
        }
    }
}
