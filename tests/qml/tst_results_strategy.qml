import QtQuick
import QtTest
import "qrc:/Tarvena/qml/pages/ResultsStrategy.js" as RS

// The strategy view's arithmetic: what the hand matrix draws per class, the lock preview, the
// lock probability typed by the user, the filters and search of the hand details, and which
// nodes no hand reaches.
TestCase {
    name: "ResultsStrategy"

    function combo(c1, c2, weight, probs, buckets) {
        return { "c1": c1, "c2": c2, "weight": weight, "actionProbs": probs,
                 "buckets": buckets || [], "ev": 0, "actionEvs": [] }
    }

    function near(actual, expected, what) {
        compare(actual.length, expected.length, what + ": length")
        for (let i = 0; i < expected.length; ++i)
            fuzzyCompare(actual[i], expected[i], 1e-9, what + " [" + i + "]")
    }

    function test_handClassOfTwoCards_data() {
        return [
            { tag: "pair", c1: "Qh", c2: "Qd", want: "QQ" },
            { tag: "suited, higher first", c1: "Ks", c2: "As", want: "AKs" },
            { tag: "offsuit", c1: "Th", c2: "9c", want: "T9o" },
            { tag: "low first", c1: "2c", c2: "7d", want: "72o" },
            { tag: "missing card", c1: "", c2: "7d", want: "" },
        ]
    }

    function test_handClassOfTwoCards(data) {
        compare(RS.handClassFromCards(data.c1, data.c2), data.want)
    }

    // Four suited combos at 0.3, 0.3, 0.3 and 0: a fill of 0.225, a mix of the three live ones.
    function test_reachIsTheMeanWeightOfTheListedCombos() {
        const combos = [combo("As", "Ks", 0.3, [1, 0]), combo("Ah", "Kh", 0.3, [0.5, 0.5]),
                        combo("Ad", "Kd", 0.3, [0, 1]), combo("Ac", "Kc", 0, [1, 0]),
                        combo("Qs", "Qh", 1.7, [1, 0]), combo("Jh", "Jd", NaN, [1, 0]),
                        combo("T", "9h", 1, [1, 0])]
        const w = RS.reachWeightsByClass(combos)
        fuzzyCompare(w["AKs"], 0.225, 1e-12)
        compare(w["QQ"], 1, "clamped to 1")
        compare(w["JJ"], 0, "a weight that is not a number counts as 0")
        compare(Object.keys(w).sort(), ["AKs", "JJ", "QQ"], "short card texts are skipped")
        near(RS.actionProbsByClass(combos, 2)["AKs"], [0.5, 0.5], "AKs mix")
        compare(RS.reachWeightsByClass(null), {})
    }

    function test_actionMixPerClass_data() {
        return [
            { tag: "weighted by reach", count: 2,
              combos: [combo("As", "Ks", 0.75, [1, 0]), combo("Ah", "Kh", 0.25, [0, 1])],
              want: { "AKs": [0.75, 0.25] } },
            { tag: "all probabilities zero: zeros, not normalised", count: 3,
              combos: [combo("9s", "9h", 1, [0, 0, 0]), combo("9d", "9c", 1, [NaN, -1, 0])],
              want: { "99": [0, 0, 0] } },
            { tag: "zero-weight combos leave no entry", count: 2,
              combos: [combo("As", "Ks", 0, [1, 0])], want: {} },
            { tag: "short probability lists pad with zeros", count: 3,
              combos: [combo("As", "Ks", 1, [0.2, 0.8])], want: { "AKs": [0.2, 0.8, 0] } },
            { tag: "long probability lists are cut and renormalised", count: 2,
              combos: [combo("As", "Ks", 1, [0.2, 0.2, 0.6])], want: { "AKs": [0.5, 0.5] } },
            { tag: "no action count", count: 0, combos: [combo("As", "Ks", 1, [1])], want: {} },
        ]
    }

    function test_actionMixPerClass(data) {
        const got = RS.actionProbsByClass(data.combos, data.count)
        compare(Object.keys(got).sort(), Object.keys(data.want).sort())
        for (const hand in data.want)
            near(got[hand], data.want[hand], hand)
    }

    function test_lockedMix_data() {
        return [
            { tag: "0.7 on action 1 of three", lock: { actionIndex: 1, actionProb: 0.7 }, n: 3,
              want: [0.15, 0.7, 0.15] },
            { tag: "one action is always 1", lock: { actionIndex: 0, actionProb: 0.2 }, n: 1,
              want: [1] },
            { tag: "probability clamped", lock: { actionIndex: 0, actionProb: 1.5 }, n: 2,
              want: [1, 0] },
            { tag: "missing probability is 1", lock: { actionIndex: 1 }, n: 2, want: [0, 1] },
            { tag: "action outside the node", lock: { actionIndex: 3, actionProb: 1 }, n: 2,
              want: null },
            { tag: "negative action", lock: { actionIndex: -1, actionProb: 1 }, n: 2,
              want: null },
        ]
    }

    function test_lockedMix(data) {
        const got = RS.lockedMix(data.lock, data.n)
        if (data.want === null)
            compare(got, null)
        else
            near(got, data.want, data.tag)
    }

    function colorOf(key) {
        return "colour of " + key
    }

    // The refresh as a whole: weights, colours by the best action (ties to the earlier action),
    // the lock preview over the combos' mix, and segment keys as long as the combos' lists.
    function test_matrixInputsOfANode() {
        const defs = [{ "name": "Check", "actionType": "check" },
                      { "name": "Bet 50%", "actionType": "bet 50%" }]
        const strategy = { "actionTypeList": ["check", "bet 50%", "allin"],
                           "dominantActionTypes": { "22": "allin" },
                           "actionProbs": { "22": [0, 0, 1] } }
        const combos = [combo("As", "Ks", 1, [0.5, 0.5, 0]), combo("Qs", "Qh", 1, [0.1, 0.2, 0.7]),
                        combo("Js", "Jh", 1, [0.9, 0.1, 0])]
        const locks = { "JJ": { "actionIndex": 1, "actionProb": 0.6 },
                        "72o": { "actionIndex": 0, "actionProb": 1 },
                        "QQ": { "actionIndex": 5, "actionProb": 1 } }
        const m = RS.matrixInputs(strategy, defs, combos, locks, colorOf, "muted")
        compare(m.actionTypes, ["check", "bet 50%", "allin"],
                "three probabilities, two definitions: the third key from the strategy")
        compare(m.weights, { "AKs": 1, "QQ": 1, "JJ": 1 })
        compare(m.colors["AKs"], "colour of Check", "a tie goes to the earlier action")
        compare(m.colors["QQ"], "colour of Bet 50%",
                "the best among the defined actions only")
        compare(m.colors["JJ"], "colour of Bet 50%", "the locked mix decides the colour")
        near(m.actionProbs["JJ"], [0.2, 0.6, 0.2], "JJ preview")
        near(m.actionProbs["72o"], [1, 0, 0], "a locked class without combos")
        near(m.actionProbs["QQ"], [0.1, 0.2, 0.7], "a lock on a missing action is not shown")
        verify(!m.actionProbs.hasOwnProperty("22"),
               "the combos' mix replaces the strategy map as a whole")

        // Without combos: the strategy map's figures and the dominant colour of a class stay.
        const bare = RS.matrixInputs(strategy, [], [], {}, colorOf, "muted")
        compare(bare.actionTypes, ["check", "bet 50%", "allin"])
        compare(bare.weights, {})
        near(bare.actionProbs["22"], [0, 0, 1], "22")
        compare(RS.matrixInputs({}, [], [], {}, colorOf, "muted").actionTypes, [])
    }

    function test_colourFallsBackToTheDominantTypeWithoutDefinitions() {
        const strategy = { "dominantActionTypes": { "AKs": "fold" } }
        const m = RS.matrixInputs(strategy, [], [combo("As", "Ks", 0.5, [])], {}, colorOf,
                                  "muted")
        compare(m.colors["AKs"], "colour of fold")
        compare(m.actionTypes, [])
        const n = RS.matrixInputs({}, [], [combo("As", "Ks", 0.5, [])], {}, colorOf, "muted")
        compare(n.colors["AKs"], "muted")
    }

    // The weight field's text as its number field reads it; anything it does not take is 1.
    function test_lockWeightText_data() {
        return [
            { tag: "0.25", text: "0.25", want: 0.25 },
            { tag: "decimal comma", text: "0,5", want: 0.5 },
            { tag: "leading dot and blanks", text: " .5 ", want: 0.5 },
            { tag: "0 and 1", text: "0", want: 0 },
            { tag: "six decimals", text: "0.333333", want: 0.333333 },
            { tag: "empty", text: "", want: 1 },
            { tag: "abc", text: "abc", want: 1 },
            { tag: "percent", text: "50%", want: 1 },
            { tag: "above 1", text: "1.5", want: 1 },
            { tag: "negative", text: "-0.2", want: 1 },
            { tag: "exponent", text: "1e-1", want: 1 },
            { tag: "seven decimals", text: "0.1234567", want: 1 },
            { tag: "hexadecimal", text: "0x1", want: 1 },
        ]
    }

    function test_lockWeightText(data) {
        compare(RS.parseLockWeight(data.text), data.want)
    }

    function test_searchTokens() {
        compare(RS.searchTokens("AK, JJ  56s"), ["AK", "JJ", "56s"])
        compare(RS.searchTokens(" ,, "), [])
    }

    // Search tokens against AsKs, AhKd, 9s9h, 6s5s, 6h5d, JcJd.
    function test_searchMatches_data() {
        return [
            { tag: "rank pair, both suits", search: "AK, 99", want: ["AsKs", "AhKd", "9s9h"] },
            { tag: "lower case", search: "ak", want: ["AsKs", "AhKd"] },
            { tag: "reversed ranks", search: "KA", want: ["AsKs", "AhKd"] },
            { tag: "suited class, low first", search: "56s", want: ["6s5s"] },
            { tag: "offsuit class", search: "56o", want: ["6h5d"] },
            { tag: "exact combo", search: "JcJd", want: ["JcJd"] },
            { tag: "exact combo, other order and case", search: "jdjc", want: ["JcJd"] },
            { tag: "the same card twice", search: "AhAh", want: [] },
            { tag: "not cards", search: "ABCD", want: [] },
            { tag: "bad suffix", search: "AKx", want: [] },
            { tag: "pair with a suffix", search: "AAs", want: [] },
            { tag: "one character", search: "A", want: [] },
            { tag: "ten as 10", search: "10", want: [] },
        ]
    }

    function test_searchMatches(data) {
        const combos = [combo("As", "Ks", 1, []), combo("Ah", "Kd", 1, []),
                        combo("9s", "9h", 1, []), combo("6s", "5s", 1, []),
                        combo("6h", "5d", 1, []), combo("Jc", "Jd", 1, [])]
        const got = RS.visibleCombos(combos, { "searchText": data.search, "boardText": "AdKcQh" })
        compare(got.map(c => c.c1 + c.c2), data.want)
    }

    // Filters of different kinds apply together; the search tokens are alternatives.
    function test_filtersCombine_data() {
        return [
            { tag: "none: the list itself", f: {}, want: ["AsKs", "AhKd", "QsQh", "Tc9c"] },
            { tag: "class AKs with search AK", f: { handClass: "AKs", searchText: "AK" },
              want: ["AsKs"] },
            { tag: "class AKs with search QQ", f: { handClass: "AKs", searchText: "QQ" },
              want: [] },
            { tag: "bucket", f: { bucket: "flush draw" }, want: ["AsKs", "Tc9c"] },
            { tag: "bucket and search", f: { bucket: "flush draw", searchText: "T9" },
              want: ["Tc9c"] },
            { tag: "a bucket nobody carries", f: { bucket: "quads" }, want: [] },
        ]
    }

    function test_filtersCombine(data) {
        const combos = [combo("As", "Ks", 1, [], ["flush draw", "air"]),
                        combo("Ah", "Kd", 1, [], ["air"]),
                        combo("Qs", "Qh", 1, [], ["overpair"]),
                        combo("Tc", "9c", 1, [], ["flush draw"])]
        const f = Object.assign({ "boardText": "2s 3s 8h" }, data.f)
        const got = RS.visibleCombos(combos, f)
        compare(got.map(c => c.c1 + c.c2), data.want)
        if (Object.keys(data.f).length === 0)
            verify(got === combos)
    }

    // Largest weight 0.5: on a turn or river board a combo at 4e-7 is noise, one at 6e-7 is not;
    // on a flop every combo stays, zero weights too.
    function test_noiseFilterCountsTheBoardOfTheNode_data() {
        return [
            { tag: "flop", board: "AhKhQd", want: ["AsKs", "QsQh", "JsJh", "TsTh"] },
            { tag: "turn", board: "AhKhQd7c", want: ["AsKs", "JsJh"] },
            { tag: "river with blanks", board: "Ah Kh Qd 7c 2s", want: ["AsKs", "JsJh"] },
        ]
    }

    function test_noiseFilterCountsTheBoardOfTheNode(data) {
        const combos = [combo("As", "Ks", 0.5, []), combo("Qs", "Qh", 4e-7, []),
                        combo("Js", "Jh", 6e-7, []), combo("Ts", "Th", 0, [])]
        compare(RS.visibleCombos(combos, { "boardText": data.board }).map(c => c.c1 + c.c2),
                data.want)
    }

    function test_barEntriesFollowTheNodeActions() {
        const actions = [{ "name": "Check", "actionType": "check" },
                         { "name": "Bet 50%", "actionType": "bet 50%" }]
        compare(RS.barEntries(actions, [0.25, 0.75, 0.5]),
                [{ "name": "Check", "actionType": "check", "frequency": 0.25 },
                 { "name": "Bet 50%", "actionType": "bet 50%", "frequency": 0.75 }])
        compare(RS.barEntries(actions, undefined), [])
    }

    // A decision node whose action frequencies sum to 0 is one no hand reaches.
    function test_notReachedNodes_data() {
        const a = f => ({ "name": "Check", "frequency": f })
        return [
            { tag: "all actions at 0", type: "decision", actions: [a(0), a(0)], want: true },
            { tag: "one action above 0", type: "decision", actions: [a(0), a(1e-9)],
              want: false },
            { tag: "frequencies missing or not numbers", type: "decision",
              actions: [{ "name": "Check" }, a(NaN)], want: true },
            { tag: "a negative share counts as 0", type: "decision", actions: [a(-0.5), a(0)],
              want: true },
            { tag: "no actions", type: "decision", actions: [], want: false },
            { tag: "chance node", type: "chance", actions: [a(0)], want: false },
            { tag: "terminal node", type: "terminal", actions: [], want: false },
        ]
    }

    function test_notReachedNodes(data) {
        compare(RS.nodeNotReached({ "nodeType": data.type }, data.actions), data.want)
    }

    function test_chanceNodeShowsOneRandomCardEntry() {
        const entries = RS.currentActionEntries({ "nodeType": "chance", "chanceDeal": "river" },
                                                [], [])
        compare(entries.length, 1)
        compare(entries[0].name, "Random river card")
        compare(entries[0].actionType, "chance")
        compare(entries[0].frequency, 1)
        verify(isNaN(entries[0].ev))
        const plain = [{ "name": "Check" }]
        compare(RS.currentActionEntries({ "nodeType": "decision" }, [], plain), plain)
        const stats = [{ "name": "Check", "ev": 1 }]
        compare(RS.currentActionEntries({ "nodeType": "decision" }, stats, plain), stats)
    }
}
