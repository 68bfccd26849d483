import QtQuick
import QtQuick.Controls
import Hypotest

// One button per language whose table ships, each with its flag and the
// language's own name for itself; a tap selects the language on every text
// object of the screen (the first one's buttons are shown). The buttons
// wrap to further lines on a narrow window.
Flow {
    id: bar
    objectName: "languageBar"
    required property var tables
    // A text object whose label 6 names the language choice.
    required property Behaviour caption
    readonly property Behaviour texts: tables[0]
    // The buttons' height, for the caption to stand level with them.
    property real buttonHeight: 0
    spacing: 4

    Field { id: buttons; behaviour: bar.texts; path: "language_buttons" }
    Field { id: heading; behaviour: bar.caption; path: ScreenHost.caption("guide_controls.languages") }

    // The current language shows as its highlighted button, so the bar has
    // no flag control of its own.
    Label {
        objectName: "languageCaption"
        height: Math.max(implicitHeight, bar.buttonHeight)
        verticalAlignment: Text.AlignVCenter
        text: heading.text
        color: Theme.quietText
    }

    Repeater {
        model: buttons.items.length
        onItemAdded: (index, item) => bar.buttonHeight = Math.max(bar.buttonHeight, item.height)
        delegate: LanguageButton {
            id: button
            required property int index
            texts: bar.texts
            language: index
            caption: heading.text
            flat: !current
            onClicked: bar.tables.forEach(table => table.call("dilsec", [button.index]))
        }
    }
}
