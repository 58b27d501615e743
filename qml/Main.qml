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

    // The part that an action-bar area lists under one of these names: the application's own, or
    // the one the screen on top gives in its place; null when the area lists none.
    function part(content, names) {
        for (let i = 0; i < content.length; ++i) {
            if (names.indexOf(content[i].objectName) >= 0)
                return content[i]
        }
        return null
    }
    readonly property Core.ActionBarItem menuPart: part(Core.Quelvo.mainvn.navigationContent, ["btnMenu"])
    readonly property Core.ActionBarItem quitPart: part(Core.Quelvo.mainvn.navigationContent, ["btnQuitVid"])
    readonly property Core.ActionBarItem logoPart: part(Core.Quelvo.mainvn.titleContent, ["paiDoLogo", "logoDoHeader"])
    readonly property Core.ActionBarItem backGroupPart: part(Core.Quelvo.mainvn.actionContent, ["grupoDoVoltar", "btnVoltar"])
    // The back button itself: inside the application's group, or the screen's own part.
    readonly property Core.ActionBarItem backPart: backGroupPart === Core.Quelvo.grupoDoVoltar ? Core.Quelvo.btnVoltar
                                                                                                : backGroupPart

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

        // The skin that a screen set on the bar, kept for every later screen; until one does, the
        // bar keeps the page colour.
        Loader {
            id: actionBarSkin
            objectName: "actionBarSkin"
            anchors.fill: parent
            active: Core.Quelvo.mainvn.actionBarSkinClass === "SkinActionBarDefault"
            sourceComponent: SkinActionBarDefault {
                hasNavigation: Core.Quelvo.mainvn.navigationContent.length > 0
                hasAction: Core.Quelvo.mainvn.actionContent.length > 0
                hasTitleContent: Core.Quelvo.mainvn.titleContent.length > 0
            }
        }

        Item {
            id: btnMenu
            objectName: "btnMenu"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: height
            visible: window.menuPart !== null && window.menuPart.visible
            enabled: window.menuPart !== null && window.menuPart.enabled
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
                onTapped: {
                    if (window.menuPart === Core.Quelvo.btnMenu)
                        Core.Quelvo.btnMenu_clickHandler()
                    else
                        window.menuPart.tap()
                }
            }
        }

        // The video feed's quit button, in the menu button's place while a video plays full screen.
        Item {
            id: btnQuitVid
            objectName: "btnQuitVid"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: height
            visible: window.quitPart !== null && window.quitPart.visible
            enabled: window.quitPart !== null && window.quitPart.enabled
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("BOTAO_FECHAR_VIDEO")

            Rectangle {
                anchors.centerIn: parent
                width: 60
                height: 60
                radius: 30
                color: Theme.pressHighlight
                opacity: quitTap.pressed ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 120 } }
            }
            Loader {
                anchors.centerIn: parent
                width: 34
                height: 34
                source: "vd_icone_fechar.qml"
            }
            TapHandler {
                id: quitTap
                onTapped: window.quitPart.tap()
            }
        }

        Item {
            id: paiDoLogo
            objectName: "paiDoLogo"
            anchors.centerIn: parent
            width: logoDoHeader.width
            height: logoDoHeader.height
            visible: window.logoPart !== null && window.logoPart.visible
            enabled: window.logoPart !== null && window.logoPart.enabled

            Loader {
                id: logoDoHeader
                objectName: "logoDoHeader"
                width: 166
                height: 44
                source: "vd_logo_full.qml"
            }
            TapHandler {
                onTapped: {
                    if (window.logoPart === Core.Quelvo.paiDoLogo)
                        Core.Quelvo.logoDoHeader_clickHandler()
                    else
                        window.logoPart.tap()
                }
            }
        }

        Item {
            id: grupoDoVoltar
            objectName: "grupoDoVoltar"
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: window.backPart !== null && window.backPart.includeInLayout ? height : 0
            visible: window.backGroupPart !== null && window.backGroupPart.visible
            enabled: window.backGroupPart !== null && window.backGroupPart.enabled

            Item {
                id: btnVoltar
                objectName: "btnVoltar"
                anchors.fill: parent
                visible: window.backPart !== null && window.backPart.visible
                enabled: window.backPart !== null && window.backPart.enabled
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
                    onTapped: {
                        if (window.backPart === Core.Quelvo.btnVoltar)
                            Core.Quelvo.btnVoltar_clickHandler()
                        else
                            window.backPart.tap()
                    }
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

    // The smart banner at the bottom centre, over the screens and under the side menu. Where no ad
    // service runs, a plain strip says that it stands in for one.
    Rectangle {
        id: smartBanner
        objectName: "smartBanner"
        z: 2.5
        visible: Core.AdClient.bannerVisible
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: parent.width
        height: Core.AdClient.bannerHeight
        color: Theme.adStandInBackground
        border.color: Theme.adStandInBorder

        Text {
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: qsTrId("ANUNCIO_SUBSTITUTO")
            color: Theme.adStandInInk
            font.pixelSize: 18
        }
    }

    // The interstitial ad banners' web views, over the action bar and the screens and under the
    // side menu and the pop-ups; taps go through it wherever no ad is shown.
    Core.BannerLayer {
        objectName: "bannerLayer"
        anchors.fill: parent
        z: 2.5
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

        // Takes the taps while the splash is up; once it has been dismissed, a tap during its
        // fade-out goes to the screen the user already sees beneath it.
        MouseArea {
            anchors.fill: parent
            enabled: Core.Quelvo.splashScreen.visible
        }
    }
}
