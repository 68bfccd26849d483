import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The model wizard: the number of explanatory variables, their kind and the
// outcome's kind name the regression model; its guide page is one tap away.
// A menu screen: a guide page opened from here returns here. One column on a
// phone, the questions side by side on a wide window; the answer stays in
// view below them.
ScreenPage {
    id: screen
    // A menu of its own: a guide page opened from here comes back here.
    menu: true
    focusScroller: scroller
    objectName: "wizard_model"

    readonly property bool wide: width >= 800

    Behaviour {
        id: wizard
        objectName: "wizard"
        className: "modelseliliski"
        // The go control shows with the first find.
        init: ({ "gotusu": false })
        // The answers it starts with decide the model already: it is named,
        // with its page and the go control, before any tap.
        onReadyChanged: if (ready) call("yenitestara")
    }
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("wizard_model")
    }
    Behaviour {
        id: shared
        objectName: "sharedTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("guide_controls")
    }

    header: WizardHeader { texts: texts; shared: shared; nav: screen.nav; title: "wizard_model.title" }
    footer: WizardResult { texts: texts; wizard: wizard; caption: "wizard_model.your_model"; go: "wizard_model.go"; page: "wizard_model.guide_page" }


    ScrollView {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: Math.min(scroller.availableWidth - 24, screen.wide ? 1200 : 640)
            x: (scroller.availableWidth - width) / 2
            spacing: 12

            Item { Layout.preferredHeight: 2 }
            BoundLabel {
                objectName: "intro"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                behaviour: texts
                path: ScreenHost.caption("wizard_model.how_to")
            }
            BoundLabel {
                objectName: "kindsHelp"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.scaled(13)
                color: Theme.quietText
                behaviour: texts
                path: ScreenHost.caption("wizard_model.kind_help")
            }
            GridLayout {
                Layout.fillWidth: true
                columns: screen.wide ? 3 : 1
                columnSpacing: 12
                rowSpacing: 12

                WizardQuestion {
                    Layout.preferredWidth: 1
                    texts: texts
                    wizard: wizard
                    question: "wizard_model.predictors_question"
                    answer: "grup"
                    stepBack: "grupazalt"
                    stepBackText: "wizard_model.predictors_fewer"
                    stepOn: "grupartir"
                    stepOnText: "wizard_model.predictors_more"
                }
                WizardQuestion {
                    Layout.preferredWidth: 1
                    texts: texts
                    wizard: wizard
                    question: "wizard_model.predictor_kind_question"
                    answer: "para"
                    code: "parametriklik"
                    captions: ["wizard_model.word_continuous", "wizard_model.word_categoric"]
                    stepOn: "parametriklikdegis"
                    stepOnText: "wizard_model.predictor_kind_switch"
                }
                WizardQuestion {
                    Layout.preferredWidth: 1
                    texts: texts
                    wizard: wizard
                    question: "wizard_model.outcome_question"
                    answer: "para2"
                    code: "parametriklik2"
                    captions: ["wizard_model.word_continuous", "wizard_model.word_categoric"]
                    stepOn: "parametriklik2degis"
                    stepOnText: "wizard_model.outcome_switch"
                }
            }
            WizardFindButton { texts: texts; wizard: wizard; label: "wizard_model.find" }
            Item { Layout.preferredHeight: 8 }
        }
    }
}
