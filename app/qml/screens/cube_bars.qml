import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The cube and bar sample: the bars placed so far, drawn from the copies the
// simulation keeps, beside (wide window) or above (phone) the statistics of
// red, blue and the whole sample, the value lists and the controls of every
// addition, the categorical counts, the fixed steps, the worked examples and
// clearing.
ScreenPage {
    id: screen
    objectName: "cube_bars"
    title: titleText.text
    backName: backText.text

    readonly property bool wide: width >= 800
    readonly property color quietText: Theme.quietText
    readonly property color redBar: Theme.redBar
    readonly property color blueBar: Theme.blueBar

    // Over this scale a red bar stands a quarter of its value tall and 0.9
    // wide, a blue bar lies 16/9 of its value long and 3 thick.
    Behaviour {
        id: cube
        objectName: "cube"
        className: "kupuret"
        init: ({
            "scale": [0.3, 0.75, 4],
            "uretilecekkonum": [0, 0, 0],
            "uretilecekkonum2": [0, 0, 0]
        })
    }
    // Label k shows field k of the screen's record (the table in
    // resources/text/README.md).
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("cube_bars")
    }
    Behaviour {
        id: shared
        objectName: "sharedTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("guide_controls")
    }

    component Caption: Label {
        id: caption
        property int field
        text: captionField.text
        wrapMode: Text.WordWrap
        Field { id: captionField; behaviour: texts; path: "textler." + caption.field }
    }
    // The words the simulation writes are its own, the same in every
    // language: the category words, the tie word and the titles of the
    // worked examples, each after a length ("12 cm Mısır") or alone. Beside
    // each, the current language's word from the record's field, the length
    // kept; nothing where the language's word is the simulation's own.
    readonly property var wordFields: ({
        "Mısır": 53, "Patlıcan": 54, "Çift mod": 55,
        "Örnek 1": 40, "Örnek 2": 41, "Örnek 3": 42, "Örnek 4": 43, "Örnek 5": 44,
        "Örnek 6": 45, "Örnek 7": 46, "Örnek 8": 47, "alıştırma 1": 48, "alıştırma 2": 49
    })
    component WordCaption: Label {
        id: gloss
        // The simulation's text that the caption glosses.
        property string shown
        readonly property string lengthPart: (shown.match(/^[0-9]+ cm /) || [""])[0]
        readonly property int field: screen.wordFields[shown.substring(lengthPart.length)] || 0
        text: field > 0 && glossField.text.length > 0 ? lengthPart + glossField.text : ""
        visible: text.length > 0 && text !== shown
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: screen.quietText
        Accessible.name: text
        Field { id: glossField; behaviour: texts; path: "textler." + gloss.field }
    }
    component Heading: Caption {
        Layout.fillWidth: true
        Layout.topMargin: 8
        font.bold: true
        font.pixelSize: Theme.scaled(16)
    }
    // A button that runs one operation, captioned by one field of the record.
    component Action: OperationButton {
        id: action
        property int field
        behaviour: cube
        text: actionCaption.text
        Layout.fillWidth: true
        Field { id: actionCaption; behaviour: texts; path: "textler." + action.field }
    }
    // One figure the simulation writes, as it writes it.
    component Figure: BoundLabel {
        behaviour: cube
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        Accessible.name: text
    }
    // A row of the tables: a caption and the red, blue and whole-sample
    // figures (or one figure across the three).
    component TableRow: RowLayout {
        id: row
        property int field
        property var paths: []
        Layout.fillWidth: true
        spacing: 8
        Caption { field: row.field; Layout.fillWidth: true; Layout.preferredWidth: 2 }
        Repeater {
            model: row.paths
            delegate: Figure {
                required property string modelData
                objectName: modelData
                path: modelData
                Layout.preferredWidth: 3 / row.paths.length
            }
        }
    }
    component ColumnHeads: RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Item { Layout.fillWidth: true; Layout.preferredWidth: 2 }
        Caption { field: 3; color: screen.redBar; font.bold: true; Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalAlignment: Text.AlignRight }
        Caption { field: 4; color: screen.blueBar; font.bold: true; Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalAlignment: Text.AlignRight }
        Caption { field: 5; font.bold: true; Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalAlignment: Text.AlignRight }
    }

    Field { id: titleText; behaviour: texts; path: "textler.1" }
    Field { id: backText; behaviour: shared; path: "textler.7" }

    Field { id: copies; behaviour: cube; path: "placed" }

    // Where each copy stands in the drawing, as the simulation piles them
    // (world units from the corner of its colour's pile), and how far each
    // pile reaches. Read once per change of the copies: they never move once
    // placed.
    readonly property var piles: readPiles(copies.count)
    function readPiles(count) {
        let bars = []
        for (let i = 0; i < count; ++i) {
            const at = "piled." + i + "."
            if (cube.value(at + "width") === undefined) { bars.push(null); continue }
            bars.push({ upright: cube.value(at + "upright"), x: cube.value(at + "x"),
                        y: cube.value(at + "y"), w: cube.value(at + "width"),
                        h: cube.value(at + "height") })
        }
        return {
            bars: bars,
            red: { right: cube.value("red_right"), top: cube.value("red_top") },
            blue: { right: cube.value("blue_right"), top: cube.value("blue_top") }
        }
    }

    // The drawing: blue pile on the left, red row on the right, each scaled
    // to its half, so that the longest bar of each colour spans it and every
    // other follows in proportion.
    Rectangle {
        id: drawing
        objectName: "drawing"
        anchors.left: parent.left
        anchors.top: parent.top
        width: screen.wide ? Math.round(parent.width * 0.5) : parent.width
        height: screen.wide ? parent.height : Math.round(parent.height * 0.36)
        color: Theme.paper
        border.color: Theme.rule
        clip: true
        Accessible.role: Accessible.Graphic
        Accessible.name: drawingCaption.text
        Field { id: drawingCaption; behaviour: texts; path: "textler.51" }

        readonly property real margin: 10
        readonly property real floorY: height - margin
        readonly property real half: (width - 3 * margin) / 2
        readonly property real room: height - 2 * margin - legendBlue.height
        // Pixels per world unit of each pile, across and up: the longest
        // bar of a colour spans its room, and a few bars do not fill all of
        // it across the pile.
        readonly property real blueAcross: half / Math.max(screen.piles.blue.right, 1)
        readonly property real blueUp: room / Math.max(screen.piles.blue.top, 28)
        readonly property real redAcross: half / Math.max(screen.piles.red.right, 16)
        readonly property real redUp: room / Math.max(screen.piles.red.top, 1)
        readonly property real blueLeft: margin
        readonly property real redLeft: 2 * margin + half

        Caption {
            id: legendBlue
            field: 4
            x: drawing.blueLeft
            y: drawing.margin / 2
            color: screen.blueBar
            font.bold: true
        }
        Caption {
            field: 3
            x: drawing.redLeft
            y: drawing.margin / 2
            color: screen.redBar
            font.bold: true
        }
        Rectangle {
            x: drawing.margin / 2
            width: drawing.width - drawing.margin
            height: 2
            y: drawing.floorY
            color: Theme.strongQuietText
        }

        Repeater {
            objectName: "bars"
            model: copies.count
            delegate: Rectangle {
                required property int index
                readonly property var bar: screen.piles.bars[index] || null
                readonly property bool upright: bar ? bar.upright : false
                readonly property real across: upright ? drawing.redAcross : drawing.blueAcross
                readonly property real up: upright ? drawing.redUp : drawing.blueUp
                objectName: "bar_" + index
                visible: bar !== null
                color: upright ? screen.redBar : screen.blueBar
                border.color: Theme.paper
                border.width: 1
                x: (upright ? drawing.redLeft : drawing.blueLeft) + (bar ? bar.x : 0) * across
                width: Math.max(1, (bar ? bar.w : 0) * across)
                height: Math.max(1, (bar ? bar.h : 0) * up)
                y: drawing.floorY - height - (bar ? bar.y : 0) * up
            }
        }
    }

    ScrollView {
        id: panel
        objectName: "panel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: screen.wide ? parent.top : drawing.bottom
        width: screen.wide ? parent.width - drawing.width : parent.width
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            width: panel.availableWidth - 24
            x: 12
            spacing: 6

            Caption {
                field: 2
                Layout.fillWidth: true
                Layout.topMargin: 8
                color: screen.quietText
            }
            Caption { field: 24; Layout.fillWidth: true; color: screen.quietText }
            BoundLabel {
                id: lastAddition
                objectName: "uzunlukyazi"
                behaviour: cube
                path: "uzunlukyazi"
                Layout.fillWidth: true
                font.bold: true
                Accessible.name: text
            }
            WordCaption { objectName: "uzunlukyazi_caption"; shown: lastAddition.text }
            BoundLabel {
                objectName: "adimsayar"
                behaviour: cube
                path: "adimsayar"
                Layout.fillWidth: true
                Accessible.name: text
            }

            Heading { field: 52 }
            ColumnHeads {}
            Repeater {
                // One row a statistic: its caption field and the three labels.
                model: [
                    [6, "kn", "mn", "tn"],
                    [7, "kort", "mort", "toport"],
                    [8, "kstn", "mst", "topstn"],
                    [9, "kirmedian", "mavimedian", "topmed"],
                    [10, "kirmod", "mavimod", "toplammod"],
                    [11, "kmin", "mmin", "topmin"],
                    [12, "kmax", "mmax", "topmax"],
                    [13, "rk", "rm", "rt"],
                    [14, "toplamkirmizi", "toplammavi", "toplamtoplam"]
                ]
                delegate: TableRow {
                    required property var modelData
                    field: modelData[0]
                    paths: modelData.slice(1)
                }
            }

            Heading { field: 15 }
            ColumnHeads {}
            TableRow { field: 16; paths: ["kirmizi", "mavi", "toplam"] }
            TableRow { field: 17; paths: ["kirmizi2", "mavi2", "toplam2"] }
            TableRow { field: 18; paths: ["yuzde_k", "yuzde_m", "yuzde_top"] }
            TableRow { field: 19; paths: ["mod"] }
            WordCaption {
                objectName: "mod_caption"
                shown: modeWord.text
                horizontalAlignment: Text.AlignRight
                Field { id: modeWord; behaviour: cube; path: "mod" }
            }

            Heading { field: 20 }
            Repeater {
                model: [[21, "tumdata"], [22, "kirmizidata"], [23, "mavidata"]]
                delegate: ColumnLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 0
                    Caption { field: modelData[0]; color: screen.quietText; Layout.fillWidth: true }
                    BoundLabel {
                        objectName: modelData[1]
                        behaviour: cube
                        path: modelData[1]
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        Accessible.name: text
                    }
                }
            }

            Heading { field: 25 }
            GridLayout {
                Layout.fillWidth: true
                columns: screen.width >= 480 ? 3 : 1
                columnSpacing: 8
                rowSpacing: 0
                Action { objectName: "kirmizicubukuret"; field: 26; operation: "kirmizicubukuret" }
                Action { objectName: "mavicubukuret"; field: 27; operation: "mavicubukuret" }
                Action { objectName: "rastgele_nicel_uret"; field: 28; operation: "rastgele_nicel_uret" }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 8
                rowSpacing: 0
                Caption { field: 29; color: screen.quietText }
                Caption { field: 30; color: screen.quietText }
                TextField {
                    id: addedValue
                    objectName: "ekleneceksayi"
                    Layout.fillWidth: true
                    text: "12"
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: IntValidator { bottom: 1; top: 100 }
                    Accessible.name: valueCaption.text
                    Field { id: valueCaption; behaviour: texts; path: "textler.29" }
                    FocusMark { visible: addedValue.activeFocus; outside: 3 }
                }
                TextField {
                    id: addedHeight
                    objectName: "yukseklik"
                    Layout.fillWidth: true
                    text: "5"
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: IntValidator { bottom: 0; top: 100 }
                    Accessible.name: heightCaption.text
                    Field { id: heightCaption; behaviour: texts; path: "textler.30" }
                    FocusMark { visible: addedHeight.activeFocus; outside: 3 }
                }
                Action {
                    objectName: "kirmiziekle"
                    field: 31
                    operation: "kirmiziekle"
                    args: [parseInt(addedValue.text), parseInt(addedHeight.text)]
                    enabled: cube.ready && addedValue.acceptableInput && addedHeight.acceptableInput
                }
                Action {
                    objectName: "maviekle"
                    field: 32
                    operation: "maviekle"
                    args: [parseInt(addedValue.text), parseInt(addedHeight.text)]
                    enabled: cube.ready && addedValue.acceptableInput && addedHeight.acceptableInput
                }
            }

            Heading { field: 33 }
            GridLayout {
                Layout.fillWidth: true
                columns: screen.width >= 480 ? 3 : 1
                columnSpacing: 8
                rowSpacing: 0
                Action { objectName: "kirmizikupuret"; field: 34; operation: "kirmizikupuret" }
                Action { objectName: "mavikupuret"; field: 35; operation: "mavikupuret" }
                Action { objectName: "rastgele_nitel_uret"; field: 36; operation: "rastgele_nitel_uret" }
            }

            Heading { field: 37 }
            Action { objectName: "mavicubukuret_sirali"; field: 38; operation: "mavicubukuret_sirali" }

            Heading { field: 39 }
            GridLayout {
                Layout.fillWidth: true
                columns: screen.width >= 480 ? 3 : 2
                columnSpacing: 8
                rowSpacing: 0
                Repeater {
                    model: ["veriuret_ornek1", "veriuret_ornek2", "veriuret_ornek3",
                        "veriuret_ornek4", "veriuret_ornek5", "veriuret_ornek6",
                        "veriuret_ornek7", "veriuret_ornek8", "veriuret_al_1", "veriuret_al_2"]
                    delegate: Action {
                        required property string modelData
                        required property int index
                        objectName: modelData
                        field: 40 + index
                        operation: modelData
                    }
                }
            }

            Action {
                objectName: "veritemizle"
                field: 50
                operation: "veritemizle"
                Layout.topMargin: 8
                Layout.bottomMargin: 12
            }
        }
    }
}
