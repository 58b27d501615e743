import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The footer's save button: the star over its caption.
Item {
    id: root

    property Core.EstrelaDrawnButton controller: Core.EstrelaDrawnButton {}

    implicitWidth: 100
    implicitHeight: 100

    FooterButtonLayers {
        button: root.controller
        StarDrawing { anchors.fill: parent; icon: root.controller.icone }
    }
    DrawnButtonArea {
        button: root.controller
        name: qsTrId("SALVAR")
    }
}
