import QtQuick
import QtQuick.Shapes
import Quelvo.Core as Core
import Quelvo.Ui

// The page dot: a ring and the fill layer `preenchimento`, drawn in a 48 x 48 box scaled to the
// item; the icon's state sets the fill's opacity.
DesignBox {
    id: drawing

    required property Core.DrawnIcon icon

    Shape {
        id: anel
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: Theme.dotRing
            strokeWidth: 3
            fillColor: Theme.transparent
            PathAngleArc { centerX: 24; centerY: 24; radiusX: 18; radiusY: 18; startAngle: 0; sweepAngle: 360 }
        }
    }
    Shape {
        id: preenchimento
        anchors.fill: parent
        antialiasing: true
        opacity: drawing.icon.preenchimentoOpacity
        ShapePath {
            strokeColor: Theme.dotFill
            strokeWidth: 3
            fillColor: Theme.dotFill
            PathAngleArc { centerX: 24; centerY: 24; radiusX: 18; radiusY: 18; startAngle: 0; sweepAngle: 360 }
        }
    }
}
