import QtQuick
import Quelvo.Ui

// The dialogs' skin: a card in the theme's alert colour over a shadow in the theme's alert shadow
// colour, holding the host's content in `chrome`. Its states follow the host: "normal" and
// "disabled" (the whole skin at half alpha) while open, "closed" and "disabledAndClosed" (the chrome
// hidden) while closed; each change between open and closed fades.
Item {
    id: skin

    // Whether the host is open; the skin starts closed and fades in once it is laid out, and fades
    // out when the host closes.
    property bool open: true
    property color backgroundColor: Theme.getAlertBackgroundDefaultColor
    property color shadowColor: Theme.getAlertShadowBackgroundDefaulColor
    property color outlineColor: Theme.transparent
    property real radius: 14
    // A sheet resting on the bottom edge keeps its lower corners square.
    property bool squareBottom: false
    property real padding: 24
    default property alias contentGroup: chrome.data
    readonly property alias chrome: chrome
    readonly property int fadeMs: Theme.dialogFadeMs
    // Ends the fade out after the host has closed.
    signal fadedOut()

    property bool _shown: false
    Component.onCompleted: _shown = true

    implicitHeight: chrome.implicitHeight + 2 * padding

    state: _shown && open ? (enabled ? "normal" : "disabled") : (enabled ? "closed" : "disabledAndClosed")

    states: [
        State { name: "normal"; PropertyChanges { skin.opacity: 1 } },
        State { name: "disabled"; PropertyChanges { skin.opacity: 0.5 } },
        State { name: "closed"; PropertyChanges { skin.opacity: 0; chrome.visible: false } },
        State { name: "disabledAndClosed"; PropertyChanges { skin.opacity: 0; chrome.visible: false } }
    ]
    transitions: [
        Transition {
            from: "closed,disabledAndClosed"; to: "normal,disabled"
            NumberAnimation { target: skin; property: "opacity"; duration: skin.fadeMs; easing.type: Easing.OutCubic }
        },
        Transition {
            from: "normal,disabled"; to: "closed,disabledAndClosed"
            SequentialAnimation {
                // The chrome stays in sight while the card fades.
                PropertyAction { target: chrome; property: "visible"; value: true }
                NumberAnimation { target: skin; property: "opacity"; duration: skin.fadeMs; easing.type: Easing.InCubic }
                PropertyAction { target: chrome; property: "visible"; value: false }
                ScriptAction { script: skin.fadedOut() }
            }
        }
    ]

    Rectangle {
        id: shadow
        anchors.fill: background
        anchors.topMargin: 4
        anchors.bottomMargin: skin.squareBottom ? 0 : -4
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

        Rectangle {
            visible: skin.squareBottom
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: parent.color
        }
    }
    Column {
        id: chrome
        objectName: "chrome"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: skin.padding }
        spacing: 20
    }
}
