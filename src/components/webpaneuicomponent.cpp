/*
 * Keeps an embedded web view alive while something covers its holder, by moving the view port
 * aside instead of destroying the view. Cover events reach moveSaida(), which keeps a still
 * picture and calls hide(); the end of a cover or a size change only restarts the timer. The
 * timer's tick calls show(), which moves the view back if no cover is open and loads the address
 * if it is new; loadFinished() then places or hides the view. The view port's x doubles as the
 * record of being hidden. After dispose() m_pane is null, so later uses check it first.
 */
#include "components/webpaneuicomponent.h"

#include "events/appevents.h"
#include "platform/popup.h"
#include "platform/systembrowser.h"
#include "quelvo.h"
#include "utils/joomlautils.h"

#include <QPainter>
#include <QQuickWindow>
#include <cmath>

namespace {
// The query of an address whose values were percent-encoded one by one, as pairs again.
QueryPairs queryPairs(const QUrl &url)
{
    // The split comes before the decoding, so an encoded "&" or "=" stays inside its value:
    // "a=1%262&b" gives ("a", "1&2") and ("b", ""). Only the first "=" of an element separates,
    // and empty elements are dropped.
    QueryPairs pairs;
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray &element : query.split('&')) {
        if (element.isEmpty())
            continue;
        const qsizetype at = element.indexOf('=');
        const QByteArray key = at < 0 ? element : element.left(at);
        const QByteArray value = at < 0 ? QByteArray() : element.mid(at + 1);
        pairs.append({QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value)});
    }
    return pairs;
}

int rounded(qreal value)
{
    // Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2.
    return int(std::floor(value + 0.5));
}
} // namespace

WebPaneUIComponent::WebPaneUIComponent(QQuickItem *parent) : QQuickPaintedItem(parent), m_pane(WebPane::create())
{
    timer.setInterval(kRelayoutMs);
    connect(&timer, &QTimer::timeout, this, &WebPaneUIComponent::relayoutTick);

    m_pane->attach(this);
    m_pane->setNavigationFilter([this](const WebPane::Navigation &n) { return filterNavigation(n); });
    connect(m_pane.get(), &WebPane::loadFinished, this, &WebPaneUIComponent::loadFinished);
    connect(m_pane.get(), &WebPane::loadFailed, this, &WebPaneUIComponent::loadFailed);

    if (quelvo *app = quelvo::instance()) {
        EventDispatcher *events = app->events();
        events->addEventListener(AppEvents::kMenuFechando, this, [this](AppEvent &) { moveEntradaFull(); });
        events->addEventListener(AppEvents::kMenuAbrindo, this, [this](AppEvent &) { moveSaida(); });
        events->addEventListener(AppEvents::kVouMudarDeView, this, [this](AppEvent &) { moveSaida(); });
    }
    // The count is read when the signal arrives, so closing one of two pop-ups does not bring the
    // view back.
    connect(PopupManager::instance(), &PopupManager::openCountChanged, this, [this] {
        if (PopupManager::instance()->openCount() == 0)
            coverGone();
    });
}

WebPaneUIComponent::~WebPaneUIComponent()
{
    // The view goes before the items it is drawn in.
    m_pane.reset();
}

void WebPaneUIComponent::setUrl(const QString &url)
{
    // Nothing is loaded here; a new url takes effect at the next show() without an address.
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
}

void WebPaneUIComponent::setScreenActive(bool active)
{
    if (active == m_screenActive)
        return;
    // Stored before coverGone() runs, because coverIsOpen() reads it and would still report a
    // cover.
    m_screenActive = active;
    emit screenActiveChanged();
    if (active)
        coverGone();
}

qreal WebPaneUIComponent::scale() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

QUrl WebPaneUIComponent::pageAddress() const
{
    QUrl base(m_url);
    // The url's own pairs are taken out first, then put back through RequestUrl ahead of the
    // marker and the credentials. The fragment is dropped.
    const QueryPairs pairs = queryPairs(base);
    base.setQuery(QString());
    base.setFragment(QString());
    RequestUrl address(base.toString(QUrl::FullyEncoded));
    address.add(pairs)
        .add(QStringLiteral("sbrubbles"), QStringLiteral("nada"))
        .add(JoomlaUtils::getUserCredentialPairs());
    return address.toQUrl();
}

bool WebPaneUIComponent::coverIsOpen() const
{
    const quelvo *app = quelvo::instance();
    return (app && app->menuIsOpened()) || PopupManager::instance()->openCount() > 0 || !m_screenActive;
}

bool WebPaneUIComponent::isHidden() const
{
    // A view without a view port counts as not hidden, so coverGone() leaves it alone.
    const std::optional<QRect> port = m_pane ? m_pane->viewPort() : std::nullopt;
    return port && port->x() >= kPlacedBelowX;
}

QRect WebPaneUIComponent::placedViewPort() const
{
    const qreal s = scale();
    // The holder's own place in the window: right under the header.
    const qreal top = mapToScene(QPointF(0, 0)).y();
    // In device pixels, from the window's left edge: at scale 2, a holder 360 by 584 whose top is
    // at 56 gives x 0, y 112, 720 by 1168.
    return QRect(0, rounded(s * top), rounded(s * width()), rounded(s * height()));
}

void WebPaneUIComponent::place()
{
    if (m_pane) {
        m_pane->setViewPort(placedViewPort());
        m_pane->attach(this);
    }
}

void WebPaneUIComponent::show(const QString &address)
{
    if (!m_pane)
        return;
    const bool build = address.isEmpty() || address == QLatin1String("about:blank");
    const QUrl target = build ? pageAddress() : QUrl(address);
    const QString text = target.toString(QUrl::FullyEncoded);

    const std::optional<QRect> port = m_pane->viewPort();
    // Only a view standing to the right of the holder is moved. At scale 2 and width 360 the limit
    // is 730, so a view at 4000 comes back and one at 0 keeps its view port. Covers are checked
    // again here because one may have opened during the delay.
    if (port && isOnStage() && port->x() > scale() * width() + 10 && !coverIsOpen())
        m_pane->setViewPort(placedViewPort());
    // Loading is separate from moving, so a view that returns to the same address keeps its page.
    if (text != m_lastShown)
        m_pane->load(target);
    m_lastShown = text;
    emit shown();
}

void WebPaneUIComponent::hide()
{
    if (!m_pane)
        return;
    if (const std::optional<QRect> port = m_pane->viewPort())
        m_pane->setViewPort(QRect(kHiddenX, port->y(), rounded(width()), rounded(height())));
}

void WebPaneUIComponent::moveSaida()
{
    if (!m_pane)
        return;
    const std::optional<QRect> port = m_pane->viewPort();
    // A second cover event, such as a change of screen while the menu is open, must not replace
    // the picture taken at the first.
    if (port && port->x() == kHiddenX)
        return;

    const qreal s = scale();
    QSize size(rounded(s * width()), rounded(s * height()));
    if (size.isEmpty() || size.width() > kMaxSnapshotSide || size.height() > kMaxSnapshotSide) {
        const quelvo *app = quelvo::instance();
        size = app ? QSize(rounded(s * app->width()), rounded(s * app->height())) : QSize();
    }
    QImage picture;
    // If the application's size does not fit either, the picture stays null and paint() draws
    // nothing.
    if (!size.isEmpty() && size.width() <= kMaxSnapshotSide && size.height() <= kMaxSnapshotSide) {
        picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        // Alpha 0 makes the ground transparent, so a failed grab leaves a picture that is not null
        // but shows nothing.
        picture.fill(QColor(0xEF, 0xEF, 0xEF, 0));
        const QImage drawn = m_pane->grab();
        if (!drawn.isNull()) {
            QPainter painter(&picture);
            painter.drawImage(QRect(QPoint(0, 0), size), drawn);
        }
    }
    m_snapshot = picture;
    ++m_snapshotsTaken;
    emit snapshotChanged();
    update();
    // Last, so that the view is grabbed while still in its place.
    hide();
}

void WebPaneUIComponent::moveEntrada()
{
    if (!m_pane)
        return;
    const std::optional<QRect> port = m_pane->viewPort();
    // Without a view port the check is passed over and the timer starts.
    if (port && (port->x() < kPlacedBelowX || !m_pane->isAttached()))
        return;
    restartTimer();
}

void WebPaneUIComponent::resizeHandler()
{
    // Until this is set, ticks do nothing and coverGone() starts no timer, so no page is shown
    // before the holder has been sized.
    m_timerHasAction = true;
    restartTimer();
}

void WebPaneUIComponent::restartTimer()
{
    // Each call starts the delay anew, so a run of size changes ends in one tick, kRelayoutMs
    // after the last.
    timer.stop();
    timer.start();
}

void WebPaneUIComponent::relayoutTick()
{
    // A QTimer repeats by default; stopping it here makes each start give a single tick.
    timer.stop();
    if (m_timerHasAction)
        show();
}

void WebPaneUIComponent::coverGone()
{
    if (isHidden() && m_timerHasAction && !coverIsOpen())
        restartTimer();
}

void WebPaneUIComponent::dispose()
{
    hide();
    m_pane.reset();
}

void WebPaneUIComponent::paint(QPainter *painter)
{
    // The picture is in device pixels and is scaled to the holder's layout size, which also
    // stretches it if the holder has been resized since.
    if (!m_snapshot.isNull())
        painter->drawImage(boundingRect(), m_snapshot);
}

void WebPaneUIComponent::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    // show() moves only a view that stands aside, so the view is hidden here to have the tick
    // place it at the new height.
    if (newGeometry.height() != oldGeometry.height() && newGeometry.height() > 0) {
        hide();
        restartTimer();
    }
    resizeHandler();
}

void WebPaneUIComponent::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    // Leaving a window also reports a scene change, with a null window; the flag then stays set
    // and load notifications are still passed on.
    if (change == ItemSceneChange && value.window)
        m_wasOnStage = true;
}

void WebPaneUIComponent::loadFinished(const QUrl &url)
{
    // A page that finished under a cover, or for a screen not shown, waits hidden.
    if (isOnStage() && !coverIsOpen())
        place();
    else
        hide();
    if (m_wasOnStage)
        emit complete(url);
}

void WebPaneUIComponent::loadFailed(const QUrl &url)
{
    if (m_wasOnStage)
        emit loadError(url);
}

bool WebPaneUIComponent::filterNavigation(const WebPane::Navigation &navigation)
{
    const QUrl origin(m_url);
    // Page calls are taken out before the link rule is asked. They return false because the
    // address carries a call and is not a page to load.
    if (PageCallBridge::isPageCall(navigation.url)) {
        std::optional<QString> answer;
        m_bridge.handle(navigation.url, navigation.mainFrame, navigation.pageUrl, origin, &answer);
        if (answer && m_pane)
            m_pane->runScript(*answer);
        return false;
    }
    switch (webLinkVerdict(navigation, origin)) {
    case WebLinkVerdict::Load:
        return true;
    case WebLinkVerdict::Browser:
        SystemBrowser::current().open(navigation.url);
        return false;
    case WebLinkVerdict::Drop:
        break;
    }
    return false;
}
