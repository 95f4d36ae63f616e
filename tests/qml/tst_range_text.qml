import QtQuick
import QtTest
import "qrc:/Tarvena/qml/components/RangeText.js" as RT

// The project page's range text: its reader, toggling one class in and out, and cleaning the text
// of an imported file.
TestCase {
    name: "RangeText"

    function sortedEntries(map) {
        const out = []
        for (const key in map)
            out.push([key, map[key]])
        return out.sort()
    }

    function expected(pairs) {
        return pairs.slice().sort()
    }

    function allClasses(w) {
        return RT.GRID_LABELS.map(l => [l, w])
    }

    function test_readsWholeMaps_data() {
        const pairs = ["99", "88", "77", "66", "55", "44", "33", "22"]
        return [
            { "tag": "empty", "text": "", "map": [] },
            { "tag": "blanks", "text": " \t\n ", "map": [] },
            { "tag": "one character", "text": "A", "map": [] },
            { "tag": "separators in any mix", "text": "AA ,\n KK,QQ", "map": [["AA", 1], ["KK", 1], ["QQ", 1]] },
            { "tag": "percentage", "text": "50%", "map": allClasses(0.5) },
            { "tag": "percentage with blanks before %", "text": "12.5 %", "map": allClasses(0.125) },
            { "tag": "a percentage above 100 paints nothing", "text": "150%", "map": [] },
            { "tag": "blanks around a percentage", "text": " 50 % ", "map": allClasses(0.5) },
            { "tag": "percentage forms the solve takes", "text": "5e1%", "map": allClasses(0.5) },
            { "tag": "later token wins", "text": "AA:0.5, AA", "map": [["AA", 1]] },
            { "tag": "later weight wins", "text": "AA, AA:0.5", "map": [["AA", 0.5]] },
            { "tag": "zero inside a plus", "text": "QQ+, KK:0", "map": [["AA", 1], ["KK", 0], ["QQ", 1]] },
            // A piece the solve refuses is not painted; the pieces around it are.
            { "tag": "a weight above 1 paints nothing", "text": "AA, 98s:50, KK",
              "map": [["AA", 1], ["KK", 1]] },
            { "tag": "a weight below 0 paints nothing", "text": "KK:-0.3", "map": [] },
            { "tag": "a weight that is no number paints nothing",
              "text": "AA:, KK:abc, QQ:Infinity, JJ:0.5abc, TT:0.5:0.7", "map": [] },
            { "tag": "weight forms", "text": "AA:1, KK:.5, QQ:5e-1, JJ:0",
              "map": [["AA", 1], ["KK", 0.5], ["QQ", 0.5], ["JJ", 0]] },
            { "tag": "two ranks", "text": "AK", "map": [["AKs", 1], ["AKo", 1]] },
            { "tag": "lower rank first paints nothing", "text": "ka", "map": [] },
            { "tag": "suited and offsuit re-cased", "text": "aks, KQO", "map": [["AKs", 1], ["KQo", 1]] },
            { "tag": "plus on a non-pair two ranks", "text": "AK+", "map": [["AK", 1]] },
            { "tag": "suited plus", "text": "A8s+",
              "map": [["A8s", 1], ["A9s", 1], ["ATs", 1], ["AJs", 1], ["AQs", 1], ["AKs", 1]] },
            { "tag": "offsuit plus any case", "text": "k9O+",
              "map": [["K9o", 1], ["KTo", 1], ["KJo", 1], ["KQo", 1]] },
            { "tag": "connector plus", "text": "76s+", "map": [["76s", 1]] },
            { "tag": "plus upside down", "text": "KAs+", "map": [] },
            { "tag": "pair plus", "text": "jj+", "map": [["AA", 1], ["KK", 1], ["QQ", 1], ["JJ", 1]] },
            { "tag": "pair span down", "text": "99-22:0.5", "map": pairs.map(p => [p, 0.5]) },
            { "tag": "pair span up paints nothing", "text": "22-99:0.5", "map": [] },
            { "tag": "suited span down", "text": "A5s-A2s",
              "map": [["A5s", 1], ["A4s", 1], ["A3s", 1], ["A2s", 1]] },
            { "tag": "offsuit span down", "text": "KQo-KTo", "map": [["KTo", 1], ["KJo", 1], ["KQo", 1]] },
            { "tag": "offsuit span up paints nothing", "text": "KTo-KQo", "map": [] },
            { "tag": "span of two first ranks paints nothing", "text": "A5s-K2s", "map": [] },
            { "tag": "span of two suffixes paints nothing", "text": "AKs-AQo", "map": [] },
            { "tag": "exact cards inert", "text": "AhKd", "map": [["AhKd", 1]] }
        ]
    }

    function test_readsWholeMaps(data) {
        compare(sortedEntries(RT.parseRangeWeights(data.text)), expected(data.map))
    }

    function test_spansListInWalkingOrder() {
        compare(RT.expandHand("22-55"), ["22", "33", "44", "55"])
        compare(RT.expandHand("A2s-A5s"), ["A2s", "A3s", "A4s", "A5s"])
        compare(RT.expandHand("JJ+"), ["AA", "KK", "QQ", "JJ"])
    }

    function test_togglesOneClass_data() {
        return [
            { "tag": "add to plain list", "text": "AA KK", "hand": "QQ", "w": 0, "add": 1,
              "out": "AA, KK, QQ" },
            { "tag": "add at half weight", "text": "AA", "hand": "88", "w": 0, "add": 0.5,
              "out": "AA, 88:0.5" },
            { "tag": "add rounds to three decimals", "text": "AA", "hand": "88", "w": 0,
              "add": 0.0625, "out": "AA, 88:0.063" },
            { "tag": "add nearly full is full", "text": "AA", "hand": "88", "w": 0, "add": 0.9995,
              "out": "AA, 88" },
            { "tag": "add at zero", "text": "AA", "hand": "88", "w": 0, "add": 0, "out": "AA, 88:0" },
            { "tag": "add to empty", "text": "", "hand": "AA", "w": 0, "add": 1, "out": "AA" },
            { "tag": "add replaces zero percent", "text": "0%", "hand": "AA", "w": 0, "add": 0.25,
              "out": "AA:0.25" },
            { "tag": "remove a plain token", "text": "AA, KK:0.5, QQ", "hand": "KK", "w": 0.5,
              "add": 1, "out": "AA, QQ" },
            { "tag": "remove one class of a plus keeps the others", "text": "QQ+, AKs",
              "hand": "KK", "w": 1, "add": 1, "out": "AA, QQ, AKs" },
            { "tag": "remove keeps the token's weight", "text": "AKs, QQ+:0.25", "hand": "AA",
              "w": 0.25, "add": 1, "out": "AKs, KK:0.25, QQ:0.25" },
            { "tag": "remove offsuit of a two-rank token", "text": "AK", "hand": "AKo", "w": 1,
              "add": 1, "out": "AKs" },
            { "tag": "remove from a span", "text": "A5s-A2s:0.5, KK", "hand": "A3s", "w": 0.5,
              "add": 1, "out": "A5s:0.5, A4s:0.5, A2s:0.5, KK" },
            { "tag": "remove from each token written twice", "text": "JJ+, TT+:0.5", "hand": "QQ",
              "w": 0.5, "add": 1, "out": "AA, KK, JJ, AA:0.5, KK:0.5, JJ:0.5, TT:0.5" },
            { "tag": "remove keeps uncovering tokens as written", "text": "aks:0.5,,A8o+  KK",
              "hand": "KK", "w": 1, "add": 1, "out": "aks:0.5, A8o+" },
            { "tag": "remove from a percentage keeps the other classes", "text": "0.1%",
              "hand": "AKo", "w": 0.001, "add": 1,
              "out": RT.GRID_LABELS.filter(l => l !== "AKo").map(l => l + ":0.001").join(", ") }
        ]
    }

    function test_togglesOneClass(data) {
        compare(RT.toggleHand(data.text, data.hand, data.w, data.add), data.out)
    }

    function test_normalisesImportedText_data() {
        return [
            { "tag": "a weight applies back to the group", "raw": "AA KK\nQQ:0.5, AKs",
              "out": "AA:0.5, KK:0.5, QQ:0.5, AKs" },
            { "tag": "CR LF line breaks", "raw": "AA, KK\r\nQQ", "out": "AA, KK, QQ" },
            { "tag": "percentage only", "raw": "50%", "out": "" },
            { "tag": "weight limited", "raw": "AA:50", "out": "AA" },
            { "tag": "lone weight token", "raw": "AA KK :0.25", "out": "AA:0.25, KK:0.25" },
            { "tag": "words, numbers and exact cards dropped", "raw": "range 12 AhKd\nKQs",
              "out": "KQs" },
            { "tag": "engine forms kept as written", "raw": "A8s+:0.4, aks, JJ+, 99-22, A5s-A2s",
              "out": "A8s+:0.4, aks, JJ+, 99-22, A5s-A2s" },
            { "tag": "ascending spans written as classes", "raw": "A2s-A3s:0.5, 22-44",
              "out": "A2s:0.5, A3s:0.5, 22, 33, 44" },
            { "tag": "connector plus as its one class", "raw": "76s+", "out": "76s" },
            { "tag": "unreadable classes dropped", "raw": "AKx KA AK+ QQ", "out": "QQ" },
            { "tag": "weight without number is full", "raw": "AA:x", "out": "AA" },
            { "tag": "nothing", "raw": undefined, "out": "" }
        ]
    }

    function test_normalisesImportedText(data) {
        compare(RT.normalizeImportedRangeText(data.raw), data.out)
    }
}
