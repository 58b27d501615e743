import QtQuick
import QtQuick.Shapes
import Quelvo.Core as Core
import Quelvo.Ui

// The star with its layers `fundo` (a faint body), `preenchimento` (the fill) and `vazio` (the
// outline), drawn in a 48 x 48 box scaled to the item; the icon's state sets the opacities.
DesignBox {
    id: drawing

    required property Core.DrawnIcon icon

    component StarPath: ShapePath {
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

    Shape {
        id: fundo
        anchors.fill: parent
        antialiasing: true
        StarPath { strokeColor: Theme.transparent; fillColor: Theme.symbolBody }
    }
    Shape {
        id: preenchimento
        anchors.fill: parent
        antialiasing: true
        opacity: drawing.icon.preenchimentoOpacity
        StarPath { strokeColor: Theme.symbolFill; strokeWidth: 2.5; joinStyle: ShapePath.RoundJoin; fillColor: Theme.symbolFill }
    }
    Shape {
        id: vazio
        anchors.fill: parent
        antialiasing: true
        opacity: drawing.icon.vazioOpacity
        StarPath { strokeColor: Theme.symbolInk; strokeWidth: 2.5; joinStyle: ShapePath.RoundJoin; fillColor: Theme.transparent }
    }
}
