import QtQuick
import QtQuick.Controls.Basic

// The text field of the results page: 12 px text, a faint placeholder, an accent selection and a
// framed background whose border thickens in the focus colour while the field has focus.
TextField {
    id: root

    property var theme: null

    font.pixelSize: 12
    color: root.theme ? root.theme.text : "#F0F6FC"
    placeholderTextColor: root.theme ? root.theme.textFaint : "#6E7681"
    selectionColor: root.theme ? root.theme.withOpacity(root.theme.accent, 0.35) : "#593FB950"
    selectedTextColor: root.theme ? root.theme.text : "#F0F6FC"

    background: Rectangle {
        radius: root.theme ? root.theme.radiusSm : 8
        color: root.theme ? root.theme.surface2 : "#21262D"
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? (root.theme ? root.theme.strokeFocus : "#58A6FF")
                                       : (root.theme ? root.theme.stroke : "#30363D")
    }
}
