import QtQuick

// A stand-in for the language manager in the QML tests: it normalises and applies a language code
// as the real one does (without loading translations) and records every call.
QtObject {
    // The code in force; assigning it emits currentLanguageChanged, as an applied change does.
    property string currentLanguage: "system"

    property var setLanguageCalls: []   // the codes passed to setLanguage, as given
    property string lastSetLanguage: ""

    function setLanguage(code) {
        setLanguageCalls.push(code)
        lastSetLanguage = String(code)
        let normalized = String(code === undefined || code === null ? "" : code).trim()
        const lower = normalized.toLowerCase()
        if (lower === "" || lower === "auto" || lower === "system")
            normalized = "system"
        if (normalized !== currentLanguage)
            currentLanguage = normalized
    }

    function reset() {
        currentLanguage = "system"
        setLanguageCalls = []
        lastSetLanguage = ""
    }
}
