import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The scroller skin whose bars never show; the content still scrolls.
ScrollerSkinFrame {
    verticalRules: Core.NeverVisibleVScrollBar {}
    horizontalRules: Core.NeverVisibleHScrollBar {}
}
