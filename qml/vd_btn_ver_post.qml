import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The footer's see-post button: an eye over its caption.
Item {
    id: root

    property Core.VerPostDrawnButton controller: Core.VerPostDrawnButton {}

    implicitWidth: 100
    implicitHeight: 100

    FooterButtonLayers {
        button: root.controller
        EyeGlyph { anchors.fill: parent; ink: Theme.symbolInk }
    }
    DrawnButtonArea {
        button: root.controller
        name: qsTrId("VER_POST")
    }
}
