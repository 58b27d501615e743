import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// What the scroller skins share: a vertical and a horizontal bar, each seen as its rules say. A
// scroller (a Flickable) wears a skin by taking its bars: `T.ScrollBar.vertical: skin.verticalScrollBar`,
// and the same for the horizontal one; the bars are no children of the skin, so the scroller takes
// them in and lays them along its edges.
Item {
    id: skin

    required property Core.ScrollBarRules verticalRules
    required property Core.ScrollBarRules horizontalRules

    readonly property ScrollBarView verticalScrollBar: ScrollBarView {
        objectName: "verticalScrollBar"
        orientation: Qt.Vertical
        rules: skin.verticalRules
    }
    readonly property ScrollBarView horizontalScrollBar: ScrollBarView {
        objectName: "horizontalScrollBar"
        orientation: Qt.Horizontal
        rules: skin.horizontalRules
    }
}
