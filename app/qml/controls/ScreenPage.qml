import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// What every screen has: the advert slot, the navigation beside it, the
// back bar with the screen's title, and a page that follows the keyboard's
// focus. A screen sets its title and the back control's name, and says
// where back goes when not to the screen before.
Page {
    id: page

    // Whether this screen is the main menu, for the navigation. The
    // screen's title is the page's own.
    property bool menu: false
    property string backName: "back"
    // The screen back opens; empty: the one shown before this.
    property string backTarget: ""
    // The scrolled page whose content follows the keyboard's focus.
    property ScrollView focusScroller: null

    readonly property Behaviour advert: advertSlot
    readonly property Behaviour nav: navigation

    Behaviour { id: advertSlot; objectName: "advert"; className: "Reklam" }
    Behaviour {
        id: navigation
        objectName: "nav"
        className: "sahneac"
        init: ({ "menu": page.menu })
        links: ({ "advert": advertSlot })
    }

    function goBack() {
        if (backTarget.length > 0) navigation.call("Sahneac", [backTarget])
        else navigation.call("oto_onceki_sahneac")
    }

    // The back bar with the title, unless the screen brings a bar of its
    // own; made once the screen has said.
    Component {
        id: backBar
        ToolBar {
            RowLayout {
                anchors.fill: parent
                KeyToolButton {
                    objectName: "back"
                    text: "‹"
                    font.pixelSize: Theme.backGlyphSize
                    Accessible.name: page.backName
                    onClicked: page.goBack()
                }
                Label {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: page.title
                    font.pixelSize: Theme.titleSize
                    color: Theme.textOnAccent
                    elide: Text.ElideRight
                }
            }
        }
    }

    Component.onCompleted: if (!header) header = backBar.createObject(page)

    Loader {
        active: page.focusScroller !== null
        sourceComponent: FocusFollower { scroller: page.focusScroller }
    }
}
