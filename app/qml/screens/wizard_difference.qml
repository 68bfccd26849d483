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
        // The answers are in view from the start; the test is named by the
        // first find.
        onReadyChanged: if (ready) call("yaziguncelle")
    }
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ({ "test_ekrani": false,
                 "text_index": ScreenHost.record("wizard_difference"),
                 "has_bayrak": false,
                 "textler": Array(24).fill("") })
    }
    Behaviour {
        id: shared
        objectName: "sharedTexts"
        className: "dil_kontrol"
        init: ({ "test_ekrani": false,
                 "text_index": ScreenHost.record("guide_controls"),
                 "has_bayrak": false,
                 "textler": Array(8).fill("") })
    }

    header: WizardHeader { texts: texts; shared: shared; nav: screen.nav }
    footer: WizardResult { texts: texts; wizard: wizard; caption: 16; go: 17; page: 23 }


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
                path: "textler.2"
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
                    question: 3
                    help: 4
                    answer: "grup"
                    stepBack: "grupazalt"
                    stepBackText: 5
                    stepOn: "grupartir"
                    stepOnText: 6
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
                        question: 7
                        help: 8
                        answer: "bagimsiz"
                        code: "bagimlilik"
                        captions: [18, 19]
                        stepOn: "bagimsizlikdegis"
                        stepOnText: 9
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
                                path: "textler.10"
                            }
                        }
                    }
                }
                WizardQuestion {
                    Layout.preferredWidth: 1
                    texts: texts
                    wizard: wizard
                    question: 11
                    help: 12
                    answer: "para"
                    code: "parametriklik"
                    captions: [20, 21, 22]
                    stepBack: "parametriklikazalt"
                    stepBackText: 13
                    stepOn: "parametriklikartir"
                    stepOnText: 14
                }
            }
            WizardFindButton { texts: texts; wizard: wizard; label: 15 }
            Item { Layout.preferredHeight: 8 }
        }
    }
}
