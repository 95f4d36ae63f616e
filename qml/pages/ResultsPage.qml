import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

import "ResultsTree.js" as ResultsTree
import "ResultsStrategy.js" as ResultsStrategy
import "ResultsTrainer.js" as Trainer

// The results page: walks the solution the controller holds. The path through the game tree is
// the list model `treeLevels` (root first, one row per level: the node and the action chosen
// there, -1 while undecided); the node shown is `currentNodeIndex`, the node of the last row.
// Only the operations below change the path. Every node query goes through `_metaForNode` and
// `_actionsForNode`, which answer empty without a controller or without a result.
//
// Path invariants: after a reset one row (node 0, undecided); a row follows row k only when row k
// has a chosen action, and its node is that action's child; every row but the last has a choice;
// the last row has one only when it led to a terminal node or outside the tree.
Item {
    id: root

    property var theme: null
    property var type: null
    property var controller: null
    // A function (work) that runs `work`, a solve replacing the results on hand, once the user
    // agreed to discard them when they are not saved; the shell sets it. Without it a re-solve
    // starts at once.
    property var resultsGuard: null
    // The solved board; the base board of every path.
    property string boardText: ""
    // The board of the current path: `boardText` followed by the cards chosen along it, as the
    // user took them (a card the tree lists under another suit shows as the user's).
    property string treeBoardText: ""
    // Suit of the user's cards to suit of the tree after the deals of the path (ResultsTree's
    // relabelling), and per row of `treeLevels` the card shown there ("" at a row without one).
    // Everything the page and the trainer show of the tree's hands at the current node is read
    // through it; both are set with `treeBoardText` and change only with the path's cards.
    property var pathSuitMap: ResultsTree.identitySuits()
    property var pathShownCards: []
    property real rakePercent: 0.0
    property int rakeCap: 0 // chips; 0 means no cap
    property bool playMode: false
    property string selectedPlayer: "OOP"
    property int currentNodeIndex: 0
    // Re-read on every results update: node queries have no change signal of their own.
    readonly property var currentMeta: {
        const epoch = root.controller ? root.controller.resultIterations : 0
        return root._metaForNode(root.currentNodeIndex, epoch)
    }

    property ListModel treeLevels: ListModel {}

    // ---- Chance card picker state ----
    property int chancePickerLevelIndex: -1
    property string chancePickerTitle: ""
    property var chancePickerActions: []
    property var chancePickerIndexByCard: ({})
    property var chancePickerAvailableCardIndices: []
    property string chancePickerBoardText: ""
    // Cards that may not be dealt at the open picker although the node lists them: during a hand
    // the hole cards the user sees (card text to true, cards as on the table).
    property var chancePickerBlockedCards: ({})
    // During a hand the hole cards dealt face down: they can be picked like any free card (the
    // picker must not give them away), which deals that seat another hand; "Random" avoids them.
    property var chancePickerHiddenCards: ({})
    // Table suit to tree suit after the deals before the open picker's row.
    property var chancePickerSuitMap: ResultsTree.identitySuits()
    // Node index (as text) to the card last dealt there as the user clicked it; it stands in the
    // boards of every path through that node in place of the listed card it was mapped onto.
    property var chanceCardDisplayOverrideByNode: ({})
    readonly property var _rankOrder: ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3",
                                       "2"]
    readonly property var _suitOrder: ["s", "h", "d", "c"]

    // ---- Play against the solution: the trainer holds its own state ----
    readonly property ResultsPlaySession trainer: playSession
    property alias playBoardText: playSession.playBoardText
    property alias playSessionStarted: playSession.playSessionStarted
    property alias playNodeIndex: playSession.playNodeIndex
    property alias playHandLog: playSession.playHandLog
    property alias _playHandComboEvCache: playSession._playHandComboEvCache

    // ---- Strategy view ----
    // Node queries have no change signal: each binding also reads resultIterations.
    readonly property var currentActions: {
        const epoch = root.controller ? root.controller.resultIterations : 0
        if (!root.controller)
            return []
        const meta = root._metaForNode(root.currentNodeIndex, epoch)
        if (meta.nodeType === "chance")
            return ResultsStrategy.currentActionEntries(meta, [], [])
        return ResultsStrategy.currentActionEntries(meta, _queryList("nodeActionStats"),
                                                    root._actionsForNode(root.currentNodeIndex))
    }
    // The acting seat's hands at the current node as the tree lists them, and as the user sees
    // them: in the suits of the path's cards.
    readonly property var _treeHandCombos: {
        const epoch = root.controller ? root.controller.resultIterations : 0
        return _queryList("nodeHandCombos", epoch)
    }
    readonly property var currentHandCombos: ResultsTree.tableCombos(root._treeHandCombos,
                                                                     root.pathSuitMap)
    readonly property var currentHandBuckets: {
        const epoch = root.controller ? root.controller.resultIterations : 0
        return _queryList("nodeHandBuckets", epoch)
    }
    // The hand matrix's inputs, written by refreshHandMatrix() only.
    property var handWeights: ({})
    property var handColors: ({})
    property var handActionTypeList: []
    property var handActionProbs: ({})

    // ---- Node locking ----
    property bool nodeLockMode: false
    property int nodeLockSelectedActionIndex: -1
    property string nodeLockWeightText: "1.0"
    // Node index as text -> (handLabel169 -> { actionIndex, actionProb }): the controller's stored
    // locks of the nodes the matrix has shown, read again at every refresh, so the preview shows
    // what a re-solve will apply (locks loaded from a project file included).
    property var nodeLocksByNode: ({})
    readonly property var nodeLockActionList: {
        const epoch = root.controller ? root.controller.resultIterations : 0
        const actions = root._actionsForNode(root.currentNodeIndex, epoch)
        return actions.length > 0 ? actions : root.currentActions
    }

    // ---- Hand details filters ----
    property string selectedHandClass: ""
    property string handSearchText: ""
    property string selectedBucket: ""
    readonly property var visibleHandCombos: ResultsStrategy.visibleCombos(
        root.currentHandCombos, { "handClass": root.selectedHandClass,
                                  "bucket": root.selectedBucket,
                                  "searchText": root.handSearchText,
                                  "boardText": root.treeBoardText })

    // ---- What the current node can show ----
    // A decision node that no hand reaches (its action frequencies sum to 0), or one whose
    // answers the project does not hold (a reopened project holds the answers of some nodes
    // only): the strategy view's panels say so instead of numbers made of zeros or empty lists.
    readonly property bool currentNodeNotReached: {
        const epoch = root.controller ? root.controller.resultIterations : 0
        return ResultsStrategy.nodeNotReached(root._metaForNode(root.currentNodeIndex, epoch),
                                              root._actionsForNode(root.currentNodeIndex))
    }
    readonly property bool currentNodeNotStored: {
        const epoch = root.controller ? root.controller.resultIterations : 0
        if (!(epoch > 0) || !_hasTree()
                || typeof root.controller.nodeAnswersAvailable !== "function")
            return false
        if (root._metaForNode(root.currentNodeIndex, epoch).nodeType !== "decision")
            return false
        return !root.controller.nodeAnswersAvailable(root.currentNodeIndex)
    }
    // What the panels say in place of the node's numbers; "" when they have numbers to show.
    readonly property string currentNodeNotice: root.currentNodeNotReached
            ? qsTr("Not reached in this solution")
            : root.currentNodeNotStored
              ? qsTr("Not stored in this project: re-solve to browse this node") : ""
    // Results of a file written before the numbers below the root counted only the hands that
    // reach a node.
    readonly property bool resultsFromEarlierVersion: !!root.controller
                                                      && root.controller.resultsFromEarlierVersion === true

    // ---- Node helpers ----
    function _hasTree() {
        return !!root.controller && typeof root.controller.treeNodeCount === "function"
                && Number(root.controller.treeNodeCount()) > 0
    }

    function _actionsForNode(nodeIndex) {
        if (!_hasTree())
            return []
        const actions = root.controller.nodeActions(nodeIndex)
        return actions ? actions : []
    }

    function _metaForNode(nodeIndex) {
        if (!_hasTree())
            return ({})
        const meta = root.controller.nodeMeta(nodeIndex)
        return meta ? meta : ({})
    }

    function _safeActionAt(actions, idx) {
        if (!actions || idx === undefined || idx === null)
            return null
        const i = Number(idx)
        if (!isFinite(i) || i < 0 || i >= actions.length)
            return null
        return actions[i]
    }

    function _singleActionList(actions, idx) {
        const action = _safeActionAt(actions, idx)
        return action === null ? [] : [action]
    }

    function _seatIndexFromPlayer(p) {
        return p === "OOP" ? 0 : 1
    }

    function _finiteOrZero(value) {
        const n = Number(value)
        return value !== undefined && value !== null && isFinite(n) ? n : 0
    }

    function _investedFor(seatIndex) {
        const meta = root.currentMeta || {}
        return _finiteOrZero(seatIndex === 0 ? meta.investedOop : meta.investedIp)
    }

    function _potSize() {
        return _finiteOrZero((root.currentMeta || {}).pot)
    }

    function _effectiveStack() {
        return _finiteOrZero((root.currentMeta || {}).effectiveStack)
    }

    function _actingPlayer() {
        const p = (root.currentMeta || {}).player
        return p === "OOP" || p === "IP" ? p : ""
    }

    function _toCallAmount() {
        const p = _actingPlayer()
        if (p === "")
            return 0
        const most = Math.max(_investedFor(0), _investedFor(1))
        return Math.max(0, most - _investedFor(_seatIndexFromPlayer(p)))
    }

    // Each seat's stack behind at the current node: the effective stack less what it has put in.
    function _stacksBehind() {
        return [Math.max(0, _effectiveStack() - _investedFor(0)),
                Math.max(0, _effectiveStack() - _investedFor(1))]
    }

    // The acting seat's stack behind; at a node without one (a card to be dealt) the stack both
    // seats still have behind; 0 without a node.
    function _stackRemaining() {
        if (!root.currentMeta || root.currentMeta.nodeType === undefined)
            return 0
        const p = _actingPlayer()
        const behind = _stacksBehind()
        return p === "" ? Math.min(behind[0], behind[1]) : behind[_seatIndexFromPlayer(p)]
    }

    // Whether the current node is one where no seat acts (a card to be dealt, or in the trainer
    // the end of a hand).
    function _noSeatToAct() {
        return !!root.currentMeta && root.currentMeta.nodeType !== undefined
                && _actingPlayer() === ""
    }

    // The stack line of the node info box: the acting seat's stack behind, or where a card is to
    // be dealt both seats' ("each" when they are the same).
    function _stackLineLabel() {
        if (!_noSeatToAct())
            return qsTr("Stack (%1)").arg(root.selectedPlayer)
        const behind = _stacksBehind()
        //: Both seats, in "Stack (%1)" where a card is to be dealt and their stacks are the same.
        const both = qsTr("each")
        return qsTr("Stack (%1)").arg(behind[0] === behind[1] ? both : "OOP / IP")
    }

    function _stackLineText() {
        if (!_noSeatToAct())
            return String(_stackRemaining())
        const behind = _stacksBehind()
        return behind[0] === behind[1] ? String(behind[0]) : behind[0] + " / " + behind[1]
    }

    function _lastSelectedActionNameForActor(actor) {
        let name = ""
        for (let k = 0; k < treeLevels.count; ++k) {
            const row = treeLevels.get(k)
            const meta = _metaForNode(row.nodeIndex)
            if (meta.nodeType !== "decision" || meta.player !== actor)
                continue
            const action = _safeActionAt(_actionsForNode(row.nodeIndex), row.selectedActionIndex)
            if (action)
                name = String(action.name)
        }
        return name
    }

    function _rows() {
        const rows = []
        for (let k = 0; k < treeLevels.count; ++k) {
            const row = treeLevels.get(k)
            rows.push({ "nodeIndex": row.nodeIndex, "selectedActionIndex": row.selectedActionIndex })
        }
        return rows
    }

    // The cards of the rows before `levelExclusive` (ResultsTree.pathCards): the board shown and
    // the tree's, the relabelling after them and the card shown per row.
    function _pathCards(levelExclusive) {
        return ResultsTree.pathCards(root.boardText, _rows(), Math.max(0, levelExclusive),
                                     _actionsForNode, _metaForNode,
                                     root.chanceCardDisplayOverrideByNode)
    }

    function _boardFromTreeSelectionsUpTo(levelExclusive) {
        return _pathCards(levelExclusive).board
    }

    function _boardFromTreeSelections() {
        return _boardFromTreeSelectionsUpTo(treeLevels.count)
    }

    function _normalizeCardText(text) {
        return ResultsTree.normalizeCardText(text)
    }

    // The player of `nodeIndex` when it has one; otherwise the player shown stays.
    function _takePlayerOf(nodeIndex) {
        const player = _metaForNode(nodeIndex).player
        if (player !== undefined && player !== null && String(player) !== "")
            root.selectedPlayer = String(player)
    }

    // ---- Navigation ----
    function rebuildBreadcrumbs() {
        const path = _pathCards(treeLevels.count)
        root.treeBoardText = path.board
        if (!ResultsTree.sameSuits(path.suits, root.pathSuitMap))
            root.pathSuitMap = path.suits
        if (path.shown.join(",") !== root.pathShownCards.join(","))
            root.pathShownCards = path.shown
    }

    function resetTreeToRoot() {
        treeLevels.clear()
        treeLevels.append({ "nodeIndex": 0, "selectedActionIndex": -1 })
        rebuildBreadcrumbs()
        root.currentNodeIndex = 0
        _takePlayerOf(0)
    }

    function navigateToBreadcrumb(levelIndex) {
        const keep = Math.max(1, Number(levelIndex) + 1)
        while (treeLevels.count > keep)
            treeLevels.remove(treeLevels.count - 1)
        if (treeLevels.count > 0)
            treeLevels.setProperty(treeLevels.count - 1, "selectedActionIndex", -1)
        // The path's cards first: the node's hands are read in the suits of the path.
        rebuildBreadcrumbs()
        if (treeLevels.count > 0) {
            const node = treeLevels.get(treeLevels.count - 1).nodeIndex
            root.currentNodeIndex = node
            _takePlayerOf(node)
        }
    }

    function selectActionAtLevel(levelIndex, actionIndex) {
        if (levelIndex < 0 || levelIndex !== treeLevels.count - 1)
            return
        const row = treeLevels.get(levelIndex)
        if (row.selectedActionIndex >= 0)
            return
        const action = _safeActionAt(_actionsForNode(row.nodeIndex), actionIndex)
        if (action === null)
            return
        treeLevels.setProperty(levelIndex, "selectedActionIndex", Number(actionIndex))
        rebuildBreadcrumbs()
        const child = action.childIndex === undefined ? -1 : Number(action.childIndex)
        if (!isFinite(child) || !root.controller || child < 0
                || child >= Number(root.controller.treeNodeCount()))
            return
        if (_metaForNode(child).nodeType === "terminal")
            return
        treeLevels.append({ "nodeIndex": child, "selectedActionIndex": -1 })
        root.currentNodeIndex = child
        _takePlayerOf(child)
    }

    // ---- Chance card picker ----
    function _suitSymbol(suit) {
        const symbols = { "s": "♠", "h": "♥", "d": "♦", "c": "♣" }
        const key = String(suit === undefined || suit === null ? "" : suit).toLowerCase()
        return symbols.hasOwnProperty(key) ? symbols[key] : ""
    }

    function openChancePicker(levelIndex, nodeIndex) {
        const deal = _metaForNode(nodeIndex).chanceDeal
        root.chancePickerTitle = deal === "river" ? qsTr("Choose River Card")
                                                  : qsTr("Choose Turn Card")
        const actions = _actionsForNode(nodeIndex)
        root.chancePickerActions = actions
        root.chancePickerBoardText = _boardFromTreeSelectionsUpTo(levelIndex)
        root.chancePickerSuitMap = _pathCards(levelIndex).suits
        const inPlay = root.playMode && playSession.playSessionStarted
        root.chancePickerBlockedCards = inPlay ? Trainer.usedCards(playSession.visibleHoleCards())
                                               : ({})
        root.chancePickerHiddenCards = inPlay ? Trainer.usedCards(playSession.hiddenHoleCards())
                                              : ({})
        const indexByCard = {}
        const available = []
        for (let i = 0; i < actions.length; ++i) {
            if (ResultsTree.isCardName(actions[i].name)) {
                indexByCard[actions[i].name] = i
                available.push(i)
            }
        }
        root.chancePickerIndexByCard = indexByCard
        root.chancePickerAvailableCardIndices = available
        root.chancePickerLevelIndex = levelIndex
        chancePicker.open()
    }

    // The action a click on `cardText` (a card as on the table) takes at the open picker, -1 when
    // that card cannot be dealt: a blocked card (with `avoidHidden`, also a card dealt face
    // down), a card of the board, or one that reaches no listed card. Card and board are looked at
    // in the tree's suits.
    function _chanceCardIndexForSelection(cardText, avoidHidden) {
        const card = ResultsTree.normalizeCardText(cardText)
        if (card === "" || String(cardText).length !== 2
                || (root.chancePickerBlockedCards || {})[card] === true
                || (avoidHidden === true && (root.chancePickerHiddenCards || {})[card] === true))
            return -1
        const map = root.chancePickerSuitMap
        const treeBoard = Trainer.boardCards(root.chancePickerBoardText)
                .map(c => ResultsTree.toTreeCard(c, map)).join("")
        return ResultsTree.chanceCardIndex(ResultsTree.toTreeCard(card, map),
                                           root.chancePickerIndexByCard, treeBoard)
    }

    // Deals the chance action `actionIndex` at the picker's row, shown as `displayCardText` when
    // given (the card clicked), else as the table card of the listed one. A card that cannot be
    // dealt there (held by the user, on the board, or standing for another action) is refused and
    // the picker stays open. During a hand a card the face-down seat holds is dealt all the same,
    // and that seat gets another hand from its range at the node the card leads to.
    function chooseChanceCard(actionIndex, displayCardText) {
        if (root.chancePickerLevelIndex < 0)
            return
        const level = root.chancePickerLevelIndex
        let display = typeof displayCardText === "string" && displayCardText.length === 2
                ? displayCardText : ""
        if (display === "") {
            const action = _safeActionAt(root.chancePickerActions, actionIndex)
            display = action && ResultsTree.isCardName(action.name)
                    ? ResultsTree.toTableCard(action.name, root.chancePickerSuitMap) : ""
        }
        if (display === "" || _chanceCardIndexForSelection(display) !== Number(actionIndex))
            return
        const inPlay = root.playMode && playSession.playSessionStarted
        let redeal = null
        if (inPlay && (root.chancePickerHiddenCards || {})[ResultsTree.normalizeCardText(display)]) {
            redeal = playSession.redealForHiddenCard(level, actionIndex, display)
            if (redeal === null)
                return
        }
        if (level < treeLevels.count) {
            const nodeKey = String(treeLevels.get(level).nodeIndex)
            const overrides = Object.assign({}, root.chanceCardDisplayOverrideByNode)
            overrides[nodeKey] = display
            root.chanceCardDisplayOverrideByNode = overrides
        }
        // During a hand the card is dealt anew: the hand goes back to this deal first.
        if (inPlay)
            playSession.beginChanceReselect(level)
        selectActionAtLevel(level, actionIndex)
        chancePicker.close()
        root.chancePickerLevelIndex = -1
        root.chancePickerActions = []
        if (inPlay) {
            if (redeal !== null)
                playSession.setHoleCards(redeal.seat, redeal.cards)
            playSession.endChanceReselect(level)
        }
    }

    function _rebuildPlayBoardFromTree() {
        playSession._rebuildPlayBoardFromTree()
    }

    // A listed card drawn uniformly among those that can be dealt at the open picker. It is shown
    // as its own table card, or, when that one cannot be dealt (a player holds it), as another
    // card that stands for it. Like a deal from the deck it never takes a card a player holds.
    function chooseChanceCardRandom() {
        const shownFor = {}
        for (const suit of root._suitOrder) {
            for (const rank of root._rankOrder) {
                const index = _chanceCardIndexForSelection(rank + suit, true)
                if (index >= 0 && shownFor[index] === undefined)
                    shownFor[index] = rank + suit
            }
        }
        const available = (root.chancePickerAvailableCardIndices || [])
                .filter(i => shownFor[i] !== undefined)
        if (available.length === 0)
            return
        const r = Math.floor(Math.random() * available.length)
        const index = available[Math.min(r, available.length - 1)]
        const own = ResultsTree.toTableCard(root.chancePickerActions[index].name,
                                            root.chancePickerSuitMap)
        chooseChanceCard(index, _chanceCardIndexForSelection(own, true) === index ? own
                                                                               : shownFor[index])
    }

    function _jumpToLevelForReselect(levelIndex) {
        if (levelIndex < 0 || levelIndex >= treeLevels.count)
            return
        while (treeLevels.count > levelIndex + 1)
            treeLevels.remove(treeLevels.count - 1)
        treeLevels.setProperty(levelIndex, "selectedActionIndex", -1)
        rebuildBreadcrumbs()
        const node = treeLevels.get(levelIndex).nodeIndex
        root.currentNodeIndex = node
        _takePlayerOf(node)
    }

    function _findChanceLevel(deal) {
        for (let k = 0; k < treeLevels.count; ++k) {
            const meta = _metaForNode(treeLevels.get(k).nodeIndex)
            if (meta.nodeType === "chance" && meta.chanceDeal === deal)
                return k
        }
        return -1
    }

    // ---- Strategy matrix ----
    // The answer of a per-node list query for the current node; [] without a controller.
    function _queryList(method) {
        if (!root.controller || typeof root.controller[method] !== "function")
            return []
        const list = root.controller[method](root.currentNodeIndex)
        return Array.isArray(list) ? list : []
    }

    function _cardRank(cardText) {
        return ResultsStrategy.cardRank(cardText)
    }

    function _cardSuit(cardText) {
        return ResultsStrategy.cardSuit(cardText)
    }

    function _handClassFromCards(c1, c2) {
        return ResultsStrategy.handClassFromCards(c1, c2)
    }

    function _computeHandReachWeightsFromCombos169(combos) {
        return ResultsStrategy.reachWeightsByClass(combos)
    }

    function _computeHandActionProbsFromCombos169(combos, actionCount) {
        return ResultsStrategy.actionProbsByClass(combos, actionCount)
    }

    function _handActionsForProbs(actionProbs) {
        return ResultsStrategy.barEntries(root.currentActions, actionProbs)
    }

    function _actionColor(key) {
        return root.theme ? root.theme.actionColor(key) : "#8B949E"
    }

    function refreshHandMatrix() {
        if (!root.controller) {
            root.handWeights = {}
            root.handColors = {}
            root.handActionTypeList = []
            root.handActionProbs = {}
            return
        }
        const node = root.currentNodeIndex
        const strategy = root.controller.nodeHandStrategy(node) || {}
        const stats = root.controller.nodeActionStats(node)
        const definitions = Array.isArray(stats) && stats.length > 0 ? stats
                                                                      : _actionsForNode(node)
        const combos = _filterCombosBySelectedBucket(root.controller.nodeHandCombos(node))
        const locks = _readControllerLocks(node)
        const inputs = ResultsStrategy.matrixInputs(
                         strategy, definitions, combos, locks, root._actionColor,
                         root.theme ? root.theme.textMuted : "#8B949E")
        root.handWeights = inputs.weights
        root.handColors = inputs.colors
        root.handActionTypeList = inputs.actionTypes
        root.handActionProbs = inputs.actionProbs
    }

    onCurrentNodeIndexChanged: {
        root._playHandComboEvCache = {}
        refreshHandMatrix()
        root.selectedHandClass = ""
        root.selectedBucket = ""
        root.handSearchText = ""
    }

    onSelectedBucketChanged: refreshHandMatrix()

    // ---- Node locking ----
    function _nodeKey(nodeIndex) {
        return String(Number(nodeIndex))
    }

    function _currentNodeIsLockable() {
        return (root.currentMeta || {}).nodeType === "decision"
    }

    function _parseLockWeight() {
        return ResultsStrategy.parseLockWeight(root.nodeLockWeightText)
    }

    // The controller's locks of `nodeIndex`, also kept in nodeLocksByNode.
    function _readControllerLocks(nodeIndex) {
        const list = root.controller && typeof root.controller.nodeLocks === "function"
                   ? root.controller.nodeLocks(nodeIndex) : []
        const locks = ResultsStrategy.locksByHand(list)
        const all = Object.assign({}, root.nodeLocksByNode)
        all[_nodeKey(nodeIndex)] = locks
        root.nodeLocksByNode = all
        return locks
    }

    function applyNodeLockToHand(nodeIndex, handLabel) {
        if (!root.nodeLockMode || !_currentNodeIsLockable() || root.nodeLockSelectedActionIndex < 0)
            return
        if (root.controller)
            root.controller.setNodeLock(nodeIndex, handLabel, root.nodeLockSelectedActionIndex,
                                        _parseLockWeight())
        refreshHandMatrix()
    }

    function resetNodeLockEdits(nodeIndex) {
        root.nodeLockSelectedActionIndex = -1
        root.nodeLockWeightText = "1.0"
        if (root.controller)
            root.controller.clearNodeLocks(nodeIndex)
        refreshHandMatrix()
    }

    // "Re-solve": the last solve again with every stored lock applied. Over results that are not
    // saved it asks first, once; refused, nothing starts. While a solve runs the controller
    // ignores it, so there is nothing to ask.
    function reSolve() {
        if (!root.controller)
            return
        const start = function () {
            if (root.controller)
                root.controller.reSolveWithNodeLocks()
        }
        if (typeof root.resultsGuard === "function" && root.controller.running !== true)
            root.resultsGuard(start)
        else
            start()
    }

    // "Standard mode": leaves node-lock mode and keeps every lock ("Reset weights" clears them);
    // nothing changes when the mode is already off.
    function enterStandardMode() {
        if (!root.nodeLockMode)
            return
        root.nodeLockMode = false
        root.nodeLockSelectedActionIndex = -1
    }

    function enterNodeLockMode() {
        root.nodeLockMode = true
        root.nodeLockSelectedActionIndex = -1
    }

    // ---- Hand details filters ----
    function toggleHandFilter(handClass) {
        if (!handClass)
            return
        root.selectedHandClass = root.selectedHandClass === handClass ? "" : handClass
    }

    function toggleBucketFilter(bucketName) {
        if (!bucketName)
            return
        root.selectedBucket = root.selectedBucket === bucketName ? "" : bucketName
    }

    function _comboHasBucket(combo, bucketName) {
        return ResultsStrategy.comboHasBucket(combo, bucketName)
    }

    function _filterCombosBySelectedBucket(comboList) {
        return ResultsStrategy.filterCombosByBucket(comboList, root.selectedBucket)
    }

    function _parseHandSearchTokens() {
        return ResultsStrategy.searchTokens(root.handSearchText)
    }

    function _matchSearchTokenToCombo(token, c1, c2) {
        return ResultsStrategy.matchSearchToken(token, c1, c2)
    }

    Connections {
        target: root.controller
        ignoreUnknownSignals: true

        function onResultsChanged() {
            root._playHandComboEvCache = {}
            root.resetTreeToRoot()
            root.refreshHandMatrix()
        }
    }

    Component.onCompleted: {
        resetTreeToRoot()
        refreshHandMatrix()
    }

    // ---- Frame ----
    SplitView {
        id: split
        anchors.fill: parent
        anchors.margins: 16
        orientation: Qt.Horizontal

        handle: Item {
            implicitWidth: 8

            Rectangle {
                anchors.centerIn: parent
                width: 4
                height: 40
                radius: 2
                color: root.theme ? root.theme.stroke : "#30363D"
            }
        }

        ResultsGameTree {
            page: root
            theme: root.theme
            SplitView.preferredWidth: 320
            SplitView.minimumWidth: 280
            SplitView.fillHeight: true
        }

        Card {
            theme: root.theme
            SplitView.fillWidth: true
            SplitView.minimumWidth: 500

            ColumnLayout {
                anchors.fill: parent
                spacing: 20

                ResultsStrategyHeader {
                    Layout.fillWidth: true
                    page: root
                    theme: root.theme
                }

                Rectangle {
                    readonly property color _warn: root.theme ? root.theme.warn : "#F0883E"
                    objectName: "earlierVersionNotice"
                    Layout.fillWidth: true
                    Layout.preferredHeight: earlierVersionText.implicitHeight + 12
                    visible: root.resultsFromEarlierVersion
                    radius: root.theme ? root.theme.radiusSm : 8
                    color: Qt.rgba(_warn.r, _warn.g, _warn.b, 0.12)
                    border.width: 1
                    border.color: _warn

                    Text {
                        id: earlierVersionText
                        objectName: "earlierVersionText"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        text: qsTr("Saved by an earlier version: below the root these numbers count the whole range. Re-solve to update them.")
                        wrapMode: Text.WordWrap
                        font.pixelSize: 12
                        color: root.theme ? root.theme.text : "#F0F6FC"
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: root.theme ? root.theme.stroke : "#30363D"
                    opacity: 0.5
                }

                ResultsStrategyView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: !root.playMode
                    page: root
                    theme: root.theme
                }

                ResultsPlayTable {
                    objectName: "playTable"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: root.playMode
                    page: root
                    theme: root.theme
                }
            }
        }
    }

    ResultsPlaySession {
        id: playSession
        objectName: "playSession"
        page: root
    }

    ResultsChancePicker {
        id: chancePicker
        objectName: "chancePicker"
        page: root
        theme: root.theme
        onClosed: playSession.chancePickerClosed()
    }
}
