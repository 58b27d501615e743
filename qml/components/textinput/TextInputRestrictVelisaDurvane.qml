import QtQuick
import QtQuick.Controls
import Quelvo.Core as Core

// Single-line input that admits only the app's character set. The controller holds
// the behaviour; a screen may hand in its own.
TextField {
    id: root

    property Core.TextInputRestrictVelisaDurvane controller: Core.TextInputRestrictVelisaDurvane {}

    signal enter

    text: controller.text
    // The controller's validator is a QValidator that Quelvo.Core's type data cannot name.
    validator: controller.validator // qmllint disable type
    inputMethodHints: controller.inputMethodHints

    onTextChanged: controller.text = text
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
