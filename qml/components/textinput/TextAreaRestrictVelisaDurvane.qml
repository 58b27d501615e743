import QtQuick
import QtQuick.Controls
import Quelvo.Core as Core
import Quelvo.Ui

// Multi-line area that admits only the app's character set and grows with its text
// up to the controller's maximum height, then scrolls. A skin (the comment box wears
// NativeTextAreaSkinOrvani) places the text and draws the background; without one the
// area is bare and its host frames it.
ScrollView {
    id: root

    property Core.TextAreaRestrictVelisaDurvane controller: Core.TextAreaRestrictVelisaDurvane {
        app: root.Window.window
    }
    property Core.TextInputSkin skin: null
    property alias area: area

    implicitHeight: Math.min(Math.max(skin ? skin.measuredHeight : 0, contentHeight + topPadding + bottomPadding),
                             controller.maxHeight)

    Binding { when: root.skin !== null; target: root.skin; property: "width"; value: root.width }
    Binding { when: root.skin !== null; target: root.skin; property: "height"; value: root.height }
    Binding { when: root.skin !== null; target: root.skin; property: "fontSize"; value: area.font.pixelSize }
    Binding { when: root.skin !== null; target: root.skin; property: "textHeight"; value: area.contentHeight }
    Binding { when: root.skin !== null; target: root.skin; property: "contentBackgroundColor"; value: Theme.fieldBackground }

    // With a skin the text field takes the skin's place, laid out after the change that moved it
    // (the area's height follows its text, and the skin's place follows the height), and the skin
    // draws the background.
    function layOutSkin() {
        if (!skin)
            return
        const field = skin.textFieldRect
        area.leftPadding = field.x
        area.topPadding = field.y
        area.rightPadding = width - field.x - field.width
        area.bottomPadding = height - field.y - field.height
    }
    Connections {
        target: root.skin
        function onChanged() {
            // The linter cannot type Qt.callLater.
            Qt.callLater(root.layOutSkin) // qmllint disable
        }
    }
    Binding { when: root.skin !== null; target: area; property: "background"; value: null }

    background: Item {
        visible: root.skin !== null
        Rectangle {
            objectName: "contentBackground"
            x: root.skin ? root.skin.backgroundRect.x : 0
            y: root.skin ? root.skin.backgroundRect.y : 0
            width: root.skin ? root.skin.backgroundRect.width : 0
            height: root.skin ? root.skin.backgroundRect.height : 0
            radius: root.skin ? root.skin.cornerRadius : 0
            color: root.skin ? root.skin.contentBackgroundColor : Theme.transparent
            opacity: root.skin ? root.skin.backgroundAlpha : 0
        }
        Rectangle {
            objectName: "innerBackground"
            x: root.skin ? root.skin.innerBackgroundRect.x : 0
            y: root.skin ? root.skin.innerBackgroundRect.y : 0
            width: root.skin ? root.skin.innerBackgroundRect.width : 0
            height: root.skin ? root.skin.innerBackgroundRect.height : 0
            visible: width > 0 && height > 0
            radius: root.skin ? root.skin.cornerRadius : 0
            color: root.skin ? root.skin.contentBackgroundColor : Theme.transparent
            opacity: root.skin ? root.skin.backgroundAlpha : 0
        }
        Rectangle {
            objectName: "border"
            x: root.skin ? root.skin.borderRect.x : 0
            y: root.skin ? root.skin.borderRect.y : 0
            width: root.skin ? root.skin.borderRect.width : 0
            height: root.skin ? root.skin.borderRect.height : 0
            visible: width > 0 && height > 0
            radius: root.skin ? root.skin.cornerRadius : 0
            color: Theme.transparent
            border.width: 1
            border.color: area.activeFocus ? Theme.accent : Theme.fieldBorder
        }
    }

    TextArea {
        id: area

        wrapMode: TextEdit.Wrap
        text: root.controller.text
        inputMethodHints: root.controller.inputMethodHints

        onTextChanged: {
            const caret = root.controller.acceptEdit(text, cursorPosition)
            if (cursorPosition !== caret)
                cursorPosition = caret
        }
        onActiveFocusChanged: {
            if (activeFocus) {
                // The linter types Qt.inputMethod as a plain object.
                if (root.controller.needsSoftKeyboard)
                    Qt.inputMethod.show() // qmllint disable
            } else {
                root.controller.focusOut()
            }
        }
    }
}
