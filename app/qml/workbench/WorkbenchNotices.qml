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
                    text: restoreText.text
                    CaptionField { id: restoreText; behaviour: notices.page.texts; key: "workbench.restore" }
                    highlighted: true
                    behaviour: notices.workbench
                    operation: "restore_draft"
                }
                OperationButton {
                    objectName: "discardDraft"
                    text: discardText.text
                    CaptionField { id: discardText; behaviour: notices.page.texts; key: "workbench.discard" }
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
            SectionHeading { text: agreementHeading.text }
            CaptionField { id: agreementHeading; behaviour: notices.page.texts; key: "workbench.agreement" }
            // What accepting records, in the current language; the record
            // itself is the program's own sentence.
            Label {
                objectName: "agreementText"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: agreementText.text
                CaptionField { id: agreementText; behaviour: notices.page.texts; key: "workbench.agreement_text" }
            }
            KeyButton {
                objectName: "accept"
                text: acceptText.text
                Accessible.name: acceptText.text
                CaptionField { id: acceptText; behaviour: notices.page.texts; key: "workbench.accept" }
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
            SectionHeading { text: usageHeading.text }
            CaptionField { id: usageHeading; behaviour: notices.page.texts; key: "workbench.how_to" }
            Label {
                objectName: "usageText"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                // Its example list reads left to right in a right-to-left
                // sentence.
                text: Language.rightToLeft ? Language.shown(usageText.text) : usageText.text
                CaptionField { id: usageText; behaviour: notices.page.texts; key: "workbench.how_to_text" }
            }
            KeyButton {
                objectName: "usageClose"
                text: usageClose.text
                Accessible.name: usageClose.text
                CaptionField { id: usageClose; behaviour: notices.page.texts; key: "workbench.got_it" }
                flat: true
                onClicked: notices.workbench.set("use_panel", false)
            }
        }
    }
}
