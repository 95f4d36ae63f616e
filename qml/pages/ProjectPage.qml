import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt.labs.settings
import Tarvena
import "ProjectSetup.js" as Setup
import "../components/RangeText.js" as RangeText
import "SettingsProfiles.js" as Profiles
import "RangeTree.js" as RangeTree
import "StoredLists.js" as StoredLists

// The set-up page of a spot: board, game settings, bet sizing per player and street, and the two
// players' ranges. The page owns no project state: each of the 36 project fields below is bound
// by the shell to its own field and every edit assigns the page's property, whose change signal
// the shell copies back at once.
Item {
    id: root

    property var theme: null
    property var type: null
    property bool canSolve: true
    // Why the spot cannot be solved yet (the shell's reason); shown beside the badge.
    property string solveProblem: ""

    // ---- Project fields (the shell's project record less the thread count) ----
    property string boardText: ""
    property string oopRangeText: ""
    property string ipRangeText: ""
    property string betSizesText: "" // legacy: passes through unchanged
    property int maxIterations: 2000
    property int startingPot: 100 // chips
    property int effectiveStack: 100 // chips
    property string startingStreet: "flop" // always the street of the board
    property real targetExploitability: 0.10 // percent of the starting pot
    property real rakePercent: 0.0
    property int rakeCap: 0 // chips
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
    property real oopAddAllInIfJamLtPct: 0.0 // percent of the pot
    property bool ipAddAllInIfJamLtEnabled: false
    property real ipAddAllInIfJamLtPct: 0.0

    signal goToSolve()

    // ---- Page state ----
    readonly property var _controller: typeof appController !== "undefined" ? appController : null
    readonly property bool developerMode: root._controller !== null
                                          && root._controller.developerMode === true
    // Raised on every change of language; lists with translated names read it.
    property int _i18nRev: 0

    readonly property real sizingStreetColumnWidth: 70
    readonly property real gameSettingsInputColumnWidth: 60

    // The slot whose card picker was opened last; -1 before the first.
    property int editingCardIndex: -1
    readonly property var usedBoardCards: Setup.boardCards(root.boardText)

    // ---- Widths and heights ----
    // The board card holds the board display inside its padding and 4 px to spare, so the river
    // slot keeps clear of the card's border.
    readonly property real _boardCardMinimumWidth: boardCard.boardDisplay.implicitWidth
                                                   + boardCard.leftPadding
                                                   + boardCard.rightPadding + 4
    readonly property real _boardColumnWidth: Math.max(root._boardCardMinimumWidth, 240)
    readonly property real _row1RequiredWidth: 48 + root._boardColumnWidth
                                                + 16 + (gameSettingsCard ? gameSettingsCard.implicitWidth : 420)
                                                + 16 + (oopSizingCard ? oopSizingCard.implicitWidth : 520)
                                                + 16 + (ipSizingCard ? ipSizingCard.implicitWidth : 520)
    // The two range cards side by side: each its matrix, its library panel at the least and its
    // padding.
    readonly property real _rangesRequiredWidth: 48 + root._rangeCardWidth + 16
                                                 + root._rangeCardWidth
    readonly property int recommendedWindowWidth: scroller
                                                  ? Math.ceil(Math.max(root._row1RequiredWidth,
                                                                       root._rangesRequiredWidth))
                                                  : 1540

    // Narrower than a row needs, the page wraps its cards before it scrolls sideways: the two
    // sizing cards stand one above the other beside the game settings, and the two range cards
    // one above the other.
    readonly property bool sizingSideBySide: scroller.width >= root._row1RequiredWidth
    readonly property real _row1StackedWidth: 48 + root._boardColumnWidth + 16
                                              + gameSettingsCard.implicitWidth + 16
                                              + Math.max(oopSizingCard.implicitWidth,
                                                         ipSizingCard.implicitWidth)
    readonly property real _rangeCardWidth: Math.max(oopRangeColumn.implicitWidth,
                                                     ipRangeColumn.implicitWidth)
    readonly property bool rangesSideBySide: scroller.width >= root._rangesRequiredWidth
    // The width the content takes at the least: where even the wrapped rows do not fit, the page
    // scrolls sideways.
    readonly property real _minimumContentWidth: Math.max(
        root.sizingSideBySide ? root._row1RequiredWidth : root._row1StackedWidth,
        root.rangesSideBySide ? root._rangesRequiredWidth : 48 + root._rangeCardWidth)

    // Side by side, the cards of row 1 read as one band as tall as the tallest; with the sizing
    // cards stacked, each card keeps its own height.
    readonly property real uniformCardHeight: root.sizingSideBySide
                                              ? Math.max(boardCard.implicitHeight,
                                                         gameSettingsCard.implicitHeight,
                                                         oopSizingCard.implicitHeight,
                                                         ipSizingCard.implicitHeight)
                                              : boardCard.implicitHeight
    readonly property real uniformColumnHeight: root.sizingSideBySide
                                                ? Math.max(boardColumn.implicitHeight,
                                                           gameSettingsCard.implicitHeight,
                                                           oopSizingCard.implicitHeight,
                                                           ipSizingCard.implicitHeight)
                                                : gameSettingsCard.implicitHeight

    // ---- Ranges ----
    // The players' range libraries (categories, selections, folders, click weights, trees) and
    // the dialogs that change the Custom trees.
    readonly property alias rangeLibrary: rangeLibrary
    readonly property alias rangeDialogs: rangeDialogs
    // The developer tools' dialogs: clearing overrides and exporting the built-in libraries.
    readonly property alias rangeTools: rangeTools

    // ---- Settings profiles ----
    // Every stored profile, oldest first; each assignment is written to the settings store.
    property var settingsProfiles: []
    property string _saveProfileError: ""
    property string _loadProfileSelectedId: ""
    property string _loadProfileError: ""
    property string _deleteProfileId: ""
    property string _deleteProfileName: ""

    // The list's first value is set while the page is being created, before the store is read:
    // writing starts once it has been read.
    property bool _profilesRead: false
    // The stored text holds something that could not be read: it is kept aside before the list
    // is next written.
    property bool _profilesUnread: false
    // What the store held at start-up that could not be read ("profiles", "customRanges",
    // "overrides"); the user is told once. Null until the page has looked.
    property var _unreadAtStart: null

    onSettingsProfilesChanged: {
        if (root._profilesRead)
            root.persistSettingsProfiles()
    }
    // Start-up reads the store and writes nothing: the list is written when the user changes it
    // (ids made now for profiles without one are stored then). One that could not be read in
    // full stays as it is in the store until then.
    Component.onCompleted: {
        const read = root._readStoredSettingsProfiles()
        root._profilesUnread = !read.complete
        root.settingsProfiles = read.profiles
        root._profilesRead = true
        const unread = read.complete ? [] : ["profiles"]
        Qt.callLater(() => root._tellUnreadSettings(unread))
    }

    Settings {
        id: settingsProfileStore
        category: "settings_profiles"
    }

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _success: root.theme ? root.theme.success : "#3FB950"
    readonly property color _warn: root.theme ? root.theme.warn : "#F0883E"

    // The street always follows the board, however either arrives (an edit, the shell's binding,
    // a stored project whose street disagrees with its board).
    onBoardTextChanged: root._followBoard()
    onStartingStreetChanged: root._followBoard()

    Connections {
        target: typeof languageManager !== "undefined" ? languageManager : null
        ignoreUnknownSignals: true
        function onCurrentLanguageChanged() { root._i18nRev += 1 }
    }

    // ---- Board ----
    function validBoard(s) {
        return Setup.validBoard(s)
    }

    function inferStreetFromBoardText(s) {
        return Setup.inferStreet(s)
    }

    function _boardCardsArray() {
        return Setup.slotsOf(root.boardText)
    }

    function _setBoardFromCards(cards) {
        root.boardText = Setup.boardFromSlots(cards)
    }

    function setBoardCardAt(index, card) {
        const cards = root._boardCardsArray()
        cards[index] = card
        root._setBoardFromCards(cards)
    }

    function clearBoardFrom(index) {
        const cards = root._boardCardsArray()
        for (let i = index; i < cards.length; ++i)
            cards[i] = ""
        root._setBoardFromCards(cards)
    }

    function _followBoard() {
        const street = Setup.inferStreet(root.boardText)
        if (root.startingStreet !== street)
            root.startingStreet = street
    }

    function _openCardPicker(index) {
        root.editingCardIndex = index
        root.positionCardPickerDialogUnderBoard()
        cardPickerDialog.open()
    }

    // Puts the picker 8 px under the board's left edge, kept 12 px inside the window.
    function positionCardPickerDialogUnderBoard() {
        const win = root.Window.window
        const board = boardCard.boardDisplay
        if (!win || !board)
            return
        const corner = board.mapToItem(null, 0, board.height)
        const x = Math.max(12, Math.min(corner.x, win.width - cardPickerDialog.implicitWidth - 12))
        const y = Math.max(12, Math.min(corner.y + 8,
                                        win.height - cardPickerDialog.implicitHeight - 12))
        const local = cardPickerDialog.parent.mapFromItem(null, x, y)
        cardPickerDialog.x = local.x
        cardPickerDialog.y = local.y
    }

    // ---- Settings profiles ----
    function _newNodeId() {
        return rangeLibrary._newNodeId()
    }

    function _sanitizeSettingsProfiles(arr) {
        return Profiles.sanitize(arr, root._newNodeId)
    }

    function _readStoredSettingsProfiles() {
        return Profiles.read(StoredLists.storedValue(settingsProfileStore, "profilesJson"),
                             root._newNodeId)
    }

    function _loadPersistedSettingsProfiles() {
        return root._readStoredSettingsProfiles().profiles
    }

    // Written at once (the settings element would otherwise write some time later); a text the
    // store already holds is not written again. A stored text that could not be read is first
    // kept aside under a dated key.
    function persistSettingsProfiles() {
        const json = JSON.stringify(root._sanitizeSettingsProfiles(root.settingsProfiles))
        if (StoredLists.storedValue(settingsProfileStore, "profilesJson") === json)
            return
        StoredLists.beforeWrite(root._controller)
        if (root._profilesUnread) {
            StoredLists.keepAside(settingsProfileStore, "profilesJson", new Date())
            root._profilesUnread = false
        }
        settingsProfileStore.setValue("profilesJson", json)
        settingsProfileStore.sync()
    }

    // Tells the user once what the store held at start-up that could not be read (and stays in
    // the store): `profileKinds` from the page, the rest from the range library, which has read
    // its lists by now.
    function _tellUnreadSettings(profileKinds) {
        const kinds = profileKinds.concat(rangeLibrary.unreadAtStart)
        root._unreadAtStart = kinds
        if (kinds.length > 0)
            keptAsideDialog.open()
    }

    function _unreadSettingsText(kinds) {
        root._i18nRev // re-evaluated on a change of language
        const lines = []
        if (!kinds)
            return ""
        if (kinds.indexOf("profiles") >= 0)
            lines.push(qsTr("Some saved settings profiles could not be read and were kept aside."))
        if (kinds.indexOf("customRanges") >= 0)
            lines.push(qsTr("Some saved custom ranges could not be read and were kept aside."))
        if (kinds.indexOf("overrides") >= 0)
            lines.push(qsTr("Some saved range overrides could not be read and were kept aside."))
        return lines.join("\n\n")
    }

    // Profile names follow the rule of range names: the trimmed name, else "name (2)", ...
    function _uniqueProfileName(existingProfiles, desiredName) {
        return RangeTree.uniqueRangeName(existingProfiles, desiredName)
    }

    function currentSettingsSnapshot() {
        return Profiles.snapshotOf(root)
    }

    // Sets the game and sizing settings from a profile's map; the street then follows the board
    // as always.
    function applySettingsSnapshot(data) {
        for (const [property, value] of Profiles.valuesOf(data, root.startingPot))
            root[property] = value
    }

    function deleteSettingsProfileById(id) {
        deleteProfileDialog.close()
        const key = String(id)
        root.settingsProfiles = root.settingsProfiles.filter(p => String(p.id) !== key)
        if (root._loadProfileSelectedId === key)
            root._loadProfileSelectedId = ""
    }

    function _profileById(id) {
        for (const profile of root.settingsProfiles) {
            if (String(profile.id) === id)
                return profile
        }
        return null
    }

    function _openLoadProfileDialog() {
        root._loadProfileError = ""
        root._loadProfileSelectedId = ""
        loadProfileDialog.open()
    }

    function _openSaveProfileDialog() {
        root._saveProfileError = ""
        saveProfileDialog.clearName()
        saveProfileDialog.open()
    }

    function _saveProfile(nameText) {
        const name = String(nameText).trim()
        if (name === "") {
            root._saveProfileError = qsTr("Please enter a name.")
            return
        }
        const profiles = root.settingsProfiles.slice()
        profiles.push({
            "id": root._newNodeId(),
            "name": root._uniqueProfileName(profiles, name),
            "createdAt": Profiles.timestamp(),
            "data": root.currentSettingsSnapshot()
        })
        root.settingsProfiles = profiles
        saveProfileDialog.close()
    }

    function _loadSelectedProfile() {
        const profile = root._profileById(root._loadProfileSelectedId)
        if (!profile) {
            root._loadProfileError = qsTr("Please select a profile.")
            return
        }
        root.applySettingsSnapshot(profile.data)
        loadProfileDialog.close()
    }

    function _askToDeleteSelectedProfile() {
        const profile = root._profileById(root._loadProfileSelectedId)
        if (!profile)
            return
        root._deleteProfileId = String(profile.id)
        root._deleteProfileName = profile.name ? String(profile.name) : ""
        deleteProfileDialog.open()
    }

    // ---- Ranges ----
    // Opens the range-file dialog for "ip" or (anything else) "oop", after clearing an earlier
    // import.
    function openImportRangeDialog(focusPlayer) {
        rangeDialogs.openImportRangeDialog(focusPlayer)
    }

    function parseRangeWeights(text) {
        return RangeText.parseRangeWeights(text)
    }

    function expandHand(hand) {
        return RangeText.expandHand(hand)
    }

    function toggleHand(rangeText, hand, currentWeight, addWeight) {
        return RangeText.toggleHand(rangeText, hand, currentWeight, addWeight)
    }

    function normalizeImportedRangeText(rawText) {
        return RangeText.normalizeImportedRangeText(rawText)
    }

    // ---- Scrolling ----
    // One wheel event: half the angle delta (the horizontal one when there is no vertical one);
    // with Shift it scrolls sideways and is taken, otherwise it scrolls down or up. Answers
    // whether the event is taken.
    function _scrollByWheel(angleX, angleY, shift) {
        const step = (angleY !== 0 ? angleY : angleX) / 2
        if (shift) {
            const maxX = Math.max(0, scroller.contentWidth - scroller.width)
            scroller.contentX = Math.min(maxX, Math.max(0, scroller.contentX - step))
            return true
        }
        const maxY = Math.max(0, scroller.contentHeight - scroller.height)
        scroller.contentY = Math.min(maxY, Math.max(0, scroller.contentY - step))
        return false
    }

    function _onWheel(event) {
        root._scrollByWheel(event.angleDelta.x, event.angleDelta.y,
                            (event.modifiers & Qt.ShiftModifier) !== 0)
        event.accepted = true
    }

    Flickable {
        id: scroller
        objectName: "projectScroller"
        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.HorizontalAndVerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: Math.max(scroller.width, root._minimumContentWidth)
        contentHeight: mainColumn.implicitHeight + 48

        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
        }
        // Shown for as long as part of the page lies to the side, so that the user sees there is
        // more.
        ScrollBar.horizontal: ScrollBar {
            policy: scroller.contentWidth > scroller.width + 1 ? ScrollBar.AlwaysOn
                                                               : ScrollBar.AlwaysOff
        }

        // Two handlers, as a handler reacts to one wheel direction: the vertical one takes every
        // event with a vertical delta, the horizontal one the events that have none. Both take
        // the event, since the scroll area's own wheel scrolling would move it a second time;
        // children that scroll themselves (text areas) see the event first.
        WheelHandler {
            objectName: "projectWheel"
            target: null
            orientation: Qt.Vertical
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => root._onWheel(event)
        }
        WheelHandler {
            target: null
            orientation: Qt.Horizontal
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                if (event.angleDelta.y === 0)
                    root._onWheel(event)
                else
                    event.accepted = true
            }
        }

        ColumnLayout {
            id: mainColumn
            width: scroller.contentWidth
            spacing: 24

            Item {
                implicitHeight: 8
            }

            // Header.
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                spacing: 16

                SectionHeader {
                    objectName: "projectHeader"
                    Layout.fillWidth: true
                    theme: root.theme
                    title: qsTr("Project Setup")
                    subtitle: qsTr("Configure your game tree: board, ranges, and bet sizing.")
                    // The badge follows the Continue button: "Ready" exactly when it is enabled,
                    // and otherwise the reason beside it says what is missing or refused.
                    badge: root.canSolve ? qsTr("Ready") : qsTr("Not ready")
                    badgeColor: root.canSolve ? root._success : root._warn
                    badgeNote: root.canSolve ? "" : root.solveProblem
                }
                PrimaryButton {
                    objectName: "continueToSolveButton"
                    theme: root.theme
                    text: qsTr("Continue to Solve →")
                    enabled: root.canSolve
                    onClicked: root.goToSolve()
                }
            }

            // Row 1: board, game settings, the two sizing cards.
            RowLayout {
                id: row1
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                spacing: 16

                ColumnLayout {
                    id: boardColumn
                    Layout.alignment: Qt.AlignTop
                    spacing: 12
                    // The board column's own height (the cards' natural heights), so that the
                    // equal-height rule does not feed on itself.
                    implicitHeight: boardCard.implicitHeight + 12 + profileButtonsCard.implicitHeight

                    ProjectBoardCard {
                        id: boardCard
                        objectName: "boardCard"
                        theme: root.theme
                        controller: root._controller
                        boardText: root.boardText
                        Layout.alignment: Qt.AlignTop
                        Layout.minimumWidth: root._boardCardMinimumWidth
                        Layout.maximumWidth: root._boardColumnWidth
                        Layout.preferredWidth: root._boardColumnWidth
                        Layout.preferredHeight: root.uniformCardHeight
                        Layout.minimumHeight: root.uniformCardHeight
                        onSlotClicked: index => root._openCardPicker(index)
                    }

                    Card {
                        id: profileButtonsCard
                        objectName: "profileButtonsCard"
                        theme: root.theme
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.minimumWidth: root._boardCardMinimumWidth
                        Layout.maximumWidth: root._boardColumnWidth

                        // Side by side when both labels fit the column, else one above the
                        // other.
                        GridLayout {
                            anchors.fill: parent
                            columnSpacing: 10
                            rowSpacing: 10
                            columns: loadSettingsButton.implicitWidth + 10
                                     + saveSettingsButton.implicitWidth
                                     <= root._boardColumnWidth - profileButtonsCard.leftPadding
                                        - profileButtonsCard.rightPadding ? 2 : 1

                            SecondaryButton {
                                id: loadSettingsButton
                                objectName: "loadSettingsButton"
                                theme: root.theme
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                text: qsTr("Load settings")
                                onClicked: root._openLoadProfileDialog()
                            }
                            PrimaryButton {
                                id: saveSettingsButton
                                objectName: "saveSettingsButton"
                                theme: root.theme
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                text: qsTr("Save settings")
                                onClicked: root._openSaveProfileDialog()
                            }
                        }
                    }
                }

                ProjectGameSettingsCard {
                    id: gameSettingsCard
                    objectName: "gameSettingsCard"
                    theme: root.theme
                    Layout.alignment: Qt.AlignTop
                    Layout.minimumWidth: gameSettingsCard.implicitWidth
                    Layout.maximumWidth: gameSettingsCard.implicitWidth
                    Layout.preferredHeight: root.uniformColumnHeight
                    Layout.minimumHeight: root.uniformColumnHeight
                    inputColumnWidth: root.gameSettingsInputColumnWidth
                    startingPot: root.startingPot
                    effectiveStack: root.effectiveStack
                    rakePercent: root.rakePercent
                    rakeCap: root.rakeCap
                    targetExploitability: root.targetExploitability
                    onFieldEdited: (name, value) => root[name] = value
                }

                GridLayout {
                    id: sizingRow
                    objectName: "sizingRow"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredHeight: root.sizingSideBySide ? root.uniformColumnHeight
                                                                  : implicitHeight
                    Layout.minimumHeight: root.sizingSideBySide ? root.uniformColumnHeight
                                                                : implicitHeight
                    columns: root.sizingSideBySide ? 2 : 1
                    columnSpacing: 16
                    rowSpacing: 12

                    ProjectSizingCard {
                        id: oopSizingCard
                        objectName: "oopSizingCard"
                        theme: root.theme
                        prefix: "oop"
                        title: qsTr("OOP Sizing")
                        showDontDonk: true
                        streetColumnWidth: root.sizingStreetColumnWidth
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        Layout.minimumWidth: oopSizingCard.implicitWidth
                        Layout.fillHeight: root.sizingSideBySide
                        Layout.preferredHeight: root.sizingSideBySide ? root.uniformColumnHeight
                                                                      : implicitHeight
                        Layout.minimumHeight: root.sizingSideBySide ? root.uniformColumnHeight
                                                                    : implicitHeight
                        betTexts: [root.oopFlopBetSizesText, root.oopTurnBetSizesText,
                            root.oopRiverBetSizesText]
                        raiseTexts: [root.oopFlopRaiseSizesText, root.oopTurnRaiseSizesText,
                            root.oopRiverRaiseSizesText]
                        addAllIn: [root.oopFlopAddAllIn, root.oopTurnAddAllIn, root.oopRiverAddAllIn]
                        dontDonk: [root.oopFlopDontDonk, root.oopTurnDontDonk,
                            root.oopRiverDontDonk]
                        jamEnabled: root.oopAddAllInIfJamLtEnabled
                        jamPct: root.oopAddAllInIfJamLtPct
                        onFieldEdited: (name, value) => root[name] = value
                    }

                    ProjectSizingCard {
                        id: ipSizingCard
                        objectName: "ipSizingCard"
                        theme: root.theme
                        prefix: "ip"
                        title: qsTr("IP Sizing")
                        showDontDonk: false
                        streetColumnWidth: root.sizingStreetColumnWidth
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        Layout.minimumWidth: ipSizingCard.implicitWidth
                        Layout.fillHeight: root.sizingSideBySide
                        Layout.preferredHeight: root.sizingSideBySide ? root.uniformColumnHeight
                                                                      : implicitHeight
                        Layout.minimumHeight: root.sizingSideBySide ? root.uniformColumnHeight
                                                                    : implicitHeight
                        betTexts: [root.ipFlopBetSizesText, root.ipTurnBetSizesText,
                            root.ipRiverBetSizesText]
                        raiseTexts: [root.ipFlopRaiseSizesText, root.ipTurnRaiseSizesText,
                            root.ipRiverRaiseSizesText]
                        addAllIn: [root.ipFlopAddAllIn, root.ipTurnAddAllIn, root.ipRiverAddAllIn]
                        jamEnabled: root.ipAddAllInIfJamLtEnabled
                        jamPct: root.ipAddAllInIfJamLtPct
                        onFieldEdited: (name, value) => root[name] = value
                    }
                }
            }

            // Row 2: the two range columns, side by side or one above the other.
            GridLayout {
                id: rangeRow
                objectName: "rangeRow"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                columns: root.rangesSideBySide ? 2 : 1
                columnSpacing: 16
                rowSpacing: 16

                RangeColumn {
                    id: oopRangeColumn
                    objectName: "oopRangeColumn"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    theme: root.theme
                    player: "oop"
                    title: qsTr("OOP Range")
                    dotColor: root.theme ? root.theme.actionBet : "#A371F7"
                    rangeText: root.oopRangeText
                    clickWeightPct: rangeLibrary.oopClickWeightPct
                    onRangeTextEdited: text => root.oopRangeText = text
                    onClickWeightEdited: pct => rangeLibrary.oopClickWeightPct = pct
                    libraryPanel: Component {
                        RangeLibraryPanel {
                            theme: root.theme
                            player: "oop"
                            library: rangeLibrary
                            dialogs: rangeDialogs
                            tools: rangeTools
                            developerMode: root.developerMode
                            rangeText: root.oopRangeText
                            onRangeChosen: text => root.oopRangeText = text
                        }
                    }
                }

                RangeColumn {
                    id: ipRangeColumn
                    objectName: "ipRangeColumn"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    theme: root.theme
                    player: "ip"
                    title: qsTr("IP Range")
                    dotColor: root.theme ? root.theme.info : "#58A6FF"
                    rangeText: root.ipRangeText
                    clickWeightPct: rangeLibrary.ipClickWeightPct
                    onRangeTextEdited: text => root.ipRangeText = text
                    onClickWeightEdited: pct => rangeLibrary.ipClickWeightPct = pct
                    libraryPanel: Component {
                        RangeLibraryPanel {
                            theme: root.theme
                            player: "ip"
                            library: rangeLibrary
                            dialogs: rangeDialogs
                            tools: rangeTools
                            developerMode: root.developerMode
                            rangeText: root.ipRangeText
                            onRangeChosen: text => root.ipRangeText = text
                        }
                    }
                }
            }

            Item {
                implicitHeight: 24
            }
        }
    }

    // ---- Pop-ups ----
    ProjectCardPickerDialog {
        id: cardPickerDialog
        objectName: "cardPickerDialog"
        theme: root.theme
        editingIndex: root.editingCardIndex
        usedCards: root.usedBoardCards
        onCardChosen: card => root.setBoardCardAt(root.editingCardIndex, card)
        onClearRequested: root.clearBoardFrom(root.editingCardIndex)
    }

    RangeLibrary {
        id: rangeLibrary
        i18nRevision: root._i18nRev
        controller: root._controller
        developerMode: root.developerMode
        oopRangeText: root.oopRangeText
        ipRangeText: root.ipRangeText
    }

    RangeOverrideDialogs {
        id: rangeTools
        objectName: "rangeTools"
        library: rangeLibrary
        controller: root._controller
    }

    RangeLibraryDialogs {
        id: rangeDialogs
        objectName: "rangeDialogs"
        anchors.fill: parent
        theme: root.theme
        library: rangeLibrary
        controller: root._controller
        oopRangeText: root.oopRangeText
        ipRangeText: root.ipRangeText
    }

    ProjectSaveProfileDialog {
        id: saveProfileDialog
        objectName: "saveProfileDialog"
        theme: root.theme
        errorText: root._saveProfileError
        onOpened: root._saveProfileError = ""
        onSaveRequested: name => root._saveProfile(name)
    }

    ProjectLoadProfileDialog {
        id: loadProfileDialog
        objectName: "loadProfileDialog"
        theme: root.theme
        profiles: root.settingsProfiles
        selectedId: root._loadProfileSelectedId
        errorText: root._loadProfileError
        onSelectRequested: id => root._loadProfileSelectedId = id
        onLoadRequested: root._loadSelectedProfile()
        onDeleteRequested: root._askToDeleteSelectedProfile()
    }

    MessageDialog {
        id: keptAsideDialog
        objectName: "keptAsideDialog"
        parentWindow: root.Window.window
        title: qsTr("Saved Settings Not Read")
        text: root._unreadSettingsText(root._unreadAtStart)
        buttons: MessageDialog.Ok
    }

    ProjectDeleteProfileDialog {
        id: deleteProfileDialog
        objectName: "deleteProfileDialog"
        theme: root.theme
        profileName: root._deleteProfileName
        onConfirmed: root.deleteSettingsProfileById(root._deleteProfileId)
    }
}
