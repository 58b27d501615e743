import QtQuick
import QtQuick.Shapes
import Quelvo.Ui

// An open eye: the see-post mark, drawn in a 48 x 48 box scaled to the item.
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
            startX: 4; startY: 24
            PathQuad { x: 44; y: 24; controlX: 24; controlY: 2 }
            PathQuad { x: 4; y: 24; controlX: 24; controlY: 46 }
        }
        ShapePath {
            strokeColor: Theme.transparent
            fillColor: glyph.ink
            PathAngleArc { centerX: 24; centerY: 24; radiusX: 7; radiusY: 7; startAngle: 0; sweepAngle: 360 }
        }
    }
}
