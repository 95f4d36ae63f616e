import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena
import "HandBuckets.js" as HandBuckets
import "../components/PokerWidgets.js" as PW

// The Buckets card: the hand categories of the acting player's range at the current node, each
// with its weighted combo count and action mix. A click on a category filters the matrix and
// Hand Details to it; a second click clears the filter.
Card {
    id: root

    property var page: null

    readonly property var _buckets: root.page ? root.page.currentHandBuckets : []
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8
    // The node has no numbers to show (not reached, or not stored in the project).
    readonly property bool _notice: !!root.page && root.page.currentNodeNotice !== ""

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            Text {
                text: qsTr("Buckets")
                font.pixelSize: 14
                font.bold: true
                color: root._text
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "bucketCount"
                visible: !root._notice
                text: Array.isArray(root._buckets) ? qsTr("%n shown", "", root._buckets.length)
                                                   : ""
                font.pixelSize: 11
                color: root._textMuted
            }
        }

        ResultsNodeNotice {
            objectName: "bucketsNotice"
            Layout.fillWidth: true
            visible: root._notice
            theme: root.theme
            text: root.page ? root.page.currentNodeNotice : ""
        }

        Item {
            Layout.fillHeight: true
            visible: root._notice
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root._notice
            radius: root._radiusSm
            color: root.theme ? root.theme.bg0 : "#0D1117"
            border.width: 1
            border.color: root.theme ? root.theme.strokeLight : "#21262D"

            ListView {
                id: list
                objectName: "bucketList"
                anchors.fill: parent
                anchors.margins: 8
                spacing: 6
                clip: true
                model: root._buckets
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property bool selected: root.page
                                                     && root.page.selectedBucket === row.modelData.name

                    objectName: "bucketRow" + row.index
                    width: list.width
                    height: content.implicitHeight + 12
                    radius: root._radiusSm
                    color: row.selected ? (root.theme ? root.theme.surface3 : "#2D333B")
                                        : (root.theme ? root.theme.surface2 : "#21262D")
                    border.width: 1
                    border.color: root.theme ? root.theme.stroke : "#30363D"

                    // The bar stands beside the name while it keeps 60 px there, else under
                    // it.
                    GridLayout {
                        id: content
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 6
                        columns: width >= 150 + 10 + 60 ? 2 : 1
                        columnSpacing: 10
                        rowSpacing: 6

                        ColumnLayout {
                            Layout.preferredWidth: 150
                            Layout.maximumWidth: content.columns === 2 ? 150 : -1
                            Layout.fillWidth: content.columns === 1
                            spacing: 2

                            // A long name takes a second line rather than losing its end.
                            Text {
                                objectName: "bucketName"
                                Layout.fillWidth: true
                                text: HandBuckets.displayName(row.modelData.name)
                                wrapMode: Text.Wrap
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: root._text
                            }

                            Text {
                                objectName: "bucketCombos"
                                Layout.fillWidth: true
                                text: isFinite(Number(row.modelData.combos))
                                      && row.modelData.combos !== null
                                      && row.modelData.combos !== undefined
                                      // The count has one decimal: a language writes the form
                                      // its fractions take.
                                      ? qsTr("%1 combos", "weighted count with one decimal")
                                        .arg(PW.fixed(row.modelData.combos, 1)) : ""
                                wrapMode: Text.Wrap
                                font.pixelSize: 10
                                color: root._textMuted
                            }
                        }

                        ActionBar {
                            objectName: "bucketBar"
                            Layout.fillWidth: true
                            Layout.minimumWidth: 60
                            Layout.preferredHeight: 16
                            theme: root.theme
                            showLabels: false
                            actions: root.page ? root.page._handActionsForProbs(
                                                     row.modelData.actionProbs) : []
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.page.toggleBucketFilter(String(row.modelData.name))
                    }
                }
            }
        }
    }
}
