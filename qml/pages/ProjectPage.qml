import QtQuick

// The set-up page: edits the spot. Every project field but the thread count comes from the shell
// and every edit of one goes back to it.
Item {
    id: root

    property var theme: null
    property var type: null
    property bool canSolve: true

    // Project fields, as the shell holds them.
    property string boardText: ""
    property string oopRangeText: ""
    property string ipRangeText: ""
    property string betSizesText: ""
    property int maxIterations: 2000
    property int startingPot: 100
    property int effectiveStack: 100
    property string startingStreet: "flop"
    property real targetExploitability: 0.10
    property real rakePercent: 0.0
    property int rakeCap: 0
    property string oopFlopBetSizesText: ""
    property string oopTurnBetSizesText: ""
    property string oopRiverBetSizesText: ""
    property string oopFlopRaiseSizesText: ""
    property string oopTurnRaiseSizesText: ""
    property string oopRiverRaiseSizesText: ""
    property bool oopFlopAddAllIn: false
    property bool oopTurnAddAllIn: false
    property bool oopRiverAddAllIn: false
    property bool oopFlopDontDonk: false
    property bool oopTurnDontDonk: false
    property bool oopRiverDontDonk: false
    property string ipFlopBetSizesText: ""
    property string ipTurnBetSizesText: ""
    property string ipRiverBetSizesText: ""
    property string ipFlopRaiseSizesText: ""
    property string ipTurnRaiseSizesText: ""
    property string ipRiverRaiseSizesText: ""
    property bool ipFlopAddAllIn: false
    property bool ipTurnAddAllIn: false
    property bool ipRiverAddAllIn: false
    property bool oopAddAllInIfJamLtEnabled: false
    property real oopAddAllInIfJamLtPct: 0.0
    property bool ipAddAllInIfJamLtEnabled: false
    property real ipAddAllInIfJamLtPct: 0.0

    // The window width the page needs to show its rows without clipping.
    readonly property int recommendedWindowWidth: 1540

    signal goToSolve()

    // Opens the range-import dialog for "ip" or, for anything else, "oop".
    function openImportRangeDialog(focusPlayer) {
    }

    Text {
        anchors.centerIn: parent
        text: qsTr("Setup")
        color: root.theme ? root.theme.textMuted : "#8B949E"
        font.pixelSize: 20
    }
}
