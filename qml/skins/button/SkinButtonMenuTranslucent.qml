import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// A see-through menu button: its label alone in a row (it has no icon part), framed in the menu
// border colour, over a wash of the action-bar button colour when pressed.
ButtonSkinFrame {
    id: skin

    readonly property Core.SkinButtonMenuTranslucent colours: Core.SkinButtonMenuTranslucent {}
    readonly property color wash: Theme.rgb(colours.actionBarButtonColor)

    logic: colours
    upStroke: Theme.rgb(colours.colorMenuButtonBorder)
    downStroke: Theme.rgb(colours.colorMenuButtonBorder)
    disabledStroke: Theme.rgb(colours.colorMenuButtonBorder)
    upStrokeWidth: 1
    downStrokeWidth: 1
    disabledStrokeWidth: 1
    downFill: Qt.rgba(wash.r, wash.g, wash.b, 0.35)
    contentWidth: row.implicitWidth
    contentHeight: row.implicitHeight

    Row {
        id: row
        anchors.centerIn: parent

        ButtonLabel {
            id: labelDisplay
            objectName: "labelDisplay"
            host: skin.host
            color: Theme.rgb(skin.colours.buttonFontColor)
        }
    }
}
