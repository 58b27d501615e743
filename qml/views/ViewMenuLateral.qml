import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The side menu's page: a band in the menu colour with the theme's logo on top, then the rows on the
// menu's gradient.
Item {
    id: page

    required property Core.ViewMenuLateral view

    Rectangle {
        id: rctPage
        anchors.fill: parent
        color: Theme.getAppBackgroundColor
    }

    Rectangle {
        id: hGrupolaranjaMenu
        objectName: "HGrupolaranjaMenu"
        width: parent.width
        height: 104
        color: Theme.getViewMenuBackgroundColor

        Image {
            objectName: "menuLogo"
            anchors.verticalCenter: parent.verticalCenter
            x: 28
            width: 166
            height: 44
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            smooth: true
            source: Theme.imageMainLogo
        }
    }

    Rectangle {
        anchors { top: hGrupolaranjaMenu.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.getVerticalMenuBackgroundGradientStartColor }
            GradientStop { position: 1; color: Theme.getVerticalMenuBackgroundGradientEndColor }
        }
    }

    Flickable {
        id: grupoDaList
        anchors { top: hGrupolaranjaMenu.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        contentHeight: rowList.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: rowList
            width: grupoDaList.width

            Repeater {
                model: page.view.rowModel

                // Its required property row comes from the model's role of that name.
                RendererListVerticalMenu {
                    width: parent ? parent.width : 0
                }
            }
        }
    }
}
