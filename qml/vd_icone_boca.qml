import QtQuick
import QtQuick.Shapes

// The personality's mark: a pair of lips, drawn in a 48 x 48 box and scaled to the item.
Item {
    id: root
    implicitWidth: 48
    implicitHeight: 48
    property color color: "#262626"

    Shape {
        anchors.centerIn: parent
        width: 48
        height: 48
        scale: Math.min(root.width, root.height) / 48
        antialiasing: true

        ShapePath {
            strokeColor: "transparent"
            fillColor: root.color
            startX: 4; startY: 24
            PathQuad { x: 24; y: 16; controlX: 14; controlY: 10 }
            PathQuad { x: 44; y: 24; controlX: 34; controlY: 10 }
            PathQuad { x: 4; y: 24; controlX: 24; controlY: 46 }
        }
        ShapePath {
            strokeColor: "#ffffff"
            strokeWidth: 2
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"
            startX: 8; startY: 24.5
            PathQuad { x: 40; y: 24.5; controlX: 24; controlY: 29 }
        }
    }
}
