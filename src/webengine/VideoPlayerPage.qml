import QtQuick
import QtWebEngine
import QtWebChannel

// A video player's page in a web view of its own: an off-the-record profile, no navigation away
// from the player page, no new windows, no file access. The player's calls run as scripts in the
// page; the page answers through the bridge it finds under the name "quelvoPlayer".
// player: the WebVideoPlayer whose page this is.
Item {
    id: root

    required property QtObject player

    WebChannel {
        id: channel
    }

    WebEngineProfile {
        id: profile
        offTheRecord: true
        httpCacheType: WebEngineProfile.MemoryHttpCache
        persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
    }

    WebEngineView {
        id: page
        objectName: "videoPlayerPage"
        anchors.fill: parent
        profile: profile
        webChannel: channel
        backgroundColor: "transparent"
        settings.javascriptCanOpenWindows: false
        settings.javascriptCanAccessClipboard: false
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.localStorageEnabled: false
        settings.pluginsEnabled: false
        settings.playbackRequiresUserGesture: false

        onNavigationRequested: function(request) {
            if (!root.player || !root.player.allowsNavigation(request.url, request.isMainFrame))
                request.action = WebEngineNavigationRequest.IgnoreRequest
        }
        // A new window is never opened: the request is left unanswered.
        onNewWindowRequested: function(request) {}
        onFeaturePermissionRequested: function(securityOrigin, feature) {
            page.grantFeaturePermission(securityOrigin, feature, false)
        }

        Component.onCompleted: {
            const script = WebEngine.script()
            script.name = "webchannel"
            script.sourceUrl = "qrc:///qtwebchannel/qwebchannel.js"
            script.injectionPoint = WebEngineScript.DocumentCreation
            script.worldId = WebEngineScript.MainWorld
            page.userScripts.insert(script)
            channel.registerObject("quelvoPlayer", root.player.bridge)
            page.url = root.player.pageUrl
        }
    }

    Connections {
        target: root.player
        function onRunScript(script) { page.runJavaScript(script) }
    }
}
