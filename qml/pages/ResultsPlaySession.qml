import QtQuick

import "ResultsTree.js" as ResultsTree
import "ResultsTrainer.js" as Trainer

// The results page's trainer: hands played against the solution from the node the page shows.
// The user plays one seat or both; the other seat's decisions are drawn from its own hand's
// strategy and public cards from the deck; every decision of the user's seat is judged by the EV
// of the dealt hand and a mistake ends the hand. Finished hands go to `playHandLog` (newest first)
// and to the controller's trainer counters. A drill deals hand after hand at one decision node
// and answers each choice with right or wrong.
//
// It keeps the page's tree in step with the hand (rows appended as actions are taken, terminal
// rows included) and reads every node through the page's `_metaForNode` and `_actionsForNode`.
// One single-shot timer paces a hand; a new schedule replaces the pending step. `random` is the
// uniform source in [0, 1) of every draw (one number per draw); tests replace it.
Item {
    id: root

    property var page: null
    property var random: Math.random

    // ---- Session ----
    property string playRole: ""                // "OOP", "IP", "BOTH"; empty before a choice
    property bool playSessionStarted: false
    property string playBoardText: ""           // the board of the hand, cards as on the table
    property bool playAwaitingUserAction: false
    property int playNodeIndex: -1              // below 0: the page's current node
    property int playStepDelayMs: 1000
    property string playActionLine: ""
    property string oopCard1: ""
    property string oopCard2: ""
    property string ipCard1: ""
    property string ipCard2: ""
    property bool playHandComplete: false
    // Why the hand in play stopped before its end, "" otherwise: "noHands" (the project holds no
    // hands to deal), "blocked" (no hand of `playHaltSeat`'s range can be dealt), "notStored" (a
    // decision the project does not store) or "stuck" (nothing can be dealt or drawn). The table
    // says it in `playHaltText`; such a hand is neither logged nor counted, and "Another hand"
    // starts the next.
    property string playHaltReason: ""
    property string playHaltSeat: ""
    readonly property string playHaltText: root._haltText(root.playHaltReason, root.playHaltSeat)
    property bool _internalPlayReset: false
    property string playLastActionActor: ""
    property string playLastActionText: ""
    readonly property int playNode: root.playNodeIndex >= 0 ? root.playNodeIndex
                                                            : (root.page ? root.page.currentNodeIndex
                                                                         : -1)

    // ---- Judging ----
    property bool playStopOnSuboptimalAction: true
    property real playSuboptimalEpsilon: 1e-6
    property real playSuboptimalRelativeTol: 0.01
    // Node index (as text) to the node's hand table (Trainer.handTable); emptied on every change
    // of the page's current node and of the results.
    property var _playHandComboEvCache: ({})

    // The newest logged hand.
    property string playLastEndReason: ""
    property string playLastMistakeActor: ""
    property string playLastMistakeAction: ""
    property string playLastCorrectAction: ""
    property real playLastEvLoss: NaN
    property real playLastBestEv: NaN
    property real playLastChosenEv: NaN

    // ---- Hand log ----
    property ListModel playHandLog: ListModel {}
    property int playSelectedLogIndex: -1
    property var playSelectedLog: ({})
    property var playSelectedDetails: ({})

    // ---- Drill ----
    property bool playDrillMode: false
    property int playDrillNodeIndex: -1
    property string playDrillActor: ""
    property string playDrillFeedbackText: ""
    property bool playDrillFeedbackWrong: false
    property real playDrillFeedbackEvLoss: NaN
    property int drillNextDelayMs: 450
    property int drillFeedbackMs: 700

    readonly property Timer playTickTimer: tickTimer
    readonly property Timer drillNextTimer: nextTimer
    readonly property Timer drillFeedbackTimer: feedbackTimer

    readonly property var _controller: root.page ? root.page.controller : null

    Timer {
        id: tickTimer
        repeat: false
        interval: 0
        onTriggered: root.playTick()
    }

    Timer {
        id: nextTimer
        repeat: false
        interval: root.drillNextDelayMs
        onTriggered: {
            if (!root.playDrillMode)
                return
            root._dealDrillHand()
            root.playAwaitingUserAction = true
        }
    }

    Timer {
        id: feedbackTimer
        repeat: false
        interval: root.drillFeedbackMs
        onTriggered: root._clearDrillFeedback()
    }

    Connections {
        target: root.page

        function onCurrentNodeIndexChanged() {
            root._playHandComboEvCache = ({})
            root._followViewer()
        }

        function onPlayModeChanged() {
            tickTimer.stop()
            root._internalPlayReset = true
            root.page.resetTreeToRoot()
            root._internalPlayReset = false
            root.resetPlaySession()
        }
    }

    Connections {
        target: root._controller
        ignoreUnknownSignals: true

        // New or cleared results end a hand unlogged: its cards and line belong to the old tree.
        function onResultsChanged() {
            root._playHandComboEvCache = ({})
            if (root.playSessionStarted)
                root.resetPlaySession()
        }
    }

    // ---- Helpers ----
    function _hasTree() {
        return !!root._controller && typeof root._controller.treeNodeCount === "function"
                && Number(root._controller.treeNodeCount()) > 0
    }

    function _random() {
        const u = Number(root.random())
        return isFinite(u) ? Math.min(Math.max(u, 0), 0.9999999999) : 0
    }

    function _normalizeCardText(t) {
        return ResultsTree.normalizeCardText(t)
    }

    function _parseBoardCardsNormalized() {
        return Trainer.boardCards(root.playBoardText !== "" ? root.playBoardText
                                                           : (root.page ? root.page.boardText : ""))
    }

    function _isHeroSeat(seat) {
        return root.playRole === "BOTH" || (seat !== "" && seat === root.playRole)
    }

    // Whether the controller has the node's answers (the hands' strategies and values): always
    // with a solve on hand; in a reopened project only at the nodes the file stores.
    function _nodeStored(nodeIndex) {
        const c = root._controller
        return !c || typeof c.nodeAnswersAvailable !== "function"
                || c.nodeAnswersAvailable(nodeIndex) === true
    }

    // Ends the hand in play where it stands, unlogged and uncounted, for `reason` (see
    // `playHaltReason`).
    function _haltHand(reason, seat) {
        tickTimer.stop()
        root.playAwaitingUserAction = false
        root.playHandComplete = true
        root.playHaltSeat = seat === undefined ? "" : String(seat)
        root.playHaltReason = reason
    }

    function _haltNotStored() {
        _haltHand("notStored")
    }

    function _haltStuck() {
        _haltHand("stuck")
    }

    function _haltText(reason, seat) {
        if (reason === "notStored")
            return qsTr("This project does not store this spot: re-solve to play on from here. The hand is not counted.")
        if (reason === "stuck")
            return qsTr("The hand cannot go on from here. It is not counted.")
        if (reason === "noHands")
            return qsTr("This project does not hold the players' hands here: re-solve to play this spot.")
        if (reason === "blocked")
            //: %1 is the seat, OOP or IP.
            return qsTr("No hand of %1's range can be dealt here: the cards already out block them all.").arg(seat)
        return ""
    }

    // Whether `nodeIndex` is a decision the user is still to make in the hand in play (or the
    // drilled spot): the game tree keeps its frequencies hidden until the user has acted.
    function isUsersPendingDecision(nodeIndex) {
        if (!root.page || !root.page.playMode || !root.playSessionStarted || root.playHandComplete)
            return false
        if (root.playDrillMode)
            return nodeIndex === root.playDrillNodeIndex
        const meta = root.page._metaForNode(nodeIndex)
        return meta.nodeType === "decision" && _isHeroSeat(meta.player === undefined
                                                           ? "" : String(meta.player))
    }

    function _setLastAction(actor, text) {
        root.playLastActionActor = actor === undefined || actor === null ? "" : String(actor)
        root.playLastActionText = text === undefined || text === null ? "" : String(text)
    }

    function _appendActionToPlayLine(actor, actionName) {
        root.playActionLine = Trainer.appendStep(root.playActionLine, actor, actionName)
    }

    function _actionListAtPlayNode() {
        return root.page ? root.page._actionsForNode(root.playNode) : []
    }

    function _seatCards(seat) {
        return seat === "OOP" ? [root.oopCard1, root.oopCard2] : [root.ipCard1, root.ipCard2]
    }

    function _rows() {
        return root.page ? root.page._rows() : []
    }

    // The hole cards the user sees (of the seats the user plays), and those dealt face down.
    function visibleHoleCards() {
        return ["OOP", "IP"].filter(seat => _isHeroSeat(seat)).map(seat => _seatCards(seat))
    }

    function hiddenHoleCards() {
        return ["OOP", "IP"].filter(seat => !_isHeroSeat(seat)).map(seat => _seatCards(seat))
    }

    function setHoleCards(seat, cards) {
        if (seat === "OOP") {
            root.oopCard1 = cards[0]
            root.oopCard2 = cards[1]
        } else {
            root.ipCard1 = cards[0]
            root.ipCard2 = cards[1]
        }
    }

    // Table suit to tree suit after the path's deals (the page's relabelling).
    function _suitMap() {
        return root.page ? root.page.pathSuitMap : ResultsTree.identitySuits()
    }

    // The board of the path in the cards the tree lists.
    function _treeBoard() {
        return root.page._pathCards(_rows().length).treeBoard
    }

    function _handTableAt(nodeIndex) {
        const key = String(nodeIndex)
        let table = root._playHandComboEvCache[key]
        if (table === undefined) {
            const rows = root._controller && typeof root._controller.nodeHandCombos === "function"
                    ? root._controller.nodeHandCombos(nodeIndex) : []
            table = Trainer.handTable(rows)
            root._playHandComboEvCache[key] = table
        }
        return table
    }

    // The seat's hole cards in the tree's suits.
    function _treeCardsOf(seat) {
        const map = _suitMap()
        return _seatCards(seat).map(c => ResultsTree.toTreeCard(c, map))
    }

    // ---- Scheduling ----
    function _schedulePlayTick(ms) {
        if (!root.page || !root.page.playMode || !root.playSessionStarted)
            return
        const n = Number(ms)
        tickTimer.stop()
        tickTimer.interval = isFinite(n) ? Math.max(0, Math.round(n)) : 0
        tickTimer.start()
    }

    function _followViewer() {
        if (!root.page || !root.page.playMode)
            return
        if (!root.playSessionStarted) {
            resetPlaySession()
            return
        }
        if (!root.playHandComplete && !root._internalPlayReset) {
            root.playNodeIndex = root.page.currentNodeIndex
            _schedulePlayTick(0)
        }
    }

    // One step of the hand at the play node.
    function playTick() {
        if (!root.page || !root.page.playMode || !root.playSessionStarted || root.playDrillMode)
            return
        if (!_hasTree())
            return
        if (root.playNodeIndex < 0)
            root.playNodeIndex = root.page.currentNodeIndex
        const meta = root.page._metaForNode(root.playNodeIndex)
        if (meta.nodeType === "terminal") {
            root.playAwaitingUserAction = false
            root.playHandComplete = true
            _logPlayHand({ "endedReason": "terminal" })
        } else if (meta.nodeType === "chance") {
            root.playAwaitingUserAction = false
            _autoHandleChanceNode()
        } else if (meta.nodeType === "decision") {
            // Without the node's answers neither seat can play its own hand there, nor can the
            // user's choice be judged: the hand stops rather than count a hand nobody judged.
            if (!_nodeStored(root.playNodeIndex)) {
                _haltNotStored()
                return
            }
            const actor = meta.player === undefined ? "" : String(meta.player)
            if (root.playRole === "BOTH" || actor === root.playRole) {
                root.playAwaitingUserAction = true
            } else {
                root.playAwaitingUserAction = false
                _autoHandleOpponentDecision(actor)
            }
        } else {
            _haltStuck()
        }
    }

    // ---- Starting and resetting ----
    function _clearLastHandSummary() {
        root.playLastEndReason = ""
        root.playLastMistakeActor = ""
        root.playLastMistakeAction = ""
        root.playLastCorrectAction = ""
        root.playLastEvLoss = NaN
        root.playLastBestEv = NaN
        root.playLastChosenEv = NaN
    }

    function _clearHand() {
        root.playBoardText = Trainer.boardCards(root.page ? root.page.boardText : "").join("")
        root.playAwaitingUserAction = false
        root.playNodeIndex = root.page ? root.page.currentNodeIndex : -1
        root.playActionLine = ""
        root.playHaltReason = ""
        _setLastAction("", "")
        root.oopCard1 = ""
        root.oopCard2 = ""
        root.ipCard1 = ""
        root.ipCard2 = ""
    }

    function startPlaySession(role) {
        root.playRole = role === undefined || role === null ? "" : String(role)
        root.playSessionStarted = true
        root.playHandComplete = false
        _clearHand()
        _startPlaySessionImpl()
    }

    function _resetToRootAndRestartHand() {
        if (!root.page || !root.page.playMode || !root.playSessionStarted || root.playRole === "")
            return
        tickTimer.stop()
        root.playHandComplete = false
        root._internalPlayReset = true
        root.page.resetTreeToRoot()
        root._internalPlayReset = false
        root.playNodeIndex = root.page.currentNodeIndex
        _restartHandAtRoot()
    }

    function _restartHandAtRoot() {
        if (!root.page || !root.page.playMode || root.playRole === "")
            return
        root.playSessionStarted = true
        root.playHandComplete = false
        _clearLastHandSummary()
        _clearHand()
        _startPlaySessionImpl()
    }

    function resetPlaySession() {
        tickTimer.stop()
        root.playRole = ""
        root.playBoardText = ""
        root.playActionLine = ""
        root.playHaltReason = ""
        root.oopCard1 = ""
        root.oopCard2 = ""
        root.ipCard1 = ""
        root.ipCard2 = ""
        _setLastAction("", "")
        root.playSessionStarted = false
        root.playAwaitingUserAction = false
        root.playHandComplete = false
        root.playNodeIndex = -1
        _clearLastHandSummary()
        _endDrill()
    }

    // Deals both seats at the current node and takes the first step; a hand that cannot be dealt
    // in full is not played.
    function _startPlaySessionImpl() {
        const used = Trainer.usedCards([Trainer.boardCards(_treeBoard())])
        if (root.playRole !== "OOP" && root.playRole !== "IP" && root.playRole !== "BOTH")
            return
        const node = root.page ? root.page.currentNodeIndex : -1
        for (const seat of ["OOP", "IP"]) {
            const range = _seatRange(node, seat)
            if (range.length === 0) {
                _haltHand("noHands")
                return
            }
            if (!_dealToSeatAtNode(node, seat, used, range)) {
                _haltHand("blocked", seat)
                return
            }
        }
        _schedulePlayTick(0)
    }

    // ---- Dealing hole cards ----

    // The seat's hands at a node with their starting-range weights (the controller's, in the
    // tree's suits). A reopened project holds them only where they were asked before it was
    // saved; otherwise they are read from the hands the file stores at the seat's first decision
    // (the root, or a decision right after it), which reach it with their range weights. [] when
    // the file holds neither.
    function _seatRange(nodeIndex, seat) {
        const c = root._controller
        if (!c || typeof c.nodeSeatHandCombos !== "function")
            return []
        const rows = c.nodeSeatHandCombos(nodeIndex, seat)
        if (rows && rows.length > 0)
            return rows
        return _storedStartingRange(seat)
    }

    function _storedStartingRange(seat) {
        const c = root._controller
        if (!c || !root.page || typeof c.nodeHandCombos !== "function")
            return []
        const firsts = [0].concat(root.page._actionsForNode(0).map(a => Number(a.childIndex)))
        for (const node of firsts) {
            const meta = root.page._metaForNode(node)
            if (meta.nodeType !== "decision" || meta.player !== seat)
                continue
            const rows = c.nodeHandCombos(node)
            if (rows && rows.length > 0)
                return rows
        }
        return []
    }

    // Deals `seat` at a node from `rows` (the seat's range at the node when not given), weighted
    // by their weight. `used` holds the tree's cards that may not be dealt and takes the dealt
    // ones; the seat's cards are kept as on the table. False when nothing can be dealt.
    function _dealToSeatAtNode(nodeIndex, seat, used, rows) {
        const list = rows === undefined ? _seatRange(nodeIndex, seat) : rows
        const combo = Trainer.pickWeightedCombo(Trainer.eligibleCombos(list, used), _random())
        if (combo === null)
            return false
        used[combo.c1] = true
        used[combo.c2] = true
        const map = _suitMap()
        setHoleCards(seat, [ResultsTree.toTableCard(combo.c1, map),
                            ResultsTree.toTableCard(combo.c2, map)])
        return true
    }

    // The picker is to deal, at the chance row `level`, its action `actionIndex` shown as
    // `shownCard`, a card the face-down seat holds. That seat gets another hand, drawn by weight
    // from its range at the node the card leads to (its starting range thinned by its own strategy
    // on the way there), among the hands that hold no card of the board, of the new card or of the
    // user's hand. Answers {seat, cards} (cards as on the table once the card is dealt), or null
    // when no hand can be dealt. Nothing changes until the caller sets the cards.
    function redealForHiddenCard(level, actionIndex, shownCard) {
        const hidden = ["OOP", "IP"].filter(seat => !_isHeroSeat(seat))
        const rows = _rows()
        if (hidden.length !== 1 || !_hasTree() || level < 0 || level >= rows.length
                || typeof root._controller.nodeSeatHandCombos !== "function")
            return null
        const seat = hidden[0]
        const chanceNode = rows[level].nodeIndex
        const action = root.page._safeActionAt(root.page._actionsForNode(chanceNode), actionIndex)
        if (action === null || !ResultsTree.isCardName(action.name))
            return null
        const before = root.page._pathCards(level)
        const map = ResultsTree.withDeal(before.suits, shownCard, action.name)
        const treeBoard = before.treeBoard + action.name
        const userCards = visibleHoleCards().map(cards => cards.map(
                                                     c => ResultsTree.toTreeCard(c, map)))
        const used = Trainer.usedCards([Trainer.boardCards(treeBoard)].concat(userCards))
        const child = action.childIndex === undefined ? -1 : Number(action.childIndex)
        let range = child >= 0 ? root._controller.nodeSeatHandCombos(child, seat) : []
        if (!range || range.length === 0)
            range = _seatRange(chanceNode, seat)
        const combo = Trainer.pickWeightedCombo(Trainer.eligibleCombos(range, used), _random())
        if (combo === null)
            return null
        return { "seat": seat,
                 "cards": [ResultsTree.toTableCard(combo.c1, map),
                           ResultsTree.toTableCard(combo.c2, map)] }
    }

    // ---- Taking actions ----
    function _autoHandleChanceNode() {
        const used = Trainer.usedCards([_parseBoardCardsNormalized(), _seatCards("OOP"),
                                        _seatCards("IP")])
        const pick = Trainer.dealPublicCard(_actionListAtPlayNode(), _treeBoard(), used, _suitMap(),
                                            _random())
        if (pick === null)
            _haltStuck()
        else
            _advancePlayByActionIndex(pick.actionIndex, pick.card)
    }

    // The opponent plays its own hand's strategy at the node; the range's frequencies stand in
    // only when the node has no strategy for that hand.
    function _autoHandleOpponentDecision(actor) {
        const actions = _actionListAtPlayNode()
        const cards = _treeCardsOf(actor)
        const row = _handTableAt(root.playNode)[Trainer.handKey(cards[0], cards[1])]
        const u = _random()
        let index = -1
        if (row && row.actionProbs && row.actionProbs.length === actions.length)
            index = Trainer.pickWeightedIndex(row.actionProbs, u)
        if (index < 0)
            index = Trainer.pickWeightedActionIndex(actions, null, u)
        if (index < 0) {
            _haltStuck()
            return
        }
        if (!_isHeroSeat(actor))
            _setLastAction(actor, actions[index].name)
        _advancePlayByActionIndex(index)
    }

    // Takes action `actionIndex` of the play node; a public card is shown as `shownCard` when
    // given (the card on the table that the listed card stands for).
    function _advancePlayByActionIndex(actionIndex, shownCard) {
        if (!_hasTree())
            return
        const node = root.playNode
        const action = root.page._safeActionAt(_actionListAtPlayNode(), actionIndex)
        if (action === null)
            return
        const child = action.childIndex === undefined ? -1 : Number(action.childIndex)
        if (!isFinite(child) || child < 0 || child >= Number(root._controller.treeNodeCount())) {
            _haltStuck()
            return
        }
        const meta = root.page._metaForNode(node)
        let stepName = String(action.name)
        if (ResultsTree.isCardName(action.name)) {
            stepName = ResultsTree.normalizeCardText(ResultsTree.isCardName(shownCard) ? shownCard
                                                                                       : action.name)
            root.playBoardText = root.playBoardText.replace(/\s+/g, "") + stepName
            const overrides = Object.assign({}, root.page.chanceCardDisplayOverrideByNode)
            overrides[String(node)] = stepName
            root.page.chanceCardDisplayOverrideByNode = overrides
        }
        const actor = meta.nodeType === "decision" ? String(meta.player || "")
                                                   : meta.nodeType === "chance" ? "Chance" : ""
        _appendActionToPlayLine(actor, stepName)

        const levels = root.page.treeLevels
        if (levels.count === 0)
            root.page.resetTreeToRoot()
        levels.setProperty(levels.count - 1, "selectedActionIndex", Number(actionIndex))
        root.page.rebuildBreadcrumbs()
        levels.append({ "nodeIndex": child, "selectedActionIndex": -1 })
        root.page.currentNodeIndex = child
        root.page._takePlayerOf(child)

        root.playNodeIndex = child
        _schedulePlayTick(root.playStepDelayMs)
    }

    // ---- Judging and logging ----
    function _suboptimalEvInfoAtNode(nodeIndex, actor, actionIndex) {
        if (actor !== "OOP" && actor !== "IP")
            return { "ok": false }
        const cards = _treeCardsOf(actor)
        const controller = root._controller
        return Trainer.evInfoFromSources([
            () => {
                const row = _handTableAt(nodeIndex)[Trainer.handKey(cards[0], cards[1])]
                return row ? row.actionEvs : null
            },
            () => controller && typeof controller.nodePocketActionEvs === "function"
                  ? controller.nodePocketActionEvs(nodeIndex, actor, cards[0], cards[1]) : null
        ], actionIndex)
    }

    function _isMistake(info) {
        return Trainer.isMistake(info, root.playSuboptimalEpsilon, root.playSuboptimalRelativeTol)
    }

    // The user's choice of action `actionIndex` at the play node (the prompt's buttons).
    function choosePlayAction(actionIndex) {
        if (root.playDrillMode) {
            _handleDrillChoice(actionIndex)
            return
        }
        const node = root.playNode
        const actions = _actionListAtPlayNode()
        const chosen = root.page._safeActionAt(actions, actionIndex)
        const name = chosen && chosen.name !== undefined ? String(chosen.name) : ""
        const meta = root.page._metaForNode(node)
        const actor = meta.player === undefined ? "" : String(meta.player)
        root.playAwaitingUserAction = false
        if (root.playStopOnSuboptimalAction) {
            const info = _suboptimalEvInfoAtNode(node, actor, actionIndex)
            if (_isMistake(info)) {
                tickTimer.stop()
                _appendActionToPlayLine(actor, name)
                root.playHandComplete = true
                const best = root.page._safeActionAt(actions, info.bestIndex)
                _logPlayHand({
                    "endedReason": "suboptimal", "mistakeActor": actor, "mistakeAction": name,
                    "chosenActionIndex": Number(actionIndex), "correctActionIndex": info.bestIndex,
                    "correctAction": best ? String(best.name) : "", "evLoss": info.evLoss,
                    "chosenEv": info.chosenEv, "bestEv": info.bestEv
                })
                return
            }
        }
        _advancePlayByActionIndex(actionIndex)
    }

    function _finiteOr(value, fallback) {
        const n = Number(value)
        return value !== undefined && value !== null && isFinite(n) ? n : fallback
    }

    function _logPlayHand(extra) {
        const meta = root.page._metaForNode(root.playNode)
        const entry = {
            "time": Qt.formatTime(new Date(), Qt.locale().timeFormat(Locale.LongFormat)),
            "board": root.playBoardText, "role": root.playRole,
            "oop": root.oopCard1 + root.oopCard2, "ip": root.ipCard1 + root.ipCard2,
            "line": root.playActionLine, "endedReason": "terminal",
            "mistakeActor": "", "mistakeAction": "", "correctAction": "",
            "chosenActionIndex": -1, "correctActionIndex": -1,
            "evLoss": NaN, "bestEv": NaN, "chosenEv": NaN,
            "pot": _finiteOr(meta.pot, 0), "investedOop": _finiteOr(meta.investedOop, 0),
            "investedIp": _finiteOr(meta.investedIp, 0), "isMistake": false
        }
        for (const key in extra)
            entry[key] = extra[key]
        entry.isMistake = Trainer.isPositiveFinite(entry.evLoss)

        root.playLastEndReason = String(entry.endedReason)
        root.playLastMistakeActor = String(entry.mistakeActor)
        root.playLastMistakeAction = String(entry.mistakeAction)
        root.playLastCorrectAction = String(entry.correctAction)
        root.playLastEvLoss = Number(entry.evLoss)
        root.playLastBestEv = Number(entry.bestEv)
        root.playLastChosenEv = Number(entry.chosenEv)

        root.playHandLog.insert(0, entry)
        if (root.playSelectedLogIndex < 0)
            selectPlayLog(0)
        else
            root.playSelectedLogIndex = root.playSelectedLogIndex + 1

        const controller = root._controller
        if (controller && typeof controller.recordPlayVsSolutionHand === "function")
            controller.recordPlayVsSolutionHand(entry.isMistake, Number(entry.evLoss))
    }

    // ---- Hand log selection ----
    function selectPlayLog(index) {
        const i = Number(index)
        if (!isFinite(i) || i < 0 || i >= root.playHandLog.count) {
            root.playSelectedLogIndex = -1
            root.playSelectedLog = ({})
            root.playSelectedDetails = ({})
            return
        }
        root.playSelectedLogIndex = i
        root.playSelectedLog = root.playHandLog.get(i)
        root.playSelectedDetails = _buildPlayHandDetails(root.playSelectedLog)
    }

    function _buildPlayHandDetails(entry) {
        const controller = root._controller
        const showdown = controller && typeof controller.showdownWinner === "function"
                ? (board, oop, ip) => controller.showdownWinner(board, oop, ip) : null
        return Trainer.handDetails(entry, root.page ? root.page.rakePercent : 0,
                                   root.page ? root.page.rakeCap : 0, showdown)
    }

    // ---- Drill ----
    function _clearDrillFeedback() {
        root.playDrillFeedbackText = ""
        root.playDrillFeedbackWrong = false
        root.playDrillFeedbackEvLoss = NaN
    }

    function _endDrill() {
        nextTimer.stop()
        feedbackTimer.stop()
        root.playDrillMode = false
        root.playDrillNodeIndex = -1
        root.playDrillActor = ""
        _clearDrillFeedback()
    }

    function startDrillSpot() {
        if (!root.page || !root.page.playMode || !root.playSessionStarted)
            return
        const node = root.playNode
        const meta = root.page._metaForNode(node)
        if (meta.nodeType !== "decision" || (meta.player !== "OOP" && meta.player !== "IP")
                || !_nodeStored(node))
            return
        tickTimer.stop()
        nextTimer.stop()
        root.playHandComplete = false
        root.playAwaitingUserAction = false
        root.playDrillMode = true
        root.playDrillNodeIndex = node
        root.playDrillActor = String(meta.player)
        _clearDrillFeedback()
        _dealDrillHand()
        root.playAwaitingUserAction = true
    }

    function stopDrillSpot() {
        _endDrill()
        root.playAwaitingUserAction = false
        _schedulePlayTick(0)
    }

    // Deals both seats at the drilled node: the acting seat from the hands that reach it, by
    // their reach weight, then the other seat from its range there.
    function _dealDrillHand() {
        if (!(root.playDrillNodeIndex >= 0))
            return
        const node = root.playDrillNodeIndex
        const actor = root.playDrillActor
        const other = actor === "OOP" ? "IP" : "OOP"
        const used = Trainer.usedCards([Trainer.boardCards(_treeBoard())])
        const reaching = root._controller && typeof root._controller.nodeHandCombos === "function"
                ? root._controller.nodeHandCombos(node) : []
        _dealToSeatAtNode(node, actor, used, reaching)
        _dealToSeatAtNode(node, other, used)
        root.playActionLine = ""
        _setLastAction("", "")
    }

    function _handleDrillChoice(actionIndex) {
        if (!(root.playDrillNodeIndex >= 0) || (root.playDrillActor !== "OOP"
                                                && root.playDrillActor !== "IP"))
            return
        root.playAwaitingUserAction = false
        const info = _suboptimalEvInfoAtNode(root.playDrillNodeIndex, root.playDrillActor,
                                             actionIndex)
        const wrong = _isMistake(info)
        const best = root.page._safeActionAt(root.page._actionsForNode(root.playDrillNodeIndex),
                                             info.ok ? info.bestIndex : -1)
        root.playDrillFeedbackWrong = wrong
        root.playDrillFeedbackEvLoss = wrong ? info.evLoss : NaN
        root.playDrillFeedbackText = Trainer.drillFeedbackText(wrong, best ? best.name : "",
                                                               info.evLoss)
        feedbackTimer.restart()
        nextTimer.restart()
    }

    // ---- Public cards dealt anew ----

    // A click on the table's turn (3) or river (4): opens the card picker on that deal.
    function redealPublicCard(index) {
        if (!root.page || !root.page.playMode || !root.playSessionStarted || root.playHandComplete)
            return
        if (index !== 3 && index !== 4)
            return
        const deal = index === 3 ? "turn" : "river"
        if (deal === "river" && root.playBoardText.replace(/\s+/g, "").length < 8)
            return
        const level = root.page._findChanceLevel(deal)
        if (level < 0)
            return
        tickTimer.stop()
        root.page.openChancePicker(level, root.page.treeLevels.get(level).nodeIndex)
    }

    function _rebuildPlayBoardFromTree() {
        root.playBoardText = root.page._boardFromTreeSelections()
    }

    // The page's picker is about to take a card at `level` during a hand: the hand goes back to
    // that deal, and the action line drops the steps from the old card on.
    function beginChanceReselect(level) {
        tickTimer.stop()
        root.playAwaitingUserAction = false
        root.playActionLine = Trainer.cutLineBeforeDeal(
                    root.playActionLine, Trainer.boardCards(root.playBoardText).length,
                    Trainer.boardCards(root.page._boardFromTreeSelectionsUpTo(level)).length)
        root.page._jumpToLevelForReselect(level)
        _rebuildPlayBoardFromTree()
    }

    // The picker took the card at `level`: the action line names the new card, and the hand goes
    // on from the node after it.
    function endChanceReselect(level) {
        const rows = _rows()
        const node = level < rows.length ? rows[level].nodeIndex : -1
        const shown = (root.page.chanceCardDisplayOverrideByNode || {})[String(node)]
        if (ResultsTree.isCardName(shown))
            _appendActionToPlayLine("Chance", ResultsTree.normalizeCardText(shown))
        _rebuildPlayBoardFromTree()
        root.playNodeIndex = root.page.currentNodeIndex
        _schedulePlayTick(0)
    }

    // The picker closed: a hand it paused goes on.
    function chancePickerClosed() {
        if (root.page && root.page.playMode && root.playSessionStarted && !root.playHandComplete)
            _schedulePlayTick(0)
    }
}
