import QtQuick
import QtTest
import Qt.labs.settings
import Tarvena

// The settings page against the fake language manager and controller: the accent rules, the
// swatches, dark mode, saving and resetting the appearance (read back from the test's settings
// store, also by a newly started shell), the language list and the notices.
TestCase {
    id: testCase
    name: "SettingsPage"
    when: windowShown
    visible: true
    width: 1400
    height: 900

    Component {
        id: themeComponent
        Theme {}
    }

    Component {
        id: pageComponent
        SettingsPage {}
    }

    Component {
        id: shellComponent
        AppShell {}
    }

    Settings {
        id: uiStore
        category: "ui"
    }

    function init() {
        failOnWarning(/.*/)
        appController.reset()
        languageManager.reset()
        storeAppearance(true, "")
    }

    function cleanup() {
        storeAppearance(true, "")
        languageManager.reset()
    }

    function storeAppearance(dark, accentHex) {
        uiStore.setValue("darkMode", dark)
        uiStore.setValue("accentHex", accentHex)
        uiStore.sync()
    }

    // A page wired to its theme as the shell wires it: darkMode follows theme.dark, and every
    // change of the page's flag is copied back.
    function makePage(dark, withTheme) {
        const theme = withTheme === false ? null
                                          : createTemporaryObject(themeComponent, testCase,
                                                                  { "dark": dark !== false })
        const page = createTemporaryObject(pageComponent, testCase, {
            "width": 1400, "height": 900, "theme": theme, "darkMode": dark !== false
        })
        verify(page !== null)
        if (theme)
            page.darkModeChanged.connect(function () { theme.dark = page.darkMode })
        waitForRendering(page)
        return { "page": page, "theme": theme }
    }

    function child(page, name) {
        const item = findChild(page, name)
        verify(item !== null, name)
        return item
    }

    function storedText(key) {
        const value = uiStore.value(key)
        return value === undefined || value === null ? "" : String(value)
    }

    function storedDark() {
        const value = uiStore.value("darkMode")
        return value === true || String(value) === "true"
    }

    function test_hexColourRule_data() {
        return [
            { tag: "upper case", text: "#3FB950", valid: true },
            { tag: "lower case", text: "#3fb950", valid: true },
            { tag: "blanks around", text: "  #3FB950 ", valid: true },
            { tag: "eight digits", text: "#803FB950", valid: true },
            { tag: "no hash", text: "3FB950", valid: false },
            { tag: "five digits", text: "#3FB95", valid: false },
            { tag: "seven digits", text: "#3FB9500", valid: false },
            { tag: "letter beyond F", text: "#3FB95G", valid: false },
            { tag: "empty", text: "", valid: false },
            { tag: "undefined", text: undefined, valid: false },
        ]
    }

    function test_hexColourRule(data) {
        const { page } = makePage()
        compare(page._isValidHexColor(data.text), data.valid)
    }

    function test_applyAccentHex_data() {
        return [
            { tag: "preset", text: "#F0B429", override: true, accent: "#F0B429" },
            { tag: "trimmed", text: " #58a6ff ", override: true, accent: "#58A6FF" },
            { tag: "with alpha", text: "#80F85149", override: true, accent: "#80F85149" },
            { tag: "invalid keeps the accent", text: "#12345", override: true, accent: "#A371F7" },
            { tag: "empty returns to the scheme", text: "", override: false, accent: "#3FB950" },
            { tag: "null returns to the scheme", text: null, override: false, accent: "#3FB950" },
        ]
    }

    function test_applyAccentHex(data) {
        const { page, theme } = makePage(true)
        page.applyAccentHex("#A371F7")
        page.applyAccentHex(data.text)
        compare(theme.useAccentOverride, data.override)
        verify(Qt.colorEqual(theme.accent, data.accent), String(theme.accent))
    }

    function selectedSwatches(page) {
        const names = []
        for (const preset of page.accentPresets) {
            const swatch = child(page, "swatch_" + preset.label)
            if (swatch.selected)
                names.push(preset.label)
        }
        return names
    }

    function test_swatchesAndTheAccentReset() {
        const dark = makePage(true)
        compare(selectedSwatches(dark.page), ["Green"])
        const reset = child(dark.page, "accentResetButton")
        verify(!reset.enabled)

        mouseClick(child(dark.page, "swatch_Gold"))
        compare(selectedSwatches(dark.page), ["Gold"])
        verify(Qt.colorEqual(dark.theme.accent, "#F0B429"))
        verify(Qt.colorEqual(child(dark.page, "swatch_Gold").border.color,
                             dark.theme.strokeFocus))
        verify(Qt.colorEqual(child(dark.page, "swatch_Green").border.color, dark.theme.stroke))
        verify(reset.enabled)

        mouseClick(reset)
        verify(!dark.theme.useAccentOverride)
        verify(!reset.enabled)
        compare(selectedSwatches(dark.page), ["Green"])

        const light = makePage(false)
        compare(selectedSwatches(light.page), [])

        const bare = makePage(true, false)
        mouseClick(child(bare.page, "swatch_Gold"))
        compare(selectedSwatches(bare.page), [])
        verify(!child(bare.page, "accentResetButton").enabled)
        verify(Qt.colorEqual(child(bare.page, "swatch_Gold").border.color, "#30363D"))
    }

    function test_darkModeSwitchActsAtOnceAndStoresNothing() {
        const { page, theme } = makePage(true)
        const toggle = child(page, "darkModeSwitch")
        verify(toggle.checked)
        mouseClick(toggle)
        compare(page.darkMode, false)
        compare(theme.dark, false)
        verify(storedDark(), "nothing stored before Save Settings")
        // The shell's flag drives the switch too.
        theme.dark = true
        page.darkMode = Qt.binding(function () { return theme.dark })
        verify(toggle.checked)
    }

    function test_saveSettingsStoresTheAppearance_data() {
        return [
            { tag: "light with Gold", dark: false, swatch: "Gold", hex: "#f0b429" },
            { tag: "dark with Blue", dark: true, swatch: "Blue", hex: "#58a6ff" },
            { tag: "light, default accent", dark: false, swatch: "", hex: "" },
        ]
    }

    function test_saveSettingsStoresTheAppearance(data) {
        const { page, theme } = makePage(true)
        if (!data.dark)
            mouseClick(child(page, "darkModeSwitch"))
        if (data.swatch !== "")
            mouseClick(child(page, "swatch_" + data.swatch))
        mouseClick(child(page, "saveSettingsButton"))

        compare(storedDark(), data.dark)
        compare(storedText("accentHex"), data.hex)

        // The next start reads the stored appearance back.
        const shell = createTemporaryObject(shellComponent, testCase, { "controller": null })
        verify(shell !== null)
        compare(shell.theme.dark, data.dark)
        compare(shell.theme.useAccentOverride, data.hex !== "")
        if (data.hex !== "")
            verify(Qt.colorEqual(shell.theme.accent, data.hex))
    }

    function test_resetToDefaultsRestoresAndStores() {
        storeAppearance(false, "#a371f7")
        const { page, theme } = makePage(true)
        const toggle = child(page, "darkModeSwitch")
        mouseClick(toggle)
        mouseClick(child(page, "swatch_Purple"))
        languageManager.setLanguage("de")
        verify(!toggle.checked)
        mouseClick(child(page, "resetDefaultsButton"))

        compare(page.darkMode, true)
        compare(theme.dark, true)
        verify(toggle.checked, "the switch shows the reset scheme")
        verify(!theme.useAccentOverride)
        verify(Qt.colorEqual(theme.accent, "#3FB950"))
        compare(storedDark(), true)
        compare(storedText("accentHex"), "")
        compare(languageManager.currentLanguage, "de")
        compare(languageManager.setLanguageCalls, ["de"])
    }

    function test_withoutAThemeTheAccentIsStoredEmpty() {
        const { page } = makePage(false, false)
        page.applyAccentHex("#F0B429")
        page.saveSettings()
        compare(storedText("accentHex"), "")
        compare(storedDark(), false)
    }

    // ---- Language ----

    function test_languageComboCallsTheManager_data() {
        return [
            { tag: "Deutsch", row: 4, code: "de", label: "Deutsch" },
            { tag: "Brazilian Portuguese", row: 5, code: "pt_BR", label: "Português (Brasil)" },
            { tag: "Russian", row: 8, code: "ru", label: "Русский" },
            { tag: "System default", row: 0, code: "system", label: "System default" },
        ]
    }

    function test_languageComboCallsTheManager(data) {
        languageManager.setLanguage(data.code === "system" ? "en" : "system")
        languageManager.setLanguageCalls = []
        const { page } = makePage()
        const combo = child(page, "languageCombo")
        combo.activated(data.row)
        // The manager is asked once the choosing click is over.
        tryCompare(languageManager, "setLanguageCalls", [data.code])
        compare(combo.currentIndex, data.row)
        compare(combo.currentText, data.label)
        // The row already in force: the manager is asked again and nothing changes.
        combo.activated(data.row)
        compare(languageManager.currentLanguage, data.code)
        compare(combo.currentIndex, data.row)
    }

    function test_languageComboFollowsTheManager_data() {
        return [
            { tag: "at start", code: "fr", before: true, row: 3 },
            { tag: "changed elsewhere", code: "it", before: false, row: 6 },
            { tag: "unknown code", code: "xx", before: false, row: 0 },
            { tag: "case differs", code: "PT_br", before: true, row: 0 },
        ]
    }

    function test_languageComboFollowsTheManager(data) {
        if (data.before)
            languageManager.currentLanguage = data.code
        const { page } = makePage()
        const combo = child(page, "languageCombo")
        if (!data.before) {
            languageManager.currentLanguage = "de"
            compare(combo.currentIndex, 4)
            languageManager.currentLanguage = data.code
        }
        compare(combo.currentIndex, data.row)
    }

    // The box and its open list take the scheme's surfaces and text, in both schemes.
    function test_languageComboIsThemed_data() {
        return [ { tag: "dark", dark: true }, { tag: "light", dark: false } ]
    }

    function test_languageComboIsThemed(data) {
        const { page, theme } = makePage(data.dark)
        const combo = child(page, "languageCombo")
        verify(Qt.colorEqual(combo.background.color, theme.surface2), String(combo.background.color))
        verify(Qt.colorEqual(combo.contentItem.color, theme.text))
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        verify(Qt.colorEqual(combo.popup.background.color, theme.bg0))
        const list = combo.popup.contentItem
        tryVerify(() => list.itemAtIndex(4) !== null)
        const row = list.itemAtIndex(4)
        compare(row.contentItem.text, "Deutsch")
        verify(Qt.colorEqual(row.contentItem.color, theme.text))
        combo.popup.close()
    }

    // ---- Notices ----

    function test_noticeButtonsAskTheController() {
        const { page } = makePage()
        mouseClick(child(page, "openLicensesButton"))
        mouseClick(child(page, "openNoticesButton"))
        compare(appController.callLog.map(c => c.name),
                ["openLicensesFolder", "openThirdPartyNotices"])
        verify(child(page, "notice_Qt Framework").visible)
        verify(!child(page, "notice_oneTBB").visible)
    }

    function test_inTheShellTheSwitchRecoloursAtOnce() {
        const shell = createTemporaryObject(shellComponent, testCase,
                                            { "width": 1400, "height": 900, "controller": null })
        verify(shell !== null)
        shell.navIndex = 4
        const page = findChild(shell, "settingsPage")
        waitForRendering(shell)
        const toggle = child(page, "darkModeSwitch")
        verify(toggle.checked)
        mouseClick(toggle)
        compare(shell.theme.dark, false)
        verify(Qt.colorEqual(shell.theme.bg0, "#F4F6F9"))
        mouseClick(child(page, "swatch_Orange"))
        verify(Qt.colorEqual(shell.theme.accent, "#F0883E"))
        mouseClick(child(page, "resetDefaultsButton"))
        compare(shell.theme.dark, true)
        verify(toggle.checked)
        verify(!shell.theme.useAccentOverride)
        compare(storedDark(), true)
    }
}
