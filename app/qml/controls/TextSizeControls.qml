import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The guide pages' text-size controls for any screen: enlarge and reduce,
// which step the size its text object stores, and the indicator of where
// the size stands. The rest of the app follows the stored size.
ColumnLayout {
    id: root
    // The text object whose size the buttons step.
    required property Behaviour texts
    // The shared controls' captions (record "guide_controls") and the
    // indicator's words (record "text_size").
    required property Behaviour captions
    required property Behaviour sizeTexts
    spacing: 6

    Flow {
        Layout.fillWidth: true
        Layout.preferredWidth: root.width
        spacing: 6
        KeyButton {
            objectName: "enlarge"
            // Captions as the tables write them: capitals would spell
            // German "ß" and Turkish "i" wrongly.
            font.capitalization: Font.MixedCase
            enabled: root.texts.ready
            text: enlargeCaption.text
            Accessible.name: text
            onClicked: {
                root.texts.call("font_buy")
                TextSize.reload()
            }
            Field { id: enlargeCaption; behaviour: root.captions; path: ScreenHost.caption("guide_controls.enlarge") }
        }
        KeyButton {
            objectName: "reduce"
            font.capitalization: Font.MixedCase
            enabled: root.texts.ready
            text: reduceCaption.text
            Accessible.name: text
            onClicked: {
                root.texts.call("font_kuc")
                TextSize.reload()
            }
            Field { id: reduceCaption; behaviour: root.captions; path: ScreenHost.caption("guide_controls.reduce") }
        }
    }
    TextSizeIndicator {
        Layout.fillWidth: true
        Layout.preferredWidth: root.width
        texts: root.sizeTexts
        size: TextSize.size
    }
}
