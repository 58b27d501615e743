import QtQuick
import QtQuick.Templates as T
import Quelvo.Core as Core
import Quelvo.Ui

// A push button with a second label (`iconText`) and a free text slot (`parametro`), drawn by
// SkinButtonQuelvo unless a layout gives another skin. The skin measures the button.
T.AbstractButton {
    id: control

    readonly property Core.TwoLabelButton logic: Core.TwoLabelButton {}
    property alias iconText: control.logic.iconText
    property alias parametro: control.logic.parametro
    property bool primary: false

    font.pixelSize: 19
    font.weight: Font.DemiBold

    contentItem: SkinButtonQuelvo {
        host: control
    }
}
