import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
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
    Material.primary: Theme.accent
    Material.accent: Theme.accent
    // Every control's text follows the app's one text size; texts of sizes
    // of their own scale by it too.
    font.pixelSize: Theme.scaled(14)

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
        // Why the screen did not load, while it did not.
        property string problem: ""
        onStatusChanged: problem = status === Loader.Error ? ScreenHost.loadProblem(source) : ""
        // A text screen in a right-to-left language runs from the right,
        // every control and layout under it included.
        LayoutMirroring.enabled: Language.mirrored
        LayoutMirroring.childrenInherit: true
    }

    // A screen whose QML does not load (a module missing from the device)
    // says so in its place, with the way back to the main menu.
    ColumnLayout {
        objectName: "screenProblem"
        visible: screenLoader.problem.length > 0
        anchors.fill: screenLoader
        anchors.margins: 16
        Label {
            objectName: "screenProblemText"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Theme.warningText
            text: Language.screenProblem.replace("{0}", screenLoader.problem)
        }
        KeyButton {
            objectName: "screenProblemBack"
            text: Language.mainMenu
            Accessible.name: Language.mainMenu
            onClicked: ScreenHost.loadFirstScreen()
        }
        Item { Layout.fillHeight: true }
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
        color: Theme.shade
        border.color: Theme.rule
        Label {
            objectName: "bannerText"
            anchors.centerIn: parent
            text: Language.advertisement
            color: Theme.strongQuietText
            font.pixelSize: Theme.scaled(14)
        }
    }
}
