#include "webengine/webenginewebpane.h"

#include "platform/logging.h"
#include "platform/pagecallbridge.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQuickWebEngineProfile>
#include <QWebEngineLoadingInfo>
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
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Known to the engine, a page call reaches the navigation filter instead of vanishing.
    QWebEngineUrlScheme scheme(PageCallBridge::kScheme);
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
    delete m_view.data();
}

QQuickItem *WebEngineWebPane::ensureView()
{
    if (m_view || !m_stage)
        return m_view;
    QQmlEngine *engine = qmlEngine(m_stage);
    if (!engine) {
        if (!m_ownEngine)
            m_ownEngine = std::make_unique<QQmlEngine>();
        engine = m_ownEngine.get();
    }
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/quelvo/webengine/WebPaneView.qml")));
    if (!component.isReady()) {
        qCWarning(lcWeb, "The web view could not be made: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    QObject *made = component.createWithInitialProperties(
        {{QStringLiteral("pane"), QVariant::fromValue<QObject *>(this)}}, qmlContext(m_stage));
    m_view = qobject_cast<QQuickItem *>(made);
    if (!m_view) {
        delete made;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(m_view, QQmlEngine::CppOwnership);
    if (auto *profile = m_view->property("profile").value<QQuickWebEngineProfile *>())
        profile->installUrlSchemeHandler(PageCallBridge::kScheme, new RefusingSchemeHandler(profile));
    m_view->setParentItem(m_stage);
    applyViewPort();
    return m_view;
}

void WebEngineWebPane::setViewPort(const QRect &rect)
{
    m_viewPort = rect;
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

QImage WebEngineWebPane::grab()
{
    if (!m_view || !m_view->isVisible() || !m_view->window())
        return QImage();
    QQuickWindow *window = m_view->window();
    const QImage whole = window->grabWindow();
    if (whole.isNull())
        return QImage();
    const qreal ratio = whole.devicePixelRatio();
    const QRectF area = m_view->mapRectToScene(QRectF(0, 0, m_view->width(), m_view->height()));
    return whole.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect());
}

void WebEngineWebPane::runScript(const QString &script)
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "runJavaScript", Q_ARG(QString, script));
}

bool WebEngineWebPane::filterNavigation(const QUrl &url, bool mainFrame, const QUrl &pageUrl)
{
    const bool goesOn = allows({url, mainFrame, pageUrl, false});
    if (!goesOn)
        m_refused.insert(url);
    return goesOn;
}

void WebEngineWebPane::newWindow(const QUrl &url, const QUrl &pageUrl)
{
    // A new window is never made; one that the link rule lets through opens in this view.
    if (allows({url, true, pageUrl, true}))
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
        m_refused.clear();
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
