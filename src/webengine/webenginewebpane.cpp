/*
 * Drives a web view item made from QML and turns its navigation and loading notices into the
 * pane's signals. The view is created by the first load once attach() has given a stage, while
 * stop, runScript and grab act only on a view that exists. A press seen on the window starts a
 * short gesture period, which a link or a new window then uses up. Refused addresses are
 * remembered in m_refused, so that loadingChanged can tell a stopped navigation from a failed
 * load.
 */
#include "webengine/webenginewebpane.h"

#include "platform/logging.h"
#include "platform/pagecallbridge.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQuickWebEngineProfile>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

namespace {
// Page calls never load: the filter takes them out first, and a request that still gets through is refused.
class RefusingSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override { job->fail(QWebEngineUrlRequestJob::RequestDenied); }
};
} // namespace

void WebEngineWebPane::prepareBeforeApplication()
{
    // A value already in the environment is respected. The variable must be set before the engine
    // is initialized below, since the engine reads it when it starts.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Known to the engine, a page call reaches the navigation filter instead of vanishing.
    QWebEngineUrlScheme scheme(PageCallBridge::kScheme);
    // Path syntax means that no host is expected after the scheme. Schemes have to be registered
    // before the engine and the application object exist.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(scheme);
    QtWebEngineQuick::initialize();
}

void WebEngineWebPane::install()
{
    WebPane::setFactory([] { return std::make_unique<WebEngineWebPane>(); });
}

WebEngineWebPane::WebEngineWebPane(QObject *parent) : WebPane(parent) {}

WebEngineWebPane::~WebEngineWebPane()
{
    // The pointer is already null if the view went with its stage, and deleting null does nothing.
    delete m_view.data();
}

QQuickItem *WebEngineWebPane::ensureView()
{
    // An existing view is reused; without a stage there is nothing to build it on, and callers get
    // null.
    if (m_view || !m_stage)
        return m_view;
    QQmlEngine *engine = qmlEngine(m_stage);
    if (!engine) {
        // A stage that was not made by QML has no engine, so the pane makes its own and keeps it,
        // because the view needs its engine for as long as it lives.
        if (!m_ownEngine)
            m_ownEngine = std::make_unique<QQmlEngine>();
        engine = m_ownEngine.get();
    }
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/quelvo/webengine/WebPaneView.qml")));
    if (!component.isReady()) {
        qCWarning(lcWeb, "The web view could not be made: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    // Passed as an initial property, the pane is there before the view's bindings and handlers
    // first run.
    QObject *made = component.createWithInitialProperties(
        {{QStringLiteral("pane"), QVariant::fromValue<QObject *>(this)}}, qmlContext(m_stage));
    m_view = qobject_cast<QQuickItem *>(made);
    if (!m_view) {
        delete made;
        return nullptr;
    }
    // The C++ side owns the view, so the QML garbage collector must not delete it.
    QQmlEngine::setObjectOwnership(m_view, QQmlEngine::CppOwnership);
    if (auto *profile = m_view->property("profile").value<QQuickWebEngineProfile *>())
        profile->installUrlSchemeHandler(PageCallBridge::kScheme, new RefusingSchemeHandler(profile));
    m_view->setParentItem(m_stage);
    // The window can change when the stage moves to another one, and the event filter has to move
    // along.
    connect(m_view, &QQuickItem::windowChanged, this, &WebEngineWebPane::watchWindow);
    watchWindow();
    applyViewPort();
    return m_view;
}

void WebEngineWebPane::watchWindow()
{
    QQuickWindow *window = m_view ? m_view->window() : nullptr;
    if (window == m_watchedWindow)
        return;
    // The filter comes off the old window first; otherwise presses there would still reach this
    // pane.
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = window;
    if (window)
        window->installEventFilter(this);
}

bool WebEngineWebPane::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != m_watchedWindow || (type != QEvent::MouseButtonPress && type != QEvent::TouchBegin))
        return false;
    auto *pointer = static_cast<QPointerEvent *>(event);
    if (!m_view || !m_view->isVisible() || pointer->pointCount() == 0)
        return false;
    // The press comes in scene coordinates and is mapped into the view, so presses elsewhere in
    // the window do not count as the user's gesture.
    const QPointF at = m_view->mapFromScene(pointer->point(0).scenePosition());
    if (m_view->contains(at)) {
        m_userGesture.start();
        emit tapped();
    }
    // The event is only observed; returning true would keep the press from the page.
    return false;
}

void WebEngineWebPane::setViewPort(const QRect &rect)
{
    m_viewPort = rect;
    // An x of 3000 or more stands for out of sight, so such a view port does not count as the
    // first placement.
    if (rect.x() < 3000)
        m_placedOnce = true;
    applyViewPort();
}

void WebEngineWebPane::applyViewPort()
{
    if (!m_view)
        return;
    // Placed, the view fills the holder, whose place the view port names; hidden, it is not drawn.
    const bool placed = m_placedOnce && m_viewPort.x() < 3000;
    m_view->setVisible(placed && m_stage);
}

void WebEngineWebPane::attach(QQuickItem *stage)
{
    if (stage == m_stage)
        return;
    // Noted even without a view, so that a later load can create it here; an existing view moves
    // to the new stage and keeps its page.
    m_stage = stage;
    if (m_view) {
        m_view->setParentItem(stage);
        applyViewPort();
    }
}

void WebEngineWebPane::load(const QUrl &url)
{
    if (QQuickItem *view = ensureView())
        view->setProperty("url", url);
}

void WebEngineWebPane::loadHtml(const QString &html)
{
    if (QQuickItem *view = ensureView())
        QMetaObject::invokeMethod(view, "loadHtml", Q_ARG(QString, html),
                                  Q_ARG(QUrl, QUrl(QStringLiteral("about:blank"))));
}

void WebEngineWebPane::stop()
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "stop");
}

QImage WebEngineWebPane::grab()
{
    if (!m_view || !m_view->isVisible() || !m_view->window())
        return QImage();
    QQuickWindow *window = m_view->window();
    const QImage whole = window->grabWindow();
    if (whole.isNull())
        return QImage();
    // The window picture is in device pixels and the area in logical ones: at ratio 2, a view at
    // (10, 20) of 100 x 50 is cut out at (20, 40) with 200 x 100.
    const qreal ratio = whole.devicePixelRatio();
    const QRectF area = m_view->mapRectToScene(QRectF(0, 0, m_view->width(), m_view->height()));
    return whole.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect());
}

void WebEngineWebPane::runScript(const QString &script)
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "runJavaScript", Q_ARG(QString, script));
}

bool WebEngineWebPane::takeUserGesture()
{
    const bool recent = m_userGesture.isValid() && m_userGesture.elapsed() <= s_userGestureMs;
    // The press is used up even when it came too late, so one press cannot vouch for two links.
    m_userGesture.invalidate();
    return recent;
}

bool WebEngineWebPane::filterNavigation(const QUrl &url, bool mainFrame, const QUrl &pageUrl, int navigationType)
{
    Navigation navigation{url, mainFrame, pageUrl, false};
    navigation.byApp = navigationType == QWebEngineNavigationRequest::TypedNavigation;
    // takeUserGesture stands last because it uses up the press: a frame's navigation or a redirect
    // must not spend it before the real link arrives.
    navigation.userClicked =
        mainFrame && navigationType == QWebEngineNavigationRequest::LinkClickedNavigation && takeUserGesture();
    const bool goesOn = allows(navigation);
    // Kept for loadingChanged, where the engine reports the stopped navigation as well.
    if (!goesOn)
        m_refused.insert(url);
    return goesOn;
}

void WebEngineWebPane::newWindow(const QUrl &url, const QUrl &pageUrl, bool userInitiated)
{
    // A new window is never made; one that the link rule lets through opens in this view.
    Navigation navigation{url, true, pageUrl, true};
    navigation.userClicked = userInitiated && takeUserGesture();
    if (allows(navigation))
        load(url);
}

void WebEngineWebPane::loadingChanged(const QUrl &url, int status)
{
    const bool stopped = PageCallBridge::isPageCall(url) || m_refused.contains(url);
    switch (status) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        if (!stopped)
            m_pending = url;
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        // Refusals matter only until a page is in; kept longer, they would hide a real failure of
        // the same address.
        m_refused.clear();
        // With nothing pending and the same address as last told, this is a second notice for one
        // load, and loadFinished must not be sent twice.
        if (m_pending.isEmpty() && url == m_finished)
            break; // told already, when a page call cut the notice short
        m_pending.clear();
        m_finished = url;
        emit loadFinished(url);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // A navigation that the filter stopped is no failed load.
        if (stopped)
            break;
        m_pending.clear();
        // Cleared so that a later success at this address is told again.
        m_finished.clear();
        emit loadFailed(url);
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        // A page that calls the app while it finishes loading (its load handler) has its own
        // notice replaced by the stopped call's: the page is in all the same.
        if (stopped && !m_pending.isEmpty() && m_view && m_view->property("url").toUrl() == m_pending) {
            m_finished = m_pending;
            m_pending.clear();
            emit loadFinished(m_finished);
        }
        break;
    }
}
