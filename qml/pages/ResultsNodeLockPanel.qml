import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

import "ProjectSetup.js" as Setup
import "ResultsStrategy.js" as ResultsStrategy

// The Node-Locking panel of the strategy matrix: pick one of the current node's actions, type
// the probability to give it, then click matrix cells to lock those classes; "Reset weights"
// clears the node's locks and "Re-solve" solves the spot again with every stored lock applied.
// Only a decision node can be locked; elsewhere the panel shows a notice.
Rectangle {
    id: root

    property var page: null
    property var theme: null

    readonly property bool _lockable: root.page ? root.page._currentNodeIsLockable() : false
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"

    implicitHeight: column.implicitHeight + 20
    radius: root.theme ? root.theme.radiusSm : 8
    color: root.theme ? root.theme.surface2 : "#21262D"
    border.width: 1
    border.color: root.theme ? root.theme.stroke : "#30363D"

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Text {
            text: qsTr("Node-Locking")
            font.pixelSize: 13
            font.bold: true
            color: root._text
        }

        Text {
            objectName: "nodeLockNotice"
            Layout.fillWidth: true
            visible: !root._lockable
            text: qsTr("Node-locking is only available on decision nodes.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: root._textMuted
        }

        RowLayout {
            objectName: "nodeLockActionRow"
            Layout.fillWidth: true
            visible: root._lockable
            spacing: 8

            Flow {
                Layout.fillWidth: true
                spacing: 6

                Repeater {
                    model: root.page ? root.page.nodeLockActionList : []

                    SecondaryButton {
                        required property var modelData
                        required property int index
                        objectName: "nodeLockAction" + index
                        theme: root.theme
                        text: modelData && modelData.name !== undefined ? String(modelData.name)
                                                                         : ""
                        iconText: root.page && root.page.nodeLockSelectedActionIndex === index
                                  ? "✓" : ""
                        onClicked: root.page.nodeLockSelectedActionIndex = index
                    }
                }
            }

            Text {
                text: qsTr("Weight")
                font.pixelSize: 12
                color: root._textMuted
            }

            ProjectNumberField {
                id: weightField
                objectName: "nodeLockWeightField"
                Layout.preferredWidth: 90
                theme: root.theme
                value: root.page ? ResultsStrategy.parseLockWeight(root.page.nodeLockWeightText)
                                 : 1
                wholeNumber: false
                decimals: ResultsStrategy.LOCK_WEIGHT_DECIMALS
                minValue: 0
                maxValue: 1
                // A weight typed is the one the next click on the matrix locks with.
                liveUpdate: true
                reportsRefusal: true
                placeholderText: "0..1"
                onValueEdited: newValue => {
                    if (root.page)
                        root.page.nodeLockWeightText = Setup.formatNumber(newValue, false, decimals)
                }
            }
        }

        // What the weight field did not take, under it.
        Text {
            objectName: "nodeLockWeightProblem"
            Layout.fillWidth: true
            visible: root._lockable && text !== ""
            text: weightField.problem
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: root.theme ? root.theme.danger : "#F85149"
        }

        RowLayout {
            objectName: "nodeLockButtonRow"
            Layout.fillWidth: true
            visible: root._lockable
            spacing: 8

            SecondaryButton {
                objectName: "resetLockWeightsButton"
                Layout.preferredWidth: Math.max(160, implicitWidth)
                theme: root.theme
                text: qsTr("Reset weights")
                onClicked: root.page.resetNodeLockEdits(root.page.currentNodeIndex)
            }

            Item {
                Layout.fillWidth: true
            }

            PrimaryButton {
                objectName: "reSolveButton"
                Layout.preferredWidth: Math.max(140, implicitWidth)
                theme: root.theme
                text: qsTr("Re-solve")
                enabled: !!(root.page && root.page.controller) && root._lockable
                onClicked: root.page.reSolve()
            }
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("Tip: select an action above, then click a hand cell in the matrix to lock it.")
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: root._textMuted
        }
    }
}
