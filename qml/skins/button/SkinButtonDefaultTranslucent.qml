import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// A see-through button: label and icon side by side in a row, over a wash of the button colour when
// pressed. A label without text or an icon without picture when the row is made stays out of it.
ButtonSkinFrame {
    id: skin

    readonly property Core.SkinButtonDefaultTranslucent colours: Core.SkinButtonDefaultTranslucent {}
    readonly property color wash: Theme.rgb(colours.getActionBarButtonColor())

    logic: colours
    downFill: Qt.rgba(wash.r, wash.g, wash.b, 0.18)
    contentWidth: row.implicitWidth
    contentHeight: row.implicitHeight
    horizontalPadding: 12
    verticalPadding: 8

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10

        ButtonLabel {
            id: labelDisplay
            objectName: "labelDisplay"
            anchors.verticalCenter: parent.verticalCenter
            visible: skin.colours.labelIncluded
            host: skin.host
            color: Theme.rgb(skin.colours.buttonFontColor)
        }
        ButtonIcon {
            id: iconDisplay
            objectName: "iconDisplay"
            anchors.verticalCenter: parent.verticalCenter
            visible: skin.colours.iconIncluded
            host: skin.host
        }

        Component.onCompleted: skin.colours.rowCreated(skin.host.text, String(skin.host.icon.source) !== "")
    }
}
