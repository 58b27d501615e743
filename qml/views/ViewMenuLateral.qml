import QtQuick
import Quelvo.Core as Core

// The side menu's page: a band with the logo on top, then the list of rows. The page itself is
// transparent: the panel it lies in gives the colour.
Item {
    id: page

    required property Core.ViewMenuLateral view

    Rectangle {
        id: rctPage
        anchors.fill: parent
        color: "#ffffff"
    }

    Item {
        id: hGrupolaranjaMenu
        objectName: "HGrupolaranjaMenu"
        width: parent.width
        height: 104

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            x: 28
            width: 166
            height: 44
            source: "vd_logo_full.qml"
        }

        // The band's edge in the theme's menu gradient.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: Core.LayoutUtils.toColor(Core.LayoutUtils.getVerticalMenuBackgroundGradientStartColor)
                }
                GradientStop {
                    position: 1
                    color: Core.LayoutUtils.toColor(Core.LayoutUtils.getVerticalMenuBackgroundGradientEndColor)
                }
            }
        }
    }

    Flickable {
        id: grupoDaList
        anchors { top: hGrupolaranjaMenu.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        contentHeight: rowList.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: rowList
            y: 8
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
