import QtQuick
import QtQuick.Shapes
import Quelvo.Core as Core
import Quelvo.Ui

// The report icon: a small flag on its pole, artwork only. It shows the hand cursor and takes
// clicks when it stands on its own. Drawn in a 48 x 48 box and scaled to fit the item.
Item {
    id: root

    property Core.DrawnIcon controller: Core.DrawnIcon {}

    implicitWidth: 48
    implicitHeight: 48

    Item {
        width: 48
        height: 48
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)

        Shape {
            anchors.fill: parent
            antialiasing: true

            // The pole.
            ShapePath {
                strokeColor: Theme.symbolInk
                strokeWidth: 3
                fillColor: Theme.transparent
                capStyle: ShapePath.RoundCap
                startX: 14
                startY: 8
                PathLine { x: 14; y: 42 }
            }
            // The cloth, waving.
            ShapePath {
                strokeColor: Theme.symbolInk
                strokeWidth: 2.5
                fillColor: Theme.symbolBody
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: "M 14 9 C 20 5 26 13 34 9 L 36 8 L 36 26 C 28 30 22 22 14 26 Z" }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: root.controller.buttonMode ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.controller.click()
        Component.onCompleted: root.controller.firstShown()
    }
}
