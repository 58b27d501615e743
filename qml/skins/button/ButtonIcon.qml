import QtQuick
import QtQuick.Templates as T

// The icon part of the plain-button skins: the button's icon at the icon size it asks for.
Image {
    required property T.AbstractButton host

    source: host.icon.source
    width: host.icon.width > 0 ? host.icon.width : 32
    height: host.icon.height > 0 ? host.icon.height : 32
    sourceSize.width: width
    sourceSize.height: height
    fillMode: Image.PreserveAspectFit
    smooth: true
}
