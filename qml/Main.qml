import QtQuick
import QtQuick.Window
import Quelvo.Core as Core
import Quelvo.Ui

// The main window: the action bar, the view stack, the side menu sliding in over the screens, the
// waiting overlay and the splash. Every behaviour lives in the application object Core.Quelvo;
// this file binds to it and forwards taps.
Window {
    id: window

    width: 480
    height: 800
    visible: true
    title: qsTrId("APP_NAME")
    color: Theme.applicationBackground

    readonly property real barHeight: Theme.actionBarHeight

    // Whether an action-bar area lists the part, and the part shows.
    function shows(content, part) {
        for (let i = 0; i < content.length; ++i) {
            if (content[i] === part)
                return part.visible
        }
        return false
    }

    Connections {
        target: Core.Quelvo
        function onReclaimMemory() { gc() }
    }

    // The action bar: navigation area (btnMenu), title area (paiDoLogo), action area (grupoDoVoltar).
    Rectangle {
        id: actionBar
        objectName: "actionBar"
        z: 2
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: !Core.Quelvo.mainvn.activeView || Core.Quelvo.mainvn.activeView.actionBarVisible
        height: visible ? window.barHeight : 0
        color: Theme.getAppBackgroundColor

        Item {
            id: btnMenu
            objectName: "btnMenu"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: height
            visible: window.shows(Core.Quelvo.mainvn.navigationContent, Core.Quelvo.btnMenu)
            enabled: Core.Quelvo.btnMenu.enabled
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("BOTAO_MENU")

            Rectangle {
                anchors.centerIn: parent
                width: 60
                height: 60
                radius: 30
                color: Theme.pressHighlight
                opacity: menuTap.pressed ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 120 } }
            }
            MenuGlyph {
                anchors.centerIn: parent
                width: 34
                height: 34
                color: Core.Quelvo.menuIsOpened ? Theme.accent : Theme.titleInk
            }
            TapHandler {
                id: menuTap
                onTapped: Core.Quelvo.btnMenu_clickHandler()
            }
        }

        Item {
            id: paiDoLogo
            objectName: "paiDoLogo"
            anchors.centerIn: parent
            width: logoDoHeader.width
            height: logoDoHeader.height
            visible: window.shows(Core.Quelvo.mainvn.titleContent, Core.Quelvo.paiDoLogo)
            enabled: Core.Quelvo.paiDoLogo.enabled

            Loader {
                id: logoDoHeader
                objectName: "logoDoHeader"
                width: 166
                height: 44
                source: "vd_logo_full.qml"
            }
            TapHandler {
                onTapped: Core.Quelvo.logoDoHeader_clickHandler()
            }
        }

        Item {
            id: grupoDoVoltar
            objectName: "grupoDoVoltar"
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: Core.Quelvo.btnVoltar.includeInLayout ? height : 0
            visible: window.shows(Core.Quelvo.mainvn.actionContent, Core.Quelvo.grupoDoVoltar)
            enabled: Core.Quelvo.grupoDoVoltar.enabled

            Item {
                id: btnVoltar
                objectName: "btnVoltar"
                anchors.fill: parent
                visible: Core.Quelvo.btnVoltar.visible
                enabled: Core.Quelvo.btnVoltar.enabled
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("BOTAO_VOLTAR")

                Rectangle {
                    anchors.centerIn: parent
                    width: 60
                    height: 60
                    radius: 30
                    color: Theme.pressHighlight
                    opacity: backTap.pressed ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 120 } }
                }
                BackGlyph {
                    anchors.centerIn: parent
                    width: 34
                    height: 34
                    color: Theme.titleInk
                }
                TapHandler {
                    id: backTap
                    onTapped: Core.Quelvo.btnVoltar_clickHandler()
                }
            }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.bottom }
            height: 6
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.actionBarShadow }
                GradientStop { position: 1.0; color: Theme.transparent }
            }
        }
    }

    ViewStackHost {
        id: mainvn
        objectName: "mainvn"
        anchors { left: parent.left; right: parent.right; top: actionBar.bottom; bottom: parent.bottom }
        navigator: Core.Quelvo.mainvn
    }

    // Dims the screens while the side menu is out.
    Rectangle {
        id: menuScrim
        anchors.fill: mainvn
        z: 3
        color: Theme.sideMenuScrim
        opacity: 0.28 * Math.max(0, Math.min(1, 1 + viewMenu.x / viewMenu.width))
        visible: viewMenu.visible && opacity > 0
    }

    // The side menu's place; its content is the menu's own.
    Rectangle {
        id: viewMenu
        objectName: "viewMenu"
        z: 3
        y: actionBar.height
        x: Core.Quelvo.viewMenuX
        width: Math.min(window.width * 0.8, 420)
        height: window.height - actionBar.height
        visible: Core.Quelvo.viewMenuVisible
        color: Theme.getViewMenuBackgroundColor

        ViewMenuLateral {
            objectName: "viewMenuLayout"
            anchors.fill: parent
            view: Core.Quelvo.viewMenu
        }

        Rectangle {
            anchors { left: parent.right; top: parent.top; bottom: parent.bottom }
            width: 10
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Theme.sideMenuShadow }
                GradientStop { position: 1.0; color: Theme.transparent }
            }
        }

        DragHandler {
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            onActiveChanged: {
                if (!active && Math.abs(translation.x) > 40)
                    Core.Quelvo.viewMenu_swipeHandler(translation.x > 0 ? 1 : -1)
            }
        }
    }

    // The waiting overlay.
    Item {
        id: processandoGroup
        objectName: "processandoGroup"
        anchors.fill: parent
        z: 4
        visible: Core.Quelvo.popupWaiting

        Rectangle {
            anchors.fill: parent
            color: Theme.waitingVeil
            opacity: 0.72
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            preventStealing: true
            onWheel: wheel => wheel.accepted = true
        }
        Rectangle {
            anchors.centerIn: parent
            width: 176
            height: 176
            radius: 36
            color: Theme.waitingCard
            border.color: Theme.waitingCardBorder

            Loader {
                id: processandoIcon
                objectName: "processandoIcon"
                anchors.centerIn: parent
                width: 112
                height: 98
                active: processandoGroup.visible
                source: "carregandoEngrenagensBoca.qml"
            }
        }
    }

    // The open dialogs and sheets, above the screens and the waiting overlay.
    PopupLayer {
        objectName: "popupLayer"
        z: 4.5
    }

    Loader {
        id: splashScreen
        objectName: "splashScreen"
        anchors.fill: parent
        z: 5
        opacity: Core.Quelvo.splashScreen.visible ? 1 : 0
        visible: opacity > 0
        active: visible
        source: Core.Quelvo.splashScreen.getImageClass("portrait", 240, window.width) + ".qml"
        Behavior on opacity { NumberAnimation { duration: 280; easing.type: Easing.InOutQuad } }

        MouseArea { anchors.fill: parent }
    }
}
