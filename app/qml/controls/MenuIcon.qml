import QtQuick
import Hypotest

// The small picture beside an entry of the main menu, drawn as lines on a
// 28 × 28 grid: what the screen does, never words. Decoration only: the
// entry's own text names it.
Item {
    id: root
    // A screen's name, or "quit" or "settings".
    required property string kind
    property color ink: Theme.textOnAccent
    implicitWidth: 28
    implicitHeight: 28
    Accessible.ignored: true

    // A dot of radius 2 at (x, y).
    function dot(x, y) {
        return "M " + (x - 2) + " " + y + " A 2 2 0 1 0 " + (x + 2) + " " + y
             + " A 2 2 0 1 0 " + (x - 2) + " " + y
    }
    readonly property var paths: ({
        // Two groups side by side, one higher.
        "wizard_difference": "M 3 25 L 25 25 M 6 25 L 6 13 L 12 13 L 12 25 M 16 25 L 16 6 L 22 6 L 22 25",
        // Points that rise together.
        "wizard_relationship": "M 3 3 L 3 25 L 25 25 " + dot(8, 19) + " " + dot(12, 15) + " "
                               + dot(17, 13) + " " + dot(21, 7),
        // A fitted line with its direction.
        "wizard_model": "M 3 3 L 3 25 L 25 25 M 6 21 L 23 6 M 17 6 L 23 6 L 23 12",
        // An open book.
        "guide_index": "M 14 7 C 10 4 6 4 3 5 L 3 23 C 6 22 10 22 14 25 C 18 22 22 22 25 23 "
                       + "L 25 5 C 22 4 18 4 14 7 L 14 25",
        // A table.
        "critical_values": "M 3 5 L 25 5 L 25 23 L 3 23 Z M 3 11 L 25 11 M 3 17 L 25 17 "
                           + "M 10 5 L 10 23 M 17.5 5 L 17.5 23",
        // A bell curve with a critical value.
        "slides": "M 2 24 L 26 24 M 2 23 C 8 23 9 5 14 5 C 19 5 20 23 26 23 M 20.5 12 L 20.5 24",
        // Run.
        "workbench": "M 8 5 L 23 14 L 8 23 Z",
        // A pile of cubes.
        "cube_bars": "M 3 24 L 25 24 L 25 17 L 3 17 Z M 10.3 17 L 10.3 24 M 17.6 17 L 17.6 24 "
                     + "M 6.6 17 L 6.6 10 L 21.3 10 L 21.3 17 M 14 10 L 14 17 "
                     + "M 10.3 10 L 10.3 3 L 17.6 3 L 17.6 10",
        // A sum.
        "sums_of_squares": "M 21 5 L 7 5 L 15 14 L 7 23 L 21 23",
        // A tile with three rounded corners.
        "tiles": "M 3 3 L 18 3 Q 25 3 25 10 L 25 18 Q 25 25 18 25 L 10 25 Q 3 25 3 18 Z",
        // The power sign.
        "quit": "M 14 3 L 14 13 M 8.5 7 A 9 9 0 1 0 19.5 7",
        // A globe.
        "settings": "M 3 14 A 11 11 0 1 0 25 14 A 11 11 0 1 0 3 14 "
                    + "M 14 3 C 8 8 8 20 14 25 C 20 20 20 8 14 3 M 3 14 L 25 14",
    })

    // Drawn on a canvas, which needs no module beyond QtQuick: a screen
    // whose module is missing still leaves the menu that leads to it.
    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            context.reset()
            const scale = Math.min(width, height) / 28
            context.scale(scale, scale)
            context.strokeStyle = root.ink
            context.lineWidth = 2
            context.lineCap = "round"
            context.lineJoin = "round"
            context.path = root.paths[root.kind] || ""
            context.stroke()
        }
    }
    onInkChanged: canvas.requestPaint()
    onKindChanged: canvas.requestPaint()
}
