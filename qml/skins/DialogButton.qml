import QtQuick
import QtQuick.Controls.Basic

// A dialog control: filled for the main choice, outlined for the others.
Button {
    id: control
    property bool primary: false

    implicitHeight: 52
    font.pixelSize: 19
    font.weight: Font.DemiBold

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.primary ? "#ffffff" : "#d81b60"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 26
        color: control.primary ? (control.down ? "#ad1457" : "#d81b60") : (control.down ? "#fce4ec" : "transparent")
        border.width: control.primary ? 0 : 1.5
        border.color: "#d81b60"
    }
}
