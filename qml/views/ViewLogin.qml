import QtQuick
import Quelvo.Core as Core

PlaceholderScreen {
    required property Core.ViewLogin view

    title: qsTrId("TITULO_LOGIN")
}
