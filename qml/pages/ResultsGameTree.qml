import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

// The Game Tree card of the results page: the path of `page.treeLevels` as a column of node
// boxes. Decided rows show their chosen action, the last undecided row all of its actions under
// an "Available actions" bar, and a chance row one "Deal" box between two lines. A click on an
// earlier row makes that row undecided again; a click on the last row chooses the action or, on a
// chance row, opens the card picker. In play mode the tree is inert.
Card {
    id: root

    property var page: null

    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _strokeLight: root.theme ? root.theme.strokeLight : "#21262D"
    readonly property color _info: root.theme ? root.theme.info : "#58A6FF"
    readonly property color _infoTint: root.theme ? root.theme.withOpacity(root.theme.info, 0.10)
                                                  : "#1A58A6FF"
    readonly property real _radiusXs: root.theme ? root.theme.radiusXs : 4

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Icon {
                name: "tree"
                size: 18
                color: root._accent
            }

            Text {
                text: qsTr("Game Tree")
                font.pixelSize: 16
                font.bold: true
                color: root._text
            }

            Item {
                Layout.fillWidth: true
            }
        }

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth

            // Positioners rather than layouts: rows and boxes come and go with every click, and
            // Qt 6.4's layouts can touch a box that a Repeater has just destroyed.
            Column {
                width: scroll.availableWidth
                spacing: 12

                Repeater {
                    model: root.page ? root.page.treeLevels : null

                    Column {
                        id: level
                        required property int index
                        required property int nodeIndex
                        required property int selectedActionIndex

                        readonly property var meta: root.page ? root.page._metaForNode(level.nodeIndex)
                                                              : ({})
                        readonly property var baseActions: root.page
                                                           ? root.page._actionsForNode(level.nodeIndex)
                                                           : []
                        readonly property bool decided: level.selectedActionIndex >= 0
                        readonly property var shownActions: level.decided
                                                            ? root.page._singleActionList(
                                                                  level.baseActions,
                                                                  level.selectedActionIndex)
                                                            : level.baseActions
                        readonly property bool current: root.page
                                                        && level.index === root.page.treeLevels.count - 1
                        readonly property bool chanceRow: level.meta.nodeType === "chance"
                        readonly property bool decisionRow: level.meta.nodeType === "decision"
                        readonly property bool leafWithChoices: level.current && level.decisionRow
                                                                && !level.decided
                                                                && level.baseActions.length > 1
                        readonly property bool inert: root.page ? root.page.playMode : true
                        // While the user is to act in the trainer, the pending decision's
                        // frequencies stay hidden; they show once the user has acted.
                        readonly property bool hidesFrequencies: level.current && !level.decided
                                                                 && !!root.page && !!root.page.trainer
                                                                 && root.page.trainer.isUsersPendingDecision(
                                                                     level.nodeIndex)

                        objectName: "treeLevel" + level.index
                        width: parent ? parent.width : 0
                        spacing: 6

                        function childMeta(action) {
                            const child = action && action.childIndex !== undefined
                                    ? Number(action.childIndex) : -1
                            return child >= 0 ? root.page._metaForNode(child) : ({})
                        }

                        function childHasActions(action) {
                            const child = action && action.childIndex !== undefined
                                    ? Number(action.childIndex) : -1
                            return child >= 0 && root.page._actionsForNode(child).length > 0
                        }

                        Rectangle {
                            visible: level.chanceRow
                            width: level.width
                            height: 1
                            color: root._stroke
                            opacity: 0.55
                        }

                        Rectangle {
                            objectName: "availableActionsBar"
                            visible: level.leafWithChoices
                            width: level.width
                            height: 22
                            radius: root._radiusXs
                            color: root._infoTint
                            border.width: 1
                            border.color: root._strokeLight

                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 6
                                anchors.rightMargin: 6
                                spacing: 6

                                Text {
                                    text: "▼"
                                    font.bold: true
                                    font.pixelSize: 10
                                    color: root._info
                                }

                                Text {
                                    text: qsTr("Available actions")
                                    font.weight: Font.DemiBold
                                    font.pixelSize: 11
                                    color: root._text
                                }

                                Item {
                                    Layout.fillWidth: true
                                }

                                Text {
                                    text: qsTr("%n options", "", level.baseActions.length)
                                    font.pixelSize: 10
                                    color: root._textMuted
                                }
                            }
                        }

                        TreeNode {
                            objectName: "treeLevel" + level.index + "Deal"
                            visible: level.chanceRow
                            width: level.width
                            theme: root.theme
                            nodeType: "chance"
                            actionType: "chance"
                            player: level.meta.chanceDeal === "river" ? qsTr("Deal %1").arg(qsTr("River"))
                                                                      : qsTr("Deal %1").arg(qsTr("Turn"))
                            // The card as the user took it (in the user's suits), which the
                            // tree may list under another suit.
                            action: {
                                const shown = root.page ? root.page.pathShownCards[level.index]
                                                        : undefined
                                if (typeof shown === "string" && shown !== "")
                                    return shown
                                const chosen = root.page ? root.page._safeActionAt(
                                                               level.baseActions,
                                                               level.selectedActionIndex) : null
                                return chosen ? String(chosen.name) : ""
                            }
                            pot: Number(level.meta.pot) || 0
                            hasChildren: level.baseActions.length > 0
                            selected: level.current
                            depth: level.index
                            enabled: !level.inert
                            onClicked: {
                                if (level.inert)
                                    return
                                if (level.current)
                                    root.page.openChancePicker(level.index, level.nodeIndex)
                                else
                                    root.page.navigateToBreadcrumb(level.index)
                            }
                        }

                        Rectangle {
                            visible: level.chanceRow
                            width: level.width
                            height: 1
                            color: root._stroke
                            opacity: 0.55
                        }

                        Repeater {
                            model: level.chanceRow || level.meta.nodeType === "terminal"
                                   ? [] : level.shownActions

                            TreeNode {
                                id: box
                                required property var modelData
                                required property int index

                                objectName: "treeLevel" + level.index + "Action" + box.index
                                width: level.width
                                theme: root.theme
                                nodeType: level.meta.nodeType ? String(level.meta.nodeType)
                                                              : "decision"
                                player: level.meta.player ? String(level.meta.player) : ""
                                action: String(box.modelData.name)
                                actionType: box.modelData.actionType
                                            ? String(box.modelData.actionType) : ""
                                frequency: box.modelData.frequency === undefined
                                           || level.hidesFrequencies
                                           ? -1 : Number(box.modelData.frequency)
                                pot: {
                                    const childPot = Number(level.childMeta(box.modelData).pot)
                                    if (isFinite(childPot) && level.childMeta(box.modelData).pot !== undefined)
                                        return childPot
                                    const ownPot = Number(level.meta.pot)
                                    return isFinite(ownPot) ? ownPot : 0
                                }
                                hasChildren: level.childHasActions(box.modelData)
                                selected: false
                                depth: level.index
                                enabled: !level.inert
                                onClicked: {
                                    if (level.inert)
                                        return
                                    if (level.current)
                                        root.page.selectActionAtLevel(level.index, box.index)
                                    else
                                        root.page.navigateToBreadcrumb(level.index)
                                }
                            }
                        }
                    }
                }

            }
        }
    }
}
