import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The scroller skin whose bars stay shown before, during and after a scroll.
ScrollerSkinFrame {
    verticalRules: Core.AlwaysVisibleVScrollBar {}
    horizontalRules: Core.AlwaysVisibleHScrollBar {}
}
