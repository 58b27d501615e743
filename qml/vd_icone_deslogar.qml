import QtQuick
import Quelvo.Ui
import QtQuick.Shapes

// The log-out icon: an arrow leaving a door frame, drawn in a 48 x 48 box and scaled to the item.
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
            startX: 22; startY: 8
            PathLine { x: 10; y: 8 }
            PathLine { x: 10; y: 40 }
            PathLine { x: 22; y: 40 }
        }

        ShapePath {
            strokeColor: root.color
            strokeWidth: 3
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.transparent
            startX: 20; startY: 24
            PathLine { x: 42; y: 24 }
            PathMove { x: 34; y: 16 }
            PathLine { x: 42; y: 24 }
            PathLine { x: 34; y: 32 }
        }
    }
}
