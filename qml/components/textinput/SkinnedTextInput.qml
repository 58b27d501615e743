import QtQuick
import QtQuick.Templates as T
import Quelvo.Core as Core
import Quelvo.Ui

// A single-line text input that wears a text-input skin: the skin places the text and the prompt and
// draws the background. Form fields wear SkinTextInputVD (the default), search boxes
// SkinDefaultTextInput.
T.TextField {
    id: root

    property Core.TextSkinFamily skin: Core.SkinTextInputVD {
        paddingLeft: 14
        paddingTop: 12
        paddingBottom: 12
    }

    readonly property rect fieldRect: skin.textFieldRect

    implicitWidth: skin.measuredWidth
    implicitHeight: skin.measuredHeight
    leftPadding: fieldRect.x
    topPadding: fieldRect.y
    rightPadding: width - fieldRect.x - fieldRect.width
    bottomPadding: height - fieldRect.y - fieldRect.height
    verticalAlignment: TextInput.AlignTop

    font.pixelSize: 20
    color: Theme.getFontColorForTextInput
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    placeholderTextColor: Theme.noteInk

    TextMetrics {
        id: sample
        font: root.font
        text: "Wj"
    }
    Binding { target: root.skin; property: "fontSize"; value: root.font.pixelSize }
    Binding { target: root.skin; property: "sampleLineHeight"; value: sample.height }
    Binding { target: root.skin; property: "textHeight"; value: root.contentHeight }
    Binding { target: root.skin; property: "maxChars"; value: root.maximumLength >= 32767 ? 0 : root.maximumLength }
    Binding { target: root.skin; property: "width"; value: root.width }
    Binding { target: root.skin; property: "height"; value: root.height }
    Binding { target: root.skin; property: "contentBackgroundColor"; value: Theme.fieldBackground }

    Text {
        id: prompt
        objectName: "prompt"
        x: root.skin.promptRect.x
        y: root.skin.promptRect.y
        width: root.skin.promptRect.width
        height: root.skin.promptRect.height
        text: root.placeholderText
        font: root.font
        color: root.placeholderTextColor
        elide: Text.ElideRight
        visible: !root.length && !root.preeditText
    }

    background: Item {
        Rectangle {
            objectName: "contentBackground"
            x: root.skin.backgroundRect.x
            y: root.skin.backgroundRect.y
            width: root.skin.backgroundRect.width
            height: root.skin.backgroundRect.height
            radius: root.skin.cornerRadius
            color: root.skin.contentBackgroundColor
            opacity: root.skin.backgroundAlpha
        }
        Rectangle {
            objectName: "border"
            x: root.skin.borderRect.x
            y: root.skin.borderRect.y
            width: root.skin.borderRect.width
            height: root.skin.borderRect.height
            visible: width > 0 && height > 0
            radius: root.skin.cornerRadius
            color: Theme.transparent
            border.width: 1
            border.color: root.activeFocus ? Theme.accent : Theme.fieldBorder
        }
    }
}
