import QtQuick
import QtQuick.Shapes
import Quelvo.Ui

// A camera, drawn in a 48 x 48 box scaled to the item.
DesignBox {
    id: glyph

    property color ink

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: glyph.ink
            strokeWidth: 3
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.transparent
            startX: 10; startY: 15
            PathLine { x: 16; y: 15 }
            PathLine { x: 19; y: 10 }
            PathLine { x: 29; y: 10 }
            PathLine { x: 32; y: 15 }
            PathLine { x: 38; y: 15 }
            PathArc { x: 42; y: 19; radiusX: 4; radiusY: 4 }
            PathLine { x: 42; y: 36 }
            PathArc { x: 38; y: 40; radiusX: 4; radiusY: 4 }
            PathLine { x: 10; y: 40 }
            PathArc { x: 6; y: 36; radiusX: 4; radiusY: 4 }
            PathLine { x: 6; y: 19 }
            PathArc { x: 10; y: 15; radiusX: 4; radiusY: 4 }
        }
        ShapePath {
            strokeColor: glyph.ink
            strokeWidth: 3
            fillColor: Theme.transparent
            PathAngleArc { centerX: 24; centerY: 27; radiusX: 7.5; radiusY: 7.5; startAngle: 0; sweepAngle: 360 }
        }
    }
}
