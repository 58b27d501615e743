import QtQuick
import Quelvo.Ui

// Three rounded bars: the side-menu button's icon, drawn in its item's box.
Item {
    id: root
    property color color: Theme.titleInk
    implicitWidth: 36
    implicitHeight: 36
    readonly property real bar: Math.max(2, height * 0.09)

    Column {
        anchors.centerIn: parent
        spacing: root.height * 0.17
        Rectangle { width: root.width * 0.78; height: root.bar; radius: height / 2; color: root.color }
        Rectangle { width: root.width * 0.78; height: root.bar; radius: height / 2; color: root.color }
        Rectangle { width: root.width * 0.78; height: root.bar; radius: height / 2; color: root.color }
    }
}
