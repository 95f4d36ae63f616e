import QtQuick
import QtTest
import Tarvena

// All poker widgets side by side in the dark theme: lays them out together without a warning.
// Started with "-file-selector gallery", it also saves the scene as widget-gallery.png in the
// working directory, for looking at the widgets:
//   tarvena_qml_tests -input tests/qml/tst_widget_gallery.qml -file-selector gallery
TestCase {
    id: testCase
    name: "WidgetGallery"
    when: windowShown
    visible: true
    width: 1500
    height: 960

    Theme {
        id: darkTheme
    }

    Component {
        id: sceneComponent

        Rectangle {
            id: scene
            width: 1500
            height: 960
            color: darkTheme.bg0

            // A range with full and partial weights and a custom colour for one class.
            readonly property var rangeWeights: {
                const w = {}
                const full = ["AA", "KK", "QQ", "JJ", "TT", "99", "AKs", "AQs", "AJs", "ATs", "KQs",
                              "KJs", "QJs", "JTs", "AKo", "AQo", "KQo"]
                const part = { "88": 0.5, "77": 0.25, "A5s": 0.75, "A4s": 0.5, "T9s": 0.6,
                               "AJo": 0.3, "98s": 0.1 }
                for (let i = 0; i < full.length; ++i)
                    w[full[i]] = 1
                for (const k in part)
                    w[k] = part[k]
                return w
            }
            readonly property var strategyProbs: {
                const p = {}
                const ranks = "AKQJT98765432"
                for (let r = 0; r < 13; ++r) {
                    for (let c = 0; c < 13; ++c) {
                        const hand = r === c ? ranks[r] + ranks[c]
                                             : r < c ? ranks[r] + ranks[c] + "s"
                                                     : ranks[c] + ranks[r] + "o"
                        const bet = ((r * 7 + c * 3) % 10) / 10
                        const big = Math.max(0, (6 - r - c) / 12)
                        p[hand] = [Math.max(0, 1 - bet - big), bet, big]
                    }
                }
                return p
            }
            readonly property var strategyReach: {
                const w = {}
                const ranks = "AKQJT98765432"
                for (let r = 0; r < 13; ++r) {
                    for (let c = 0; c < 13; ++c) {
                        const hand = r === c ? ranks[r] + ranks[c]
                                             : r < c ? ranks[r] + ranks[c] + "s"
                                                     : ranks[c] + ranks[r] + "o"
                        w[hand] = Math.max(0, 1 - (r + c) / 16)
                    }
                }
                return w
            }

            HandMatrix {
                objectName: "rangeMatrix"
                x: 20
                y: 20
                theme: darkTheme
                editable: true
                cellSize: 34
                weights: scene.rangeWeights
                colors: ({ "AA": "#F0B429" })
                showLabels: true
            }

            HandMatrix {
                objectName: "strategyMatrix"
                x: 500
                y: 20
                theme: darkTheme
                selectable: true
                cellSize: 34
                weightDisplayMode: "verticalFill"
                weights: scene.strategyReach
                actionTypes: ["check", "bet 33%", "bet 75%"]
                actionProbs: scene.strategyProbs
            }

            Column {
                x: 990
                y: 20
                spacing: 14

                BoardDisplay {
                    objectName: "flopBoard"
                    theme: darkTheme
                    boardText: "AhKsQd"
                }
                BoardDisplay {
                    objectName: "turnBoard"
                    theme: darkTheme
                    boardText: "Ah Ks Qd 2c"
                    editable: true
                    cardScale: 1.1
                    clickableIndices: [3, 4]
                }
                BoardDisplay {
                    objectName: "riverBoard"
                    theme: darkTheme
                    boardText: "AhKsQd2c9h"
                    compact: true
                }
                BoardDisplay {
                    objectName: "emptyEditableBoard"
                    theme: darkTheme
                    boardText: ""
                    editable: true
                }
                Row {
                    spacing: 10
                    PlayingCard { theme: darkTheme; rank: "T"; suit: "c" }
                    PlayingCard { theme: darkTheme; faceDown: true }
                    PlayingCard { theme: darkTheme; rank: "A"; suit: "x" }
                    PlayingCard { theme: darkTheme; rank: "Q"; suit: "h"; selected: true }
                    PlayingCard { theme: darkTheme; rank: "9"; suit: "d"; disabled: true }
                    PlayingCard { theme: darkTheme; rank: "7"; suit: "s"; mini: true }
                }
            }

            CardPicker {
                objectName: "picker"
                x: 20
                y: 500
                theme: darkTheme
                usedCards: ["Ah", "ks", "QD", "2c"]
            }

            ActionBar {
                objectName: "actionBar"
                x: 20
                y: 690
                width: 560
                theme: darkTheme
                actions: [
                    { "name": "Check", "actionType": "check", "frequency": 0.42, "combos": 120.5,
                      "equity": 0.48, "ev": 3.21 },
                    { "name": "Bet 33%", "actionType": "bet 33%", "frequency": 0.35,
                      "combos": 100, "equity": 0.55, "ev": 4.1 },
                    { "name": "Bet 75%", "actionType": "bet 75%", "frequency": 0.2, "combos": 57.25,
                      "equity": 0.61, "ev": 4.55 },
                    { "name": "All-In", "actionType": "allin", "frequency": 0.03 }
                ]
            }

            ActionBar {
                objectName: "thinBar"
                x: 20
                y: 880
                width: 560
                height: 16
                showLabels: false
                theme: darkTheme
                actions: [
                    { "name": "Fold", "actionType": "fold", "frequency": 0.25 },
                    { "name": "Call", "actionType": "call", "frequency": 0.5 },
                    { "name": "Raise 80%", "actionType": "raise 80%", "frequency": 0.25 }
                ]
            }

            Column {
                x: 620
                y: 500
                spacing: 8

                TreeNode {
                    theme: darkTheme
                    width: 230
                    player: "OOP"
                    action: "Check"
                    actionType: "check"
                    frequency: 0.42
                    pot: 20
                    expanded: true
                }
                TreeNode {
                    theme: darkTheme
                    width: 230
                    player: "IP"
                    action: "Bet 33%"
                    actionType: "bet"
                    frequency: 0.35
                    pot: 26.6
                    ev: 1.25
                    selected: true
                }
                TreeNode {
                    theme: darkTheme
                    width: 230
                    nodeType: "chance"
                    player: "Turn"
                    action: "7c"
                    actionType: "chance"
                    pot: 33.2
                }
                TreeNode {
                    theme: darkTheme
                    width: 230
                    player: "OOP"
                    action: "Fold"
                    actionType: "fold"
                    frequency: 0.1
                    ev: -0.5
                    hasChildren: false
                }
                TreeNode {
                    theme: darkTheme
                    width: 230
                    nodeType: "terminal"
                    action: "Call"
                    actionType: "call"
                    pot: 52
                }
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_allWidgetsLayOutTogether() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene !== null)
        const names = ["rangeMatrix", "strategyMatrix", "flopBoard", "turnBoard", "riverBoard",
                       "emptyEditableBoard", "picker", "actionBar", "thinBar"]
        for (let i = 0; i < names.length; ++i) {
            const item = findChild(scene, names[i])
            verify(item !== null, names[i])
            verify(item.width > 0 && item.height > 0, names[i] + " has a size")
        }
        compare(findChild(scene, "turnBoard").streetLabel, "Turn")
        tryVerify(() => findChild(scene, "actionBar")._painted.length === 4)

        const args = Qt.application.arguments
        const at = args.indexOf("-file-selector")
        if (at >= 0 && args[at + 1] === "gallery") {
            const image = grabImage(scene)
            image.save("widget-gallery.png")
        }
    }
}
