import QtQuick
import Quelvo.Core as Core

PlaceholderScreen {
    required property Core.ViewUsuarioCadastro view

    title: qsTrId("TITULO_CADASTRO")
}
