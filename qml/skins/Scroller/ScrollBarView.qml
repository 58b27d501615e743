import QtQuick
import QtQuick.Templates as T
import Quelvo.Core as Core
import Quelvo.Ui

// A scroll bar of the scroller skins, seen as its rules say: the scroller's fade-in and fade-out are
// written to the rules, and the bar shows what they read.
T.ScrollBar {
    id: bar

    required property Core.ScrollBarRules rules

    policy: T.ScrollBar.AlwaysOn
    opacity: rules.alpha
    visible: rules.shown
    padding: 2
    implicitWidth: orientation === Qt.Vertical ? 8 : 0
    implicitHeight: orientation === Qt.Horizontal ? 8 : 0
    minimumSize: 0.1

    // The scroller shows a bar while its content moves and hides it afterwards.
    onActiveChanged: {
        rules.alpha = active ? 1 : 0
        rules.shown = active
    }

    contentItem: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        radius: 2
        color: Theme.noteInk
    }
}
