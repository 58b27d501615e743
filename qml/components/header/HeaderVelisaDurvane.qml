import QtQuick
import QtQuick.Layouts
import Quelvo.Core as Core
import Quelvo.Ui

// The feed header: the photo and video tabs, the search box and the magnifier in one row, every
// part sized in the controller's unit. The controller decides what a tap or a search does.
Item {
    id: root

    required property Core.HeaderVelisaDurvane header
    readonly property real padding: Math.round(root.header.unit * 0.2)

    visible: header.visible
    implicitWidth: 480
    implicitHeight: header.unit + 2 * padding

    Rectangle {
        anchors.fill: parent
        color: Theme.headerBackground
    }
    // The rim that shows the search box and its magnifier as one field.
    Rectangle {
        x: hgroup1.x + caixaBusca.x - root.padding
        y: hgroup1.y + caixaBusca.y
        width: iconeLupa.x + iconeLupa.width - caixaBusca.x + root.padding
        height: caixaBusca.height
        radius: height / 4
        color: Theme.transparent
        border.width: 1
        border.color: caixaBusca.activeFocus ? Theme.accent : Theme.headerSearchRim
    }

    RowLayout {
        id: hgroup1
        objectName: "hgroup1"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: root.padding
        anchors.rightMargin: root.padding
        spacing: root.padding

        onWidthChanged: root.header.hgroup1_resizeHandler(width)
        Component.onCompleted: root.header.hgroup1_resizeHandler(width)

        Loader {
            id: btnFotos
            objectName: "btnFotos"
            Layout.preferredWidth: root.header.tabWidth
            Layout.preferredHeight: root.header.unit
            Component.onCompleted: setSource("vd_btn_fotos.qml", {
                "controller": root.header.btnFotos,
                "text": " " + qsTrId("FOTOS")
            })
        }
        Loader {
            id: btnVideos
            objectName: "btnVideos"
            visible: root.header.btnVideosVisible
            Layout.preferredWidth: root.header.tabWidth
            Layout.preferredHeight: root.header.unit
            Component.onCompleted: setSource("vd_btn_videos.qml", {
                "controller": root.header.btnVideos,
                "text": " " + qsTrId("VIDEOS")
            })
        }
        TextInputRestrictVelisaDurvane {
            id: caixaBusca
            objectName: "caixaBusca"
            controller: root.header.caixaBusca
            skin: Core.SkinDefaultTextInput {}
            Layout.fillWidth: true
            Layout.preferredHeight: root.header.unit
            font.pixelSize: Math.max(12, Math.round(root.header.unit * 0.45))
            placeholderText: qsTrId("BUSCAR")
            Accessible.role: Accessible.EditableText
            Accessible.name: qsTrId("BUSCAR")
        }
        Item {
            id: iconeLupa
            objectName: "iconeLupa"
            Layout.preferredWidth: root.header.unit
            Layout.preferredHeight: root.header.unit
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("BUSCAR")

            Loader {
                anchors.fill: parent
                source: "vd_icone_lupa.qml"
            }
            TapHandler {
                onTapped: root.header.busca()
            }
        }
    }
}
