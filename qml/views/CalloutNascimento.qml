import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The birth-date callout's content on the registration screen: the date spinner, then cancel and
// accept.
Column {
    id: root

    required property Core.ViewUsuarioCadastro owner

    padding: 16
    spacing: 14

    DateSpinnerVD {
        id: dtttt2
        objectName: "dtttt2"
        width: root.width - 2 * root.padding
        spinner: root.owner.dtttt2
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: root.padding
        spacing: 12
        TwoLabelButton {
            id: btnEntregaIndis
            objectName: "btnEntregaIndis"
            text: qsTrId("FORM_DATA_CANCELAR")
            Accessible.name: text
            onClicked: root.owner.btnDataCancelar_clickHandler()
        }
        TwoLabelButton {
            id: btnOkEntrega
            objectName: "btnOkEntrega"
            text: qsTrId("FORM_DATA_OK")
            primary: true
            Accessible.name: text
            onClicked: root.owner.btnOkData_clickHandler()
        }
    }
}
