import QtQuick
import QtQuick.Shapes
import Quelvo.Ui

// The share mark: three dots joined by two lines, drawn in a 48 x 48 box scaled to the item.
DesignBox {
    id: glyph

    property color ink

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: glyph.ink
            strokeWidth: 3
            fillColor: Theme.transparent
            startX: 33; startY: 13
            PathLine { x: 14; y: 24 }
            PathLine { x: 33; y: 35 }
        }
        ShapePath {
            strokeColor: Theme.transparent
            fillColor: glyph.ink
            PathAngleArc { centerX: 34; centerY: 12; radiusX: 6; radiusY: 6; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: Theme.transparent
            fillColor: glyph.ink
            PathAngleArc { centerX: 13; centerY: 24; radiusX: 6; radiusY: 6; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: Theme.transparent
            fillColor: glyph.ink
            PathAngleArc { centerX: 34; centerY: 36; radiusX: 6; radiusY: 6; startAngle: 0; sweepAngle: 360 }
        }
    }
}
