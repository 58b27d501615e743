import QtQuick
import Quelvo.Core as Core

PlaceholderScreen {
    required property Core.ViewQuelvoHome view

    title: qsTrId("TITULO_HOME")
}
