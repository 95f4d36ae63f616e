import QtQuick
import QtTest

TestCase {
    id: testCase
    name: "MainWindow"

    function test_mainLoadsWithTheApplicationTitle() {
        const component = Qt.createComponent("qrc:/Tarvena/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        const window = createTemporaryObject(component, testCase)
        verify(window !== null)
        verify(window.title.length > 0)
    }
}
