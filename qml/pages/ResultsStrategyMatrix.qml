import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

import "../components/PokerWidgets.js" as PW

// The matrix column of the strategy view: the "Strategy by Hand" matrix of the current node
// (reach weight as a fill rising from the cell's bottom, the class's action mix as segments),
// its legend, the pot, stack and to-call box, the two mode buttons and, in node-lock mode, the
// Node-Locking panel. A cell click locks the class (node-lock mode) or filters Hand Details to it.
// The column scrolls when the card is too low for it; entering node-lock mode leaves the scroll
// position alone, so the matrix stays where the user sees it and the panel follows below.
Flickable {
    id: root

    property var page: null
    property var theme: null

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8
    // The node has no numbers to show (not reached, or not stored in the project).
    readonly property bool _notice: !!root.page && root.page.currentNodeNotice !== ""

    // One line of the node info box: a label and an amount in chips, to two decimals at most
    // (whole numbers without decimals).
    component InfoLine: RowLayout {
        id: line

        property string key
        property string label
        property real value
        // Shown in place of `value` when set.
        property string valueText: ""

        Layout.fillWidth: true

        Text {
            objectName: "nodeInfoLabel_" + line.key
            text: line.label
            font.pixelSize: 12
            color: root._textMuted
        }

        Item {
            Layout.fillWidth: true
        }

        Text {
            objectName: "nodeInfo_" + line.key
            text: line.valueText !== "" ? line.valueText
                                        : PW.figure(isFinite(line.value) ? line.value : 0, 2)
            font.pixelSize: 12
            color: root._text
        }
    }

    // While the column scrolls, its scroll bar stands beside the content, not over the matrix.
    readonly property real _barRoom: root.contentHeight > root.height + 1 ? verticalBar.width : 0

    implicitWidth: column.implicitWidth + root._barRoom
    Layout.preferredWidth: column.implicitWidth + root._barRoom
    Layout.minimumWidth: column.implicitWidth + root._barRoom
    contentWidth: column.implicitWidth
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        id: verticalBar
    }

    ColumnLayout {
        id: column
        width: implicitWidth
        spacing: 12

        Text {
            text: qsTr("Strategy by Hand")
            font.pixelSize: 14
            font.bold: true
            color: root._text
        }

        // Where the node has no numbers to show, the matrix is drawn empty and faded under a line
        // that says why.
        Item {
            Layout.preferredWidth: matrix.implicitWidth
            Layout.preferredHeight: matrix.implicitHeight
            implicitWidth: matrix.implicitWidth
            implicitHeight: matrix.implicitHeight

            HandMatrix {
                id: matrix
                objectName: "strategyMatrix"
                opacity: root._notice ? 0.25 : 1
                theme: root.theme
                weights: root.page && !root._notice ? root.page.handWeights : ({})
                colors: root.page && !root._notice ? root.page.handColors : ({})
                actionTypes: root.page && !root._notice ? root.page.handActionTypeList : []
                actionProbs: root.page && !root._notice ? root.page.handActionProbs : ({})
                weightDisplayMode: "verticalFill"
                cellSize: 28
                showLabels: true
                selectable: true
                onHandClicked: function (hand) {
                    if (!root.page)
                        return
                    if (root.page.nodeLockMode)
                        root.page.applyNodeLockToHand(root.page.currentNodeIndex, hand)
                    else
                        root.page.toggleHandFilter(hand)
                }
            }

            ResultsNodeNotice {
                objectName: "matrixNotice"
                anchors.centerIn: parent
                width: Math.min(parent.width - 40, implicitWidth)
                visible: root._notice
                theme: root.theme
                text: root.page ? root.page.currentNodeNotice : ""
            }
        }

        Flow {
            objectName: "matrixLegend"
            visible: !root._notice
            Layout.preferredWidth: matrix.implicitWidth
            spacing: 16

            Repeater {
                model: root.page ? root.page.currentActions : []

                Row {
                    required property var modelData
                    required property int index
                    objectName: "legendItem" + index
                    visible: Number(modelData.frequency) > 0.05
                    spacing: 4

                    Rectangle {
                        width: 12
                        height: 12
                        radius: 2
                        anchors.verticalCenter: parent.verticalCenter
                        color: root.theme ? root.theme.actionColor(modelData.actionType)
                                          : root._textMuted
                    }

                    Text {
                        text: String(modelData.name === undefined ? "" : modelData.name)
                        font.pixelSize: 11
                        color: root._textMuted
                    }
                }
            }
        }

        RowLayout {
            Layout.preferredWidth: matrix.implicitWidth
            spacing: 10

            Rectangle {
                objectName: "nodeInfoBox"
                Layout.fillWidth: true
                Layout.minimumWidth: 180
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: info.implicitHeight + 20
                radius: root._radiusSm
                color: root._surface2
                border.width: 1
                border.color: root._stroke

                ColumnLayout {
                    id: info
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 8

                    InfoLine {
                        key: "pot"
                        label: qsTr("Pot")
                        value: root.page ? root.page._potSize() : 0
                    }

                    InfoLine {
                        key: "stack"
                        label: root.page ? root.page._stackLineLabel() : ""
                        valueText: root.page ? root.page._stackLineText() : "0"
                    }

                    InfoLine {
                        key: "toCall"
                        label: qsTr("To call")
                        value: root.page ? root.page._toCallAmount() : 0
                    }
                }
            }

            ColumnLayout {
                // 150 wide, or as wide as the longer label needs.
                readonly property real _width: Math.max(150, standardModeButton.implicitWidth,
                                                        nodeLockModeButton.implicitWidth)
                Layout.preferredWidth: _width
                Layout.minimumWidth: _width
                Layout.maximumWidth: _width
                Layout.alignment: Qt.AlignTop
                spacing: 6

                SecondaryButton {
                    id: standardModeButton
                    objectName: "standardModeButton"
                    Layout.fillWidth: true
                    theme: root.theme
                    text: qsTr("Standard mode")
                    iconText: root.page && !root.page.nodeLockMode ? "✓" : ""
                    onClicked: {
                        if (root.page)
                            root.page.enterStandardMode()
                    }
                }

                SecondaryButton {
                    id: nodeLockModeButton
                    objectName: "nodeLockModeButton"
                    Layout.fillWidth: true
                    theme: root.theme
                    text: qsTr("Node-lock mode")
                    iconText: root.page && root.page.nodeLockMode ? "✓" : ""
                    onClicked: {
                        if (root.page)
                            root.page.enterNodeLockMode()
                    }
                }
            }
        }

        ResultsNodeLockPanel {
            Layout.preferredWidth: matrix.implicitWidth
            visible: root.page ? root.page.nodeLockMode : false
            page: root.page
            theme: root.theme
        }
    }
}
