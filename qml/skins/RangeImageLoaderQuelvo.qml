import QtQuick
import Quelvo.Ui
import QtQuick.Templates as T

// The progress range of the image skin: a track and, over it, the bar, as long as the value's
// share of the range.
T.ProgressBar {
    id: control

    implicitWidth: Math.max(36, implicitBackgroundWidth)
    implicitHeight: Math.max(9, implicitBackgroundHeight)

    background: Rectangle {
        implicitWidth: 36
        implicitHeight: 9
        radius: height / 2
        color: Theme.progressTrack
    }

    contentItem: Item {
        implicitWidth: 36
        implicitHeight: 9

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: Theme.progressBar
        }
    }
}
