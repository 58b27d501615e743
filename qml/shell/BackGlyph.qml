import QtQuick
import Quelvo.Ui
import QtQuick.Shapes

// A left arrow: the back button's icon, drawn in a 36 x 36 box and scaled to fit the item.
Item {
    id: root
    property color color: Theme.titleInk
    implicitWidth: 36
    implicitHeight: 36

    Shape {
        width: 36
        height: 36
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)
        antialiasing: true
        ShapePath {
            fillColor: Theme.transparent
            strokeColor: root.color
            strokeWidth: 3.4
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 29
            startY: 18
            PathLine { x: 8; y: 18 }
            PathMove { x: 17; y: 8 }
            PathLine { x: 7; y: 18 }
            PathLine { x: 17; y: 28 }
        }
    }
}
