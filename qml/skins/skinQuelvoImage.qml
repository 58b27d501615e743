import QtQuick
import Quelvo.Ui
import Quelvo.Core as Core

// The skin of ImageOrvani_01: the gears (with the progress range under them) until the picture is
// there, the picture when it is, the still logo when it cannot be loaded.
Item {
    id: skin

    required property Core.ImageOrvani_01 hostComponent
    // The reference height of the marks: 40 until the skin is complete, then the height of the app's
    // back button, read once.
    property real _alturaHeader: 40
    Component.onCompleted: _alturaHeader = Theme.backButtonHeight
    readonly property real markSize: Math.max(0, Math.min(_alturaHeader * 1.5, width * 0.6, height * 0.6))

    state: hostComponent.skinState

    Rectangle {
        id: background
        anchors.fill: parent
        visible: skin.hostComponent.backgroundColor.valid
        color: skin.hostComponent.backgroundColor
        opacity: skin.hostComponent.backgroundAlpha
    }

    Core.ImageDisplay {
        id: imageDisplay
        // The component hands its picture to this part.
        objectName: "imageDisplay"
        anchors.fill: parent
        smooth: true
    }

    Column {
        id: marks
        anchors.centerIn: parent
        spacing: Math.round(skin.markSize / 8)

        Loader {
            id: gears
            objectName: "gears"
            width: skin.markSize
            height: skin.markSize * 126 / 144
            active: false
            visible: active
            source: "carregandoEngrenagensBoca.qml"
        }
        RangeImageLoaderQuelvo {
            id: progressIndicator
            objectName: "progressIndicator"
            width: Math.max(implicitWidth, gears.width)
            visible: false
            from: 0
            to: 1
            value: skin.hostComponent.progress
        }
        Loader {
            id: logo
            objectName: "logo"
            width: skin.markSize
            height: skin.markSize
            active: false
            visible: active
            source: "vd_logo_parado.qml"
        }
    }

    // The gears turn only while a load is under way where it can be seen.
    Binding {
        target: gears.item
        property: "turning"
        value: skin.hostComponent.gearsTurning
        when: gears.status === Loader.Ready
    }

    states: [
        State {
            name: "uninitialized"
            // The range keeps its place under the gears, unseen.
            PropertyChanges { target: gears; active: true }
            PropertyChanges { target: progressIndicator; visible: true; opacity: 0 }
        },
        State {
            name: "loading"
            PropertyChanges { target: gears; active: true }
            PropertyChanges { target: progressIndicator; visible: true }
        },
        State {
            name: "ready"
        },
        State {
            name: "invalid"
            PropertyChanges { target: imageDisplay; visible: false }
            PropertyChanges { target: logo; active: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
