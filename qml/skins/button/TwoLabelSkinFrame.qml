import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// What the two-label button's skins share: the plain skins' state rectangles (the skin's own rule
// says which states have one) under a label group that holds the main label and the second label,
// side by side or one above the other. A label that is empty when the group has been made takes no
// room, for the life of the skin. With `looseIcon` the second label lies beside the group, on the
// skin itself.
ButtonSkinFrame {
    id: skin

    required property Core.TwoLabelButtonSkin skinLogic
    property color labelColor: Theme.getButtonFontDefaultColor
    property bool looseIcon: false
    property real labelSpacing: 8
    readonly property alias labelDisplay: labelDisplay
    readonly property alias labelIcon: labelIcon

    logic: skinLogic
    upFill: Theme.rgb(skinLogic.fillColor)
    downFill: Theme.rgb(skinLogic.fillColorDown)
    disabledFill: Theme.rgb(skinLogic.fillColorDisabled)
    contentWidth: group.implicitWidth + (looseIcon && labelIcon.visible ? labelIcon.implicitWidth + labelSpacing : 0)
    contentHeight: Math.max(group.implicitHeight, labelIcon.implicitHeight)

    // The button's state, under the skin's own state names.
    states: [
        State { name: "disabled" },
        State { name: "down" },
        State { name: "over" },
        State { name: "up" }
    ]
    state: skinLogic.currentState

    Grid {
        id: group
        objectName: skin.looseIcon ? "paidetodos" : "labelGroup"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: skin.looseIcon && labelIcon.visible
                                        ? -(labelIcon.implicitWidth + skin.labelSpacing) / 2 : 0
        // A label out of the layout keeps no column (and no spacing) of its own.
        columns: skin.skinLogic.vertical || !labelDisplay.visible || !labelIcon.visible || skin.looseIcon ? 1 : 2
        spacing: skin.skinLogic.vertical ? 2 : skin.labelSpacing
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        ButtonLabel {
            id: labelDisplay
            objectName: "labelDisplay"
            host: skin.host
            color: skin.labelColor
            visible: skin.skinLogic.labelDisplayIncluded
        }
        Text {
            id: labelIcon
            objectName: "labelIcon"
            parent: skin.looseIcon ? skin : group
            x: skin.looseIcon ? group.x + group.width + skin.labelSpacing : 0
            y: skin.looseIcon ? (skin.height - height) / 2 : 0
            // The host's second text as it stood when this part was attached.
            text: (skin.host as TwoLabelButton)?.logic.labelIconText ?? ""
            font: skin.host.font
            color: skin.labelColor
            opacity: 0.8
            textFormat: Text.PlainText
            visible: skin.skinLogic.labelIconIncluded
        }

        Component.onCompleted: {
            const button = skin.host as TwoLabelButton
            if (button) {
                button.logic.partAdded("labelDisplay")
                button.logic.partAdded("labelIcon")
            }
            skin.skinLogic.labelGroupCreated(labelDisplay.text, labelIcon.text)
        }
    }
}
