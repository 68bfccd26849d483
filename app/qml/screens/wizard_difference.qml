import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The difference-test wizard: the number of groups, whether they are
// independent, and the kind of data name the test that compares them; its
// guide page is one tap away. A menu screen: a guide page opened from here
// returns here. One column on a phone, the questions side by side on a wide
// window; the answer stays in view below them.
ScreenPage {
    id: screen
    // A menu of its own: a guide page opened from here comes back here.
    menu: true
    focusScroller: scroller
    objectName: "wizard_difference"

    readonly property bool wide: width >= 800

    Behaviour {
        id: wizard
        objectName: "wizard"
        className: "testsecici"
        // The go control shows with the first find; two groups to begin with.
        init: ({ "gotusu": false, "cokgrup": true, "tekmetin": false })
        // The answers it starts with decide the test already: it is named,
        // with its page and the go control, before any tap.
        onReadyChanged: if (ready) call("yenitestara")
    }
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ScreenHost.captions("wizard_difference")
    }
    Behaviour {
        id: shared
        objectName: "sharedTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("guide_controls")
    }

    header: WizardHeader { texts: texts; shared: shared; nav: screen.nav; title: "wizard_difference.title" }
    footer: WizardResult { texts: texts; wizard: wizard; caption: "wizard_difference.your_test"; go: "wizard_difference.go"; page: "wizard_difference.guide_page" }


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
                path: ScreenHost.caption("wizard_difference.how_to")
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
                    question: "wizard_difference.groups_question"
                    help: "wizard_difference.groups_help"
                    answer: "grup"
                    stepBack: "grupazalt"
                    stepBackText: "wizard_difference.groups_fewer"
                    stepOn: "grupartir"
                    stepOnText: "wizard_difference.groups_more"
                }
                // Two or more groups ask whether they are independent; one
                // group says why that does not matter.
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    spacing: 0
                    WizardQuestion {
                        objectName: "cokgrup"
                        visible: severalGroups.flag
                        texts: texts
                        wizard: wizard
                        question: "wizard_difference.dependency_question"
                        help: "wizard_difference.dependency_help"
                        answer: "bagimsiz"
                        code: "bagimlilik"
                        captions: ["wizard_difference.word_independent", "wizard_difference.word_dependent"]
                        stepOn: "bagimsizlikdegis"
                        stepOnText: "wizard_difference.dependency_switch"
                        Field { id: severalGroups; behaviour: wizard; path: "cokgrup" }
                    }
                    Frame {
                        objectName: "tekmetin"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: oneGroup.flag
                        padding: 12
                        Field { id: oneGroup; behaviour: wizard; path: "tekmetin" }
                        ColumnLayout {
                            anchors.fill: parent
                            BoundLabel {
                                objectName: "oneGroupText"
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                behaviour: texts
                                path: ScreenHost.caption("wizard_difference.one_group")
                            }
                        }
                    }
                }
                WizardQuestion {
                    Layout.preferredWidth: 1
                    texts: texts
                    wizard: wizard
                    question: "wizard_difference.kind_question"
                    help: "wizard_difference.kind_help"
                    answer: "para"
                    code: "parametriklik"
                    captions: ["wizard_difference.word_parametric", "wizard_difference.word_non_parametric", "wizard_difference.word_categoric"]
                    stepBack: "parametriklikazalt"
                    stepBackText: "wizard_difference.kind_back"
                    stepOn: "parametriklikartir"
                    stepOnText: "wizard_difference.kind_on"
                }
            }
            WizardFindButton { texts: texts; wizard: wizard; label: "wizard_difference.find" }
            Item { Layout.preferredHeight: 8 }
        }
    }
}
