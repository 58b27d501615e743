#include "components/vd/videoservices.h"

#include "platform/appsettings.h"
#include "platform/videoplayer.h"

#include <QRegularExpression>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// The page at path on the host that the setting names; none unless the host is an http or https
// address with a host (it may carry a path of its own, which the page's path follows).
std::optional<QUrl> playerPage(const QString &settingKey, const QString &path)
{
    QString host = AppSettings::current().value(settingKey).trimmed();
    while (host.endsWith(u'/'))
        host.chop(1);
    QUrl url(host, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return std::nullopt;
    url.setPath(url.path() + path);
    return url;
}

} // namespace

bool YoutubePlayer::isValidId(const QString &id)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[A-Za-z0-9_-]{1,64}"_s));
    return pattern.match(id).hasMatch();
}

std::optional<QUrl> YoutubePlayer::pageUrl(const QString &videoId)
{
    if (!isValidId(videoId))
        return std::nullopt;
    std::optional<QUrl> url = playerPage(u"youtubePlayerHost"_s, u"/v/"_s + videoId);
    if (url)
        url->setQuery(u"version=3"_s);
    return url;
}

YoutubePlayer::YoutubePlayer(int width, int height, const QString &videoId, DeviceServices *device, QObject *parent)
    : QObject(parent), m_size(width, height), m_videoId(videoId)
{
    if (device)
        m_awake = device->keepAwake();
    const std::optional<QUrl> page = pageUrl(videoId);
    if (!page)
        return;
    m_player = VideoPlayer::create(*page, this);
    connect(m_player, &VideoPlayer::ready, this, &YoutubePlayer::onReady);
    connect(m_player, &VideoPlayer::stateChanged, this, &YoutubePlayer::onStateChange);
}

YoutubePlayer::~YoutubePlayer()
{
    dispose();
}

void YoutubePlayer::onReady()
{
    m_player->setSize(m_size);
    m_containerVisible = true;
    emit containerVisibleChanged();
    m_player->cue(m_videoId);
    emit complete();
}

void YoutubePlayer::onStateChange(int state)
{
    m_playing = state == VideoPlayer::Playing;
    m_stoppedBeforePlaying = state == VideoPlayer::Unstarted;
    m_ended = state == VideoPlayer::Ended;
}

void YoutubePlayer::play()
{
    if (m_player)
        m_player->play();
}

void YoutubePlayer::pause()
{
    if (m_player)
        m_player->pause();
}

void YoutubePlayer::dispose()
{
    if (VideoPlayer *player = m_player.data()) {
        disconnect(player, nullptr, this, nullptr);
        player->stop();
        player->dispose();
        m_player = nullptr;
        player->deleteLater();
        emit playerChanged();
    }
    if (m_containerVisible) {
        m_containerVisible = false;
        emit containerVisibleChanged();
    }
    m_awake.reset();
}

std::optional<QUrl> VimeoPlayer::pageUrl(const QString &playerKey, qint64 clipId, int width, int height,
                                         const QString &version, int apiVersion)
{
    if (clipId <= 0)
        return std::nullopt;
    std::optional<QUrl> url = playerPage(u"vimeoPlayerHost"_s, u"/video/"_s + QString::number(clipId));
    if (!url)
        return std::nullopt;
    QUrlQuery query;
    const auto add = [&query](const QString &key, const QString &value) {
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    add(u"key"_s, playerKey);
    add(u"width"_s, QString::number(width));
    add(u"height"_s, QString::number(height));
    add(u"version"_s, version);
    add(u"api"_s, QString::number(apiVersion));
    url->setQuery(query);
    return url;
}

VimeoPlayer::VimeoPlayer(const QString &playerKey, qint64 clipId, int width, int height, const QString &version,
                         int apiVersion, QObject *parent)
    : QObject(parent), m_clipId(clipId)
{
    const std::optional<QUrl> page = pageUrl(playerKey, clipId, width, height, version, apiVersion);
    if (!page)
        return;
    m_player = VideoPlayer::create(*page, this);
    m_player->setSize(QSize(width, height));
    connect(m_player, &VideoPlayer::ready, this, &VimeoPlayer::complete);
}

VimeoPlayer::~VimeoPlayer()
{
    destroy();
}

void VimeoPlayer::play()
{
    if (m_player)
        m_player->play();
}

void VimeoPlayer::pause()
{
    if (m_player)
        m_player->pause();
}

void VimeoPlayer::destroy()
{
    VideoPlayer *player = m_player.data();
    if (!player)
        return;
    disconnect(player, nullptr, this, nullptr);
    player->dispose();
    m_player = nullptr;
    player->deleteLater();
    emit playerChanged();
}
