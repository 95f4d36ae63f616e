import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "Theme"

    Component {
        id: themeComponent
        Theme {}
    }

    Component {
        id: typeComponent
        Typography {}
    }

    function init() {
        failOnWarning(/.*/)
    }

    function sameColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": got " + actual + ", want " + expected)
    }

    // The expected hue of a sized bet or raise, from the ends of its ramp.
    function rampHue(h0, h1, sizePct) {
        return h0 + (h1 - h0) * Math.max(0, Math.min(1, sizePct / 200))
    }

    function test_actionColor_data() {
        return [
            { tag: "fold", action: "fold", token: "actionFold" },
            { tag: "Fold label", action: "Fold", token: "actionFold" },
            { tag: "check label is the accent", action: "Check", token: "accent" },
            { tag: "call", action: "call", token: "actionCall" },
            { tag: "plain bet", action: "bet", token: "actionBet" },
            { tag: "plain Raise", action: "Raise", token: "actionRaise" },
            { tag: "All-In label", action: "All-In", token: "actionAllIn" },
            { tag: "allin type", action: "allin", token: "actionAllIn" },
            { tag: "all_in", action: "all_in", token: "actionAllIn" },
            { tag: "chance", action: "chance", token: "textMuted" },
            { tag: "none", action: "none", token: "textMuted" },
            { tag: "card text", action: "Ah", token: "textMuted" },
            { tag: "empty", action: "", token: "textMuted" },
            { tag: "number", action: 42, token: "textMuted" },
            { tag: "undefined", action: undefined, token: "textMuted" },
            { tag: "null", action: null, token: "textMuted" },
            { tag: "bet without size", action: "bet %", token: "textMuted" },
            { tag: "bet glued to size", action: "bet33%", token: "textMuted" },
        ]
    }

    function test_actionColor(data) {
        for (const dark of [true, false]) {
            const theme = createTemporaryObject(themeComponent, testCase, { dark: dark })
            sameColor(theme.actionColor(data.action), theme[data.token],
                      (dark ? "dark " : "light ") + data.tag)
        }
    }

    function test_sizedBetsAndRaisesFollowTheirRamp_data() {
        // h0, h1, s and the lightness ends (dark, light) of each kind's ramp.
        const bet = { h0: 0.72, h1: 0.84, s: 0.70, l0d: 0.62, l1d: 0.72, l0l: 0.42, l1l: 0.52 }
        const raise = { h0: 0.07, h1: 0.11, s: 0.78, l0d: 0.60, l1d: 0.72, l0l: 0.44, l1l: 0.56 }
        return [
            { tag: "bet 0%", action: "bet 0%", ramp: bet, t: 0 },
            { tag: "Bet 33% label", action: "Bet 33%", ramp: bet, t: 33 / 200 },
            { tag: "bet 100%", action: "bet 100%", ramp: bet, t: 0.5 },
            { tag: "bet 250% keeps the end", action: "bet 250%", ramp: bet, t: 1 },
            { tag: "raise 75.5%", action: "raise 75.5%", ramp: raise, t: 0.3775 },
            { tag: "Raise 200 % with blank", action: "Raise 200 %", ramp: raise, t: 1 },
            { tag: "text after the percent", action: "bet 50% (2.5bb)", ramp: bet, t: 0.25 },
        ]
    }

    function test_sizedBetsAndRaisesFollowTheirRamp(data) {
        const r = data.ramp
        for (const dark of [true, false]) {
            const theme = createTemporaryObject(themeComponent, testCase, { dark: dark })
            const l0 = dark ? r.l0d : r.l0l
            const l1 = dark ? r.l1d : r.l1l
            const want = Qt.hsla(r.h0 + (r.h1 - r.h0) * data.t, r.s, l0 + (l1 - l0) * data.t, 1)
            sameColor(theme.actionColor(data.action), want, data.tag)
        }
    }

    function test_labelAndTypeOfTheSameSizeShareAColour() {
        const theme = createTemporaryObject(themeComponent, testCase)
        sameColor(theme.actionColor("Bet 33%"), theme.actionColor("bet 33%"), "bet 33")
        sameColor(theme.actionColor("Raise 80%"), theme.actionColor("raise 80%"), "raise 80")
        verify(!Qt.colorEqual(theme.actionColor("bet 33%"), theme.actionColor("bet 75%")),
               "different sizes get different shades")
        verify(!Qt.colorEqual(theme.actionColor("bet 50%"), theme.actionColor("raise 50%")),
               "a bet and a raise of the same size differ")
    }

    function test_accentOverrideReachesEveryAccentToken() {
        const theme = createTemporaryObject(themeComponent, testCase)
        sameColor(theme.accent, "#3FB950", "dark default accent")
        theme.dark = false
        sameColor(theme.accent, "#16A34A", "light default accent")

        theme.accentOverride = "#58A6FF"
        sameColor(theme.accent, "#16A34A", "override off keeps the scheme's accent")
        theme.useAccentOverride = true
        for (const token of ["accent", "actionCheck", "success", "suitClubs"])
            sameColor(theme[token], "#58A6FF", token)
        sameColor(theme.actionColor("Check"), "#58A6FF", "check action")
        sameColor(theme.accentHover, Qt.lighter("#58A6FF", 1.12), "accentHover")
        sameColor(theme.accentMuted, Qt.darker("#58A6FF", 1.35), "light accentMuted")
        theme.dark = true
        sameColor(theme.accentMuted, Qt.darker("#58A6FF", 1.6), "dark accentMuted")

        theme.useAccentOverride = false
        sameColor(theme.success, "#3FB950", "override off again")
    }

    function test_darkFlagSwitchesEveryColourToken() {
        const theme = createTemporaryObject(themeComponent, testCase)
        const dark = { bg0: "#080B12", surface: "#1C2128", text: "#F0F6FC", actionFold: "#E06C75",
                       heatHot: "#F85149", cardBack: "#1C4B82", suitSpades: "#1F2937" }
        const light = { bg0: "#F4F6F9", surface: "#FFFFFF", text: "#1F2937", actionFold: "#B91C1C",
                        heatHot: "#EF4444", cardBack: "#1E3A5F", suitSpades: "#1F2937" }
        for (const token in dark)
            sameColor(theme[token], dark[token], "dark " + token)
        compare(theme.shadowOpacity, 0.5)
        theme.dark = false
        for (const token in light)
            sameColor(theme[token], light[token], "light " + token)
        compare(theme.shadowOpacity, 0.15)
    }

    function test_suitColor_data() {
        return [
            { tag: "s", suit: "s", token: "suitSpades" },
            { tag: "upper-case S", suit: "S", token: "suitSpades" },
            { tag: "Hearts", suit: "Hearts", token: "suitHearts" },
            { tag: "d", suit: "d", token: "suitDiamonds" },
            { tag: "clubs", suit: "clubs", token: "suitClubs" },
            { tag: "other letter", suit: "x", token: "text" },
            { tag: "empty", suit: "", token: "text" },
        ]
    }

    function test_suitColor(data) {
        const theme = createTemporaryObject(themeComponent, testCase, { dark: false })
        sameColor(theme.suitColor(data.suit), theme[data.token], data.tag)
    }

    function test_withOpacityKeepsTheColourAndReplacesAlpha() {
        const theme = createTemporaryObject(themeComponent, testCase)
        sameColor(theme.withOpacity("#58A6FF", 0.25), Qt.rgba(0x58 / 255, 0xA6 / 255, 1, 0.25),
                  "from text")
        sameColor(theme.withOpacity(theme.danger, 0.5), Qt.rgba(0xF8 / 255, 0x51 / 255,
                                                                0x49 / 255, 0.5), "from a token")
    }

    function test_typographyAliasesFollowTheirSizes() {
        const type = createTemporaryObject(typeComponent, testCase)
        compare([type.h1, type.h2, type.h3, type.body, type.small], [30, 20, 18, 14, 12])
        compare([type.weightRegular, type.weightBold], [400, 700])
        compare(type.lineHeightNormal, 1.5)
    }
}
