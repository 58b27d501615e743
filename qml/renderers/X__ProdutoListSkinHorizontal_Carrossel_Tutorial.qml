import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// One page of the tutorial carousel, as wide as the application: the page's picture, or the image
// component without a source for a page without an item, and the close control.
Item {
    id: page

    required property int index
    required property bool hasItem
    required property string imagem
    property real meuRootWidth: width

    signal closeTutorial

    objectName: "tutorialPage"

    // The page's picture; a page without an item shows a component that never had a source.
    Core.ImageOrvani_01 {
        id: _imagemDinamica1
        objectName: "_imagemDinamica1"
        visible: page.hasItem
        anchors.centerIn: parent
        width: page.meuRootWidth
        height: page.height
        skin: Theme.getImageSkin
        // Asked for once laid out, at the page's size.
        source: page.hasItem && width > 0 && height > 0 ? page.imagem : undefined
    }
    Core.ImageOrvani_01 {
        objectName: "withoutItem"
        visible: !page.hasItem
        anchors.fill: _imagemDinamica1
        skin: Theme.getImageSkin
    }

    Item {
        id: btnFechar
        objectName: "btnFechar"
        anchors { right: parent.right; top: parent.top; margins: 18 }
        width: 72
        height: 72
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("FECHAR_TUTORIAL")

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: fecharTap.pressed ? Theme.roundButtonPress : Theme.roundButtonDisc
            border.color: Theme.roundButtonBorder
        }
        Loader {
            anchors.centerIn: parent
            width: 44
            height: 44
            source: "vd_icone_fechar.qml"
        }
        TapHandler {
            id: fecharTap
            onTapped: page.closeTutorial()
        }
    }
}
