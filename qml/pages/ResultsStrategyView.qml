import QtQuick
import QtQuick.Layouts
import Tarvena

// The strategy view under the results page's strategy header: the node's action frequencies,
// then the solution row with the strategy matrix column, the Buckets card and the Hand Details
// card. It reads the page's lists and maps and sends every intent back to the page.
ColumnLayout {
    id: root

    property var page: null
    property var theme: null

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    // The node has no numbers to show (not reached, or not stored in the project).
    readonly property bool _notice: !!root.page && root.page.currentNodeNotice !== ""

    spacing: 20

    ColumnLayout {
        objectName: "actionFrequencies"
        Layout.fillWidth: true
        spacing: 12

        Text {
            text: qsTr("Action Frequencies")
            font.pixelSize: 14
            font.bold: true
            color: root._text
        }

        ActionBar {
            id: frequencyBar
            objectName: "actionFrequencyBar"
            Layout.fillWidth: true
            // Taller when its labels take more than one line.
            Layout.preferredHeight: Math.max(60, frequencyBar.implicitHeight)
            visible: !root._notice
            theme: root.theme
            showLabels: true
            actions: root.page ? root.page.currentActions : []
        }

        ResultsNodeNotice {
            objectName: "actionFrequenciesNotice"
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            visible: root._notice
            theme: root.theme
            text: root.page ? root.page.currentNodeNotice : ""
        }
    }

    RowLayout {
        objectName: "solutionRow"
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 20

        ResultsStrategyMatrix {
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: true
            page: root.page
            theme: root.theme
        }

        ResultsBucketsCard {
            Layout.preferredWidth: 300
            Layout.minimumWidth: 250
            Layout.fillHeight: true
            page: root.page
            theme: root.theme
        }

        ResultsHandDetailsCard {
            Layout.fillWidth: true
            Layout.minimumWidth: 232
            Layout.fillHeight: true
            page: root.page
            theme: root.theme
        }
    }
}
