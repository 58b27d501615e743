import QtQuick
import Quelvo.Ui

// A paragraph of the about screens, as plain text: each carriage return of its content starts a new
// line, and a tab indents by two em spaces.
Text {
    property string content

    width: parent ? parent.width : implicitWidth
    text: content.replace(/\r/g, "\n").replace(/\t/g, "\u2003\u2003")
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.pixelSize: 19
    lineHeight: 1.25
    color: Theme.getFontColorForLightPages
}
