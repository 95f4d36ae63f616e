import QtQuick
import QtQuick.Layouts
import "../../../qml/components"
import "../../../qml/theme"

// Every generic control in each of its states, in the theme chosen by `dark`. Rendered and saved
// by the controls gallery test (tests/app/controls_gallery_qtest.cpp); the pointer states are
// shown there by hovering and pressing the items named "hoverProbe" and "pressProbe".
Rectangle {
    id: root

    property bool dark: true
    readonly property var iconNames: ["bolt", "calendar", "cards", "chart", "chips", "clipboard",
        "clock", "file-text", "folder-open", "gamepad", "gear", "home", "monitor", "palette",
        "save", "scroll", "sliders", "stop", "target", "tree", "trend-up"]

    width: 1560
    height: 980
    color: tokens.bg0

    Theme {
        id: tokens
        dark: root.dark
    }

    component Caption: Text {
        color: tokens.textMuted
        font.pixelSize: 11
    }

    component Heading: Text {
        color: tokens.text
        font.pixelSize: 14
        font.bold: true
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 20
        columns: 3
        columnSpacing: 16
        rowSpacing: 16

        // Cards and section headers.
        Card {
            theme: tokens
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 440
            ColumnLayout {
                anchors.fill: parent
                spacing: 12
                SectionHeader {
                    theme: tokens
                    Layout.fillWidth: true
                    title: "Solve"
                    badge: "Ready"
                    subtitle: "Header with a badge and a subtitle that wraps at word boundaries "
                              + "onto a second line when the card is narrow."
                }
                SectionHeader {
                    theme: tokens
                    Layout.fillWidth: true
                    title: "Running"
                    badge: "Solving 42%"
                    badgeColor: tokens.warn
                }
                SectionHeader {
                    theme: tokens
                    Layout.fillWidth: true
                    title: "Settings"
                }
                RowLayout {
                    spacing: 12
                    Repeater {
                        model: [
                            {"label": "plain", "accent": "transparent", "elevated": false},
                            {"label": "accent border", "accent": "#F0B429", "elevated": false},
                            {"label": "elevated", "accent": "transparent", "elevated": true}
                        ]
                        delegate: Card {
                            required property var modelData
                            theme: tokens
                            accentColor: modelData.accent
                            elevated: modelData.elevated
                            Text {
                                text: modelData.label
                                color: tokens.text
                                font.pixelSize: 12
                            }
                        }
                    }
                }
            }
        }

        // Buttons.
        Card {
            theme: tokens
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 560
            ColumnLayout {
                anchors.fill: parent
                spacing: 10
                Heading {
                    text: "Buttons"
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 10
                    PrimaryButton {
                        objectName: "hoverProbe"
                        hoverEnabled: true
                        theme: tokens
                        text: "Start Solve"
                    }
                    PrimaryButton {
                        theme: tokens
                        text: "New Solve"
                        iconText: "+"
                    }
                    PrimaryButton {
                        theme: tokens
                        text: "Quick Solve"
                        iconName: "bolt"
                    }
                    PrimaryButton {
                        theme: tokens
                        text: "Solving..."
                        loading: true
                    }
                    PrimaryButton {
                        theme: tokens
                        text: "Disabled"
                        iconName: "bolt"
                        enabled: false
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 10
                    SecondaryButton {
                        theme: tokens
                        text: "Open File"
                        iconName: "folder-open"
                    }
                    SecondaryButton {
                        theme: tokens
                        text: "Selected"
                        iconText: "✓"
                    }
                    SecondaryButton {
                        objectName: "pressProbe"
                        hoverEnabled: true
                        theme: tokens
                        text: "Cancel"
                        iconName: "stop"
                        danger: true
                    }
                    SecondaryButton {
                        theme: tokens
                        text: "Clear"
                        danger: true
                        font.pixelSize: 11
                        implicitWidth: 80
                        implicitHeight: 28
                    }
                    SecondaryButton {
                        theme: tokens
                        text: "Disabled"
                        iconName: "save"
                        enabled: false
                    }
                    SecondaryButton {
                        theme: tokens
                        text: "Danger disabled"
                        danger: true
                        enabled: false
                    }
                }
                Heading {
                    text: "Toggle switches"
                }
                RowLayout {
                    spacing: 18
                    Repeater {
                        model: [
                            {"label": "off", "checked": false, "enabled": true, "focus": false},
                            {"label": "on", "checked": true, "enabled": true, "focus": false},
                            {"label": "focused", "checked": true, "enabled": true, "focus": true},
                            {"label": "disabled off", "checked": false, "enabled": false,
                             "focus": false},
                            {"label": "disabled on", "checked": true, "enabled": false,
                             "focus": false}
                        ]
                        delegate: ColumnLayout {
                            required property var modelData
                            spacing: 4
                            ToggleSwitch {
                                theme: tokens
                                checked: modelData.checked
                                enabled: modelData.enabled
                                focus: modelData.focus
                            }
                            Caption {
                                text: modelData.label
                            }
                        }
                    }
                }
            }
        }

        // Chips.
        Card {
            theme: tokens
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 480
            ColumnLayout {
                anchors.fill: parent
                spacing: 10
                Heading {
                    text: "Chips"
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    Chip {
                        theme: tokens
                        text: "Flop: 33, 75"
                    }
                    Chip {
                        theme: tokens
                        text: "Target 0.5%"
                        iconText: "◎"
                    }
                    Chip {
                        theme: tokens
                        text: "Removable"
                        removable: true
                    }
                    Chip {
                        theme: tokens
                        text: "Clickable"
                        clickable: true
                    }
                    Chip {
                        theme: tokens
                        text: "MIT"
                        tint: tokens.withOpacity(tokens.info, 0.15)
                        stroke: tokens.info
                        textColor: tokens.info
                    }
                    Chip {
                        theme: tokens
                        text: "Rake 5% cap 3"
                        tint: tokens.withOpacity(tokens.gold, 0.15)
                        stroke: tokens.gold
                        textColor: tokens.gold
                        iconText: "♦"
                    }
                    Chip {
                        theme: tokens
                        width: 130
                        text: "OOP: AA, KK, QQ, JJ, TT, AKs, AQs"
                        iconText: "♠"
                        removable: true
                    }
                    Chip {
                        theme: tokens
                    }
                }
            }
        }

        // Icons.
        Card {
            theme: tokens
            Layout.fillWidth: true
            Layout.columnSpan: 2
            Layout.alignment: Qt.AlignTop
            ColumnLayout {
                anchors.fill: parent
                spacing: 10
                Heading {
                    text: "Icons (24 in accent, 18 in text, 16 in muted, 14 at 0.35)"
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 12
                    Repeater {
                        model: root.iconNames
                        delegate: Column {
                            required property string modelData
                            spacing: 4
                            width: 64
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 3
                                Icon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: modelData
                                    size: 24
                                    color: tokens.accent
                                }
                                Icon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: modelData
                                    size: 18
                                    color: tokens.text
                                }
                                Icon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: modelData
                                    size: 14
                                    color: tokens.textMuted
                                    iconOpacity: 0.35
                                }
                            }
                            Caption {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: modelData
                            }
                        }
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 14
                    Repeater {
                        model: root.iconNames
                        delegate: Icon {
                            required property string modelData
                            name: modelData
                            size: 48
                            color: tokens.text
                        }
                    }
                }
            }
        }

        // Progress rings.
        Card {
            theme: tokens
            Layout.fillWidth: true
            Layout.rowSpan: 2
            Layout.alignment: Qt.AlignTop
            ColumnLayout {
                anchors.fill: parent
                spacing: 10
                Heading {
                    text: "Progress rings"
                }
                GridLayout {
                    columns: 3
                    columnSpacing: 14
                    rowSpacing: 6
                    Repeater {
                        model: [
                            {"label": "0", "value": 0, "ind": false, "pct": true},
                            {"label": "0.125", "value": 0.125, "ind": false, "pct": true},
                            {"label": "0.25", "value": 0.25, "ind": false, "pct": true},
                            {"label": "0.625, no text", "value": 0.625, "ind": false,
                             "pct": false},
                            {"label": "1", "value": 1, "ind": false, "pct": true},
                            {"label": "indeterminate", "value": 0.5, "ind": true, "pct": true}
                        ]
                        delegate: ColumnLayout {
                            required property var modelData
                            spacing: 2
                            ProgressRing {
                                theme: tokens
                                value: modelData.value
                                indeterminate: modelData.ind
                                showPercentage: modelData.pct
                            }
                            Caption {
                                text: modelData.label
                            }
                        }
                    }
                }
                RowLayout {
                    spacing: 14
                    ProgressRing {
                        theme: tokens
                        implicitWidth: 140
                        implicitHeight: 140
                        strokeWidth: 10
                        value: 0.731
                    }
                    ProgressRing {
                        theme: tokens
                        implicitWidth: 160
                        implicitHeight: 100
                        value: 0.4
                        progressColor: tokens.info
                    }
                }
            }
        }

        // Stat cards.
        Card {
            theme: tokens
            Layout.fillWidth: true
            Layout.columnSpan: 2
            Layout.alignment: Qt.AlignTop
            ColumnLayout {
                anchors.fill: parent
                spacing: 10
                Heading {
                    text: "Stat cards"
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 10
                    StatCard {
                        theme: tokens
                        label: "Hands played"
                        value: "1,284"
                    }
                    StatCard {
                        theme: tokens
                        label: "Accuracy"
                        value: "87.5"
                        unit: "%"
                        trend: "up"
                    }
                    StatCard {
                        theme: tokens
                        label: "Avg EV loss"
                        value: "0.42"
                        unit: "bb"
                        trend: "down"
                        accentColor: tokens.danger
                    }
                    StatCard {
                        theme: tokens
                        label: "A caption far too long for its card"
                        value: "7"
                        trend: "up"
                    }
                    StatCard {
                        theme: tokens
                        compact: true
                        label: "Elapsed"
                        value: "01:23"
                    }
                    StatCard {
                        theme: tokens
                        compact: true
                        label: "Speed"
                        value: "412"
                        unit: "it/s"
                        accentColor: tokens.gold
                    }
                    StatCard {
                        theme: tokens
                        compact: true
                        label: "Exploitability"
                        value: "0.231"
                        unit: "%"
                    }
                }
            }
        }
    }
}
