import QtQuick
import Quelvo.Core as Core

// The plain skin of ImageOrvani_01: the picture alone, at half alpha while disabled.
Item {
    id: skin

    required property Core.ImageOrvani_01 hostComponent

    opacity: hostComponent.skinState === "disabled" ? 0.5 : 1

    Core.ImageDisplay {
        // The component hands its picture to this part.
        objectName: "imageDisplay"
        anchors.fill: parent
        smooth: true
    }
}
