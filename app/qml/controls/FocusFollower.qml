import QtQuick
import QtQuick.Controls

// Scrolls a page to the control that takes the keyboard's focus, so that
// Tab never leaves the focus out of view.
Item {
    id: root
    required property ScrollView scroller

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.window ? root.Window.window.activeFocusItem : null
            const page = root.scroller.contentItem
            let inside = false
            for (let up = item; up && !inside; up = up.parent) inside = up === page.contentItem
            if (!inside) return
            const top = item.mapToItem(page.contentItem, 0, 0).y - 8
            const bottom = top + item.height + 16
            if (top < page.contentY) page.contentY = Math.max(0, top)
            else if (bottom > page.contentY + page.height)
                page.contentY = Math.min(bottom - page.height, page.contentHeight - page.height)
        }
    }
}
