import QtQuick
import Quelvo.Ui

// The form screens' scroller skin: bars that never show, as NeverVisibleScrollerSkin.
NeverVisibleScrollerSkin {}
