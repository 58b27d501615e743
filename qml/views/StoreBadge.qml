import QtQuick
import QtQuick.Templates as T
import Quelvo.Ui

// A store badge: a dark plate with the store's call and name, tapped like a button.
T.Button {
    id: badge

    property string caption
    property string store

    Accessible.name: caption + " " + store
    implicitWidth: 220
    implicitHeight: 68

    contentItem: Rectangle {
        radius: 10
        color: Theme.storeBadgeFill
        border.width: 1
        border.color: Theme.storeBadgeBorder
        opacity: badge.down ? 0.8 : 1

        Column {
            anchors.centerIn: parent
            Text {
                text: badge.caption
                font.pixelSize: 13
                color: Theme.storeBadgeInk
            }
            Text {
                text: badge.store
                font.pixelSize: 24
                font.weight: Font.DemiBold
                color: Theme.storeBadgeInk
            }
        }
    }
}
