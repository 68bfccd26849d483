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
        // The answers are in view from the start; the first find names the
        // measure.
        onReadyChanged: if (ready) call("yaziguncelle")
    }
    Behaviour {
        id: texts
        objectName: "texts"
        className: "dil_kontrol"
        init: ({ "test_ekrani": false,
                 "text_index": ScreenHost.record("wizard_relationship"),
                 "has_bayrak": false,
                 "textler": Array(17).fill("") })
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
    footer: WizardResult { texts: texts; wizard: wizard; caption: 11; go: 12; page: 16 }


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
                path: "textler.2"
            }
            BoundLabel {
                objectName: "kindsHelp"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.scaled(13)
                color: Theme.quietText
                behaviour: texts
                path: "textler.9"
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
                    question: 3
                    answer: "para"
                    code: "parametriklik"
                    captions: [13, 14, 15]
                    stepBack: "parametriklikazalt"
                    stepBackText: 4
                    stepOn: "parametriklikartir"
                    stepOnText: 5
                }
                WizardQuestion {
                    Layout.preferredWidth: 1
                    texts: texts
                    wizard: wizard
                    question: 6
                    answer: "para2"
                    code: "parametriklik2"
                    captions: [13, 14, 15]
                    stepBack: "parametriklik2azalt"
                    stepBackText: 7
                    stepOn: "parametriklik2artir"
                    stepOnText: 8
                }
            }
            WizardFindButton { texts: texts; wizard: wizard; label: 10 }
            Item { Layout.preferredHeight: 8 }
        }
    }
}
