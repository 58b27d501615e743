import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The photo feed.
PostFeedLayout {
    required property Core.ViewVelisaFotos view

    feed: view
    enabled: view.inputEnabled
}
