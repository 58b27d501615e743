import QtQuick
import Quelvo.Core as Core

// The pointer of a drawn button: press, release, leaving and the click go to the button's state,
// which also decides the hand cursor and whether the button takes input at all. It runs the
// button's first-shown step.
MouseArea {
    id: area

    required property Core.DrawnButton button
    property string name

    anchors.fill: parent
    enabled: button.inputEnabled
    cursorShape: button.buttonMode ? Qt.PointingHandCursor : Qt.ArrowCursor

    Accessible.role: Accessible.Button
    Accessible.name: area.name
    Accessible.onPressAction: area.button.click()

    onPressed: button.pointerPressed()
    onReleased: button.pointerReleased()
    onExited: button.pointerLeft()
    onCanceled: button.pointerLeft()
    onClicked: button.click()
    Component.onCompleted: button.firstShown()
}
