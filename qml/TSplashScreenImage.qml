import QtQuick
import Quelvo.Ui

// The start picture: the background fills the window; the splash picture is scaled uniformly to
// the window's width and centred.
Item {
    id: splash

    // bgImg
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.splashTop }
            GradientStop { position: 1.0; color: Theme.splashBottom }
        }
    }

    // splashImg: drawn in a 480 x 360 box.
    Item {
        id: picture
        width: 480
        height: 360
        scale: splash.width / width
        x: (splash.width - width) / 2
        y: (splash.height - height) / 2

        Loader {
            anchors.centerIn: parent
            width: 300
            height: 80
            source: "vd_logo_full.qml"
        }
    }
}
