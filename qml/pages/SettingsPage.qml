import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.settings
import Tarvena
import "StoredLists.js" as StoredLists

// The settings page: dark or light scheme, interface language, accent colour and the open-source
// notices. Appearance changes act on the shared theme at once and are stored (group "ui") only by
// "Save Settings" and "Reset to Defaults"; the language manager applies and stores a language
// itself. The shell binds `darkMode` to the theme's flag and copies the page's changes back.
Item {
    id: root

    property var theme: null
    property var type: null
    property bool darkMode: false

    readonly property var _languageManager: typeof languageManager !== "undefined"
                                            ? languageManager : null
    readonly property var _controller: typeof appController !== "undefined" ? appController : null

    readonly property var languages: [
        { "label": qsTr("System default"), "code": "system" },
        { "label": "English", "code": "en" },
        { "label": "Español", "code": "es" },
        { "label": "Français", "code": "fr" },
        { "label": "Deutsch", "code": "de" },
        { "label": "Português (Brasil)", "code": "pt_BR" },
        { "label": "Italiano", "code": "it" },
        { "label": "Polski", "code": "pl" },
        { "label": "Русский", "code": "ru" }
    ]

    readonly property var accentPresets: [
        { "label": "Green", "color": "#3FB950" },
        { "label": "Blue", "color": "#58A6FF" },
        { "label": "Purple", "color": "#A371F7" },
        { "label": "Gold", "color": "#F0B429" },
        { "label": "Orange", "color": "#F0883E" },
        { "label": "Red", "color": "#F85149" }
    ]

    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _strokeLight: root.theme ? root.theme.strokeLight : "#21262D"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _info: root.theme ? root.theme.info : "#58A6FF"
    readonly property color _infoTint: root.theme ? root.theme.withOpacity(root.theme.info, 0.15)
                                                  : "#1A2744"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8
    // The accent in force: the override while it is on, else the scheme's own.
    readonly property color _currentAccent: !root.theme ? "transparent"
                                                        : root.theme.useAccentOverride
                                                          ? root.theme.accentOverride
                                                          : root.theme.accent

    function _textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function _isValidHexColor(s) {
        return /^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/.test(_textOf(s).trim())
    }

    // Sets the theme's accent at once: "" returns to the scheme's accent, a "#RRGGBB" or
    // "#AARRGGBB" text overrides it, anything else is ignored. Nothing is stored.
    function applyAccentHex(s) {
        if (!root.theme)
            return
        const text = _textOf(s).trim()
        if (text === "") {
            root.theme.useAccentOverride = false
            return
        }
        if (!_isValidHexColor(text))
            return
        root.theme.accentOverride = text
        root.theme.useAccentOverride = true
    }

    // Stores the appearance and writes it to disk at once, so a restart or another instance
    // reads it back.
    function saveSettings() {
        const override = !!root.theme && root.theme.useAccentOverride === true
        StoredLists.beforeWrite(root._controller)
        uiSettings.setValue("darkMode", root.darkMode === true)
        uiSettings.setValue("accentHex", override ? String(root.theme.accentOverride) : "")
        if (typeof uiSettings.sync === "function")
            uiSettings.sync()
    }

    function _resetToDefaults() {
        root.darkMode = true
        applyAccentHex("")
        saveSettings()
    }

    Settings {
        id: uiSettings
        category: "ui"
    }

    Connections {
        target: root._languageManager
        ignoreUnknownSignals: true

        function onCurrentLanguageChanged() {
            languageCombo.syncIndex()
        }
    }

    ScrollView {
        id: scroll
        objectName: "settingsScroll"
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 20

            Item {
                Layout.preferredHeight: 4
            }

            SectionHeader {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                theme: root.theme
                title: qsTr("Settings")
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignTop
                spacing: 16

                Card {
                    objectName: "appearanceCard"
                    Layout.fillWidth: true
                    theme: root.theme

                    ColumnLayout {
                        width: parent.width
                        spacing: 16

                        RowLayout {
                            spacing: 8

                            Icon {
                                name: "palette"
                                size: 18
                                color: root._accent
                            }

                            Text {
                                text: qsTr("Appearance")
                                color: root._text
                                font.pixelSize: 16
                                font.bold: true
                            }
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 12

                            Column {
                                Layout.fillWidth: true
                                spacing: 2

                                Text {
                                    text: qsTr("Dark Mode")
                                    color: root._text
                                    font.pixelSize: 14
                                }

                                Text {
                                    width: parent.width
                                    text: qsTr("Use dark color scheme throughout the interface")
                                    color: root._textMuted
                                    font.pixelSize: 12
                                    wrapMode: Text.WordWrap
                                }
                            }

                            ToggleSwitch {
                                id: darkSwitch
                                objectName: "darkModeSwitch"
                                theme: root.theme
                                checked: root.darkMode
                                onToggled: root.darkMode = darkSwitch.checked
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            color: root._stroke
                            opacity: 0.5
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 12

                            Column {
                                Layout.fillWidth: true
                                spacing: 2

                                Text {
                                    text: qsTr("Language")
                                    color: root._text
                                    font.pixelSize: 14
                                }

                                Text {
                                    width: parent.width
                                    text: qsTr("Change the app language (takes effect immediately)")
                                    color: root._textMuted
                                    font.pixelSize: 12
                                    wrapMode: Text.WordWrap
                                }
                            }

                            SolveComboBox {
                                id: languageCombo
                                objectName: "languageCombo"
                                Layout.preferredWidth: 200
                                theme: root.theme
                                model: root.languages
                                textRole: "label"
                                labelFor: function (language) {
                                    return language.label
                                }
                                // Every language at once, without scrolling.
                                popupMaxHeight: 480

                                // Shows the row of the language in force; "System default" for
                                // a code outside the list.
                                function syncIndex() {
                                    const manager = root._languageManager
                                    const raw = manager ? root._textOf(manager.currentLanguage) : ""
                                    const code = raw === "" ? "system" : raw
                                    let row = 0
                                    for (let i = 0; i < root.languages.length; ++i) {
                                        if (root.languages[i].code === code) {
                                            row = i
                                            break
                                        }
                                    }
                                    currentIndex = row
                                }

                                Component.onCompleted: syncIndex()
                                // The switch retranslates every binding, this list's model
                                // included: it runs once the click that chose the row has
                                // finished and the list has closed, never inside it.
                                onActivated: function (index) {
                                    const manager = root._languageManager
                                    const code = root.languages[index].code
                                    if (manager && typeof manager.setLanguage === "function")
                                        Qt.callLater(function () { manager.setLanguage(code) })
                                }
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            color: root._stroke
                            opacity: 0.5
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 10

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 12

                                Column {
                                    Layout.fillWidth: true
                                    spacing: 2

                                    Text {
                                        text: qsTr("Accent Color")
                                        color: root._text
                                        font.pixelSize: 14
                                    }

                                    Text {
                                        width: parent.width
                                        text: qsTr("Customize the app highlight color (buttons, accents, clubs/check).")
                                        color: root._textMuted
                                        font.pixelSize: 12
                                        wrapMode: Text.WordWrap
                                    }
                                }

                                SecondaryButton {
                                    objectName: "accentResetButton"
                                    Layout.preferredWidth: 90
                                    Layout.preferredHeight: 32
                                    theme: root.theme
                                    text: qsTr("Reset")
                                    enabled: !!root.theme && root.theme.useAccentOverride === true
                                    onClicked: root.applyAccentHex("")
                                }
                            }

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8

                                Repeater {
                                    model: root.accentPresets

                                    delegate: Rectangle {
                                        id: swatch
                                        required property var modelData
                                        readonly property bool selected: !!root.theme
                                            && Qt.colorEqual(root._currentAccent, swatch.modelData.color)

                                        objectName: "swatch_" + swatch.modelData.label
                                        Layout.preferredWidth: 28
                                        Layout.preferredHeight: 28
                                        radius: root._radiusSm
                                        color: swatch.modelData.color
                                        border.width: 2
                                        border.color: swatch.selected ? root.theme.strokeFocus
                                                                      : root._stroke

                                        MouseArea {
                                            id: swatchArea
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: root.applyAccentHex(swatch.modelData.color)
                                        }

                                        ToolTip.visible: swatchArea.containsMouse
                                        ToolTip.text: swatch.modelData.label + " ("
                                                      + swatch.modelData.color + ")"
                                    }
                                }

                                Item {
                                    Layout.fillWidth: true
                                }
                            }
                        }
                    }
                }

                Card {
                    objectName: "noticesCard"
                    Layout.fillWidth: true
                    theme: root.theme

                    ColumnLayout {
                        width: parent.width
                        spacing: 16

                        RowLayout {
                            spacing: 8

                            Icon {
                                name: "scroll"
                                size: 18
                                color: root._accent
                            }

                            Text {
                                text: qsTr("Licenses")
                                color: root._text
                                font.pixelSize: 16
                                font.bold: true
                            }
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 12

                            Repeater {
                                // Texts are translated where shown, so a language switch keeps
                                // these rows; the Qt entry's name and licence are proper names
                                // (no catalogue holds them), its note is translated.
                                model: [
                                    { "name": "Qt Framework",
                                      "note": QT_TR_NOOP("Runtime (dynamic linking)"),
                                      "license": "LGPL v3", "shown": "always" },
                                    { "name": QT_TR_NOOP("oneTBB"), "note": QT_TR_NOOP("Threading"),
                                      "license": QT_TR_NOOP("Apache 2.0"), "shown": "useTbb" }
                                ]

                                delegate: Rectangle {
                                    id: entry
                                    required property var modelData

                                    objectName: "notice_" + entry.modelData.name
                                    visible: entry.modelData.shown === "always"
                                             || (!!root._controller && root._controller.useTbb === true)
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 56
                                    radius: root._radiusSm
                                    color: root._surface2
                                    border.width: 1
                                    border.color: root._strokeLight

                                    RowLayout {
                                        anchors.fill: parent
                                        anchors.margins: 12
                                        spacing: 12

                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            spacing: 2

                                            Text {
                                                Layout.fillWidth: true
                                                text: qsTr(entry.modelData.name)
                                                color: root._text
                                                font.pixelSize: 13
                                                font.weight: Font.DemiBold
                                            }

                                            Text {
                                                Layout.fillWidth: true
                                                text: qsTr(entry.modelData.note)
                                                color: root._textFaint
                                                font.pixelSize: 11
                                            }
                                        }

                                        Chip {
                                            theme: root.theme
                                            text: qsTr(entry.modelData.license)
                                            tint: root._infoTint
                                            stroke: root._info
                                            textColor: root._info
                                        }
                                    }
                                }
                            }
                        }

                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Third-party notices and license texts are included in the 'licenses' folder next to the executable.")
                            color: root._textFaint
                            font.pixelSize: 11
                            wrapMode: Text.WordWrap
                        }

                        RowLayout {
                            spacing: 12

                            SecondaryButton {
                                objectName: "openLicensesButton"
                                theme: root.theme
                                text: qsTr("Open licenses folder")
                                iconName: "folder-open"
                                onClicked: {
                                    if (root._controller
                                            && typeof root._controller.openLicensesFolder === "function")
                                        root._controller.openLicensesFolder()
                                }
                            }

                            SecondaryButton {
                                objectName: "openNoticesButton"
                                theme: root.theme
                                text: qsTr("Open notices")
                                iconName: "file-text"
                                onClicked: {
                                    if (root._controller
                                            && typeof root._controller.openThirdPartyNotices === "function")
                                        root._controller.openThirdPartyNotices()
                                }
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                spacing: 12

                Item {
                    Layout.fillWidth: true
                }

                SecondaryButton {
                    objectName: "resetDefaultsButton"
                    theme: root.theme
                    text: qsTr("Reset to Defaults")
                    onClicked: root._resetToDefaults()
                }

                PrimaryButton {
                    objectName: "saveSettingsButton"
                    theme: root.theme
                    text: qsTr("Save Settings")
                    onClicked: root.saveSettings()
                }
            }

            Item {
                Layout.preferredHeight: 24
            }
        }
    }
}
