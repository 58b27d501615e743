import QtQuick
import Quelvo.Ui

// The share mark, without behaviour of its own.
ShareGlyph {
    implicitWidth: 48
    implicitHeight: 48
    ink: Theme.symbolInk
}
