import QtQuick
import QtQuick.Shapes
import Quelvo.Core as Core
import Quelvo.Ui

// The comment balloon with its layers `fundo` (the outline) and `preenchimento` (the fill), drawn
// in a 48 x 48 box scaled to the item; the icon's state sets the fill's opacity.
DesignBox {
    id: drawing

    required property Core.DrawnIcon icon

    component BalloonPath: ShapePath {
        startX: 12; startY: 7
        PathLine { x: 36; y: 7 }
        PathArc { x: 43; y: 14; radiusX: 7; radiusY: 7 }
        PathLine { x: 43; y: 29 }
        PathArc { x: 36; y: 36; radiusX: 7; radiusY: 7 }
        PathLine { x: 23; y: 36 }
        PathLine { x: 13; y: 43 }
        PathLine { x: 14; y: 36 }
        PathLine { x: 12; y: 36 }
        PathArc { x: 5; y: 29; radiusX: 7; radiusY: 7 }
        PathLine { x: 5; y: 14 }
        PathArc { x: 12; y: 7; radiusX: 7; radiusY: 7 }
    }

    Shape {
        id: fundo
        anchors.fill: parent
        antialiasing: true
        BalloonPath { strokeColor: Theme.symbolInk; strokeWidth: 2.5; joinStyle: ShapePath.RoundJoin; fillColor: Theme.symbolBody }
    }
    Shape {
        id: preenchimento
        anchors.fill: parent
        antialiasing: true
        opacity: drawing.icon.preenchimentoOpacity
        BalloonPath { strokeColor: Theme.symbolFill; strokeWidth: 2.5; joinStyle: ShapePath.RoundJoin; fillColor: Theme.symbolFill }
    }
}
