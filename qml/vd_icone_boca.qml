import QtQuick
import Quelvo.Ui
import QtQuick.Shapes

// The personality's mark: a pair of lips, drawn in a 48 x 48 box and scaled to the item.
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

        // The upper lip, down to the mouth line...
        ShapePath {
            strokeColor: Theme.transparent
            fillColor: root.color
            startX: 4; startY: 24
            PathQuad { x: 24; y: 16; controlX: 14; controlY: 10 }
            PathQuad { x: 44; y: 24; controlX: 34; controlY: 10 }
            PathQuad { x: 4; y: 24; controlX: 24; controlY: 27 }
        }
        // ...and the lower lip under a thin gap.
        ShapePath {
            strokeColor: Theme.transparent
            fillColor: root.color
            startX: 6; startY: 26.5
            PathQuad { x: 42; y: 26.5; controlX: 24; controlY: 31 }
            PathQuad { x: 6; y: 26.5; controlX: 24; controlY: 46 }
        }
    }
}
