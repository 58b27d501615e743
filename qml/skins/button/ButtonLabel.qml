import QtQuick
import QtQuick.Templates as T

// The label part of the plain-button skins: the button's text, in its font, on one line.
Text {
    required property T.AbstractButton host

    text: host.text
    font: host.font
    textFormat: Text.PlainText
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
