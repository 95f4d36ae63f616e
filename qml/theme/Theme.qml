import QtQuick

// The interface's design tokens. The shell creates one instance and hands it to every page and
// component as `theme`. Every colour token is a binding on `dark` (and the accent ones on
// `accent`), so switching the scheme or the accent recolours the whole interface at once.
QtObject {
    id: root

    // Writable: set by the shell at start-up and by the settings page.
    property bool dark: true
    property bool useAccentOverride: false
    property color accentOverride: "#3FB950"
    property color accent: useAccentOverride ? accentOverride : _defaultAccent

    readonly property color _defaultAccent: dark ? "#3FB950" : "#16A34A"

    // Backgrounds and surfaces.
    readonly property color bg0: dark ? "#080B12" : "#F4F6F9"
    readonly property color bg1: dark ? "#0D1117" : "#FFFFFF"
    readonly property color bg2: dark ? "#161B22" : "#F8FAFC"
    readonly property color surface: dark ? "#1C2128" : "#FFFFFF"
    readonly property color surface2: dark ? "#21262D" : "#F1F5F9"
    readonly property color surface3: dark ? "#2D333B" : "#E2E8F0"
    readonly property color surfaceHover: dark ? "#30363D" : "#E8ECF2"
    readonly property color stroke: dark ? "#30363D" : "#D1D9E0"
    readonly property color strokeLight: dark ? "#21262D" : "#E5E9EF"
    readonly property color strokeFocus: dark ? "#58A6FF" : "#2563EB"

    // Text.
    readonly property color text: dark ? "#F0F6FC" : "#1F2937"
    readonly property color textMuted: dark ? "#8B949E" : "#6B7280"
    readonly property color textFaint: dark ? "#6E7681" : "#9CA3AF"
    readonly property color textInverse: dark ? "#0D1117" : "#FFFFFF"

    // Poker actions.
    readonly property color actionFold: dark ? "#E06C75" : "#B91C1C"
    readonly property color actionCheck: accent
    readonly property color actionCall: dark ? "#58A6FF" : "#2563EB"
    readonly property color actionBet: dark ? "#A371F7" : "#7C3AED"
    readonly property color actionRaise: dark ? "#F0883E" : "#EA580C"
    readonly property color actionAllIn: dark ? "#FF7B72" : "#EF4444"

    // Accent family and status colours.
    readonly property color accentHover: lighten(accent, 0.12)
    readonly property color accentMuted: darken(accent, dark ? 0.6 : 0.35)
    readonly property color gold: dark ? "#F0B429" : "#D97706"
    readonly property color goldMuted: dark ? "#9E6A03" : "#92400E"
    readonly property color info: dark ? "#58A6FF" : "#2563EB"
    readonly property color infoMuted: dark ? "#1F6FEB" : "#1D4ED8"
    readonly property color success: accent
    readonly property color warn: dark ? "#F0883E" : "#D97706"
    readonly property color danger: dark ? "#F85149" : "#DC2626"

    // Cards. Spades stay dark in both schemes because card faces are light.
    readonly property color suitSpades: "#1F2937"
    readonly property color suitHearts: dark ? "#F85149" : "#DC2626"
    readonly property color suitDiamonds: dark ? "#58A6FF" : "#2563EB"
    readonly property color suitClubs: accent
    readonly property color cardFace: "#FFFEF5"
    readonly property color cardBack: dark ? "#1C4B82" : "#1E3A5F"
    readonly property color cardBorder: dark ? "#30363D" : "#D1D9E0"

    // Heat map.
    readonly property color heatCold: dark ? "#1F6FEB" : "#3B82F6"
    readonly property color heatWarm: dark ? "#F0883E" : "#F59E0B"
    readonly property color heatHot: dark ? "#F85149" : "#EF4444"

    // Radii and spacing, in pixels.
    readonly property int radiusXs: 4
    readonly property int radiusSm: 8
    readonly property int radiusMd: 12
    readonly property int radiusLg: 16
    readonly property int radiusXl: 20
    readonly property int radiusFull: 9999
    readonly property int spaceXs: 4
    readonly property int spaceSm: 8
    readonly property int spaceMd: 12
    readonly property int spaceLg: 16
    readonly property int spaceXl: 24
    readonly property int space2Xl: 32

    // Shadows (CSS-like descriptions kept for components that draw their own shadow).
    readonly property real shadowOpacity: dark ? 0.5 : 0.15
    readonly property string shadowSm: dark ? "0 1px 2px rgba(0,0,0,0.5)" : "0 1px 2px rgba(0,0,0,0.1)"
    readonly property string shadowMd: dark ? "0 4px 6px rgba(0,0,0,0.5)" : "0 4px 6px rgba(0,0,0,0.1)"
    readonly property string shadowLg: dark ? "0 10px 15px rgba(0,0,0,0.5)"
                                            : "0 10px 15px rgba(0,0,0,0.1)"

    // Animation durations, in milliseconds.
    readonly property int durationFast: 100
    readonly property int durationNormal: 200
    readonly property int durationSlow: 300

    readonly property string fontFamily: "Segoe UI, system-ui, -apple-system, sans-serif"
    readonly property string fontMono: "JetBrains Mono, Cascadia Code, Consolas, monospace"

    // Sized bets and raises get their own shade: hue and lightness move from the start to the end
    // of the kind's ramp as the size grows from 0 to 200 % of the pot (larger sizes keep the end).
    readonly property var _sizedActionRamps: ({
            "bet": { "h0": 0.72, "h1": 0.84, "s": 0.70,
                     "l0Dark": 0.62, "l1Dark": 0.72, "l0Light": 0.42, "l1Light": 0.52 },
            "raise": { "h0": 0.07, "h1": 0.11, "s": 0.78,
                       "l0Dark": 0.60, "l1Dark": 0.72, "l0Light": 0.44, "l1Light": 0.56 }
        })

    function suitColor(suit) {
        const key = String(suit).toLowerCase()
        if (key === "s" || key === "spades")
            return suitSpades
        if (key === "h" || key === "hearts")
            return suitHearts
        if (key === "d" || key === "diamonds")
            return suitDiamonds
        if (key === "c" || key === "clubs")
            return suitClubs
        return text
    }

    // The colour of an action type ("bet 75%") or label ("Bet 75%"); never fails.
    function actionColor(action) {
        if (action === undefined || action === null)
            return textMuted
        const key = String(action).toLowerCase()
        const sized = /^(bet|raise)\s+(\d+(?:\.\d+)?)\s*%/.exec(key)
        if (sized) {
            const size = Number(sized[2])
            if (isFinite(size)) {
                const ramp = _sizedActionRamps[sized[1]]
                const t = Math.max(0, Math.min(1, size / 200))
                const l0 = dark ? ramp.l0Dark : ramp.l0Light
                const l1 = dark ? ramp.l1Dark : ramp.l1Light
                return Qt.hsla(ramp.h0 + (ramp.h1 - ramp.h0) * t, ramp.s, l0 + (l1 - l0) * t, 1.0)
            }
        }
        switch (key) {
        case "fold":
            return actionFold
        case "check":
            return actionCheck
        case "call":
            return actionCall
        case "bet":
            return actionBet
        case "raise":
            return actionRaise
        case "allin":
        case "all-in":
        case "all_in":
            return actionAllIn
        default:
            return textMuted
        }
    }

    function withOpacity(color, alpha) {
        // Accepts a colour value or a colour text such as "#58A6FF".
        const c = typeof color === "string" ? Qt.color(color) : color
        return Qt.rgba(c.r, c.g, c.b, alpha)
    }

    function lighten(color, amount) {
        return Qt.lighter(color, 1 + amount)
    }

    function darken(color, amount) {
        return Qt.darker(color, 1 + amount)
    }
}
