import QtQuick
import QtQuick.Shapes
import Hypotest

// A square drawn from a rounded-square material: each corner whose flag is
// set is rounded with the radius (a share of the side, at most a half);
// inverted, only the fillets outside those rounded corners are drawn. A
// path rather than a shader, so that it draws the same with and without a
// GPU (the software renderer runs no shaders).
Shape {
    id: root
    property RoundedSquareMaterial material: null
    property color color: Theme.accent

    readonly property real side: Math.min(width, height)
    readonly property real radius: material ? Math.max(0, Math.min(0.5, material.radius)) * side : 0
    readonly property real tl: material && material.topLeft > 0.5 ? radius : 0
    readonly property real tr: material && material.topRight > 0.5 ? radius : 0
    readonly property real br: material && material.bottomRight > 0.5 ? radius : 0
    readonly property real bl: material && material.bottomLeft > 0.5 ? radius : 0
    readonly property bool inverted: material !== null && material.invert > 0.5

    antialiasing: true
    visible: material !== null

    // The rounded square.
    ShapePath {
        fillColor: root.inverted ? "transparent" : root.color
        strokeColor: "transparent"
        strokeWidth: -1
        startX: root.tl; startY: 0
        PathLine { x: root.width - root.tr; y: 0 }
        PathArc { x: root.width; y: root.tr; radiusX: root.tr; radiusY: root.tr }
        PathLine { x: root.width; y: root.height - root.br }
        PathArc { x: root.width - root.br; y: root.height; radiusX: root.br; radiusY: root.br }
        PathLine { x: root.bl; y: root.height }
        PathArc { x: 0; y: root.height - root.bl; radiusX: root.bl; radiusY: root.bl }
        PathLine { x: 0; y: root.tl }
        PathArc { x: root.tl; y: 0; radiusX: root.tl; radiusY: root.tl }
    }
    // The fillets: each corner's square piece outside its rounded arc.
    ShapePath {
        fillColor: root.inverted ? root.color : "transparent"
        strokeColor: "transparent"
        strokeWidth: -1
        startX: 0; startY: 0
        PathLine { x: 0; y: root.tl }
        PathArc { x: root.tl; y: 0; radiusX: root.tl; radiusY: root.tl }
        PathMove { x: root.width; y: 0 }
        PathLine { x: root.width - root.tr; y: 0 }
        PathArc { x: root.width; y: root.tr; radiusX: root.tr; radiusY: root.tr }
        PathMove { x: root.width; y: root.height }
        PathLine { x: root.width; y: root.height - root.br }
        PathArc { x: root.width - root.br; y: root.height; radiusX: root.br; radiusY: root.br }
        PathMove { x: 0; y: root.height }
        PathLine { x: root.bl; y: root.height }
        PathArc { x: 0; y: root.height - root.bl; radiusX: root.bl; radiusY: root.bl }
    }
}
