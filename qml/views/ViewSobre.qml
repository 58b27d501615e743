import QtQuick
import Quelvo.Core as Core

PlaceholderScreen {
    required property Core.ViewSobre view

    title: qsTrId("TITULO_SOBRE")
}
