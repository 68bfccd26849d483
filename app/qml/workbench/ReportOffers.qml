import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// Under the report: "Check the assumptions" after a parametric test and
// "Which groups differ?" after a significant result of three or more
// groups. The core decides when each shows and writes what the checks
// found; the phrases are the fields of record "assumption_checks" of the
// current language's table, handed to the core as they are.
ColumnLayout {
    id: root
    required property Behaviour workbench
    spacing: 4

    Behaviour {
        id: phrases
        objectName: "offerTexts"
        className: "dil_kontrol"
        init: ScreenHost.captions("assumption_checks")
    }
    Behaviour {
        id: offers
        objectName: "followUps"
        className: "follow_ups"
        links: ({ "workbench": root.workbench })
        init: ({ "phrases": ScreenHost.blankCaptions("assumption_checks") })
    }
    // Each phrase as the table gives it, into the core's list at the same
    // place as its field.
    Repeater {
        model: ScreenHost.captionKeys("assumption_checks")
        delegate: Item {
            id: phrase
            required property string modelData
            required property int index
            readonly property string label: ScreenHost.caption(modelData)
            readonly property string place: offers.element("phrases", index + 1)
            Field {
                behaviour: phrases
                path: phrase.label
                onTextChanged: if (offers.ready) offers.set(phrase.place, text)
            }
            Connections {
                target: offers
                function onReadyChanged() {
                    if (offers.ready) offers.set(phrase.place, phrases.value(phrase.label))
                }
            }
        }
    }
    CaptionField { id: checkCaption; behaviour: phrases; key: "assumption_checks.check" }
    CaptionField { id: compareCaption; behaviour: phrases; key: "assumption_checks.compare_pairs" }
    Field { id: checkShown; behaviour: offers; path: "check_offer" }
    Field { id: compareShown; behaviour: offers; path: "compare_offer" }

    Flow {
        Layout.fillWidth: true
        spacing: 8
        visible: checkShown.flag || compareShown.flag
        OperationButton {
            objectName: "checkAssumptions"
            visible: checkShown.flag
            behaviour: offers
            operation: "check_assumptions"
            text: checkCaption.text
        }
        OperationButton {
            objectName: "compareGroups"
            visible: compareShown.flag
            behaviour: offers
            operation: "compare_groups"
            text: compareCaption.text
        }
    }
    BoundLabel {
        objectName: "assumptionFindings"
        Layout.fillWidth: true
        visible: text.length > 0
        behaviour: offers
        path: "findings"
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.noteSize
        color: Theme.plotInk
        Accessible.name: text
    }
}
