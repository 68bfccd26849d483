import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// A wizard's answer, kept below its questions: the chosen test's name, large,
// and the go control in the wizard's `gotusu` panel, which the find shows.
Rectangle {
    id: root
    required property Behaviour texts
    required property Behaviour wizard
    // Labels of the screen's texts: the caption before the name and the go
    // control's text.
    required property int caption
    required property int go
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
                path: "textler." + root.caption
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
                Accessible.description: captionText.text + " " + testName.text
                Field { id: goText; behaviour: root.texts; path: "textler." + root.go }
            }
        }
    }
    Field { id: captionText; behaviour: root.texts; path: "textler." + root.caption }
    Field { id: testName; behaviour: root.wizard; path: "test" }
}
