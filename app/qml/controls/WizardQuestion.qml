import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// One question of a wizard: the question and its help from the screen's
// texts, the current answer from the wizard, and its step buttons (back and
// on, or a single switch).
Frame {
    id: root
    required property Behaviour texts
    required property Behaviour wizard
    // Captions of the screen's texts, by key; empty for none.
    property string question: ""
    property string help: ""
    // The wizard's label that shows the answer.
    required property string answer
    // The answer's word is the wizard's own, the same in every language: the
    // wizard's field that codes the answer (1, 2, ...) and, by code, the
    // caption of the screen's record that says the word in the current
    // language. Empty for an answer that is a number.
    property string code: ""
    property var captions: []
    property string stepBack: ""
    property string stepBackText: ""
    property string stepOn: ""
    property string stepOnText: ""

    Layout.fillWidth: true
    // Side by side, the questions of a row are as tall as the tallest, their
    // answers and buttons at the foot.
    Layout.fillHeight: true
    padding: 12

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        BoundLabel {
            objectName: root.answer + "_question"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.scaled(16)
            font.bold: true
            behaviour: root.texts
            path: ScreenHost.caption(root.question)
        }
        BoundLabel {
            objectName: root.answer + "_help"
            visible: root.help.length > 0
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.scaled(13)
            color: Theme.quietText
            behaviour: root.texts
            path: ScreenHost.caption(root.help)
        }
        Item { Layout.fillHeight: true }
        // The answer on a line of its own, so that a long word at a large
        // text size keeps the whole width; its buttons share the line below.
        BoundLabel {
            objectName: root.answer
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: Theme.scaled(20)
            font.bold: true
            Accessible.name: questionText.text + " " + text
                             + (wordCaption.visible ? " (" + wordCaption.text + ")" : "")
            behaviour: root.wizard
            path: root.answer
        }
        // Where the language's word is the wizard's own word, it is not said
        // twice.
        Label {
            id: wordCaption
            objectName: root.answer + "_caption"
            readonly property string key: root.code.length > 0 && answerCode.value >= 1
                                         && answerCode.value <= root.captions.length
                                         ? root.captions[answerCode.value - 1] : ""
            visible: key.length > 0 && text.length > 0
                     && text.toLowerCase() !== answerWord.text.toLowerCase()
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: Theme.scaled(16)
            color: Theme.bodyText
            text: key.length > 0 ? answerCaption.text : ""
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Field { id: answerCaption; behaviour: root.texts; path: ScreenHost.caption(wordCaption.key) }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            WizardStepButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                behaviour: root.wizard
                operation: root.stepBack
                question: questionText.text
                text: backText.text
                Field { id: backText; behaviour: root.texts; path: ScreenHost.caption(root.stepBackText) }
            }
            WizardStepButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                behaviour: root.wizard
                operation: root.stepOn
                question: questionText.text
                text: onText.text
                Field { id: onText; behaviour: root.texts; path: ScreenHost.caption(root.stepOnText) }
            }
        }
    }
    Field { id: questionText; behaviour: root.texts; path: ScreenHost.caption(root.question) }
    Field { id: answerWord; behaviour: root.wizard; path: root.answer }
    Field { id: answerCode; behaviour: root.wizard; path: root.code.length > 0 ? root.code : root.answer }

}
