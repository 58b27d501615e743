import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// Single-line input that admits only the app's character set, in a text-input skin. The controller
// holds the behaviour; a screen may hand in its own. A sensitive input (a password) masks its text,
// tells the keyboard so, and leaves its text in the field alone: the controller never holds it.
SkinnedTextInput {
    id: root

    property Core.TextInputRestrictVelisaDurvane controller: Core.TextInputRestrictVelisaDurvane {}
    property bool sensitive: false

    signal enter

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

    Connections {
        target: root.controller
        function onEnter() {
            root.enter()
        }
        function onSelectRangeRequested(anchorPosition, activePosition) {
            root.select(anchorPosition, activePosition)
        }
    }
}
