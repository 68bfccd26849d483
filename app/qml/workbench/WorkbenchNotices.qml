import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// What the workbench asks or tells before the data sets: the draft of an
// earlier run, the agreement and how to use it. Each shows until answered;
// while none shows, the column takes no room.
ColumnLayout {
    id: notices
    required property Behaviour workbench
    required property Item page
    Layout.fillWidth: true
    spacing: 10
    visible: draftShown.flag || agreementShown.flag || usageShown.flag

    WorkbenchSection {
        workbench: notices.workbench
        page: notices.page
        objectName: "draftPanel"
        visible: draftShown.flag
        Field { id: draftShown; behaviour: notices.workbench; path: "draft_panel" }
        ColumnLayout {
            anchors.fill: parent
            BoundLabel {
                objectName: "draftQuestion"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                behaviour: notices.workbench
                path: "draft_question"
            }
            RowLayout {
                OperationButton {
                    objectName: "restoreDraft"
                    text: "Restore"
                    highlighted: true
                    behaviour: notices.workbench
                    operation: "restore_draft"
                }
                OperationButton {
                    objectName: "discardDraft"
                    text: "Discard"
                    flat: true
                    behaviour: notices.workbench
                    operation: "discard_draft"
                }
            }
        }
    }

    WorkbenchSection {
        workbench: notices.workbench
        page: notices.page
        objectName: "agreementPanel"
        visible: agreementShown.flag
        Field { id: agreementShown; behaviour: notices.workbench; path: "soz_panel" }
        ColumnLayout {
            anchors.fill: parent
            SectionHeading { text: "Agreement" }
            Label {
                objectName: "agreementText"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                // What accepting records, word for word.
                text: "I declare that I will not use the results without testing with the help of statistical package program and I will not hold the developer in any way responsible for the results I have achieved. Application user."
            }
            KeyButton {
                objectName: "accept"
                text: "Accept"
                Accessible.name: "accept the agreement"
                highlighted: true
                onClicked: {
                    if (notices.workbench.hasOperation("sozlesme_kayit"))
                        notices.workbench.call("sozlesme_kayit")
                    notices.workbench.set("soz_panel", false)
                }
            }
        }
    }

    WorkbenchSection {
        workbench: notices.workbench
        page: notices.page
        objectName: "usagePanel"
        visible: usageShown.flag
        Field { id: usageShown; behaviour: notices.workbench; path: "use_panel" }
        ColumnLayout {
            anchors.fill: parent
            SectionHeading { text: "How to use" }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: "Type each data set as numbers separated by single spaces (1.5 2 3). Tap a row's sign to select it, pick a test, then run it."
            }
            KeyButton {
                objectName: "usageClose"
                text: "Got it"
                Accessible.name: "close how to use"
                flat: true
                onClicked: notices.workbench.set("use_panel", false)
            }
        }
    }
}
