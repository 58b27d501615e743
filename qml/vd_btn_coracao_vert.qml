import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The footer's like button: the heart over its count or prompt.
Item {
    id: root

    property Core.CoracaoDrawnButton controller: Core.CoracaoDrawnButton {}

    implicitWidth: 100
    implicitHeight: 100

    FooterButtonLayers {
        button: root.controller
        HeartDrawing { anchors.fill: parent; icon: root.controller.icone }
    }
    DrawnButtonArea {
        button: root.controller
        name: qsTrId("CURTIR")
    }
}
