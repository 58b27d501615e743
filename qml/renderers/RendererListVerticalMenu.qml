import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// One row of the side menu: the icon and the label on one line and, while the row is selected,
// the lines of its sub-items under it. A tap on a line goes to that line's controller. Rows take
// the theme's row colours; the selected row is marked on its left edge.
Item {
    id: renderer

    required property Core.RendererListVerticalMenu row
    // Every icon is a square of 7% of the application's height.
    property real iconSide: Core.Quelvo.height * 0.07

    implicitHeight: course.implicitHeight
    height: implicitHeight

    component MenuLine: Item {
        id: line

        required property Core.RendererListVerticalMenu lineRow
        property real indent: 0
        property real iconSide: 48

        width: parent ? parent.width : 0
        height: Math.max(lineRow.alturaPrimeiraLinha, line.iconSide + 26)

        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 26 + line.indent
            spacing: 20

            // The icon on a light disc, so that every drawn icon, filled or outlined, reads on the row.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: line.iconSide + 8
                height: width
                radius: width / 2
                color: Theme.menuIconDisc

                Item {
                    id: iconeItemMenu
                    anchors.centerIn: parent
                    width: line.iconSide
                    height: line.iconSide

                    Loader {
                        id: icon
                        anchors.fill: parent
                        Component.onCompleted: {
                            if (line.lineRow.icon === "")
                                return
                            if (line.lineRow.iconFilled)
                                icon.setSource(line.lineRow.icon + ".qml", { "cheio": true })
                            else
                                icon.source = line.lineRow.icon + ".qml"
                        }
                    }
                }
            }

            Text {
                id: labelPai
                anchors.verticalCenter: parent.verticalCenter
                text: line.lineRow.label
                color: Theme.getFontColorForDarkPages
                font.pixelSize: 25
                font.weight: line.lineRow.selected ? Font.DemiBold : Font.Normal
            }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.menuRowSeparator
        }

        TapHandler {
            onTapped: line.lineRow.menuitem_clickHandler()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: renderer.row.selected ? Theme.getVerticalMenuBackgroundSelectedColor
                                     : Theme.getRendererMenuBackgroundColor
        Behavior on color { ColorAnimation { duration: 150 } }
    }

    Rectangle {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 5
        color: Theme.menuSelectedMark
        visible: renderer.row.selected
    }

    Column {
        id: course
        width: parent.width

        MenuLine {
            id: menuitem
            lineRow: renderer.row
            iconSide: renderer.iconSide
        }

        Column {
            id: subitensMenu
            width: parent.width
            visible: renderer.row.selected && subitens.count > 0

            Repeater {
                id: subitens
                model: renderer.row.subitensMenu

                MenuLine {
                    required property Core.RendererListVerticalMenu modelData
                    lineRow: modelData
                    iconSide: Core.Quelvo.height * 0.07
                    indent: Core.Quelvo.height * 0.05
                }
            }
        }
    }
}
