import QtQuick
import QtQuick.Templates as T
import Quelvo.Core as Core
import Quelvo.Ui

// What the plain-button skins share: the rectangle of the button's state, beneath everything else,
// and a size of at least the skin's minimum. A skin sets the paints of its three rectangles and puts
// its label and icon inside; the frame gives the skin the button's state.
Item {
    id: frame

    // The button that wears the skin.
    required property T.AbstractButton host
    required property Core.ButtonSkin logic

    // The paints of the state rectangles: "up" and "over" share bgRect.
    property color upFill: Theme.transparent
    property color downFill: Theme.transparent
    property color disabledFill: Theme.transparent
    property color upStroke: Theme.transparent
    property color downStroke: Theme.transparent
    property color disabledStroke: Theme.transparent
    property real upStrokeWidth: 0
    property real downStrokeWidth: 0
    property real disabledStrokeWidth: 0
    property real radius: 10

    // The room the label and the icon ask for, and the space around them.
    property real contentWidth: 0
    property real contentHeight: 0
    property real horizontalPadding: 24
    property real verticalPadding: 12

    default property alias content: contentLayer.data

    implicitWidth: Math.max(logic.minWidth, contentWidth + 2 * horizontalPadding)
    implicitHeight: Math.max(logic.minHeight, contentHeight + 2 * verticalPadding)

    // The skin measures its button.
    Binding {
        target: frame.host
        property: "implicitWidth"
        value: frame.implicitWidth + frame.host.leftPadding + frame.host.rightPadding
    }
    Binding {
        target: frame.host
        property: "implicitHeight"
        value: frame.implicitHeight + frame.host.topPadding + frame.host.bottomPadding
    }
    Binding {
        target: frame.logic
        property: "currentState"
        value: !frame.host.enabled ? "disabled" : frame.host.pressed ? "down" : frame.host.hovered ? "over" : "up"
    }

    component StateRect: Loader {
        id: stateRect
        required property Core.ButtonSkin skinLogic
        required property bool made
        required property string rectName
        required property color fill
        required property color stroke
        required property real strokeWidth
        required property real cornerRadius

        objectName: rectName
        active: made
        visible: skinLogic.shownRect === rectName
        sourceComponent: Component {
            Rectangle {}
        }

        Binding { target: stateRect.item; property: "radius"; value: stateRect.cornerRadius }
        Binding { target: stateRect.item; property: "color"; value: stateRect.fill }
        Binding { target: stateRect.item; property: "border.color"; value: stateRect.stroke }
        Binding { target: stateRect.item; property: "border.width"; value: stateRect.strokeWidth }
    }


    StateRect {
        anchors.fill: parent
        skinLogic: frame.logic
        cornerRadius: frame.radius
        rectName: "bgRect"
        made: frame.logic.bgRectMade
        fill: frame.upFill
        stroke: frame.upStroke
        strokeWidth: frame.upStrokeWidth
    }
    StateRect {
        anchors.fill: parent
        skinLogic: frame.logic
        cornerRadius: frame.radius
        rectName: "bgRectDown"
        made: frame.logic.bgRectDownMade
        fill: frame.downFill
        stroke: frame.downStroke
        strokeWidth: frame.downStrokeWidth
    }
    StateRect {
        anchors.fill: parent
        skinLogic: frame.logic
        cornerRadius: frame.radius
        rectName: "bgRectDisabled"
        made: frame.logic.bgRectDisabledMade
        fill: frame.disabledFill
        stroke: frame.disabledStroke
        strokeWidth: frame.disabledStrokeWidth
    }

    Item {
        id: contentLayer
        anchors.fill: parent
    }
}
