import QtQuick
import QtQuick.Shapes
import Quelvo.Core as Core
import Quelvo.Ui

// A page background: its state's fill over the whole parent, with the state's horizontal and
// vertical corner radii.
Shape {
    id: fill

    property Core.BackgroundFill controller: Core.BackgroundFill {}
    readonly property real rx: Math.max(0, Math.min(controller.getRadiosX, width / 2))
    readonly property real ry: Math.max(0, Math.min(controller.getRadiosY, height / 2))

    anchors.fill: parent
    antialiasing: true

    ShapePath {
        strokeColor: Theme.transparent
        fillColor: fill.controller.back
        startX: fill.rx; startY: 0
        PathLine { x: fill.width - fill.rx; y: 0 }
        PathArc { x: fill.width; y: fill.ry; radiusX: fill.rx; radiusY: fill.ry }
        PathLine { x: fill.width; y: fill.height - fill.ry }
        PathArc { x: fill.width - fill.rx; y: fill.height; radiusX: fill.rx; radiusY: fill.ry }
        PathLine { x: fill.rx; y: fill.height }
        PathArc { x: 0; y: fill.height - fill.ry; radiusX: fill.rx; radiusY: fill.ry }
        PathLine { x: 0; y: fill.ry }
        PathArc { x: fill.rx; y: 0; radiusX: fill.rx; radiusY: fill.ry }
    }
}
