import QtQuick
import QtQuick.Templates as T
import Quelvo.Core as Core

// A push button with a second label (`iconText`) and a free text slot (`parametro`),
// drawn by SkinButtonQuelvo unless a layout gives another skin.
T.AbstractButton {
    id: control

    readonly property Core.TwoLabelButton logic: Core.TwoLabelButton {}
    property alias iconText: control.logic.iconText
    property alias parametro: control.logic.parametro
    property bool primary: false

    implicitWidth: Math.max(120, contentItem.implicitWidth)
    implicitHeight: 52
    font.pixelSize: 19
    font.weight: Font.DemiBold

    contentItem: SkinButtonQuelvo {
        host: control
    }
}
