import QtQuick
import Quelvo.Ui
import QtQuick.Shapes

// The log-in icon: an arrow entering a door frame, drawn in a 48 x 48 box and scaled to the item.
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
            startX: 26; startY: 8
            PathLine { x: 38; y: 8 }
            PathLine { x: 38; y: 40 }
            PathLine { x: 26; y: 40 }
        }

        ShapePath {
            strokeColor: root.color
            strokeWidth: 3
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.transparent
            startX: 6; startY: 24
            PathLine { x: 28; y: 24 }
            PathMove { x: 20; y: 16 }
            PathLine { x: 28; y: 24 }
            PathLine { x: 20; y: 32 }
        }
    }
}
