import QtQuick
import Quelvo.Ui

// The two-label button's skin: the main and the second label side by side over the
// rectangle of the button's state, in the theme's button colours. A label that is empty when the skin is built takes
// no room.
Item {
    id: skin

    // The TwoLabelButton that wears this skin.
    required property var host
    readonly property bool primary: host.primary === true

    implicitWidth: labels.implicitWidth + 40
    implicitHeight: 52

    states: [
        State { name: "disabled"; PropertyChanges { bgRectDisabled.visible: true } },
        State { name: "down"; PropertyChanges { bgRectDown.visible: true } },
        State { name: "over"; PropertyChanges { bgRect.visible: true } },
        State { name: "up"; PropertyChanges { bgRect.visible: true } }
    ]

    state: !host.enabled ? "disabled" : host.pressed ? "down" : host.hovered ? "over" : "up"

    Rectangle {
        id: bgRect
        objectName: "bgRect"
        anchors.fill: parent
        visible: false
        radius: height / 2
        color: skin.primary ? Theme.accent : Theme.transparent
        border.width: skin.primary ? 0 : 1.5
        border.color: Theme.accent
    }
    Rectangle {
        id: bgRectDown
        objectName: "bgRectDown"
        anchors.fill: parent
        visible: false
        radius: height / 2
        color: skin.primary ? Theme.accentDown : Theme.accentWash
        border.width: skin.primary ? 0 : 1.5
        border.color: Theme.accent
        opacity: skin.primary ? 0.85 : 1
    }
    Rectangle {
        id: bgRectDisabled
        objectName: "bgRectDisabled"
        anchors.fill: parent
        visible: false
        radius: height / 2
        color: Theme.disabledFill
    }

    Row {
        id: labels
        anchors.centerIn: parent
        spacing: 8

        Text {
            id: labelDisplay
            objectName: "labelDisplay"
            text: skin.host.text
            font: skin.host.font
            color: skin.state === "disabled" ? Theme.disabledInk : skin.primary ? Theme.textOnAccent : Theme.accent
        }
        Text {
            id: labelIcon
            objectName: "labelIcon"
            text: skin.host.logic.labelIconText
            font: skin.host.font
            color: labelDisplay.color
            opacity: 0.8
        }

        Component.onCompleted: {
            skin.host.logic.partAdded("labelDisplay")
            skin.host.logic.partAdded("labelIcon")
            // Decided once: a label without text when the skin is built stays out of the row.
            if (labelDisplay.text === "")
                labelDisplay.visible = false
            if (labelIcon.text === "")
                labelIcon.visible = false
        }
    }
}
