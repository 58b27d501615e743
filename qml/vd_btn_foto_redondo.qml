import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The circular go-to-photos button.
Item {
    id: root

    property Core.DisablableDrawnButton controller: Core.DisablableDrawnButton {}

    implicitWidth: 100
    implicitHeight: 100

    RoundButtonLayers {
        button: root.controller
        CameraGlyph {
            anchors.fill: parent
            ink: root.controller.iconeTinted ? Theme.symbolDisabledTint : Theme.symbolInk
        }
    }
    DrawnButtonArea {
        button: root.controller
        name: qsTrId("BOTAO_VER_FOTOS")
    }
}
