import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The circular share button; its icon hides in portrait (`is_portrait`).
Item {
    id: root

    property Core.ShareDrawnButton controller: Core.ShareDrawnButton {}

    implicitWidth: 100
    implicitHeight: 100

    RoundButtonLayers {
        button: root.controller
        ShareGlyph {
            anchors.fill: parent
            ink: root.controller.iconeTinted ? Theme.symbolDisabledTint : Theme.symbolInk
        }
    }
    DrawnButtonArea {
        button: root.controller
        name: qsTrId("BOTAO_COMPARTILHAR")
    }
}
