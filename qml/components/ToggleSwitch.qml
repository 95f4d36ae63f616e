import QtQuick
import QtQuick.Controls.Basic

// An on/off switch drawn as a pill track with a sliding thumb and nothing else; the page puts
// the label beside it. `checked`, `enabled`, focus and the toggled signal are the toolkit's.
// The thumb's position follows `checked` alone, so a page that sets `checked` moves it too.
Switch {
    id: root

    property var theme: null

    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _accentMuted: root.theme ? root.theme.accentMuted : "#238636"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _strokeLight: root.theme ? root.theme.strokeLight : "#21262D"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"
    readonly property int _durationFast: root.theme ? root.theme.durationFast : 100

    implicitWidth: 44
    implicitHeight: 24
    padding: 0
    spacing: 0
    text: ""

    contentItem: Item {
        implicitWidth: 0
        implicitHeight: 0
        width: 0
        height: 0
    }

    indicator: Item {
        id: indicatorItem
        readonly property int trackH: 18
        readonly property int thumbD: 14
        readonly property int pad: 3

        x: 0
        y: 0
        implicitWidth: 44
        implicitHeight: 24

        Rectangle {
            id: focusRing
            objectName: "switchFocusRing"
            width: track.width + 6
            height: track.height + 6
            x: track.x - 3
            y: track.y - 3
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: root._strokeFocus
            visible: root.activeFocus || root.visualFocus
            opacity: root.enabled ? 0.9 : 0
        }

        Rectangle {
            id: track
            objectName: "switchTrack"
            width: 44
            height: indicatorItem.trackH
            x: 0
            y: (indicatorItem.height - height) / 2
            radius: height / 2
            color: root.checked ? root._accent : root._surface3
            border.width: 1
            border.color: root.checked ? root._accentMuted : root._stroke
            opacity: root.enabled ? 1.0 : 0.45

            Behavior on color {
                ColorAnimation {
                    duration: root._durationFast
                }
            }
            Behavior on border.color {
                ColorAnimation {
                    duration: root._durationFast
                }
            }
            Behavior on opacity {
                NumberAnimation {
                    duration: root._durationFast
                }
            }
        }

        Rectangle {
            id: thumb
            objectName: "switchThumb"
            width: indicatorItem.thumbD
            height: indicatorItem.thumbD
            radius: width / 2
            y: (24 - indicatorItem.thumbD) / 2
            x: root.checked ? 44 - indicatorItem.pad - indicatorItem.thumbD : indicatorItem.pad
            color: root._text
            border.width: 1
            border.color: root._strokeLight
            opacity: root.enabled ? 1.0 : 0.6

            Behavior on x {
                NumberAnimation {
                    duration: root._durationFast
                    easing.type: Easing.OutCubic
                }
            }
            Behavior on opacity {
                NumberAnimation {
                    duration: root._durationFast
                }
            }
        }
    }
}
