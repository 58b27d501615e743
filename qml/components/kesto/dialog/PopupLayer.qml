import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The layer above the screens that shows every open pop-up, in opening order, each over a
// modal cover that takes all input beneath it. A closed pop-up's layout stays while it fades out,
// taking no input.
Item {
    id: layer
    anchors.fill: parent

    Repeater {
        model: Core.PopupManager.popups

        delegate: Item {
            id: slot
            required property Core.Popup popup
            anchors.fill: parent

            property bool _shown: false
            Component.onCompleted: _shown = true
            Component.onDestruction: {
                if (loader.item && slot.popup)
                    slot.popup.setLayoutShown(false)
            }

            Rectangle {
                objectName: "modalCover"
                anchors.fill: parent
                color: Theme.modalCover
                opacity: slot._shown && slot.popup.isOpen ? 0.35 : 0
                Behavior on opacity { NumberAnimation { duration: Theme.dialogFadeMs } }
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onWheel: function(wheel) { wheel.accepted = true }
            }
            Loader {
                id: loader
                anchors.fill: parent
                Component.onCompleted: setSource("qrc:/Quelvo/Ui/" + slot.popup.layoutName + ".qml",
                                                 { popup: slot.popup })
                onLoaded: slot.popup.setLayoutShown(true)
            }
            // A fading layout's controls are out of reach.
            MouseArea {
                anchors.fill: parent
                enabled: !slot.popup.isOpen
                hoverEnabled: true
                onWheel: function(wheel) { wheel.accepted = true }
            }
        }
    }
}
