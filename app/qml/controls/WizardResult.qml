import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// A wizard's answer, kept below its questions: the chosen test's name, large,
// the title of the guide page it leads to in the current language under it,
// and the go control in the wizard's `gotusu` panel, which the find shows.
Rectangle {
    id: root
    required property Behaviour texts
    required property Behaviour wizard
    // Captions of the screen's texts, by key: the caption before the name
    // and the go control's text.
    required property string caption
    required property string go
    // The caption before the guide page's title.
    required property string page
    readonly property bool wide: width >= 640

    implicitHeight: rows.implicitHeight + 20
    color: Theme.accentPale

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.accentEdge
    }

    // The guide page's title is the heading of the page's own record: the
    // record follows the wizard's target, in the stored language.
    Behaviour {
        id: pageTexts
        objectName: "pageTexts"
        className: "dil_kontrol"
        init: ({ "test_ekrani": true, "has_bayrak": false })
        onReadyChanged: root.showPage()
    }
    Field { id: target; behaviour: root.wizard; path: "gidilecekbolumadi" }
    Field { id: pageTitle; behaviour: pageTexts; path: "b1_tanim" }
    readonly property int pageRecord: target.text.length > 0 ? ScreenHost.record(target.text) : -1
    onPageRecordChanged: showPage()
    function showPage() {
        if (!pageTexts.ready || pageRecord < 0) return
        pageTexts.set("text_index", pageRecord)
        pageTexts.call("Test_getir")
    }

    GridLayout {
        id: rows
        anchors.fill: parent
        anchors.margins: 10
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        columns: root.wide ? 2 : 1
        rowSpacing: 4
        columnSpacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            BoundLabel {
                objectName: "testCaption"
                // Before the first find the wizard's prompt stands alone.
                visible: shown.flag
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: Theme.ink
                behaviour: root.texts
                path: ScreenHost.caption(root.caption)
            }
            BoundLabel {
                objectName: "test"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.scaled(22)
                font.bold: true
                color: Theme.accent
                Accessible.role: Accessible.StaticText
                Accessible.name: captionText.text + " " + text
                behaviour: root.wizard
                path: "test"
            }
            Label {
                objectName: "pageTitle"
                // A target without a page of its own names none.
                visible: shown.flag && root.pageRecord >= 0 && pageTitle.text.length > 0
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.scaled(15)
                color: Theme.ink
                // A right-to-left title keeps its formulas and Latin names in order,
                // as its page shows it.
                text: pageCaption.text + " "
                      + (Language.rightToLeft ? Language.shown(pageTitle.text) : pageTitle.text)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Field { id: pageCaption; behaviour: root.texts; path: ScreenHost.caption(root.page) }
            }
        }
        Item {
            objectName: "gotusu"
            Layout.fillWidth: !root.wide
            Layout.preferredWidth: goButton.implicitWidth
            Layout.preferredHeight: Math.max(52, goButton.implicitHeight)
            visible: shown.flag
            Field { id: shown; behaviour: root.wizard; path: "gotusu" }

            OperationButton {
                id: goButton
                objectName: "sahneyegit"
                anchors.fill: parent
                highlighted: true
                behaviour: root.wizard
                operation: "sahneyegit"
                text: goText.text
                Accessible.description: captionText.text + " " + testName.text + ", "
                                        + pageCaption.text + " " + pageTitle.text
                Field { id: goText; behaviour: root.texts; path: ScreenHost.caption(root.go) }
            }
        }
    }
    Field { id: captionText; behaviour: root.texts; path: ScreenHost.caption(root.caption) }
    Field { id: testName; behaviour: root.wizard; path: "test" }
}
