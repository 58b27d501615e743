import QtQuick
import Quelvo.Ui
import QtQuick.Shapes

// The network's full logo: a round mark with a "q" and the "quelvo" wordmark. Drawn in a
// 212 x 56 box and scaled, keeping its proportions, to fit the item.
Item {
    id: root

    implicitWidth: 212
    implicitHeight: 56

    readonly property color accent: Theme.logoMark
    readonly property color ink: Theme.logoInk

    Item {
        id: drawing
        width: 212
        height: 56
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)

        Shape {
            id: mark
            width: 56
            height: 56
            antialiasing: true

            ShapePath {
                fillColor: root.accent
                strokeColor: Theme.transparent
                PathAngleArc { centerX: 28; centerY: 28; radiusX: 27; radiusY: 27; startAngle: 0; sweepAngle: 360 }
            }
            // The "q": its bowl...
            ShapePath {
                fillColor: Theme.transparent
                strokeColor: Theme.logoOnMark
                strokeWidth: 5.5
                PathAngleArc { centerX: 25; centerY: 25.5; radiusX: 9; radiusY: 9; startAngle: 0; sweepAngle: 360 }
            }
            // ...and its stem.
            ShapePath {
                fillColor: Theme.transparent
                strokeColor: Theme.logoOnMark
                strokeWidth: 5.5
                capStyle: ShapePath.RoundCap
                startX: 34
                startY: 18
                PathLine { x: 34; y: 42 }
            }
        }

        Text {
            id: wordmark
            x: 68
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -2
            text: "quelvo"
            color: root.ink
            font.pixelSize: 40
            font.bold: true
            font.letterSpacing: -0.5
        }
    }
}
