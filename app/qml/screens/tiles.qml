import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// Rounded tiles: a grid whose active tiles and gaps read as shapes with
// rounded outer and smooth inner corners, and the rounded square's
// demonstration panel with its corner toggles, invert toggle and roundness.
ScreenPage {
    id: screen
    objectName: "tiles"
    title: titleText.text
    backName: backText.text

    readonly property color tileColour: Theme.accent
    readonly property bool wide: width >= 720

    // The screen's captions, by their keys in the "tiles" record.
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("tiles")
    }
    // Rows from the top: a ring round an enclosed gap, a plus whose four
    // corner gaps draw its inner fillets, and a lone tile.
    Behaviour {
        id: board
        objectName: "board"
        className: "TileBoard"
        init: ({ "grid": "###..#..#|#.#.###..|###..#..." })
    }
    Behaviour {
        id: panel
        objectName: "panel"
        className: "MaterialManager"
        init: ({
            "TopLeftToggle": true, "TopRightToggle": true, "BottomLeftToggle": true,
            "BottomRightToggle": true, "InvertToggle": false, "RoundnessSlider": 0.25
        })
    }

    // A toggle of the demonstration panel, captioned from the record.
    component CornerToggle: BoundToggle {
        required property string caption
        Layout.fillWidth: true
        behaviour: panel
        text: captionText.text
        Accessible.name: captionText.text
        Field { id: captionText; behaviour: texts; path: ScreenHost.caption(caption) }
    }

    Field { id: tileCount; behaviour: board; path: "tiles" }
    Field { id: tileColumns; behaviour: board; path: "columns" }
    Field { id: tileRows; behaviour: board; path: "rows" }
    Field { id: roundness; behaviour: panel; path: "RoundnessSlider" }

    Field { id: titleText; behaviour: texts; path: ScreenHost.caption("tiles.title") }
    Field { id: backText; behaviour: texts; path: ScreenHost.caption("tiles.back") }

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 12

            BoundLabel {
                objectName: "lead"
                Layout.fillWidth: true
                Layout.margins: 16
                Layout.bottomMargin: 0
                wrapMode: Text.WordWrap
                behaviour: texts
                path: ScreenHost.caption("tiles.how_to")
            }

            GridLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                columns: screen.wide ? 2 : 1
                columnSpacing: 32
                rowSpacing: 16

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 8
                    BoundLabel {
                        Layout.fillWidth: true
                        behaviour: texts
                        path: ScreenHost.caption("tiles.grid")
                        font.bold: true
                        font.pixelSize: Theme.scaled(16)
                        wrapMode: Text.WordWrap
                    }
                    Item {
                        id: grid
                        objectName: "tileGrid"
                        readonly property var columnOf: tileColumns.text.length ? tileColumns.text.split(" ").map(Number) : []
                        readonly property var rowOf: tileRows.text.length ? tileRows.text.split(" ").map(Number) : []
                        readonly property int columnCount: columnOf.length ? Math.max(...columnOf) + 1 : 1
                        readonly property int rowCount: rowOf.length ? Math.max(...rowOf) + 1 : 1
                        // The column's width, from the screen's, so the layout never waits on itself.
                        readonly property real cell: Math.floor(Math.min(56, (screen.wide ? (screen.width - 64) / 2 : screen.width - 32) / columnCount))
                        Layout.preferredWidth: columnCount * cell
                        Layout.preferredHeight: rowCount * cell
                        Layout.alignment: Qt.AlignHCenter

                        Repeater {
                            model: board.ready ? tileCount.count : 0
                            delegate: RoundedSquare {
                                objectName: "tile_" + index
                                x: (grid.columnOf[index] ?? 0) * grid.cell
                                y: (grid.rowOf[index] ?? 0) * grid.cell
                                width: grid.cell
                                height: grid.cell
                                color: screen.tileColour
                                material: board.ready ? board.material(board.element("tiles", index, "thisMaterial")) : null
                            }
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    BoundLabel {
                        Layout.fillWidth: true
                        behaviour: texts
                        path: ScreenHost.caption("tiles.square")
                        font.bold: true
                        font.pixelSize: Theme.scaled(16)
                        wrapMode: Text.WordWrap
                    }
                    RoundedSquare {
                        objectName: "demoSquare"
                        Layout.preferredWidth: 160
                        Layout.preferredHeight: 160
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 8
                        Layout.bottomMargin: 8
                        color: screen.tileColour
                        material: panel.ready ? panel.material("roundedSquare") : null
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        // Two captions side by side fit from about 480 pixels.
                        columns: screen.width >= 480 ? 2 : 1
                        columnSpacing: 8
                        rowSpacing: 0
                        CornerToggle { objectName: "topLeft"; path: "TopLeftToggle"; caption: "tiles.top_left" }
                        CornerToggle { objectName: "topRight"; path: "TopRightToggle"; caption: "tiles.top_right" }
                        CornerToggle { objectName: "bottomLeft"; path: "BottomLeftToggle"; caption: "tiles.bottom_left" }
                        CornerToggle { objectName: "bottomRight"; path: "BottomRightToggle"; caption: "tiles.bottom_right" }
                        CornerToggle { objectName: "invert"; path: "InvertToggle"; caption: "tiles.inverted" }
                    }
                    BoundLabel {
                        id: roundnessCaption
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        behaviour: texts
                        path: ScreenHost.caption("tiles.roundness")
                        wrapMode: Text.WordWrap
                    }
                    Slider {
                        id: roundnessSlider
                        objectName: "roundness"
                        Layout.fillWidth: true
                        from: 0
                        to: 0.5
                        value: roundness.value ?? 0
                        Accessible.name: roundnessCaption.text
                        onMoved: roundness.set(value)
                        FocusMark { visible: roundnessSlider.visualFocus }
                    }
                }
            }
            Item { Layout.preferredHeight: 16 }
        }
    }
}
