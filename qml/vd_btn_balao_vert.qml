import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The footer's comment button: the balloon over its count or caption.
Item {
    id: root

    property Core.BalaoDrawnButton controller: Core.BalaoDrawnButton {}

    implicitWidth: 100
    implicitHeight: 100

    FooterButtonLayers {
        button: root.controller
        BalloonDrawing { anchors.fill: parent; icon: root.controller.icone }
    }
    DrawnButtonArea {
        button: root.controller
        name: qsTrId("COMENTAR")
    }
}
