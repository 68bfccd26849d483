import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The relationship wizard: the kinds of two variables name the measure of
// their association; its guide page is one tap away. A menu screen: a guide
// page opened from here returns here. One column on a phone, the questions
// side by side on a wide window; the answer stays in view below them.
ScreenPage {
    id: screen
    // A menu of its own: a guide page opened from here comes back here.
    menu: true
    focusScroller: scroller
    objectName: "wizard_relationship"

    readonly property bool wide: width >= 800

    Behaviour {
        id: wizard
        objectName: "wizard"
        className: "iliskisecici"
        // The go control shows with the first find.
        init: ({ "gotusu": false })
        // The answers it starts with decide the measure already: it is named,
        // with its page and the go control, before any tap.
        onReadyChanged: if (ready) call("yenitestara")
    }
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("wizard_relationship")
    }
    Behaviour {
        id: shared
        objectName: "sharedTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("guide_controls")
    }

    header: WizardHeader { texts: texts; shared: shared; nav: screen.nav; title: "wizard_relationship.title" }
    footer: WizardResult { texts: texts; wizard: wizard; caption: "wizard_relationship.your_measure"; go: "wizard_relationship.go"; page: "wizard_relationship.guide_page" }


    ScrollView {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: Math.min(scroller.availableWidth - 24, screen.wide ? 1000 : 640)
            x: (scroller.availableWidth - width) / 2
            spacing: 12

            Item { Layout.preferredHeight: 2 }
            BoundLabel {
                objectName: "intro"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                behaviour: texts
                path: ScreenHost.caption("wizard_relationship.how_to")
            }
            BoundLabel {
                objectName: "kindsHelp"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.scaled(13)
                color: Theme.quietText
                behaviour: texts
                path: ScreenHost.caption("wizard_relationship.kind_help")
            }
            GridLayout {
                Layout.fillWidth: true
                columns: screen.wide ? 2 : 1
                columnSpacing: 12
                rowSpacing: 12

                WizardQuestion {
                    Layout.preferredWidth: 1
                    texts: texts
                    wizard: wizard
                    question: "wizard_relationship.first_question"
                    answer: "para"
                    code: "parametriklik"
                    captions: ["wizard_relationship.word_parametric", "wizard_relationship.word_non_parametric", "wizard_relationship.word_categoric"]
                    stepBack: "parametriklikazalt"
                    stepBackText: "wizard_relationship.first_back"
                    stepOn: "parametriklikartir"
                    stepOnText: "wizard_relationship.first_on"
                }
                WizardQuestion {
                    Layout.preferredWidth: 1
                    texts: texts
                    wizard: wizard
                    question: "wizard_relationship.second_question"
                    answer: "para2"
                    code: "parametriklik2"
                    captions: ["wizard_relationship.word_parametric", "wizard_relationship.word_non_parametric", "wizard_relationship.word_categoric"]
                    stepBack: "parametriklik2azalt"
                    stepBackText: "wizard_relationship.second_back"
                    stepOn: "parametriklik2artir"
                    stepOnText: "wizard_relationship.second_on"
                }
            }
            WizardFindButton { texts: texts; wizard: wizard; label: "wizard_relationship.find" }
            Item { Layout.preferredHeight: 8 }
        }
    }
}
