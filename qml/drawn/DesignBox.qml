import QtQuick

// A drawing authored in a fixed design box, scaled into its parent with its proportions kept and
// centred there.
Item {
    id: box

    property real designWidth: 48
    property real designHeight: 48
    default property alias content: design.data

    anchors.fill: parent

    Item {
        id: design
        anchors.centerIn: parent
        width: box.designWidth
        height: box.designHeight
        scale: Math.min(box.width / box.designWidth, box.height / box.designHeight)
    }
}
