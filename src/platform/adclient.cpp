/*
 * Keeps the state of one ad banner and tells QML about its changes. Both clients pass their
 * changes through setBanner(), the one place that writes the state and emits bannerChanged(). The
 * desktop client needs its calls in order: initialize(), then showSmartBanner(), and only then
 * setVisibility() or refresh().
 */
#include "platform/adclient.h"

#include <QPointer>
#include <QQmlEngine>

namespace {
// Turns null by itself when the client is destroyed, so instance() then falls back to the
// unsupported one.
QPointer<AdClient> s_client;
} // namespace

qreal AdClient::bannerHeight() const
{
    const std::optional<QSize> size = standardBannerSize();
    return size ? size->height() : 0;
}

AdClient *AdClient::instance()
{
    if (s_client)
        return s_client;
    static DesktopAdClient unsupported;
    return &unsupported;
}

void AdClient::setInstance(AdClient *client)
{
    s_client = client;
}

AdClient *AdClient::create(QQmlEngine *, QJSEngine *)
{
    AdClient *client = instance();
    // The client belongs to C++ code; without this the engine could delete it as its own
    // singleton.
    QQmlEngine::setObjectOwnership(client, QQmlEngine::CppOwnership);
    return client;
}

void AdClient::setBanner(bool shown, bool visible, int adsLoaded)
{
    if (shown == m_shown && visible == m_visible && adsLoaded == m_adsLoaded)
        return;
    // All three change before the single signal, so a listener never reads a half-updated banner.
    m_shown = shown;
    m_visible = visible;
    m_adsLoaded = adsLoaded;
    emit bannerChanged();
}

DesktopAdClient::DesktopAdClient(QString adUnitId, QObject *parent) : AdClient(parent), m_adUnitId(std::move(adUnitId))
{
}

bool DesktopAdClient::initialize(const QString &adUnitId)
{
    if (!isSupported() || adUnitId.isEmpty())
        return false;
    m_initialized = true;
    return true;
}

bool DesktopAdClient::showSmartBanner()
{
    if (!m_initialized)
        return false;
    // Passes visibleFlag(), not bannerVisible(): the latter is false until a banner shows and
    // would hide the first one.
    setBanner(true, visibleFlag(), adsLoaded());
    return true;
}

bool DesktopAdClient::setVisibility(bool visible)
{
    if (!bannerShown())
        return false;
    setBanner(true, visible, adsLoaded());
    return true;
}

bool DesktopAdClient::refresh()
{
    if (!bannerShown())
        return false;
    setBanner(true, visibleFlag(), adsLoaded() + 1);
    return true;
}

std::optional<QSize> DesktopAdClient::standardBannerSize() const
{
    // The size comes to 480 x 75 pixels. Multiplying first matters: 240 / 160 alone is 1 in whole
    // numbers.
    if (!isSupported())
        return std::nullopt;
    // 320 x 50 density-independent points at the design density of 240.
    return QSize(320 * 240 / 160, kBannerHeightDp * 240 / 160);
}

bool FakeAdClient::fails(Call call) const
{
    return !supported || failing.contains(call);
}

bool FakeAdClient::initialize(const QString &adUnitId)
{
    calls << Initialize;
    adUnitIds << adUnitId;
    return !fails(Initialize);
}

bool FakeAdClient::showSmartBanner()
{
    calls << ShowSmartBanner;
    if (fails(ShowSmartBanner))
        return false;
    setBanner(true, visibleFlag(), adsLoaded());
    return true;
}

bool FakeAdClient::setVisibility(bool visible)
{
    // Recorded before the failure test, so tests also see calls that fail. Unlike the desktop
    // client, this one accepts the call with no banner shown.
    calls << SetVisibility;
    visibilities << visible;
    if (fails(SetVisibility))
        return false;
    setBanner(bannerShown(), visible, adsLoaded());
    return true;
}

bool FakeAdClient::refresh()
{
    calls << Refresh;
    if (fails(Refresh))
        return false;
    setBanner(bannerShown(), visibleFlag(), adsLoaded() + 1);
    return true;
}

std::optional<QSize> FakeAdClient::standardBannerSize() const
{
    if (fails(StandardBannerSize))
        return std::nullopt;
    return bannerSize;
}
