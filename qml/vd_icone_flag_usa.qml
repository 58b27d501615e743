import QtQuick
import Quelvo.Ui
import QtQuick.Shapes

// The US flag: red and white stripes with a blue canton, drawn in a 48 x 48 box and scaled to the item.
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
            fillColor: "#b22234"
            startX: 3; startY: 10.00
            PathLine { x: 45; y: 10.00 }
            PathLine { x: 45; y: 14.00 }
            PathLine { x: 3; y: 14.00 }
            PathLine { x: 3; y: 10.00 }
        }

        ShapePath {
            strokeColor: Theme.transparent
            fillColor: "#ffffff"
            startX: 3; startY: 14.00
            PathLine { x: 45; y: 14.00 }
            PathLine { x: 45; y: 18.00 }
            PathLine { x: 3; y: 18.00 }
            PathLine { x: 3; y: 14.00 }
        }

        ShapePath {
            strokeColor: Theme.transparent
            fillColor: "#b22234"
            startX: 3; startY: 18.00
            PathLine { x: 45; y: 18.00 }
            PathLine { x: 45; y: 22.00 }
            PathLine { x: 3; y: 22.00 }
            PathLine { x: 3; y: 18.00 }
        }

        ShapePath {
            strokeColor: Theme.transparent
            fillColor: "#ffffff"
            startX: 3; startY: 22.00
            PathLine { x: 45; y: 22.00 }
            PathLine { x: 45; y: 26.00 }
            PathLine { x: 3; y: 26.00 }
            PathLine { x: 3; y: 22.00 }
        }

        ShapePath {
            strokeColor: Theme.transparent
            fillColor: "#b22234"
            startX: 3; startY: 26.00
            PathLine { x: 45; y: 26.00 }
            PathLine { x: 45; y: 30.00 }
            PathLine { x: 3; y: 30.00 }
            PathLine { x: 3; y: 26.00 }
        }

        ShapePath {
            strokeColor: Theme.transparent
            fillColor: "#ffffff"
            startX: 3; startY: 30.00
            PathLine { x: 45; y: 30.00 }
            PathLine { x: 45; y: 34.00 }
            PathLine { x: 3; y: 34.00 }
            PathLine { x: 3; y: 30.00 }
        }

        ShapePath {
            strokeColor: Theme.transparent
            fillColor: "#b22234"
            startX: 3; startY: 34.00
            PathLine { x: 45; y: 34.00 }
            PathLine { x: 45; y: 38.00 }
            PathLine { x: 3; y: 38.00 }
            PathLine { x: 3; y: 34.00 }
        }

        ShapePath {
            strokeColor: Theme.transparent
            fillColor: "#3c3b6e"
            startX: 3; startY: 10
            PathLine { x: 22; y: 10 }
            PathLine { x: 22; y: 26.00 }
            PathLine { x: 3; y: 26.00 }
            PathLine { x: 3; y: 10 }
        }
        ShapePath {
            strokeColor: "#ffffff"
            strokeWidth: 1.6
            capStyle: ShapePath.RoundCap
            fillColor: Theme.transparent
            startX: 6; startY: 12.5
            PathLine { x: 6.1; y: 12.5 }
            PathMove { x: 11; y: 12.5 }
            PathLine { x: 11.1; y: 12.5 }
            PathMove { x: 16; y: 12.5 }
            PathLine { x: 16.1; y: 12.5 }
            PathMove { x: 8.5; y: 16 }
            PathLine { x: 8.6; y: 16 }
            PathMove { x: 13.5; y: 16 }
            PathLine { x: 13.6; y: 16 }
            PathMove { x: 18.5; y: 16 }
            PathLine { x: 18.6; y: 16 }
            PathMove { x: 6; y: 19.5 }
            PathLine { x: 6.1; y: 19.5 }
            PathMove { x: 11; y: 19.5 }
            PathLine { x: 11.1; y: 19.5 }
            PathMove { x: 16; y: 19.5 }
            PathLine { x: 16.1; y: 19.5 }
        }
    }
}
