import QtQuick
import QtQuick.Controls
import Hypotest

// One button per language whose table ships, each with its flag and the
// language's own name for itself; a tap selects the language on every text
// object of the screen (the first one's buttons and flag are shown). The
// buttons wrap to further lines on a narrow window.
Flow {
    id: bar
    objectName: "languageBar"
    required property var tables
    // A text object whose label 6 names the language choice.
    required property Behaviour caption
    readonly property Behaviour texts: tables[0]
    spacing: 4

    Field { id: buttons; behaviour: bar.texts; path: "language_buttons" }
    Field { id: current; behaviour: bar.texts; path: "bayrak" }
    Field { id: heading; behaviour: bar.caption; path: "textler.6" }

    Label {
        objectName: "languageCaption"
        text: heading.text
        color: "#546e7a"
    }

    Image {
        objectName: "bayrak"
        source: current.text.length > 0 ? "qrc:/shipped/" + current.text : ""
        visible: status === Image.Ready
        sourceSize.height: 24
        Accessible.role: Accessible.Graphic
        Accessible.name: heading.text
    }
    Repeater {
        model: buttons.items.length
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
