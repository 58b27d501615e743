import QtQuick
import QtQuick.Window

// The app window: a phone-sized frame at the design density.
Window {
    id: window
    width: 480
    height: 800
    visible: true
    title: "Quelvo"
    color: "#f7f4f2"

    Rectangle {
        id: actionBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: "#ffffff"
        Text {
            anchors.centerIn: parent
            text: "quelvo"
            font { pixelSize: 26; letterSpacing: 2; weight: Font.DemiBold }
            color: "#d81b60"
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: "#e6e0dc"
        }
    }
}
