import QtQuick
import Quelvo.Core as Core

// The dot indicator of a media carousel: the row of dots `bolinhasVazias`, centred, at half
// opacity. The controller sizes and fills the dots; this layout reports its size.
Item {
    id: root

    required property Core.CurrentMediaIndicator indicator

    opacity: indicator.alpha
    onWidthChanged: indicator.setSize(width, height)
    onHeightChanged: indicator.setSize(width, height)
    Component.onCompleted: indicator.setSize(width, height)

    Row {
        id: bolinhasVazias
        objectName: "bolinhasVazias"
        anchors.centerIn: parent
        spacing: root.indicator.gap

        // One dot per page, made anew at every change of the fill.
        Repeater {
            model: root.indicator.bolinhas

            Loader {
                required property bool modelData
            }

            onItemAdded: (index, item) => {
                const dot = item as Loader
                dot.width = Qt.binding(() => root.indicator.dotSize)
                dot.height = Qt.binding(() => root.indicator.dotSize)
                dot.setSource("vd_icone_bolinha.qml", { "cheio": root.indicator.bolinhas[index] })
            }
        }
    }
}
