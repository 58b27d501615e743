import QtQuick
import QtQuick.Shapes
import Quelvo.Ui

// A film camera: a body with its lens cone, drawn in a 48 x 48 box scaled to the item.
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
            startX: 9; startY: 14
            PathLine { x: 28; y: 14 }
            PathArc { x: 32; y: 18; radiusX: 4; radiusY: 4 }
            PathLine { x: 32; y: 32 }
            PathArc { x: 28; y: 36; radiusX: 4; radiusY: 4 }
            PathLine { x: 9; y: 36 }
            PathArc { x: 5; y: 32; radiusX: 4; radiusY: 4 }
            PathLine { x: 5; y: 18 }
            PathArc { x: 9; y: 14; radiusX: 4; radiusY: 4 }
        }
        ShapePath {
            strokeColor: glyph.ink
            strokeWidth: 3
            joinStyle: ShapePath.RoundJoin
            fillColor: glyph.ink
            startX: 35; startY: 22
            PathLine { x: 43; y: 17 }
            PathLine { x: 43; y: 33 }
            PathLine { x: 35; y: 28 }
            PathLine { x: 35; y: 22 }
        }
    }
}
