import QtQuick
import QtQuick.Controls.Basic
import Quelvo.Ui

// A dialog control in the theme's button colours: filled for the main choice, outlined for the
// others.
Button {
    id: control
    property bool primary: false

    implicitHeight: 52
    font.pixelSize: 19
    font.weight: Font.DemiBold

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.primary ? Theme.textOnAccent : Theme.accent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 26
        color: control.primary ? (control.down ? Theme.accentDown : Theme.accent)
                               : (control.down ? Theme.accentWash : Theme.transparent)
        border.width: control.primary ? 0 : 1.5
        border.color: Theme.accent
        // The profile gives one colour for up and down: a pressed filled button darkens a little.
        opacity: control.primary && control.down ? 0.85 : 1
    }
}
