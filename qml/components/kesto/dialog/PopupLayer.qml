import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The layer above the screens that shows every open pop-up, in opening order, each over a
// modal cover that takes all input beneath it.
Item {
    id: layer
    anchors.fill: parent

    Repeater {
        model: Core.PopupManager.popups

        delegate: Item {
            id: slot
            required property Core.Popup popup
            anchors.fill: parent

            Rectangle {
                objectName: "modalCover"
                anchors.fill: parent
                color: Theme.modalCover
                opacity: 0.35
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
            }
        }
    }
}
