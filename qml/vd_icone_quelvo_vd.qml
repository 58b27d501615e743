import QtQuick
import Quelvo.Ui
import QtQuick.Shapes

// The network's mark: a Q in a thin ring, drawn in a 48 x 48 box and scaled to the item.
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
            strokeWidth: 2
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.transparent
            PathAngleArc { centerX: 24; centerY: 24; radiusX: 22; radiusY: 22; startAngle: 0; sweepAngle: 360 }
        }

        ShapePath {
            strokeColor: root.color
            strokeWidth: 3
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.transparent
            PathAngleArc { centerX: 23; centerY: 23; radiusX: 10; radiusY: 10; startAngle: 0; sweepAngle: 360 }
        }

        ShapePath {
            strokeColor: root.color
            strokeWidth: 3.5
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.transparent
            startX: 28; startY: 28
            PathLine { x: 35; y: 35 }
        }
    }
}
