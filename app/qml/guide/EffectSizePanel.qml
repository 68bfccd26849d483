import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hypotest

// The effect-size calculators of one guide page, below its effect-size
// section: for each, the inputs it reads (captioned with the quantity each
// reads), the calculate button, the result and the band. The calculators,
// their thresholds and the inputs a workbench report filled in come from the
// core; the captions from the shared controls' text record.
ColumnLayout {
    id: panel
    objectName: "effect_size_panel"
    property string pageName
    readonly property color quietText: "#546e7a"

    spacing: 8
    visible: calculators.count > 0

    // Label k shows field k of the shared controls' record: 8 the heading,
    // 9 the calculate button, 10 and 11 the captions of result and band, 12
    // the line under a calculator the report filled.
    Behaviour {
        id: captions
        objectName: "calculator_texts"
        className: "dil_kontrol"
        init: ({ "test_ekrani": false, "text_index": 28, "textler": new Array(13).fill("") })
    }
    BoundLabel {
        objectName: "calculator_heading"
        Layout.fillWidth: true
        visible: calculators.count > 0
        behaviour: captions
        path: "textler.8"
        wrapMode: Text.WordWrap
        font.bold: true
        font.pixelSize: Math.round(17 * TextSize.scale)
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Repeater {
        id: calculators
        // Taken once, as the page opens: the report handed to this page is
        // used up by it.
        model: panel.pageName.length > 0 ? GuideCalculators.openCalculators(panel.pageName) : []

        delegate: ColumnLayout {
            id: calculator
            required property var modelData
            required property int index
            readonly property string prefix: "calculator" + index + "_"
            Layout.fillWidth: true
            spacing: 6

            Behaviour {
                id: es
                objectName: "calculator" + calculator.index
                className: "effect_size"
                init: calculator.modelData.init
            }

            BoundLabel {
                objectName: calculator.prefix + "filled_note"
                Layout.fillWidth: true
                visible: calculator.modelData.filled
                behaviour: captions
                path: "textler.12"
                wrapMode: Text.WordWrap
                color: panel.quietText
                font.pixelSize: Math.round(13 * TextSize.scale)
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 4

                Repeater {
                    model: calculator.modelData.quantities
                    delegate: Label {
                        required property string modelData
                        required property int index
                        objectName: calculator.prefix + "caption" + (index + 1)
                        visible: modelData.length > 0
                        Layout.row: index
                        Layout.column: 0
                        Layout.minimumWidth: 64
                        text: modelData
                        font.pixelSize: Math.round(15 * TextSize.scale)
                    }
                }
                Repeater {
                    model: calculator.modelData.quantities
                    delegate: BoundInput {
                        required property string modelData
                        required property int index
                        objectName: calculator.prefix + "girdi" + (index + 1)
                        visible: modelData.length > 0
                        Layout.row: index
                        Layout.column: 1
                        Layout.fillWidth: true
                        behaviour: es
                        path: "girdi" + (index + 1)
                        font.pixelSize: Math.round(15 * TextSize.scale)
                        // A decimal-comma culture needs the comma, which a
                        // digits-only keyboard may not offer.
                        inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
                        Accessible.name: modelData
                    }
                }
            }

            OperationButton {
                objectName: calculator.prefix + "calculate"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                behaviour: es
                operation: calculator.modelData.operation
                text: captionOf.text
                highlighted: true
                font.pixelSize: Math.round(15 * TextSize.scale)
                Field { id: captionOf; behaviour: captions; path: "textler.9" }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 4

                BoundLabel {
                    objectName: calculator.prefix + "result_caption"
                    behaviour: captions
                    path: "textler.10"
                    color: panel.quietText
                    font.pixelSize: Math.round(14 * TextSize.scale)
                }
                BoundLabel {
                    objectName: calculator.prefix + "sonuc"
                    Layout.fillWidth: true
                    behaviour: es
                    path: "sonuc"
                    wrapMode: Text.WrapAnywhere
                    font.family: "monospace"
                    font.pixelSize: Math.round(15 * TextSize.scale)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: resultCaption.text + " " + text
                    Field { id: resultCaption; behaviour: captions; path: "textler.10" }
                }
                BoundLabel {
                    objectName: calculator.prefix + "band_caption"
                    behaviour: captions
                    path: "textler.11"
                    color: panel.quietText
                    font.pixelSize: Math.round(14 * TextSize.scale)
                }
                BoundLabel {
                    objectName: calculator.prefix + "yorum"
                    Layout.fillWidth: true
                    behaviour: es
                    path: "yorum"
                    wrapMode: Text.WordWrap
                    font.bold: true
                    font.pixelSize: Math.round(15 * TextSize.scale)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: bandCaption.text + " " + text
                    Field { id: bandCaption; behaviour: captions; path: "textler.11" }
                }
            }
        }
    }
}
