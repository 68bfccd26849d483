import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// Under the results line: the run's effect size with its 95 % interval as a
// band on a small scale whose small, medium and large stretches are shaded
// and named. Every position comes from the core (`results_band`) as a
// fraction of the scale's width; this layout only places them, left to
// right in every language, as figures are read.
ColumnLayout {
    id: band
    required property Behaviour workbench
    required property Behaviour guideLink
    // The guide link's caption, which names the measure the page's
    // calculator works out.
    readonly property string guideCaption: guideCaptionField.text
    objectName: "effectBand"
    visible: shown.flag
    spacing: 2

    Behaviour {
        id: bandObject
        objectName: "resultsBand"
        className: "results_band"
        links: ({ "workbench": band.workbench, "guide_link": band.guideLink })
        onReadyChanged: band.giveWords()
    }
    Behaviour {
        id: words
        objectName: "bandWords"
        className: "dil_kontrol"
        init: ScreenHost.captions("results_card")
        onReadyChanged: band.giveWords()
    }
    function giveWords() {
        if (!bandObject.ready || !words.ready) return
        const fields = ScreenHost.captionKeys("results_card").map(key => words.value(ScreenHost.caption(key)))
        bandObject.call("give_words", [fields.join("@")])
    }
    Field { id: shown; behaviour: bandObject; path: "shown" }
    Field { id: summary; behaviour: bandObject; path: "summary" }
    Field { id: description; behaviour: bandObject; path: "description" }
    Field { id: valueAt; behaviour: bandObject; path: "value_at" }
    Field { id: intervalAt; behaviour: bandObject; path: "interval_at" }
    Field { id: zonesAt; behaviour: bandObject; path: "zones_at" }
    Field { id: zoneNames; behaviour: bandObject; path: "zone_names" }
    Field { id: zoneSizes; behaviour: bandObject; path: "zone_sizes" }
    Field { id: sizeNames; behaviour: bandObject; path: "size_names" }
    Field { id: ticksAt; behaviour: bandObject; path: "ticks_at" }
    Field { id: tickTexts; behaviour: bandObject; path: "tick_texts" }
    Field { id: guideCaptionField; behaviour: bandObject; path: "guide_caption" }
    CaptionField { id: heading; behaviour: words; key: "results_card.heading" }

    // The number lists as the core writes them: figures joined by spaces.
    function numbers(text) {
        return text.length > 0 ? text.split(" ").map(Number) : []
    }
    readonly property var zones: numbers(zonesAt.text)
    readonly property var sizes: numbers(zoneSizes.text)
    readonly property var interval: numbers(intervalAt.text)
    readonly property var ticks: numbers(ticksAt.text)
    // Stronger shades for larger stretches.
    readonly property var zoneShades: [Theme.accentPale, Theme.accentFaint, Theme.accentEdge]

    Label {
        objectName: "bandHeading"
        Layout.fillWidth: true
        text: heading.text
        font.pixelSize: Theme.noteSize
        font.bold: true
        color: Theme.quietText
    }
    Label {
        objectName: "bandSummary"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: summary.text
        font.pixelSize: Theme.bodySize
        color: Theme.ink
    }
    Item {
        id: scaleArea
        objectName: "bandScale"
        Layout.fillWidth: true
        Layout.topMargin: 4
        implicitHeight: track.y + track.height + 4 + tickRow.height
        // Figures run left to right, whichever way the language reads.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        Accessible.role: Accessible.Graphic
        Accessible.name: description.text
        readonly property int nameSize: Theme.smallSize
        // Which ticks have room for their figures is the core's to say, from
        // how many of the figures' characters fit across.
        FontMetrics { id: figures; font.pixelSize: scaleArea.nameSize }
        readonly property real charactersAcross: width / figures.averageCharacterWidth
        function giveRoom() {
            if (bandObject.ready && width > 0) bandObject.set("characters_across", charactersAcross)
        }
        // A wider card or a larger text size.
        onCharactersAcrossChanged: giveRoom()
        Connections { target: bandObject; function onReadyChanged() { scaleArea.giveRoom() } }

        // The names of the stretches, over them, where they fit.
        Repeater {
            model: zoneNames.items.length
            delegate: Item {
                required property int index
                x: band.zones[2 * index] * scaleArea.width
                width: (band.zones[2 * index + 1] - band.zones[2 * index]) * scaleArea.width
                height: scaleArea.nameSize + 5
                Label {
                    objectName: "bandZoneName_" + parent.index
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: zoneNames.items[parent.index]
                    visible: implicitWidth + 4 <= parent.width
                    font.pixelSize: scaleArea.nameSize
                    color: Theme.strongQuietText
                }
            }
        }
        Rectangle {
            id: track
            objectName: "bandTrack"
            y: scaleArea.nameSize + 9
            width: scaleArea.width
            height: 16
            color: Theme.shade
            radius: 2
        }
        Repeater {
            model: zoneNames.items.length
            delegate: Rectangle {
                required property int index
                objectName: "bandZone_" + index
                x: band.zones[2 * index] * scaleArea.width
                y: track.y
                width: (band.zones[2 * index + 1] - band.zones[2 * index]) * scaleArea.width
                height: track.height
                color: band.zoneShades[band.sizes[index] - 1] || Theme.shade
                border.color: Theme.white
                border.width: 1
            }
        }
        // The 95 % interval, from its lower to its upper limit.
        Rectangle {
            objectName: "bandInterval"
            visible: band.interval.length === 2
            x: visible ? band.interval[0] * scaleArea.width : 0
            width: visible ? Math.max(2, (band.interval[1] - band.interval[0]) * scaleArea.width) : 0
            y: track.y + (track.height - height) / 2
            height: 6
            radius: 3
            color: Theme.accent
        }
        // The value.
        Rectangle {
            objectName: "bandValue"
            x: valueAt.value * scaleArea.width - width / 2
            y: track.y - 3
            width: 4
            height: track.height + 6
            radius: 1
            color: Theme.plotInk
            border.color: Theme.white
            border.width: 1
        }
        Item {
            id: tickRow
            y: track.y + track.height
            width: scaleArea.width
            height: 4 + scaleArea.nameSize + 4
            Repeater {
                model: band.ticks.length
                delegate: Item {
                    required property int index
                    readonly property real at: band.ticks[index] * scaleArea.width
                    Rectangle { x: parent.at - 0.5; width: 1; height: 4; color: Theme.quietText }
                    Label {
                        objectName: "bandTick_" + parent.index
                        y: 5
                        visible: text.length > 0
                        text: tickTexts.items[parent.index] || ""
                        // Centred on its tick, kept inside the scale at its ends.
                        x: Math.max(0, Math.min(scaleArea.width - implicitWidth, parent.at - implicitWidth / 2))
                        font.pixelSize: scaleArea.nameSize
                        color: Theme.quietText
                    }
                }
            }
        }
    }
    // A key to the shades, which names each even where its stretch is too
    // narrow for its name.
    Flow {
        objectName: "bandKey"
        Layout.fillWidth: true
        Layout.topMargin: 2
        spacing: 12
        Repeater {
            model: sizeNames.items
            delegate: Row {
                required property string modelData
                required property int index
                spacing: 4
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 10
                    radius: 2
                    color: band.zoneShades[index]
                    border.color: Theme.rule
                }
                Label {
                    objectName: "bandKey_" + index
                    text: modelData
                    font.pixelSize: Theme.smallSize
                    color: Theme.quietText
                }
            }
        }
    }
}
