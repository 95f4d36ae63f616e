import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

// The solve page's Compute card: the solver's thread count for the next start, and the
// arithmetic precision, which the solver does not offer a choice of.
Card {
    id: root

    property var page: null

    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"

    // The entry of the thread choices that stands for the page's count: "Max" for the machine's
    // count, else the entry of that number; -1 for a count that is no choice.
    readonly property int _threadIndex: {
        const model = root.page._threadChoiceModel
        if (!model || model.length === 0)
            return -1
        const t = Math.max(1, Math.floor(root.page.threadCount))
        if (t === root.page.maxThreadCount)
            return 0
        return model.indexOf(String(t))
    }

    function _threadLabel(key) {
        return key === "Max" ? qsTr("Max") : String(key)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            spacing: 8

            Icon {
                name: "monitor"
                size: 16
                color: root._accent
            }

            Text {
                text: qsTr("Compute")
                color: root._text
                font.pixelSize: 14
                font.bold: true
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 16
            rowSpacing: 8

            Text {
                text: qsTr("Threads")
                color: root._textMuted
                font.pixelSize: 13
            }

            SolveComboBox {
                id: threadsBox
                objectName: "threadsBox"
                Layout.fillWidth: true
                theme: root.theme
                model: root.page._threadChoiceModel
                labelFor: root._threadLabel
                currentIndex: root._threadIndex
                // Always the count that Start Solve sends, also one that is no choice (a loaded
                // project's 3 threads on a 12-thread machine).
                displayText: root.page._threadChoiceModel.length === 0
                             ? ""
                             : root._threadIndex === 0
                               ? qsTr("Max")
                               : String(Math.max(1, Math.floor(root.page.threadCount)))
                onActivated: index => root.page._pickThreadChoice(root.page._threadChoiceModel[index])
            }

            Text {
                text: qsTr("Precision")
                color: root._textMuted
                font.pixelSize: 13
            }

            // The solver always computes in single precision, so the box only says so.
            Item {
                Layout.fillWidth: true
                implicitHeight: precisionBox.implicitHeight

                SolveComboBox {
                    id: precisionBox
                    objectName: "precisionBox"
                    anchors.fill: parent
                    theme: root.theme
                    enabled: false
                    model: ["Float32", "Float64"]
                }

                HoverHandler {
                    id: precisionHover
                }

                ToolTip {
                    objectName: "precisionToolTip"
                    visible: precisionHover.hovered
                    delay: 500
                    text: qsTr("The solver always computes in single precision (Float32).")
                }
            }
        }
    }
}
