import QtQuick
import Quelvo.Ui

// A logo of the theme on the account and information screens, kept in its proportions.
Image {
    // The theme path of the picture.
    property string path

    source: Theme.picture(path)
    fillMode: Image.PreserveAspectFit
    sourceSize.width: width
    sourceSize.height: height
    smooth: true
}
