import QtQuick
import QtQuick.Shapes
import Quelvo.Core as Core
import Quelvo.Ui

// The callouts' skin: a flat box with a border of 3 in the edition's colour and an arrow in the same
// border that points at the control that opened the callout. The box holds the owner's content
// layout, drawn above the arrow.
Item {
    id: root
    required property Core.Callout popup
    readonly property Core.PlinthCalloutSkin skin: Core.PlinthCalloutSkin {}
    readonly property color borderColor: skin.borderColour
    anchors.fill: parent

    opacity: shown && popup.isOpen ? 1 : 0
    property bool shown: false
    Component.onCompleted: shown = true
    Behavior on opacity { NumberAnimation { duration: Theme.dialogFadeMs } }
    onOpacityChanged: {
        if (opacity === 0 && !popup.isOpen)
            popup.fadeOutFinished()
    }

    // A tap beside the box leaves it open; only its buttons and the back key close it.
    Shape {
        id: arrow
        objectName: "arrow"
        readonly property real w: root.skin.arrowWidth
        readonly property real h: root.skin.arrowHeight
        readonly property real t: root.skin.arrow.arrowBorderThickness
        x: box.x + root.popup.arrowX - w / 2
        y: root.popup.arrowUp ? box.y - h + t : box.y + box.height - t
        width: w
        height: h
        antialiasing: true

        ShapePath {
            strokeColor: root.skin.arrow.borderColour
            strokeWidth: arrow.t
            fillColor: Theme.calloutBackground
            joinStyle: ShapePath.MiterJoin
            startX: 0; startY: root.popup.arrowUp ? arrow.h : 0
            PathLine { x: arrow.w / 2; y: root.popup.arrowUp ? 0 : arrow.h }
            PathLine { x: arrow.w; y: root.popup.arrowUp ? arrow.h : 0 }
        }
    }

    Rectangle {
        id: box
        objectName: "calloutBox"
        x: root.popup.x
        y: root.popup.y
        width: root.popup.width
        height: content.height + 2 * border.width
        color: Theme.calloutBackground
        border.color: root.borderColor
        border.width: root.skin.calloutBorderThickness
        onHeightChanged: root.popup.layoutReady(height)

        Loader {
            id: content
            x: box.border.width
            y: box.border.width
            width: box.width - 2 * box.border.width
            Component.onCompleted: setSource("qrc:/Quelvo/Ui/" + root.popup.contentLayout + ".qml",
                                             { owner: root.popup.owner })
        }
    }

    // The content is drawn above the arrow where they meet; the arrow's base opens into the box.
    Rectangle {
        x: arrow.x + arrow.t
        y: root.popup.arrowUp ? box.y : box.y + box.height - box.border.width
        width: arrow.w - 2 * arrow.t
        height: box.border.width
        color: Theme.calloutBackground
    }
}
