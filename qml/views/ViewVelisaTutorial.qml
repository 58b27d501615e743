import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The tutorial: the carousel of the post in view on the tutorial page background. A vertical swipe
// goes to the previous or the next post; a page's close control ends the tutorial.
Rectangle {
    id: screen

    required property Core.ViewVelisaTutorial view

    color: Theme.getColorTutorialPageBackground
    enabled: view.inputEnabled

    CarrosselTutorial {
        id: lista
        objectName: "lista"
        anchors.fill: parent
        carrossel: screen.view.lista
        onVerticalSwipe: offsetY => screen.view.lista_gestureSwipeHandler(0, offsetY)
        onCloseTutorial: screen.view.closeTutorial()
    }
}
