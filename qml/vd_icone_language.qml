import QtQuick
import Quelvo.Ui
import QtQuick.Shapes

// The language icon: a globe with its meridian and parallels, drawn in a 48 x 48 box and scaled to the item.
Item {
    id: root
    implicitWidth: 48
    implicitHeight: 48
    property color color: Theme.titleInk

    Shape {
        anchors.centerIn: parent
        width: 48
        height: 48
        scale: Math.min(root.width, root.height) / 48
        antialiasing: true

        ShapePath {
            strokeColor: root.color
            strokeWidth: 2.5
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.transparent
            PathAngleArc { centerX: 24; centerY: 24; radiusX: 20; radiusY: 20; startAngle: 0; sweepAngle: 360 }
        }

        ShapePath {
            strokeColor: root.color
            strokeWidth: 2
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.transparent
            PathAngleArc { centerX: 24; centerY: 24; radiusX: 9; radiusY: 20; startAngle: 0; sweepAngle: 360 }
        }

        ShapePath {
            strokeColor: root.color
            strokeWidth: 2
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.transparent
            startX: 4; startY: 24
            PathLine { x: 44; y: 24 }
            PathMove { x: 8; y: 14 }
            PathLine { x: 40; y: 14 }
            PathMove { x: 8; y: 34 }
            PathLine { x: 40; y: 34 }
            PathMove { x: 24; y: 4 }
            PathLine { x: 24; y: 44 }
        }
    }
}
