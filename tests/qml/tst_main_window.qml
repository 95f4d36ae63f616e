import QtQuick
import QtTest

// The main window hosts the shell and follows the width the project page asks for.
TestCase {
    id: testCase
    name: "MainWindowSize"

    function init() {
        failOnWarning(/.*/)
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
        const component = Qt.createComponent("qrc:/Tarvena/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        const window = createTemporaryObject(component, testCase)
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
}
