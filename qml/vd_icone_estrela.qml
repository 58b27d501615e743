import QtQuick
import QtQuick.Shapes

// The star icon, drawn in a 48 x 48 box and scaled to the item: an outline, or filled once `cheio`
// is true.
Item {
    id: root
    implicitWidth: 48
    implicitHeight: 48
    property color color: "#262626"
    // Unset: the outline as drawn. Written: true shows the fill and hides the outline, false the reverse.
    property var cheio

    Shape {
        anchors.centerIn: parent
        width: 48
        height: 48
        scale: Math.min(root.width, root.height) / 48
        antialiasing: true

        ShapePath {
            strokeColor: "transparent"
            fillColor: root.cheio === true ? root.color : "transparent"
            startX: 24.0; startY: 4.5
            PathLine { x: 29.29; y: 18.22 }
            PathLine { x: 43.97; y: 19.01 }
            PathLine { x: 32.56; y: 28.28 }
            PathLine { x: 36.34; y: 42.49 }
            PathLine { x: 24.0; y: 34.5 }
            PathLine { x: 11.66; y: 42.49 }
            PathLine { x: 15.44; y: 28.28 }
            PathLine { x: 4.03; y: 19.01 }
            PathLine { x: 18.71; y: 18.22 }
            PathLine { x: 24.0; y: 4.5 }
        }
        ShapePath {
            strokeColor: root.cheio === true ? "transparent" : root.color
            strokeWidth: 2.5
            joinStyle: ShapePath.RoundJoin
            fillColor: "transparent"
            startX: 24.0; startY: 4.5
            PathLine { x: 29.29; y: 18.22 }
            PathLine { x: 43.97; y: 19.01 }
            PathLine { x: 32.56; y: 28.28 }
            PathLine { x: 36.34; y: 42.49 }
            PathLine { x: 24.0; y: 34.5 }
            PathLine { x: 11.66; y: 42.49 }
            PathLine { x: 15.44; y: 28.28 }
            PathLine { x: 4.03; y: 19.01 }
            PathLine { x: 18.71; y: 18.22 }
            PathLine { x: 24.0; y: 4.5 }
        }
    }
}
