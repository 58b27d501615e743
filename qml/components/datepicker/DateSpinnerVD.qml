import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The date spinner: three columns (day, month, year), each an up arrow, its field and a down arrow,
// the fields between two strokes of the edition's colour. The controller steps and rebuilds the date;
// this layout shows its numbers and hands it what is typed.
Column {
    id: root

    property Core.DateSpinnerVD spinner: Core.DateSpinnerVD {}

    width: parent ? parent.width : implicitWidth
    bottomPadding: 5
    Component.onCompleted: spinner.init()

    component Arrow: TwoLabelButton {
        id: arrow
        width: parent.width
        font.pixelSize: 20
        contentItem: SkinButtonDatePickerUP { host: arrow }
    }

    component Field: Column {
        id: column
        required property Core.DateSpinnerVD spinner
        required property string caption
        required property string shown
        property alias input: input
        signal edited(string text)
        spacing: 4

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: column.caption
            font.pixelSize: 15
            color: Theme.formCaption
        }
        Rectangle { width: parent.width; height: 2; color: column.spinner.editionColour }
        TextInputRestrictVelisaDurvane {
            id: input
            width: parent.width
            horizontalAlignment: TextInput.AlignHCenter
            font.pixelSize: 24
            // The same room on both sides, so that the number sits in the middle.
            skin: Core.SkinTextInputVD {
                paddingLeft: 6
                paddingRight: 6
                paddingTop: 12
                paddingBottom: 12
            }
            Component.onCompleted: controller.restrict = "0123456789"
            Accessible.name: column.caption
            Binding { target: input.controller; property: "text"; value: column.shown }
            onTextEdited: column.edited(text)
            onActiveFocusChanged: {
                if (activeFocus)
                    column.spinner.fieldTouched()
            }
            Connections {
                target: input.controller
                function onFocusOut() { column.spinner.txtAno_focusOutHandler() }
                function onEnter() { column.spinner.changeField() }
            }
        }
        Rectangle { width: parent.width; height: 2; color: column.spinner.editionColour }
    }

    Row {
        id: row
        width: parent.width
        spacing: 10

        Column {
            id: grupoDoDia
            objectName: "grupoDoDia"
            width: txtDia.width
            spacing: 4
            Arrow { objectName: "btnDayUp"; text: "▲"; Accessible.name: qsTrId("FORM_DIA") + " " + qsTrId("FORM_DATA_MAIS"); onClicked: root.spinner.btn_Day_UP_clickHandler() }
            Field { id: txtDia; objectName: "txtDia"; width: (root.width - 2 * row.spacing) / 3; spinner: root.spinner; caption: qsTrId("FORM_DIA"); shown: root.spinner.dayText; onEdited: (text) => root.spinner.dayText = text }
            Arrow { objectName: "btnDayDown"; text: "▼"; Accessible.name: qsTrId("FORM_DIA") + " " + qsTrId("FORM_DATA_MENOS"); onClicked: root.spinner.btn_Day_DOWN_clickHandler() }
        }
        Column {
            id: grupoDoMes
            objectName: "grupoDoMes"
            width: txtMes.width
            spacing: 4
            Arrow { objectName: "btnMonthUp"; text: "▲"; Accessible.name: qsTrId("FORM_MES") + " " + qsTrId("FORM_DATA_MAIS"); onClicked: root.spinner.btn_Month_UP_clickHandler() }
            Field { id: txtMes; objectName: "txtMes"; width: (root.width - 2 * row.spacing) / 3; spinner: root.spinner; caption: qsTrId("FORM_MES"); shown: root.spinner.monthText; onEdited: (text) => root.spinner.monthText = text }
            Arrow { objectName: "btnMonthDown"; text: "▼"; Accessible.name: qsTrId("FORM_MES") + " " + qsTrId("FORM_DATA_MENOS"); onClicked: root.spinner.btn_Month_DOWN_clickHandler() }
        }
        Column {
            id: grupoDoAno
            objectName: "grupoDoAno"
            width: txtAno.width
            spacing: 4
            Arrow { objectName: "btnYearUp"; text: "▲"; Accessible.name: qsTrId("FORM_ANO") + " " + qsTrId("FORM_DATA_MAIS"); onClicked: root.spinner.btn_Year_UP_clickHandler() }
            Field { id: txtAno; objectName: "txtAno"; width: (root.width - 2 * row.spacing) / 3; spinner: root.spinner; caption: qsTrId("FORM_ANO"); shown: root.spinner.yearText; onEdited: (text) => root.spinner.yearText = text }
            Arrow { objectName: "btnYearDown"; text: "▼"; Accessible.name: qsTrId("FORM_ANO") + " " + qsTrId("FORM_DATA_MENOS"); onClicked: root.spinner.btn_Year_DOWN_clickHandler() }
        }
    }
}
