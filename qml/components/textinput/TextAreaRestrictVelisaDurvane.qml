import QtQuick
import QtQuick.Controls
import Quelvo.Core as Core

// Multi-line area that admits only the app's character set and grows with its text
// up to the controller's maximum height, then scrolls.
ScrollView {
    id: root

    property Core.TextAreaRestrictVelisaDurvane controller: Core.TextAreaRestrictVelisaDurvane {
        app: root.Window.window
    }
    property alias area: area

    implicitHeight: Math.min(contentHeight + topPadding + bottomPadding, controller.maxHeight)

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
