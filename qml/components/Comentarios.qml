import QtQuick
import Quelvo.Core as Core

PlaceholderScreen {
    required property Core.Comentarios view

    title: qsTrId("TITULO_COMENTARIOS")
}
