import QtQuick

// The dialogs' frame: a light card with a soft shadow that fades in when it opens.
// Content goes into `chrome`.
Item {
    id: skin

    property color backgroundColor: "#f8f8f8"
    property color shadowColor: "#dadada"
    property color outlineColor: "transparent"
    property real radius: 14
    default property alias contentGroup: chrome.data
    readonly property alias chrome: chrome
    property real padding: 24

    implicitHeight: chrome.implicitHeight + 2 * padding
    opacity: 0
    Component.onCompleted: opacity = 1
    Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }

    Rectangle {
        id: shadow
        anchors.fill: background
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: skin.radius
        color: skin.shadowColor
    }
    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: skin.radius
        color: skin.backgroundColor
        border.width: skin.outlineColor.a > 0 ? 1.5 : 0
        border.color: skin.outlineColor
    }
    Column {
        id: chrome
        objectName: "chrome"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: skin.padding }
        spacing: 20
    }
}
