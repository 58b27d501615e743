/*
 * Runs an interstitial ad from the ad call to its removal. addedToStage starts the call, the JSON
 * answer becomes m_record, criaBanner loads the script address or page text it names, and the
 * finished load may put the ad on the screen and start the timer that takes it away. Hiding means
 * moving the web view's port to kHiddenX, while m_showing tells whether a relayout may put the ad
 * back. Failed calls and unusable answers end in fileLoadFailed, and a click that opens the
 * browser is counted and starts the next call.
 */
#include "components/banner/webpaneuicomponentbannerandroid.h"

#include "components/banner/adanswer.h"
#include "components/banner/bannerlayer.h"
#include "events/appevents.h"
#include "platform/appsettings.h"
#include "platform/eventdispatcher.h"
#include "platform/logging.h"
#include "platform/popup.h"
#include "platform/systembrowser.h"
#include "platform/textfetch.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "views/viewnames.h"

#include <QDateTime>
#include <QPainter>
#include <cmath>
#include <utility>

namespace {

bool isWebAddress(const QUrl &url)
{
    return TextFetch::isAllowed(url);
}

// Rounds halves up, so 320.5 gives 321. A side that rounds to zero or less, such as 0.4, becomes
// kEmptySnapshotSide.
int roundedSide(qreal pixels)
{
    const int side = int(std::floor(pixels + 0.5));
    return side > 0 ? side : WebPaneUIComponentBannerAndroid::kEmptySnapshotSide;
}

} // namespace

// Collects what the banner asks of the running app as functions, so each answer reflects the
// moment of the call and not the moment of construction. A missing app instance counts as no
// active photo feed, no open menu and a scale of 1.
WebPaneUIComponentBannerAndroid::Environment WebPaneUIComponentBannerAndroid::appEnvironment()
{
    Environment env;
    env.now = [] { return QDateTime::currentMSecsSinceEpoch(); };
    env.photoFeedIsActive = [] {
        const quelvo *app = quelvo::instance();
        const View *active = app ? app->mainvn()->activeView() : nullptr;
        return active && active->className() == ViewNames::kViewVelisaFotos;
    };
    env.covered = [] {
        const quelvo *app = quelvo::instance();
        return (app && app->menuIsOpened()) || PopupManager::instance()->openCount() > 0;
    };
    env.scale = [] {
        const quelvo *app = quelvo::instance();
        const std::optional<ApplicationMetrics> m = app ? app->metrics() : std::nullopt;
        // The conversion to qreal comes before the division, so 240 over 160 gives 1.5 and not 1.
        // Missing metrics or a design value of zero fall back to 1.
        return m && m->designDpi > 0 ? qreal(m->runtimeDpi) / m->designDpi : qreal(1);
    };
    env.stage = []() -> QQuickItem * { return BannerLayer::current(); };
    return env;
}

WebPaneUIComponentBannerAndroid::WebPaneUIComponentBannerAndroid(EventDispatcher *appEvents, QObject *parent)
    : QObject(parent), m_env(appEnvironment()), m_appEvents(appEvents), m_webView(WebPane::create()),
      m_networkEdition(!JoomlaUtils::isVelisa())
{
    // A QTimer repeats by default. Both tick handlers stop their timer first, so each start leads
    // to a single tick.
    m_relayoutTimer.setInterval(kRelayoutMs);
    m_timerRemoveBanner.setInterval(kHideMs);
    connect(&m_relayoutTimer, &QTimer::timeout, this, &WebPaneUIComponentBannerAndroid::relayoutTick);
    connect(&m_timerRemoveBanner, &QTimer::timeout, this, &WebPaneUIComponentBannerAndroid::removeBannerTick);

    m_webView->setNavigationFilter(
        [this](const WebPane::Navigation &navigation) { return locationChangingHandler(navigation); });
    // webViewComplete is emitted for each finished load, but only a load that criaBanner asked for
    // goes on to place the ad. Later page loads inside the ad find m_awaitingLoad false.
    connect(m_webView.get(), &WebPane::loadFinished, this, [this] {
        emit webViewComplete();
        if (m_awaitingLoad) {
            m_awaitingLoad = false;
            onWebPageLoadComplete();
        }
    });
    connect(m_webView.get(), &WebPane::loadFailed, this, [this] {
        emit webViewError();
        m_awaitingLoad = false;
        m_showing = false;
        putOutOfSight();
        setState(State::OutOfSight);
    });
    // Taps are ignored until a first ad has finished loading with the photo feed active, which is
    // when m_tapsCount turns true.
    connect(m_webView.get(), &WebPane::tapped, this, [this] {
        if (m_tapsCount)
            clickBannerHandler();
    });

    // Only the network edition follows the menu and the view changes: an opening menu or a change
    // of view swaps the ad for a snapshot, and a closing menu drops that snapshot.
    if (m_networkEdition && appEvents) {
        appEvents->addEventListener(AppEvents::kMenuAbrindo, this, [this](AppEvent &) { moveSaida(); });
        appEvents->addEventListener(AppEvents::kVouMudarDeView, this, [this](AppEvent &) { moveSaida(); });
        appEvents->addEventListener(AppEvents::kMenuFechando, this, [this](AppEvent &) { moveEntradaFull(); });
    }
}

WebPaneUIComponentBannerAndroid::~WebPaneUIComponentBannerAndroid() = default;

void WebPaneUIComponentBannerAndroid::setIs_intersitial(bool on)
{
    if (m_isIntersitial == on)
        return;
    m_isIntersitial = on;
    emit changed();
}

void WebPaneUIComponentBannerAndroid::setIdBlogueira(const QVariant &id)
{
    // A missing id becomes the word "null", and the ad call then sends that word as the id.
    const QString text = id.isValid() && !id.isNull() ? id.toString() : QStringLiteral("null");
    if (m_idBlogueira == text)
        return;
    m_idBlogueira = text;
    emit changed();
}

void WebPaneUIComponentBannerAndroid::setPonhoBanner(bool on)
{
    if (m_ponhoBanner == on)
        return;
    m_ponhoBanner = on;
    emit changed();
}

void WebPaneUIComponentBannerAndroid::setWidth(qreal width)
{
    if (qFuzzyCompare(m_width, width))
        return;
    m_width = width;
    emit sizeChanged();
    if (m_started)
        restartRelayout();
}

void WebPaneUIComponentBannerAndroid::setHeight(qreal height)
{
    const bool resized = !qFuzzyCompare(m_height, height);
    m_height = height;
    if (resized)
        emit sizeChanged();
    // A positive height hides the ad and restarts the relayout even when it equals the old one.
    // m_showing is left as it was, and that is how relayoutTick knows to put the ad back. A height
    // of zero or less only matters when it is a change after the start.
    if (height > 0) {
        putOutOfSight();
        restartRelayout();
    } else if (resized && m_started) {
        restartRelayout();
    }
}

// Each call asks for a new ad, but only the first one schedules the initial relayout. Set
// ponhoBanner before calling this, because nothing happens while it is off.
void WebPaneUIComponentBannerAndroid::addedToStage()
{
    if (!m_networkEdition || !m_ponhoBanner)
        return;
    m_stage = m_env.stage();
    // Attached while out of sight, so that the ad loads before it is shown.
    if (m_webView)
        m_webView->attach(m_stage);
    if (!m_started) {
        m_started = true;
        // The first sizing counts as a resize.
        if (m_width > 0 || m_height > 0)
            restartRelayout();
    }
    initTudo();
}

QUrl WebPaneUIComponentBannerAndroid::adCallAddress() const
{
    const AppSettings &settings = AppSettings::current();
    adanswer::CallFields f;
    f.server = adanswer::serverFromSettings();
    f.siteId = settings.value(QStringLiteral("adSiteId"));
    f.pageId = settings.value(QStringLiteral("adPageId"));
    f.formatId = settings.value(QStringLiteral("adFormatId"));
    f.timeMs = m_env.now();
    f.idBlogueira = m_idBlogueira;
    f.uuid = JoomlaUtils::getUUID_gambi();
    f.userAgent = TextFetch::current().userAgent();
    return adanswer::callAddress(f);
}

void WebPaneUIComponentBannerAndroid::initTudo()
{
    // Each call takes a number, and its answer counts only while that number is the latest. If
    // call 2 starts before call 1 is answered, the answer to 1 finds m_call at 2 and is dropped.
    const quint64 call = ++m_call;
    setState(State::Calling);
    TextFetch::current().get(adCallAddress(), this, [this, call](bool ok, const QString &text) {
        if (call != m_call)
            return;
        if (ok)
            jsonLoaded(text);
        else
            fileLoadFailed();
    });
}

void WebPaneUIComponentBannerAndroid::jsonLoaded(const QString &text)
{
    std::optional<QJsonObject> record = adanswer::flatten(text);
    if (!record) {
        qCInfo(lcNetwork, "The ad server's answer is not JSON.");
        fileLoadFailed();
        return;
    }
    // Each answer is an ad of its own: nothing of an earlier one stays.
    m_record = *record;
    criaBanner();
}

void WebPaneUIComponentBannerAndroid::criaBanner()
{
    // The new ad starts with clear flags, so its impression and click can be counted and its link
    // opened, whatever happened with the ad before it.
    m_deuZica = false;
    m_jahDispareiBannerPrint = false;
    m_jahDispareiBannerClick = false;
    m_jahMandeiAbrirURLnoBrowser = false;
    const QString script = adanswer::text(m_record, adanswer::kScriptUrl);
    const QString html = adanswer::text(m_record, adanswer::kHtml);
    // The script address wins over the page text when both are long enough. An address that is
    // long enough but refused ends in failure and does not fall back to the page text.
    if (script.size() > kMinScriptUrl) {
        const QUrl address(script, QUrl::StrictMode);
        if (!isWebAddress(address)) {
            qCInfo(lcNetwork, "The ad's script address is not an http(s) address; nothing is loaded.");
            fileLoadFailed();
            return;
        }
        // Set before the load starts, so that the finish handler recognises this load however soon
        // it is reported.
        m_awaitingLoad = true;
        setState(State::Loading);
        m_webView->load(address);
    } else if (html.size() > kMinPage) {
        m_awaitingLoad = true;
        setState(State::Loading);
        m_webView->loadHtml(html);
    } else {
        qCInfo(lcNetwork, "The ad server's answer has nothing to show.");
        fileLoadFailed();
    }
}

void WebPaneUIComponentBannerAndroid::onWebPageLoadComplete()
{
    // The user may have left the photo feed while the ad loaded. The ad then stays hidden, and its
    // impression is not counted.
    if (!m_env.photoFeedIsActive()) {
        m_showing = false;
        putOutOfSight();
        setState(State::OutOfSight);
        return;
    }
    m_tapsCount = true;
    if (!m_env.covered()) {
        m_showing = true;
        putOnScreen();
        setState(State::Shown);
        emit complete();
        m_timerRemoveBanner.start();
    } else {
        m_showing = false;
        putOutOfSight();
        setState(State::OutOfSight);
    }
    dispararImprimiBannerURL();
}

void WebPaneUIComponentBannerAndroid::dispararImprimiBannerURL()
{
    countAt(adanswer::text(m_record, adanswer::kImpUrls), &m_jahDispareiBannerPrint);
}

void WebPaneUIComponentBannerAndroid::dispararContabilizarBannerClickSmart()
{
    countAt(adanswer::text(m_record, adanswer::kCountClickUrl), &m_jahDispareiBannerClick);
}

// Fetches a counting address at most once per ad. The flag is raised before the request goes out,
// so a second call is ignored even while the first is pending; an address that is too short or
// refused leaves it down. criaBanner lowers it for the next ad.
void WebPaneUIComponentBannerAndroid::countAt(const QString &address, bool *flag)
{
    if (*flag || address.size() <= kMinCountUrl)
        return;
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        qCInfo(lcNetwork, "An ad's counting address is not an http(s) address; it is not fetched.");
        return;
    }
    *flag = true;
    TextFetch::current().get(url, this, [this](bool ok, const QString &) {
        if (!ok)
            fileLoadFailed();
    });
}

void WebPaneUIComponentBannerAndroid::clickBannerHandler()
{
    const QString address = adanswer::text(m_record, adanswer::kClickUrl);
    if (address.size() <= kMinCountUrl) {
        m_jahMandeiAbrirURLnoBrowser = false;
        return;
    }
    // After the browser has opened once, further taps on the same ad do nothing until criaBanner
    // clears the flag.
    if (!m_jahMandeiAbrirURLnoBrowser)
        openInBrowser(address);
}

// Sorts a navigation by who asked for it and where it would go. A web link the user clicked in the
// main frame or for a new window goes to the browser, while a new window nobody clicked for is
// dropped. A main frame redirected by script to a web address loads in place, as do web addresses
// and about:blank in inner frames. Other schemes are dropped.
WebPaneUIComponentBannerAndroid::Verdict
WebPaneUIComponentBannerAndroid::navigationVerdict(const WebPane::Navigation &navigation)
{
    const QUrl &url = navigation.url;
    const bool web = isWebAddress(url);
    // The ad's own address or page text, which the banner checked before it asked for them.
    if (navigation.byApp && navigation.mainFrame && !navigation.newWindow)
        return Verdict::Load;
    if (navigation.newWindow || navigation.mainFrame) {
        if (web && navigation.userClicked)
            return Verdict::Browser;
        if (navigation.newWindow)
            return Verdict::Drop;
    }
    if (web || url.toString() == QLatin1String("about:blank"))
        return Verdict::Load;
    return Verdict::Drop;
}

bool WebPaneUIComponentBannerAndroid::locationChangingHandler(const WebPane::Navigation &navigation)
{
    emit locationChanging(navigation.url);
    switch (navigationVerdict(navigation)) {
    case Verdict::Load:
        return true;
    case Verdict::Drop:
        return false;
    // The web view gets false here, so the ad's page stays where it is while the link opens
    // outside.
    case Verdict::Browser:
        if (!m_jahMandeiAbrirURLnoBrowser)
            openInBrowser(navigation.url.toString(QUrl::FullyEncoded));
        return false;
    }
    return false;
}

void WebPaneUIComponentBannerAndroid::openInBrowser(const QString &address)
{
    // When the browser does not open, the ad keeps running and its flags stay unchanged, so the
    // next tap can try again.
    if (!SystemBrowser::current().open(QUrl(address, QUrl::StrictMode)))
        return;
    m_webView->stop();
    m_jahMandeiAbrirURLnoBrowser = true;
    // The click is counted before the next call, because that call's answer replaces m_record,
    // which holds the counting address, and clears the flags.
    dispararContabilizarBannerClickSmart();
    initTudo();
}

void WebPaneUIComponentBannerAndroid::fileLoadFailed()
{
    // Stays set until criaBanner starts another ad, and keeps relayoutTick from placing this one
    // again.
    m_deuZica = true;
    if (m_appEvents)
        m_appEvents->dispatchEvent(AppEvents::kZicaDeBanner);
    m_awaitingLoad = false;
    m_showing = false;
    putOutOfSight();
    setState(State::OutOfSight);
}

void WebPaneUIComponentBannerAndroid::relayoutTick()
{
    m_relayoutTimer.stop();
    // Only an ad that stands on the screen is placed again (at the new size).
    if (m_showing && !m_deuZica)
        putOnScreen();
}

void WebPaneUIComponentBannerAndroid::removeBannerTick()
{
    m_timerRemoveBanner.stop();
    m_showing = false;
    putOutOfSight();
    setState(State::OutOfSight);
}

QSize WebPaneUIComponentBannerAndroid::pixelSize() const
{
    // The width and height are in design units: 320 by 480 at a scale of 2 gives 640 by 960
    // pixels.
    const qreal scale = m_env.scale();
    return {roundedSide(scale * m_width), roundedSide(scale * m_height)};
}

void WebPaneUIComponentBannerAndroid::moveSaida()
{
    if (!m_webView)
        return;
    const std::optional<QRect> port = m_webView->viewPort();
    // An ad that is already hidden is not captured again. When a view change follows the opening
    // of the menu, the picture taken first therefore remains.
    if (port && port->x() == kHiddenX)
        return;
    // The picture has the full banner size and starts transparent, so whatever the grabbed image
    // does not cover stays clear.
    QImage picture(pixelSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QImage view = m_webView->grab();
    if (!view.isNull()) {
        QPainter painter(&picture);
        painter.drawImage(0, 0, view);
    }
    m_snapshot = picture;
    emit snapshotChanged();
    m_showing = false;
    putOutOfSight();
    setState(State::OutOfSight);
}

void WebPaneUIComponentBannerAndroid::moveEntradaFull()
{
    // A relayout still pending from a size change is dropped with the cover.
    m_relayoutTimer.stop();
    // The interstitial does not come back, and no picture of it stays behind the closed cover.
    if (hasSnapshot()) {
        m_snapshot = QImage();
        emit snapshotChanged();
    }
}

void WebPaneUIComponentBannerAndroid::hide()
{
    // With m_showing cleared, a relayout that is still pending cannot put the ad back.
    m_showing = false;
    putOutOfSight();
}

void WebPaneUIComponentBannerAndroid::hideFull()
{
    hide();
    if (hasSnapshot()) {
        m_snapshot = QImage();
        emit snapshotChanged();
    }
}

void WebPaneUIComponentBannerAndroid::dispose()
{
    // Hiding comes first because putOutOfSight does nothing once the web view is gone, and
    // placementChanged would then not be emitted.
    hide();
    m_relayoutTimer.stop();
    m_timerRemoveBanner.stop();
    m_webView.reset();
}

bool WebPaneUIComponentBannerAndroid::onScreen() const
{
    return m_webView && m_placed;
}

void WebPaneUIComponentBannerAndroid::putOnScreen()
{
    if (!m_webView)
        return;
    // The stage found in addedToStage may have been destroyed or never set, in which case the
    // current one is looked up.
    QQuickItem *stage = m_stage ? m_stage.data() : m_env.stage();
    m_webView->attach(stage);
    m_webView->setViewPort(QRect(QPoint(0, 0), pixelSize()));
    if (!std::exchange(m_placed, true))
        emit placementChanged();
}

void WebPaneUIComponentBannerAndroid::putOutOfSight()
{
    if (!m_webView)
        return;
    // The port keeps its size and only moves sideways, so the page is not laid out anew. A view
    // without a port, or one already at kHiddenX, is left alone.
    const std::optional<QRect> port = m_webView->viewPort();
    if (port && port->x() != kHiddenX)
        m_webView->setViewPort(QRect(QPoint(kHiddenX, 0), port->size()));
    if (std::exchange(m_placed, false))
        emit placementChanged();
}

// Starting over on each change merges a burst into one relayout: a width and a height set within
// kRelayoutMs of each other lead to a single tick.
void WebPaneUIComponentBannerAndroid::restartRelayout()
{
    m_relayoutTimer.stop();
    m_relayoutTimer.start();
}

void WebPaneUIComponentBannerAndroid::setState(State state)
{
    m_state = state;
}
