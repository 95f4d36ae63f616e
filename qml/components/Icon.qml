import QtQuick
import QtQuick.Controls.impl

// One monochrome pictogram of qml/assets/icons/, tinted to `color`.
//
// Every picture is white line art on a transparent field, so replacing each pixel's colour by
// `color` while keeping its alpha turns it into exactly that colour. ColorImage does this on the
// CPU when the image loads or the colour changes, so it also draws under the software scene
// graph (offscreen tests, machines without OpenGL) and needs no shader effect.
Item {
    id: root

    property string name: ""
    property int size: 16
    property color color: "white"
    property real iconOpacity: 1.0

    width: root.size
    height: root.size
    implicitWidth: root.size
    implicitHeight: root.size

    ColorImage {
        id: image
        objectName: "iconImage"
        anchors.fill: parent
        // An unknown name fails to load and draws nothing; the item keeps its footprint.
        source: root.name === "" ? "" : Qt.resolvedUrl("../assets/icons/" + root.name + ".svg")
        color: root.color
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        opacity: root.iconOpacity
        // ColorImage leaves a fully transparent colour untinted (it would draw the white
        // original), so such a colour hides the picture instead.
        visible: root.name !== "" && root.color.a > 0
    }
}
