import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The feed header's photo tab. A caption written into `text` is kept and
// not shown.
Item {
    id: root

    property Core.DisablableDrawnButton controller: Core.DisablableDrawnButton {}
    property var text

    implicitWidth: 120
    implicitHeight: 64

    TabButtonLayers {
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
