import QtQuick
import QtQuick.Shapes
import Quelvo.Core as Core
import Quelvo.Ui

// The heart: its outline and the fill layer `preenchimento`, drawn in a 48 x 48 box scaled to the
// item; the icon's state sets the fill's opacity.
DesignBox {
    id: drawing

    required property Core.DrawnIcon icon

    component HeartPath: ShapePath {
        startX: 24; startY: 41
        PathCubic { x: 4; y: 16; control1X: 10; control1Y: 31; control2X: 4; control2Y: 24 }
        PathCubic { x: 14.5; y: 6; control1X: 4; control1Y: 10; control2X: 9; control2Y: 6 }
        PathCubic { x: 24; y: 12; control1X: 18.5; control1Y: 6; control2X: 22; control2Y: 8.5 }
        PathCubic { x: 33.5; y: 6; control1X: 26; control1Y: 8.5; control2X: 29.5; control2Y: 6 }
        PathCubic { x: 44; y: 16; control1X: 39; control1Y: 6; control2X: 44; control2Y: 10 }
        PathCubic { x: 24; y: 41; control1X: 44; control1Y: 24; control2X: 38; control2Y: 31 }
    }

    Shape {
        id: contorno
        anchors.fill: parent
        antialiasing: true
        HeartPath { strokeColor: Theme.symbolInk; strokeWidth: 2.5; joinStyle: ShapePath.RoundJoin; fillColor: Theme.symbolBody }
    }
    Shape {
        id: preenchimento
        anchors.fill: parent
        antialiasing: true
        opacity: drawing.icon.preenchimentoOpacity
        HeartPath { strokeColor: Theme.symbolFill; strokeWidth: 2.5; joinStyle: ShapePath.RoundJoin; fillColor: Theme.symbolFill }
    }
}
