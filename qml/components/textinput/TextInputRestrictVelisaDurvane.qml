import QtQuick
import QtQuick.Templates as T
import Quelvo.Core as Core
import Quelvo.Ui

// Single-line input that admits only the app's character set. The controller holds the behaviour; a
// screen may hand in its own. The skin places the text and the prompt and draws the background: form
// fields wear SkinTextInputVD (the default), search boxes SkinDefaultTextInput. A sensitive input (a
// password) masks its text, tells the keyboard so, and leaves its text in the field alone: the
// controller never holds it.
T.TextField {
    id: root

    property Core.TextInputRestrictVelisaDurvane controller: Core.TextInputRestrictVelisaDurvane {}
    property Core.TextSkinFamily skin: Core.SkinTextInputVD {
        paddingLeft: 14
        paddingTop: 12
        paddingBottom: 12
    }
    property bool sensitive: false

    signal enter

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

    text: sensitive ? "" : controller.text
    echoMode: sensitive ? TextInput.Password : TextInput.Normal
    // The controller's validator is a QValidator that Quelvo.Core's type data cannot name.
    validator: controller.validator // qmllint disable type
    inputMethodHints: sensitive ? (Qt.ImhSensitiveData | Qt.ImhHiddenText | Qt.ImhNoPredictiveText
                                   | Qt.ImhNoAutoUppercase) : controller.inputMethodHints

    onTextChanged: {
        if (!sensitive)
            controller.text = text
    }
    onAccepted: controller.enter()
    onActiveFocusChanged: {
        if (activeFocus) {
            // The linter types Qt.inputMethod as a plain object.
            if (controller.needsSoftKeyboard)
                Qt.inputMethod.show() // qmllint disable
            controller.handleFocusIn(null)
        } else {
            controller.focusOut()
        }
    }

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

    Connections {
        target: root.controller
        function onEnter() {
            root.enter()
        }
        function onSelectRangeRequested(anchorPosition, activePosition) {
            root.select(anchorPosition, activePosition)
        }
    }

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
