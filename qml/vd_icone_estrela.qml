import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The star icon: filled, or its outline when empty. It shows the hand cursor and takes
// clicks when it stands on its own; `cheio` written here goes to its state.
Item {
    id: root

    property Core.DrawnIcon controller: Core.DrawnIcon { kind: Core.DrawnIcon.Star }
    property bool cheio: controller.cheio

    implicitWidth: 48
    implicitHeight: 48
    onCheioChanged: controller.cheio = cheio

    StarDrawing {
        icon: root.controller
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: root.controller.buttonMode ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.controller.click()
        Component.onCompleted: root.controller.firstShown()
    }
}
