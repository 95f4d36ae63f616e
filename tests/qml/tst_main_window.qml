import QtQuick
import QtTest

// The main window hosts the shell, follows the width the project page asks for and never asks for
// more than the free screen area.
TestCase {
    id: testCase
    name: "MainWindowSize"

    function init() {
        failOnWarning(/.*/)
    }

    function makeWindow(screenWidth, screenHeight) {
        const component = Qt.createComponent("qrc:/Tarvena/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        const window = createTemporaryObject(component, testCase, {
            availableScreenWidth: screenWidth, availableScreenHeight: screenHeight
        })
        verify(window !== null)
        return window
    }

    function test_windowFollowsTheRecommendedWidth_data() {
        return [
            { tag: "before any report", recommended: 1540, width: 1540, minimum: 1540 },
            { tag: "narrow page", recommended: 1200, width: 1540, minimum: 1200 },
            { tag: "wide page", recommended: 1800, width: 1800, minimum: 1800 },
            { tag: "very narrow page", recommended: 900, width: 1540, minimum: 1100 },
        ]
    }

    function test_windowFollowsTheRecommendedWidth(data) {
        const window = makeWindow(2560, 1400)
        const shell = findChild(window.contentItem, "appShell")
        verify(shell !== null)
        compare(shell.controller, appController)
        compare(window.title, "Gravitane Solver")
        compare(window.height, 1200)
        compare(window.minimumHeight, 700)
        shell.projectRecommendedWidth = data.recommended
        compare(window.width, data.width)
        compare(window.minimumWidth, data.minimum)
    }

    // Free screen areas of a 1366 x 768 and a 1920 x 1080 screen with a task bar, and a large one.
    function test_windowFitsTheScreen_data() {
        return [
            { tag: "1366 x 768", screenWidth: 1366, screenHeight: 728, recommended: 1700,
              width: 1366, height: 728, minimumWidth: 1366, minimumHeight: 700 },
            { tag: "1920 x 1080", screenWidth: 1920, screenHeight: 1040, recommended: 1700,
              width: 1700, height: 1040, minimumWidth: 1700, minimumHeight: 700 },
            { tag: "2560 x 1440", screenWidth: 2560, screenHeight: 1400, recommended: 1540,
              width: 1540, height: 1200, minimumWidth: 1540, minimumHeight: 700 },
            { tag: "screen lower than the minimum", screenWidth: 1024, screenHeight: 600,
              recommended: 1540, width: 1024, height: 600, minimumWidth: 1024, minimumHeight: 600 },
            { tag: "screen unknown", screenWidth: 0, screenHeight: 0, recommended: 1540,
              width: 1540, height: 1200, minimumWidth: 1540, minimumHeight: 700 },
        ]
    }

    function test_windowFitsTheScreen(data) {
        const window = makeWindow(data.screenWidth, data.screenHeight)
        findChild(window.contentItem, "appShell").projectRecommendedWidth = data.recommended
        compare([window.width, window.height, window.minimumWidth, window.minimumHeight],
                [data.width, data.height, data.minimumWidth, data.minimumHeight])
    }
}
