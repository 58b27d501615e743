import QtQuick
import QtQuick.Shapes
import Quelvo.Ui

// The magnifier, drawn in a 48 x 48 box and scaled to the item: a lens and its handle. It has no
// behaviour of its own; the feed header searches when it is tapped.
Item {
    id: root
    implicitWidth: 48
    implicitHeight: 48
    property color color: Theme.symbolInk

    DesignBox {
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                strokeColor: root.color
                strokeWidth: 4
                fillColor: Theme.transparent
                PathAngleArc { centerX: 21; centerY: 21; radiusX: 12; radiusY: 12; startAngle: 0; sweepAngle: 360 }
            }
            ShapePath {
                strokeColor: root.color
                strokeWidth: 5
                capStyle: ShapePath.RoundCap
                fillColor: Theme.transparent
                startX: 30.5; startY: 30.5
                PathLine { x: 40; y: 40 }
            }
        }
    }
}
