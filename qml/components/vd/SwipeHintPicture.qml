import QtQuick
import QtQuick.Shapes
import Quelvo.Core as Core

// A swipe-hint picture, drawn: a fingertip on a shaded disc with the way to swipe marked by
// chevrons, upwards for the vertical hint and to the left for the horizontal one. The personality's
// pictures carry a caption in their language ("VelisaBr", "VelisaUs"); the network's serves every
// language and carries none.
Item {
    id: root

    required property Core.SwipeHint hint
    // "vertical" or "horizontal".
    property string direction: "horizontal"
    readonly property bool vertical: direction === "vertical"
    readonly property string caption: {
        if (hint.variant === "VelisaBr")
            return vertical ? "deslize para cima" : "deslize para o lado"
        if (hint.variant === "VelisaUs")
            return vertical ? "swipe up" : "swipe sideways"
        return ""
    }

    visible: hint.visible
    implicitWidth: 200
    implicitHeight: 200 + (caption === "" ? 0 : 48)

    Rectangle {
        id: disc
        width: Math.min(root.width, root.height - (root.caption === "" ? 0 : captionText.height))
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        radius: width / 2
        color: Theme.swipeHintShade
        border.color: root.hint.variant === "Quelvo" ? Theme.swipeHintMark : Theme.swipeHintInk
        border.width: Math.max(2, width / 50)

        Shape {
            id: drawing
            anchors.centerIn: parent
            width: 100
            height: 100
            scale: disc.width / 100
            // Sideways means to the left: the way to the next page.
            rotation: root.vertical ? 0 : -90
            antialiasing: true

            // Two chevrons pointing the way, the leading one the boldest.
            ShapePath {
                strokeColor: Theme.swipeHintInk
                strokeWidth: 5
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                fillColor: Theme.transparent
                startX: 36; startY: 30
                PathLine { x: 50; y: 16 }
                PathLine { x: 64; y: 30 }
            }
            ShapePath {
                strokeColor: Theme.swipeHintInkSoft
                strokeWidth: 4
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                fillColor: Theme.transparent
                startX: 39; startY: 42
                PathLine { x: 50; y: 31 }
                PathLine { x: 61; y: 42 }
            }
            // The fingertip and its trail.
            ShapePath {
                strokeColor: Theme.swipeHintTrail
                strokeWidth: 9
                capStyle: ShapePath.RoundCap
                fillColor: Theme.transparent
                startX: 50; startY: 86
                PathLine { x: 50; y: 64 }
            }
            ShapePath {
                strokeColor: Theme.transparent
                fillColor: root.hint.variant === "Quelvo" ? Theme.swipeHintMark : Theme.swipeHintInk
                PathAngleArc { centerX: 50; centerY: 60; radiusX: 10; radiusY: 10; startAngle: 0; sweepAngle: 360 }
            }
        }
    }

    Text {
        id: captionText
        anchors { top: disc.bottom; topMargin: 8; horizontalCenter: parent.horizontalCenter }
        visible: root.caption !== ""
        text: root.caption
        color: Theme.swipeHintInk
        style: Text.Outline
        styleColor: Theme.swipeHintShade
        font.pixelSize: 26
        font.weight: Font.DemiBold
    }
}
