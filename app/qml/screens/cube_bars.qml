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
    // The screen's captions, by their keys in the "cube_bars" record (the
    // table in resources/text/README.md).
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
        property string key
        text: captionField.text
        wrapMode: Text.WordWrap
        Field { id: captionField; behaviour: texts; path: ScreenHost.caption(caption.key) }
    }
    // The words the simulation writes are its own, the same in every
    // language: the category words, the tie word and the titles of the
    // worked examples, each after a length ("12 cm Mısır") or alone. Beside
    // each, the current language's word from the record's caption, the length
    // kept; nothing where the language's word is the simulation's own.
    // The worked examples' buttons, in the order of their operations.
    readonly property var exampleCaptions: ["cube_bars.example_1", "cube_bars.example_2", "cube_bars.example_3", "cube_bars.example_4", "cube_bars.example_5", "cube_bars.example_6", "cube_bars.example_7", "cube_bars.example_8", "cube_bars.exercise_1", "cube_bars.exercise_2"]
    readonly property var wordFields: ({
        "Mısır": "cube_bars.corn", "Patlıcan": "cube_bars.aubergine", "Çift mod": "cube_bars.two_modes",
        "Örnek 1": "cube_bars.example_1", "Örnek 2": "cube_bars.example_2", "Örnek 3": "cube_bars.example_3", "Örnek 4": "cube_bars.example_4", "Örnek 5": "cube_bars.example_5",
        "Örnek 6": "cube_bars.example_6", "Örnek 7": "cube_bars.example_7", "Örnek 8": "cube_bars.example_8", "alıştırma 1": "cube_bars.exercise_1", "alıştırma 2": "cube_bars.exercise_2"
    })
    component WordCaption: Label {
        id: gloss
        // The simulation's text that the caption glosses.
        property string shown
        readonly property string lengthPart: (shown.match(/^[0-9]+ cm /) || [""])[0]
        readonly property string key: screen.wordFields[shown.substring(lengthPart.length)] || ""
        text: key.length > 0 && glossField.text.length > 0 ? lengthPart + glossField.text : ""
        visible: text.length > 0 && text !== shown
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: screen.quietText
        Accessible.name: text
        Field { id: glossField; behaviour: texts; path: ScreenHost.caption(gloss.key) }
    }
    component Heading: Caption {
        Layout.fillWidth: true
        Layout.topMargin: 8
        font.bold: true
        font.pixelSize: Theme.scaled(16)
    }
    // A button that runs one operation, captioned by one caption of the record.
    component Action: OperationButton {
        id: action
        property string key
        behaviour: cube
        text: actionCaption.text
        Layout.fillWidth: true
        Field { id: actionCaption; behaviour: texts; path: ScreenHost.caption(action.key) }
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
        property string key
        property var paths: []
        Layout.fillWidth: true
        spacing: 8
        Caption { key: row.key; Layout.fillWidth: true; Layout.preferredWidth: 2 }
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
        Caption { key: "cube_bars.red"; color: screen.redBar; font.bold: true; Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalAlignment: Text.AlignRight }
        Caption { key: "cube_bars.blue"; color: screen.blueBar; font.bold: true; Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalAlignment: Text.AlignRight }
        Caption { key: "cube_bars.whole_sample"; font.bold: true; Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalAlignment: Text.AlignRight }
    }

    Field { id: titleText; behaviour: texts; path: ScreenHost.caption("cube_bars.title") }
    Field { id: backText; behaviour: shared; path: ScreenHost.caption("guide_controls.back") }

    Field { id: copies; behaviour: cube; path: "placed" }

    // Where each copy stands in the drawing, as the simulation piles them
    // (world units from the corner of its colour's pile), one list a
    // colour; a new copy adds its row alone.
    BarPileModel { id: redPile; objectName: "redPile"; behaviour: cube; upright: true; placed: copies.count }
    BarPileModel { id: bluePile; objectName: "bluePile"; behaviour: cube; upright: false; placed: copies.count }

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
        Field { id: drawingCaption; behaviour: texts; path: ScreenHost.caption("cube_bars.drawing") }

        readonly property real margin: 10
        readonly property real floorY: height - margin
        readonly property real half: (width - 3 * margin) / 2
        readonly property real room: height - 2 * margin - legendBlue.height
        // Pixels per world unit of each pile, across and up: the longest
        // bar of a colour spans its room, and a few bars do not fill all of
        // it across the pile.
        readonly property real blueAcross: half / Math.max(bluePile.right, 1)
        readonly property real blueUp: room / Math.max(bluePile.top, 28)
        readonly property real redAcross: half / Math.max(redPile.right, 16)
        readonly property real redUp: room / Math.max(redPile.top, 1)
        readonly property real blueLeft: margin
        readonly property real redLeft: 2 * margin + half

        Caption {
            id: legendBlue
            key: "cube_bars.blue"
            x: drawing.blueLeft
            y: drawing.margin / 2
            color: screen.blueBar
            font.bold: true
        }
        Caption {
            key: "cube_bars.red"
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

        // Each pile painted whole from its list: a new bar or a longer
        // reach costs one paint of plain rectangles, never an item a bar.
        BarPileDrawing {
            objectName: "bluePileDrawing"
            model: bluePile
            x: drawing.blueLeft
            y: drawing.floorY - height
            width: drawing.half
            height: drawing.room
            colour: screen.blueBar
            across: drawing.blueAcross
            up: drawing.blueUp
        }
        BarPileDrawing {
            objectName: "redPileDrawing"
            model: redPile
            x: drawing.redLeft
            y: drawing.floorY - height
            width: drawing.half
            height: drawing.room
            colour: screen.redBar
            across: drawing.redAcross
            up: drawing.redUp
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
                key: "cube_bars.how_to"
                Layout.fillWidth: true
                Layout.topMargin: 8
                color: screen.quietText
            }
            Caption { key: "cube_bars.last_addition"; Layout.fillWidth: true; color: screen.quietText }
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

            Heading { key: "cube_bars.statistics" }
            ColumnHeads {}
            Repeater {
                // One row a statistic: its caption and the three labels.
                model: [
                    ["cube_bars.count", "kn", "mn", "tn"],
                    ["cube_bars.mean", "kort", "mort", "toport"],
                    ["cube_bars.standard_deviation", "kstn", "mst", "topstn"],
                    ["cube_bars.median", "kirmedian", "mavimedian", "topmed"],
                    ["cube_bars.mode", "kirmod", "mavimod", "toplammod"],
                    ["cube_bars.smallest", "kmin", "mmin", "topmin"],
                    ["cube_bars.largest", "kmax", "mmax", "topmax"],
                    ["cube_bars.range", "rk", "rm", "rt"],
                    ["cube_bars.sum", "toplamkirmizi", "toplammavi", "toplamtoplam"]
                ]
                delegate: TableRow {
                    required property var modelData
                    key: modelData[0]
                    paths: modelData.slice(1)
                }
            }

            Heading { key: "cube_bars.categories" }
            ColumnHeads {}
            TableRow { key: "cube_bars.bars"; paths: ["kirmizi", "mavi", "toplam"] }
            TableRow { key: "cube_bars.last_count"; paths: ["kirmizi2", "mavi2", "toplam2"] }
            TableRow { key: "cube_bars.share"; paths: ["yuzde_k", "yuzde_m", "yuzde_top"] }
            TableRow { key: "cube_bars.category_mode"; paths: ["mod"] }
            WordCaption {
                objectName: "mod_caption"
                shown: modeWord.text
                horizontalAlignment: Text.AlignRight
                Field { id: modeWord; behaviour: cube; path: "mod" }
            }

            Heading { key: "cube_bars.values" }
            Repeater {
                model: [["cube_bars.all_values", "tumdata"], ["cube_bars.red_values", "kirmizidata"], ["cube_bars.blue_values", "mavidata"]]
                delegate: ColumnLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 0
                    Caption { key: modelData[0]; color: screen.quietText; Layout.fillWidth: true }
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

            Heading { key: "cube_bars.add_bars" }
            GridLayout {
                Layout.fillWidth: true
                columns: screen.width >= 480 ? 3 : 1
                columnSpacing: 8
                rowSpacing: 0
                Action { objectName: "kirmizicubukuret"; key: "cube_bars.random_red"; operation: "kirmizicubukuret" }
                Action { objectName: "mavicubukuret"; key: "cube_bars.random_blue"; operation: "mavicubukuret" }
                Action { objectName: "rastgele_nicel_uret"; key: "cube_bars.random_bar"; operation: "rastgele_nicel_uret" }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 8
                rowSpacing: 0
                Caption { key: "cube_bars.value"; color: screen.quietText }
                Caption { key: "cube_bars.drop_height"; color: screen.quietText }
                TextField {
                    id: addedValue
                    objectName: "ekleneceksayi"
                    Layout.fillWidth: true
                    text: "12"
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: IntValidator { bottom: 1; top: 100 }
                    Accessible.name: valueCaption.text
                    Field { id: valueCaption; behaviour: texts; path: ScreenHost.caption("cube_bars.value") }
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
                    Field { id: heightCaption; behaviour: texts; path: ScreenHost.caption("cube_bars.drop_height") }
                    FocusMark { visible: addedHeight.activeFocus; outside: 3 }
                }
                Action {
                    objectName: "kirmiziekle"
                    key: "cube_bars.add_red"
                    operation: "kirmiziekle"
                    args: [parseInt(addedValue.text), parseInt(addedHeight.text)]
                    enabled: cube.ready && addedValue.acceptableInput && addedHeight.acceptableInput
                }
                Action {
                    objectName: "maviekle"
                    key: "cube_bars.add_blue"
                    operation: "maviekle"
                    args: [parseInt(addedValue.text), parseInt(addedHeight.text)]
                    enabled: cube.ready && addedValue.acceptableInput && addedHeight.acceptableInput
                }
            }

            Heading { key: "cube_bars.count_categories" }
            GridLayout {
                Layout.fillWidth: true
                columns: screen.width >= 480 ? 3 : 1
                columnSpacing: 8
                rowSpacing: 0
                Action { objectName: "kirmizikupuret"; key: "cube_bars.count_red"; operation: "kirmizikupuret" }
                Action { objectName: "mavikupuret"; key: "cube_bars.count_blue"; operation: "mavikupuret" }
                Action { objectName: "rastgele_nitel_uret"; key: "cube_bars.count_random"; operation: "rastgele_nitel_uret" }
            }

            Heading { key: "cube_bars.fixed_steps" }
            Action { objectName: "mavicubukuret_sirali"; key: "cube_bars.next_step"; operation: "mavicubukuret_sirali" }

            Heading { key: "cube_bars.worked_examples" }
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
                        key: screen.exampleCaptions[index]
                        operation: modelData
                    }
                }
            }

            Action {
                objectName: "veritemizle"
                key: "cube_bars.clear"
                operation: "veritemizle"
                Layout.topMargin: 8
                Layout.bottomMargin: 12
            }
        }
    }
}
