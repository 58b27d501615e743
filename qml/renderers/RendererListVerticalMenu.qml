import QtQuick
import Quelvo.Core as Core

// One row of the side menu: the icon and the label on one line and, while the row is selected,
// the lines of its sub-items under it. A tap on a line goes to that line's controller.
Item {
    id: renderer

    required property Core.RendererListVerticalMenu row
    // Every icon is a square of 7% of the application's height.
    property real iconSide: Core.Quelvo.height * 0.07
    readonly property color accent: "#d81b60"
    readonly property color ink: "#262626"

    implicitHeight: course.implicitHeight
    height: implicitHeight

    component MenuLine: Item {
        id: line

        required property Core.RendererListVerticalMenu lineRow
        property real indent: 0
        property real iconSide: 48
        property color accent: "#d81b60"
        property color ink: "#262626"

        width: parent ? parent.width : 0
        height: Math.max(lineRow.alturaPrimeiraLinha, line.iconSide + 22)

        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 26 + line.indent
            spacing: 20

            Item {
                id: iconeItemMenu
                anchors.verticalCenter: parent.verticalCenter
                width: line.iconSide
                height: line.iconSide

                Loader {
                    id: icon
                    anchors.fill: parent
                    Component.onCompleted: {
                        if (line.lineRow.icon === "")
                            return
                        const url = line.lineRow.icon + ".qml"
                        if (line.lineRow.iconFilled)
                            icon.setSource(url, { "cheio": true })
                        else
                            icon.source = url
                    }
                }
            }

            Text {
                id: labelPai
                anchors.verticalCenter: parent.verticalCenter
                text: line.lineRow.label
                color: line.lineRow.selected ? line.accent : line.ink
                font.pixelSize: 25
                font.weight: line.lineRow.selected ? Font.DemiBold : Font.Normal
            }
        }

        TapHandler {
            onTapped: line.lineRow.menuitem_clickHandler()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: renderer.row.selected ? "#fdeef4" : "transparent"
        Behavior on color { ColorAnimation { duration: 150 } }
    }

    Rectangle {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 5
        color: renderer.accent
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
