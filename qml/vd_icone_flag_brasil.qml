import QtQuick
import Quelvo.Ui
import QtQuick.Shapes

// The Brazilian flag: a yellow diamond and a blue disc on green, drawn in a 48 x 48 box and scaled to the item.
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
            strokeColor: Theme.transparent
            fillColor: "#009b3a"
            startX: 3; startY: 10
            PathLine { x: 45; y: 10 }
            PathLine { x: 45; y: 38 }
            PathLine { x: 3; y: 38 }
            PathLine { x: 3; y: 10 }
        }
        ShapePath {
            strokeColor: Theme.transparent
            fillColor: "#fedf00"
            startX: 24; startY: 13
            PathLine { x: 41; y: 24 }
            PathLine { x: 24; y: 35 }
            PathLine { x: 7; y: 24 }
            PathLine { x: 24; y: 13 }
        }
        ShapePath {
            strokeColor: Theme.transparent
            fillColor: "#002776"
            PathAngleArc { centerX: 24; centerY: 24; radiusX: 6.5; radiusY: 6.5; startAngle: 0; sweepAngle: 360 }
        }
    }
}
