import QtQuick
import QtWebEngine

// The web view of one web pane: an off-the-record profile of its own (no disk cache, no stored
// cookies), no file access, no permission, download, file dialog or protocol handler granted, and
// every navigation and new window put to the pane's filter.
WebEngineView {
    id: web

    required property QtObject pane

    anchors.fill: parent
    visible: false
    focus: false
    profile: WebEngineProfile {
        offTheRecord: true
        httpCacheType: WebEngineProfile.MemoryHttpCache
        persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
        onDownloadRequested: function (download) { download.cancel(); }
    }
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.pluginsEnabled: false
    settings.javascriptCanAccessClipboard: false
    settings.javascriptCanPaste: false
    settings.screenCaptureEnabled: false
    settings.webRTCPublicInterfacesOnly: true
    settings.focusOnNavigationEnabled: false

    onNavigationRequested: function (request) {
        if (!pane.filterNavigation(request.url, request.isMainFrame, web.url, request.navigationType))
            request.reject();
    }
    onNewWindowRequested: function (request) { pane.newWindow(request.requestedUrl, web.url, request.userInitiated); }
    onLoadingChanged: function (info) { pane.loadingChanged(info.url, info.status); }
    onFeaturePermissionRequested: function (origin, feature) { web.grantFeaturePermission(origin, feature, false); }
    onFileSystemAccessRequested: function (request) { request.reject(); }
    onRegisterProtocolHandlerRequested: function (request) { request.reject(); }
    onQuotaRequested: function (request) { request.reject(); }
    onFileDialogRequested: function (request) { request.accepted = true; request.dialogReject(); }
}
