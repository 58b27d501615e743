import QtQuick

// The transparent hit area of the logo drawing: it only shows the hand cursor.
MouseArea {
    acceptedButtons: Qt.NoButton
    cursorShape: Qt.PointingHandCursor
}
