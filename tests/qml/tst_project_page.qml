import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Tarvena
import "fakes"

// The project page inside the real shell (with a fake controller): board editing, game settings,
// bet sizing and the frame, each edit checked where it must arrive (the page's field, the shell's
// field and the solve request built from it).
TestCase {
    id: testCase
    name: "ProjectPage"
    width: 1540
    height: 1000
    when: windowShown
    visible: true

    property var shell: null
    property var fake: null
    readonly property var theme: testCase.shell ? testCase.shell.theme : null

    Component {
        id: fakeComponent
        FakeAppController {}
    }

    Component {
        id: shellComponent
        AppShell {
            width: testCase.width
            height: testCase.height
        }
    }

    // Somewhere for the focus to go when a test leaves a field.
    TextInput {
        id: focusSink
        width: 10
        height: 10
    }

    function init() {
        failOnWarning(/.*/)
        appController.reset()
    }

    // A shell showing its project page; `fields` are set on the shell, which hands them down.
    function makePage(fields) {
        fake = createTemporaryObject(fakeComponent, testCase)
        shell = createTemporaryObject(shellComponent, testCase,
                                      { "controller": fake, "estimateDebounceMs": 20 })
        verify(shell !== null)
        shell.hasProject = true
        shell.navIndex = 1
        const page = child(shell, "projectPage")
        for (const name in fields || {})
            shell[name] = fields[name]
        // Lay the page out before anything is clicked.
        waitForRendering(page)
        return page
    }

    function child(item, name) {
        const found = findChild(item, name)
        verify(found !== null, "no item named " + name)
        return found
    }

    // Replaces a field's text by typing `keys` into it, one key at a time.
    function typeInto(field, keys) {
        field.forceActiveFocus()
        verify(field.activeFocus)
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const ch of keys)
            keyClick(ch)
    }

    function finishEditing(how) {
        if (how === "enter")
            keyClick(Qt.Key_Return)
        else
            focusSink.forceActiveFocus()
    }

    // ---- Board ----

    // Each row fills or clears one slot through the card picker dialog, as a click would.
    function test_boardSlots_data() {
        return [
            { tag: "third flop slot of an empty board", board: "", slot: 2, card: "Kd",
              want: "____Kd", street: "flop", note: "choose three to five board cards" },
            { tag: "turn after the first flop card", board: "Ah", slot: 3, card: "Td",
              want: "Ah____Td", street: "flop", note: "choose three to five board cards" },
            { tag: "turn completes a flop", board: "AhKdQc", slot: 3, card: "2s",
              want: "AhKdQc2s", street: "turn", note: "fill in all twelve size lists" },
            { tag: "river", board: "AhKdQc2s", slot: 4, card: "9h", want: "AhKdQc2s9h",
              street: "river", note: "fill in all twelve size lists" },
            { tag: "clear the second flop slot", board: "AhKdQcJs2c", slot: 1, card: "",
              want: "Ah", street: "flop", note: "choose three to five board cards" },
            { tag: "clear the river", board: "AhKdQcJs2c", slot: 4, card: "", want: "AhKdQcJs",
              street: "turn", note: "fill in all twelve size lists" },
            { tag: "other slots keep their case", board: "ahkdqc", slot: 3, card: "2c",
              want: "ahkdqc2c", street: "turn", note: "fill in all twelve size lists" },
            { tag: "blanks, a sixth card and a dangling character go", board: "Ah Kd Qc Js 2c 9d x",
              slot: 0, card: "As", want: "AsKdQcJs2c", street: "river", note: "fill in all twelve size lists" },
            { tag: "an invalid pair is kept", board: "AhXxQc", slot: 0, card: "Ks",
              want: "KsXxQc", street: "flop", note: "choose three to five board cards" },
            { tag: "an invalid pair is replaced", board: "AhXxQc", slot: 1, card: "Ks",
              want: "AhKsQc", street: "flop", note: "fill in all twelve size lists" }
        ]
    }

    function test_boardSlots(data) {
        const page = makePage({ "boardText": data.board })
        const dialog = child(page, "cardPickerDialog")
        page._openCardPicker(data.slot)
        tryCompare(dialog, "opened", true)
        compare(page.editingCardIndex, data.slot)
        if (data.card === "")
            mouseClick(child(dialog.footer, "clearCardButton"))
        else
            mouseClick(child(dialog.contentItem, "cardBtn_" + data.card))
        tryCompare(dialog, "visible", false)
        compare(page.boardText, data.want)
        compare(page.startingStreet, data.street)
        compare([shell.boardText, shell.startingStreet], [data.want, data.street])
        // Without sizes and ranges the spot is not ready; the reason names the first gap.
        compare(child(page, "projectHeader").badge, "Not ready")
        compare(child(page, "projectHeader").badgeNote, data.note)
    }

    function test_boardSlotClickOpensThePickerUnderTheBoardWithUsedCardsGreyed() {
        const page = makePage({ "boardText": "AhKdQc" })
        const board = child(page, "boardDisplay")
        const dialog = child(page, "cardPickerDialog")

        // The river slot of a flop cannot be clicked.
        const river = child(board, "boardCard4")
        mouseClick(river)
        wait(0)
        compare(dialog.visible, false)

        mouseClick(child(board, "boardCard0"))
        tryCompare(dialog, "opened", true)
        compare(page.editingCardIndex, 0)
        compare(child(dialog.contentItem, "boardCardPicker").usedCards, ["Ah", "Kd", "Qc"])
        // Under the board's left edge, 8 px down.
        const corner = board.mapToItem(null, 0, board.height)
        const at = dialog.contentItem.parent.mapToItem(null, 0, 0)
        compare(Math.round(dialog.x + page.mapToItem(null, 0, 0).x), Math.round(corner.x))
        compare(Math.round(dialog.y + page.mapToItem(null, 0, 0).y), Math.round(corner.y + 8))
        verify(at.y >= corner.y)

        // A used card cannot be chosen, not even the one in the edited slot.
        mouseClick(child(dialog.contentItem, "cardBtn_Ah"))
        compare(page.boardText, "AhKdQc")
        // Cancel leaves the board alone.
        mouseClick(child(dialog.footer, "cancelCardButton"))
        tryCompare(dialog, "visible", false)
        compare(page.boardText, "AhKdQc")

        // Once a turn is set, the river slot reacts.
        page.setBoardCardAt(3, "2s")
        mouseClick(river)
        tryCompare(dialog, "opened", true)
        compare(page.editingCardIndex, 4)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
    }

    function test_boardTests_data() {
        return [
            { tag: "empty", board: "", valid: false, street: "flop" },
            { tag: "flop", board: "AhKdQc", valid: true, street: "flop" },
            { tag: "lower case with blanks", board: " ah kd qc 2s ", valid: true, street: "turn" },
            { tag: "river", board: "AhKdQc2s9h", valid: true, street: "river" },
            { tag: "placeholder", board: "____Kd", valid: false, street: "flop" },
            { tag: "gap with four cards", board: "AhKdQc__5s", valid: false, street: "turn" },
            { tag: "dangling character", board: "AhKdQc2", valid: false, street: "flop" },
            { tag: "six cards", board: "AhKdQc2s9h3d", valid: false, street: "river" },
            { tag: "invalid pair", board: "AhKdXx", valid: false, street: "flop" }
        ]
    }

    function test_boardTests(data) {
        const page = makePage()
        compare(page.validBoard(data.board), data.valid)
        compare(page.inferStreetFromBoardText(data.board), data.street)
    }

    // The street follows the board whichever way either arrives, also when a stored street
    // disagrees with its board; a loaded project replaces an edited board.
    function test_boardAndStreetReachTheShell() {
        const page = makePage()
        shell.boardText = "AhKdQc2s"
        compare([page.startingStreet, shell.startingStreet], ["turn", "turn"])
        page.setBoardCardAt(4, "9h")
        compare([shell.boardText, shell.startingStreet], ["AhKdQc2s9h", "river"])

        // A project whose stored street disagrees with its board.
        child(shell, "homePage").projectLoaded({ "boardText": "7c8c9c", "startingStreet": "river" },
                                               false)
        compare([page.boardText, page.startingStreet], ["7c8c9c", "flop"])
        compare(shell.startingStreet, "flop")
        // The same board with another stored street.
        shell.applyProjectState({ "startingStreet": "turn" })
        shell.syncPagesFromRoot()
        compare([page.startingStreet, shell.startingStreet], ["flop", "flop"])
        // The next board edit starts from the loaded board.
        page.setBoardCardAt(3, "Td")
        compare(shell.boardText, "7c8c9cTd")
        compare(shell.startingStreet, "turn")
    }

    function test_memoryLine_data() {
        const gb = 1073741824
        return [
            { tag: "no estimate yet", required: 0, available: 8 * gb,
              text: "Solve RAM: — required • 8.0 GB available", warn: false },
            { tag: "equal", required: 6 * gb, available: 6 * gb,
              text: "Solve RAM: 6.0 GB required • 6.0 GB available", warn: false },
            { tag: "too much", required: 12 * gb, available: 6 * gb,
              text: "Solve RAM: 12 GB required • 6.0 GB available", warn: true }
        ]
    }

    function test_memoryLine(data) {
        const page = makePage()
        const line = child(page, "memoryLine")
        appController.setAvailableMemory(data.available)
        appController.applyMemoryEstimate(data.required)
        compare(line.text, data.text)
        compare(Qt.colorEqual(line.color, data.warn ? theme.danger : theme.textMuted), true)
    }

    // ---- Game settings ----

    function test_gameSettingField_data() {
        return [
            { tag: "pot 007", field: "startingPot", start: 100, keys: "007", end: "enter",
              want: 7, shown: "7" },
            { tag: "pot 0 is refused", field: "startingPot", start: 100, keys: "0", end: "enter",
              want: 100, shown: "100",
              problem: "Starting Pot: 0 was not taken: enter a number from 1 to 100000" },
            { tag: "pot 0 then leave", field: "startingPot", start: 100, keys: "0", end: "leave",
              want: 100, shown: "100",
              problem: "Starting Pot: 0 was not taken: enter a number from 1 to 100000" },
            { tag: "pot above the top", field: "startingPot", start: 100, keys: "250000",
              end: "leave", want: 100, shown: "100",
              problem: "Starting Pot: 250000 was not taken: enter a number from 1 to 100000" },
            { tag: "pot by focus loss", field: "startingPot", start: 100, keys: "200",
              end: "leave", want: 200, shown: "200" },
            { tag: "letters cannot be typed", field: "startingPot", start: 100, keys: "1a2b",
              end: "enter", want: 12, shown: "12" },
            { tag: "no decimal point in a whole number", field: "effectiveStack", start: 100,
              keys: "9.5", end: "enter", want: 95, shown: "95" },
            { tag: "empty stack", field: "effectiveStack", start: 100, keys: "", end: "leave",
              want: 100, shown: "100" },
            { tag: "rake 5.250", field: "rakePercent", start: 0, keys: "5.250", end: "enter",
              want: 5.25, shown: "5.25" },
            { tag: "rake takes three decimals", field: "rakePercent", start: 0, keys: "1.2345",
              end: "leave", want: 1.234, shown: "1.234" },
            { tag: "rake emptied stays empty", field: "rakePercent", start: 5, keys: "",
              end: "leave", want: 5, shown: "" },
            { tag: "rake above 100 gives way to the rake in use", field: "rakePercent", start: 5,
              keys: "150", end: "leave", want: 5, shown: "5",
              problem: "Rake (%): 150 was not taken: enter a number from 0 to 100" },
            { tag: "rake above 100 by Enter", field: "rakePercent", start: 5, keys: "101",
              end: "enter", want: 5, shown: "5",
              problem: "Rake (%): 101 was not taken: enter a number from 0 to 100" },
            { tag: "target above 100", field: "targetExploitability", start: 0.5, keys: "250",
              end: "leave", want: 0.5, shown: "0.5",
              problem: "Target Exploitability (%): 250 was not taken: enter a number from 0 to 100" },
            { tag: "no comma", field: "rakePercent", start: 0, keys: "2,5", end: "enter",
              want: 25, shown: "25" },
            { tag: "rake cap 0", field: "rakeCap", start: 30, keys: "0", end: "enter", want: 0,
              shown: "0" },
            { tag: "target 0.10", field: "targetExploitability", start: 0.5, keys: "0.10",
              end: "enter", want: 0.1, shown: "0.1" },
            { tag: "target takes six decimals", field: "targetExploitability", start: 0.5,
              keys: "0.1234567", end: "leave", want: 0.123456, shown: "0.123456" },
            { tag: "target starting with a point", field: "targetExploitability", start: 0.5,
              keys: ".25", end: "enter", want: 0.25, shown: "0.25" }
        ]
    }

    function test_gameSettingField(data) {
        const page = makePage()
        shell[data.field] = data.start
        const field = child(page, data.field)
        const changes = createTemporarySignalSpy(page, data.field + "Changed")
        typeInto(field, data.keys)
        finishEditing(data.end)
        compare(page[data.field], data.want)
        compare(shell[data.field], data.want)
        compare(field.text, data.shown)
        compare(changes.count, data.want === data.start ? 0 : 1,
                "an entry that is not taken changes nothing")
        // A number that was not taken is said under the fields, never left in its field.
        compare(child(page, "gameSettingsProblem").text, data.problem || "")
    }

    // The refusal stays until the field is edited again, and the solve request carries the value
    // the field shows; while an out-of-range number is typed, the range is given.
    function test_refusedNumberIsSaidUntilTheNextEdit() {
        const page = makePage()
        shell.rakePercent = 5
        const rake = child(page, "rakePercent")
        const problem = child(page, "gameSettingsProblem")
        typeInto(rake, "15")
        compare(problem.text, "")
        keyClick("0")
        compare(problem.text, "Rake (%): enter a number from 0 to 100")
        finishEditing("leave")
        compare(rake.text, "5")
        compare(shell._solveMemCfg().rake_percent, 5)
        compare(problem.text, "Rake (%): 150 was not taken: enter a number from 0 to 100")
        verify(problem.visible)
        typeInto(rake, "7")
        compare(problem.text, "")
        finishEditing("enter")
        compare(shell._solveMemCfg().rake_percent, 7)
        compare(problem.visible, false)
    }

    function createTemporarySignalSpy(target, signalName) {
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy {}", testCase)
        spy.target = target
        spy.signalName = signalName
        return spy
    }

    function test_gameSettingFieldsFollowTheirFields() {
        const page = makePage()
        const pot = child(page, "startingPot")
        typeInto(pot, "200")
        finishEditing("enter")
        compare(page.startingPot, 200)
        compare(shell.startingPot, 200)
        // A project with another pot: the field shows it.
        child(shell, "homePage").projectLoaded({ "startingPot": 50 }, false)
        compare(pot.text, "50")
        // A text left behind in the rake field gives way to the next change of the rake.
        const rake = child(page, "rakePercent")
        typeInto(rake, "")
        finishEditing("leave")
        compare(rake.text, "")
        shell.rakePercent = 2.5
        compare(rake.text, "2.5")
    }

    function test_quickTargets() {
        const page = makePage()
        const target = child(page, "targetExploitability")
        for (const [label, value] of [["0.5%", 0.5], ["1%", 1.0], ["0.1%", 0.1]]) {
            mouseClick(child(page, "quickTarget" + label))
            compare(page.targetExploitability, value, label)
            compare(target.text, String(value), label)
        }
    }

    // ---- Bet sizing ----

    function test_sizeTextsAreStoredAsTyped_data() {
        return [
            { tag: "blanks kept, by Enter", name: "oopFlopBetSizesText",
              key: "oop_flop_bet_sizes", keys: "  33 ,75, 125 ", end: "enter", filled: true },
            { tag: "by focus loss", name: "ipRiverRaiseSizesText", key: "ip_river_raise_sizes",
              keys: "60", end: "leave", filled: true },
            { tag: "blanks only", name: "oopTurnRaiseSizesText", key: "oop_turn_raise_sizes",
              keys: "   ", end: "leave", filled: false },
            { tag: "grammar left to the solve", name: "ipTurnBetSizesText",
              key: "ip_turn_bet_sizes", keys: "50, x2, e", end: "enter", filled: true },
            { tag: "emptied", name: "ipFlopBetSizesText", key: "ip_flop_bet_sizes", keys: "",
              end: "leave", filled: false }
        ]
    }

    function test_sizeTextsAreStoredAsTyped(data) {
        const page = makePage()
        shell.resetToDefaults()
        const field = child(page, data.name)
        typeInto(field, data.keys)
        finishEditing(data.end)
        compare(page[data.name], data.keys)
        compare(shell[data.name], data.keys)
        compare(shell._solveMemCfg()[data.key], data.keys, "sent as typed")
        compare(shell._hasSizingFilled(), data.filled)
        compare(field.text, data.keys)
        // Leaving it again unchanged writes the same text.
        field.forceActiveFocus()
        finishEditing("leave")
        compare(page[data.name], data.keys)
    }

    function test_sizeFieldsAndSwitchesFollowAndWrite() {
        const page = makePage()
        shell.oopRiverBetSizesText = "70"
        compare(child(page, "oopRiverBetSizesText").text, "70")
        compare(findChild(child(page, "ipSizingCard"), "ipFlopDontDonk"), null,
                "IP has no don't-donk switch")
        const names = ["oopFlopAddAllIn", "oopRiverDontDonk", "ipTurnAddAllIn",
                       "ipAddAllInIfJamLtEnabled"]
        for (const name of names) {
            mouseClick(child(page, name))
            compare(shell[name], true, name)
        }
        shell.oopTurnAddAllIn = true
        compare(child(page, "oopTurnAddAllIn").checked, true)
    }

    function test_jamThreshold_data() {
        return [
            { tag: "12.5 while typing", keys: "12.5", end: "", live: 12.5, want: 12.5,
              shown: "12.5" },
            { tag: "12.500 shown as 12.5", keys: "12.500", end: "enter", live: 12.5, want: 12.5,
              shown: "12.5" },
            { tag: "a fourth decimal is refused", keys: "1.2345", end: "leave", live: 1.234,
              want: 1.234, shown: "1.234" },
            { tag: "above 1000 is never taken", keys: "1500", end: "leave", live: 150, want: 150,
              shown: "150" },
            { tag: "cleared", keys: "", end: "leave", live: 30, want: 30, shown: "30" }
        ]
    }

    function test_jamThreshold(data) {
        const page = makePage({ "oopAddAllInIfJamLtEnabled": true, "oopAddAllInIfJamLtPct": 30 })
        const field = child(page, "oopAddAllInIfJamLtPct")
        typeInto(field, data.keys)
        compare(page.oopAddAllInIfJamLtPct, data.live, "taken while typing")
        if (data.end !== "")
            finishEditing(data.end)
        else
            focusSink.forceActiveFocus()
        compare(page.oopAddAllInIfJamLtPct, data.want)
        compare(field.text, data.shown)
        compare(page.ipAddAllInIfJamLtPct, 0, "the other player's threshold is its own")
    }

    function test_jamThresholdSetElsewhere() {
        const page = makePage({ "ipAddAllInIfJamLtEnabled": true })
        const field = child(page, "ipAddAllInIfJamLtPct")
        typeInto(field, "40")
        finishEditing("enter")
        focusSink.forceActiveFocus()
        // A profile sets a threshold beyond the field's range: shown and kept.
        child(shell, "homePage").projectLoaded({ "ipAddAllInIfJamLtPct": 1500 }, false)
        compare(field.text, "1500")
        field.forceActiveFocus()
        focusSink.forceActiveFocus()
        compare(page.ipAddAllInIfJamLtPct, 1500)
        // Switched off, the field is greyed out and the value stays.
        mouseClick(child(page, "ipAddAllInIfJamLtEnabled"))
        compare(page.ipAddAllInIfJamLtEnabled, false)
        compare(field.enabled, false)
        compare(page.ipAddAllInIfJamLtPct, 1500)
    }

    // ---- Frame ----

    // "Continue to Solve" follows the shell's readiness; the badge looks at the board only.
    function test_continueToSolveFollowsTheShellsReadiness() {
        const page = makePage()
        fake.estimateAutoAnswerBytes = 1073741824
        shell.resetToDefaults()
        const button = child(page, "continueToSolveButton")
        const badge = child(page, "projectHeader")
        tryCompare(page, "canSolve", true)
        compare(badge.badge, "Ready")

        const raise = child(page, "ipRiverRaiseSizesText")
        typeInto(raise, "  ")
        finishEditing("enter")
        tryCompare(page, "canSolve", false)
        compare(badge.badge, "Not ready")
        compare(badge.badgeNote, "fill in all twelve size lists")
        compare(button.enabled, false)
        mouseClick(button)
        compare(shell.navIndex, 1)

        typeInto(raise, "60")
        finishEditing("enter")
        tryCompare(page, "canSolve", true)
        mouseClick(button)
        compare(shell.navIndex, 2)
    }

    // A range or size list that the solve would refuse is named beside the badge with the solve's
    // reason, before any estimate is asked for; so are the controller's reasons for the estimate.
    function test_theBadgeSaysWhyTheSpotCannotBeSolved_data() {
        const twoHundred = []
        for (let i = 1; i <= 200; ++i)
            twoHundred.push(String(i))
        return [
            { tag: "weight above 1", field: "oopRangeText", text: "AA, 98s:50",
              note: "OOP range: weight 50 of 98s is above 1" },
            { tag: "IP range", field: "ipRangeText", text: "QQ+, AK:1e309",
              note: "IP range: weight 1e309 of AK is above 1" },
            { tag: "200 sizes", field: "ipFlopBetSizesText", text: twoHundred.join(", "),
              note: "IP flop bet sizes: too many sizes: 200 (at most 10)" },
            { tag: "a size of 0", field: "oopTurnRaiseSizesText", text: "60, 0",
              note: "OOP turn raise sizes: size 0 is not a positive number" },
            { tag: "a relative raise among bets", field: "oopRiverBetSizesText", text: "2.5x",
              note: "OOP river bet sizes: relative raise 2.5x is only allowed among raise sizes" },
            // The reader's reason, as the solve gives it, before "select at least one hand".
            { tag: "percentage above 100", field: "oopRangeText", text: "150%",
              note: "OOP range: percentage 150% is above 100%" },
            { tag: "no hand at all", field: "ipRangeText", text: "xyz!!",
              note: "IP range: 'xyz!!' is not a hand" },
            { tag: "a range of no weight", field: "ipRangeText", text: "0%",
              note: "select at least one hand in both ranges" }
        ]
    }

    function test_theBadgeSaysWhyTheSpotCannotBeSolved(data) {
        const page = makePage()
        fake.estimateAutoAnswerBytes = 1073741824
        shell.resetToDefaults()
        tryCompare(page, "canSolve", true)
        const header = child(page, "projectHeader")
        compare(header.badgeNote, "")
        const requests = fake.estimateRequestCount

        shell[data.field] = data.text
        compare(page.canSolve, false)
        compare(header.badge, "Not ready")
        compare(header.badgeNote, data.note)
        compare(child(header, "sectionBadgeNote").visible, true)
        compare(child(page, "continueToSolveButton").enabled, false)
        wait(3 * shell.estimateDebounceMs)
        compare(fake.estimateRequestCount, requests, "a refused text is not estimated")
    }

    function test_theControllersEstimateProblemIsShown() {
        const page = makePage()
        fake.estimateAutoAnswerBytes = 1073741824
        shell.resetToDefaults()
        tryCompare(page, "canSolve", true)
        const header = child(page, "projectHeader")
        fake.setAvailableMemory(536870912)
        fake.solveEstimateProblem = "not enough memory: the solve needs 1.0 GB, 0.5 GB available"
        compare(page.canSolve, false)
        compare(header.badge, "Not ready")
        compare(header.badgeNote, fake.solveEstimateProblem)
    }

    // A committed pot restarts the shell's estimate delay, a new target does not; the request
    // carries the target in chips.
    function test_gameSettingsReachTheSolveRequest() {
        const page = makePage()
        shell.resetToDefaults()
        tryCompare(shell, "_estimateDue", false)
        for (const [pot, pct, chips] of [["100", "0.1", 0.1], ["250", "1", 2.5]]) {
            typeInto(child(page, "startingPot"), pot)
            finishEditing("enter")
            compare(shell._estimateDue, true, "a new pot asks for a new estimate")
            tryCompare(shell, "_estimateDue", false)
            typeInto(child(page, "targetExploitability"), pct)
            finishEditing("leave")
            compare(shell._estimateDue, false, "a new target does not")
            fuzzyCompare(shell._solveMemCfg().target_exploitability, chips, 1e-12)
        }
    }

    // Row 1 reads as one band: the board column (board card and profile buttons) and the other
    // cards end on one line, although the OOP card has a row more than the IP card.
    function test_rowOneCardsShareOneHeight() {
        const page = makePage()
        const board = child(page, "boardCard")
        const buttons = child(page, "profileButtonsCard")
        const oop = child(page, "oopSizingCard")
        const ip = child(page, "ipSizingCard")
        verify(oop.implicitHeight > ip.implicitHeight, "OOP has the don't-donk row")
        const bottom = item => item.mapToItem(page, 0, item.height).y
        for (const name of ["gameSettingsCard", "oopSizingCard", "ipSizingCard"]) {
            const card = child(page, name)
            tryCompare(card, "height", page.uniformColumnHeight)
            compare(bottom(card), bottom(buttons), name)
        }
        compare(board.height, page.uniformCardHeight)
    }

    // At its recommended width the page shows row 1 in one line. Narrower, it wraps before it
    // scrolls: the sizing cards stand one above the other beside the game settings, the range
    // cards one above the other, and every card keeps clear of the others and of the page's
    // right margin; only where even that does not fit does the page scroll sideways, with its
    // scroll bar shown.
    function test_pageWrapsBeforeItScrollsSideways_data() {
        return [
            { tag: "recommended width", width: 0, sizing: true, ranges: true, scrolls: false },
            { tag: "1366 px", width: 1366, sizing: false, ranges: false, scrolls: false },
            { tag: "900 px", width: 900, sizing: false, ranges: false, scrolls: true }
        ]
    }

    function test_pageWrapsBeforeItScrollsSideways(data) {
        const page = makePage()
        const scroller = child(page, "projectScroller")
        shell.width += (data.width > 0 ? data.width : page.recommendedWindowWidth) - page.width
        waitForRendering(page)
        compare(page.sizingSideBySide, data.sizing)
        compare(page.rangesSideBySide, data.ranges)
        compare(Number.isInteger(page.recommendedWindowWidth), true)
        if (data.scrolls) {
            verify(scroller.contentWidth > page.width)
            compare(scroller.ScrollBar.horizontal.policy, ScrollBar.AlwaysOn)
        } else {
            compare(scroller.contentWidth, page.width)
            compare(scroller.ScrollBar.horizontal.policy, ScrollBar.AlwaysOff)
        }
        const names = ["boardCard", "gameSettingsCard", "oopSizingCard", "ipSizingCard",
                       "oopRangeColumn", "ipRangeColumn"]
        const rects = names.map(name => {
            const card = child(page, name)
            const at = card.mapToItem(scroller.contentItem, 0, 0)
            verify(card.width >= card.implicitWidth - 0.5, name + " narrower than its content")
            return { name: name, x: at.x, y: at.y, right: at.x + card.width,
                     bottom: at.y + card.height }
        })
        for (const r of rects)
            verify(r.right <= scroller.contentWidth - 24 + 0.5,
                   r.name + " ends at " + r.right + " of " + scroller.contentWidth)
        for (let i = 0; i < rects.length; ++i) {
            for (let j = i + 1; j < rects.length; ++j) {
                const a = rects[i], b = rects[j]
                const apart = a.right <= b.x + 0.5 || b.right <= a.x + 0.5
                              || a.bottom <= b.y + 0.5 || b.bottom <= a.y + 0.5
                verify(apart, a.name + " runs into " + b.name)
            }
        }
    }

    function test_wheel_data() {
        return [
            { tag: "down", dx: 0, dy: -120, shift: false, x: 0, y: 60 },
            { tag: "sideways with Shift", dx: 0, dy: -120, shift: true, x: 60, y: 0 },
            { tag: "a horizontal delta scrolls vertically", dx: -120, dy: 0, shift: false, x: 0,
              y: 60 },
            { tag: "stops at the left end", dx: 0, dy: 120, shift: true, x: 0, y: 0 },
            { tag: "stops at the right end", dx: 0, dy: -12000, shift: true, x: "max", y: 0 }
        ]
    }

    function test_wheel(data) {
        const page = makePage()
        shell.width = 900
        shell.height = 400
        const scroller = child(page, "projectScroller")
        waitForRendering(page)
        mouseWheel(scroller, 450, 30, data.dx, data.dy, Qt.NoButton,
                   data.shift ? Qt.ShiftModifier : Qt.NoModifier)
        const maxX = scroller.contentWidth - scroller.width
        compare(scroller.contentX, data.x === "max" ? maxX : data.x)
        compare(scroller.contentY, data.y)
    }

    function test_shiftWheelDoesNothingWhenTheContentFits() {
        const page = makePage()
        const scroller = child(page, "projectScroller")
        waitForRendering(page)
        compare(scroller.contentWidth, scroller.width)
        compare(scroller.ScrollBar.horizontal.policy, ScrollBar.AlwaysOff)
        mouseWheel(scroller, 450, 30, 0, -120, Qt.NoButton, Qt.ShiftModifier)
        compare(scroller.contentX, 0)
    }

    function test_openImportRangeDialogChoosesThePlayer_data() {
        return [
            { tag: "ip", focus: "ip", want: "ip" },
            { tag: "oop", focus: "oop", want: "oop" },
            { tag: "anything else", focus: "IP", want: "oop" }
        ]
    }

    function test_openImportRangeDialogChoosesThePlayer(data) {
        const page = makePage()
        const dialogs = page.rangeDialogs
        dialogs._importRangeError = "earlier"
        dialogs._importRangeNormalizedText = "AA"
        page.openImportRangeDialog(data.focus)
        compare(dialogs._importRangeFocusPlayer, data.want)
        compare(dialogs._importRangeError, "")
        compare(dialogs._importRangeNormalizedText, "")
        const dialog = dialogs.importRangeFileDialog
        compare(dialog.title, "Import Range")
        tryCompare(dialog, "visible", true)
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    // Run under a decimal-comma locale too (a second ctest entry): numbers must read the same.
    function test_numbersIgnoreTheLocale() {
        const page = makePage()
        const rake = child(page, "rakePercent")
        typeInto(rake, "0.5")
        finishEditing("enter")
        compare(page.rakePercent, 0.5)
        const target = child(page, "targetExploitability")
        typeInto(target, "0,3")
        finishEditing("leave")
        compare(page.targetExploitability, 3, "a comma is refused, never a decimal point")
        shell.oopAddAllInIfJamLtPct = 12.5
        compare(child(page, "oopAddAllInIfJamLtPct").text, "12.5")
    }
}
