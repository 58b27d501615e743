import QtQuick
import Quelvo.Ui

// The action bar's skin: one solid background under the three groups into which the bar puts the
// shown screen's navigation, title and action content. It draws no title text. The bar picks one of
// the eight states by the contents present; they all look the same.
Item {
    id: skin

    // The contents present, set by the bar.
    property bool hasNavigation: false
    property bool hasAction: false
    property bool hasTitleContent: true

    readonly property alias navigationGroup: navigationGroup
    readonly property alias titleGroup: titleGroup
    readonly property alias actionGroup: actionGroup

    state: (hasTitleContent ? "titleContent" : "title")
           + (hasAction && hasNavigation ? "WithActionAndNavigation"
              : hasNavigation ? "WithNavigation" : hasAction ? "WithAction" : "")

    states: [
        State { name: "titleContentWithActionAndNavigation" },
        State { name: "titleContentWithNavigation" },
        State { name: "titleContentWithAction" },
        State { name: "titleContent" },
        State { name: "titleWithActionAndNavigation" },
        State { name: "titleWithNavigation" },
        State { name: "titleWithAction" },
        State { name: "title" }
    ]

    Rectangle {
        id: background
        objectName: "actionBarBackground"
        anchors.fill: parent
        // Read once, when the skin is made.
        Component.onCompleted: color = Theme.getActionBarBackgroundDefaultColor
    }

    Item {
        id: navigationGroup
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: height
    }
    Item {
        id: titleGroup
        anchors { left: navigationGroup.right; right: actionGroup.left; top: parent.top; bottom: parent.bottom }
    }
    Item {
        id: actionGroup
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: height
    }
}
