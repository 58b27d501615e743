import QtQuick
import Quelvo.Ui
import QtQuick.Shapes

// The network's still mark: a "Q" monogram on a rounded badge. Drawn in a 100 x 100 box and scaled
// to fit the item.
Item {
    id: root

    implicitWidth: 100
    implicitHeight: 100

    Item {
        id: drawing
        width: 100
        height: 100
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)

        Shape {
            anchors.fill: parent
            antialiasing: true

            // The badge.
            ShapePath {
                fillColor: Theme.logoMark
                strokeColor: Theme.transparent
                PathSvg {
                    path: "M 26 4 H 74 A 22 22 0 0 1 96 26 V 74 A 22 22 0 0 1 74 96 H 26 "
                          + "A 22 22 0 0 1 4 74 V 26 A 22 22 0 0 1 26 4 Z"
                }
            }

            // The bowl.
            ShapePath {
                fillColor: Theme.transparent
                strokeColor: Theme.logoOnMark
                strokeWidth: 10
                capStyle: ShapePath.FlatCap
                PathAngleArc {
                    centerX: 50
                    centerY: 48
                    radiusX: 23
                    radiusY: 23
                    startAngle: 0
                    sweepAngle: 360
                }
            }
            // The tail, from inside the bowl out across its lower right.
            ShapePath {
                fillColor: Theme.transparent
                strokeColor: Theme.logoOnMark
                strokeWidth: 10
                capStyle: ShapePath.RoundCap
                startX: 58
                startY: 58
                PathLine { x: 75; y: 76 }
            }
        }
    }
}
