/*
 * Drives a player through named calls and takes its reports back. The public methods check
 * m_disposed and pass a name with arguments to the virtual call(). There the recording player
 * writes a line of text, while the web player builds a script that it emits through runScript() or
 * holds in m_waiting until the page is ready. Reports travel the other way: the page calls the
 * bridge's notice(), whose signals lead to reportReady() and reportState(). The factory and the
 * recording players' list and count are shared by the whole process.
 */
#include "platform/videoplayer.h"

#include "platform/logging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <utility>

namespace {

VideoPlayer::Factory &factory()
{
    static VideoPlayer::Factory f;
    return f;
}

// QPointers, so a destroyed player leaves a null in its place and the order of the others holds.
QList<QPointer<RecordingVideoPlayer>> &recorded()
{
    static QList<QPointer<RecordingVideoPlayer>> list;
    return list;
}

int &aliveCount()
{
    static int count = 0;
    return count;
}

} // namespace

bool VideoPlayer::isKnownState(int state)
{
    // The numbers have a gap: 4 lies between Buffering and Cued but is no state, so a plain range
    // test would let it through.
    switch (state) {
    case Unstarted:
    case Ended:
    case Playing:
    case Paused:
    case Buffering:
    case Cued:
        return true;
    default:
        return false;
    }
}

VideoPlayer *VideoPlayer::create(const QUrl &page, QObject *parent)
{
    if (factory())
        return factory()(page, parent);
    return new RecordingVideoPlayer(page, parent);
}

void VideoPlayer::setFactory(Factory f)
{
    factory() = std::move(f);
}

VideoPlayer::VideoPlayer(const QUrl &page, QObject *parent) : QObject(parent), m_pageUrl(page) {}

void VideoPlayer::cue(const QString &videoId)
{
    if (!m_disposed)
        call(QStringLiteral("cue"), {videoId});
}

void VideoPlayer::play()
{
    if (!m_disposed)
        call(QStringLiteral("play"), {});
}

void VideoPlayer::pause()
{
    if (!m_disposed)
        call(QStringLiteral("pause"), {});
}

void VideoPlayer::stop()
{
    if (!m_disposed)
        call(QStringLiteral("stop"), {});
}

void VideoPlayer::setSize(const QSize &size)
{
    if (m_disposed)
        return;
    // Negative sides become 0: -5 by 480 is kept and sent as 0 by 480.
    const QSize bounded(qMax(0, size.width()), qMax(0, size.height()));
    // m_size starts as QSize's invalid -1 by -1, so even a first size of 0 by 0 counts as a
    // change.
    if (bounded != m_size) {
        m_size = bounded;
        emit sizeChanged();
    }
    // Sent even when the size is unchanged; only the signal depends on a change.
    call(QStringLiteral("setSize"), {bounded.width(), bounded.height()});
}

void VideoPlayer::dispose()
{
    if (m_disposed)
        return;
    // Must come before m_disposed is set, so that the player still gets this last call while
    // isDisposed() is false.
    call(QStringLiteral("dispose"), {});
    m_disposed = true;
    emit disposedChanged();
}

void VideoPlayer::reportReady()
{
    if (m_disposed || m_ready)
        return;
    // Set before the signals, so that their handlers already read isReady() as true.
    m_ready = true;
    emit readyChanged();
    emit ready();
}

void VideoPlayer::reportState(int state)
{
    if (m_disposed || !isKnownState(state))
        return;
    // Not compared with the old state: the same state reported twice is signalled twice.
    m_state = state;
    emit stateChanged(state);
}

RecordingVideoPlayer::RecordingVideoPlayer(const QUrl &page, QObject *parent) : VideoPlayer(page, parent)
{
    ++aliveCount();
    recorded().append(this);
}

RecordingVideoPlayer::~RecordingVideoPlayer()
{
    --aliveCount();
}

int RecordingVideoPlayer::alive()
{
    return aliveCount();
}

QList<RecordingVideoPlayer *> RecordingVideoPlayer::made()
{
    QList<RecordingVideoPlayer *> out;
    for (const QPointer<RecordingVideoPlayer> &p : std::as_const(recorded()))
        out.append(p.data());
    return out;
}

void RecordingVideoPlayer::resetForTests()
{
    // The alive count stays as it is, because players made earlier may still exist and will lower
    // it when destroyed.
    recorded().clear();
}

void RecordingVideoPlayer::call(const QString &name, const QVariantList &arguments)
{
    if (name == QLatin1String("setSize") && arguments.size() == 2)
        calls << QStringLiteral("setSize %1x%2").arg(arguments.at(0).toInt()).arg(arguments.at(1).toInt());
    else if (!arguments.isEmpty())
        calls << name + u' ' + arguments.constFirst().toString();
    else
        calls << name;
}

void VideoPlayerBridge::notice(const QString &name, int value)
{
    if (name == QLatin1String("ready"))
        emit readyNoticed();
    else if (name == QLatin1String("state"))
        emit stateNoticed(value);
    else
        qCDebug(lcDevice, "A player page's unknown notice was dropped");
}

WebVideoPlayer::WebVideoPlayer(const QUrl &page, QObject *parent)
    : VideoPlayer(page, parent), m_bridge(new VideoPlayerBridge(this))
{
    connect(m_bridge, &VideoPlayerBridge::readyNoticed, this, [this] {
        reportReady();
        // The exchange empties m_waiting before the first script goes out, so a second ready
        // notice finds nothing to send again.
        for (const QString &script : std::exchange(m_waiting, {}))
            emit runScript(script);
    });
    connect(m_bridge, &VideoPlayerBridge::stateNoticed, this, [this](int state) { reportState(state); });
}

bool WebVideoPlayer::allowsNavigation(const QUrl &url, bool mainFrame) const
{
    // Fragments are ignored on both sides, so a jump within the page is allowed, while a different
    // query makes it another page.
    return mainFrame && !isDisposed() && url.adjusted(QUrl::RemoveFragment) == pageUrl().adjusted(QUrl::RemoveFragment);
}

QString WebVideoPlayer::scriptFor(const QString &name, const QVariantList &arguments)
{
    const QString args =
        QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(arguments)).toJson(QJsonDocument::Compact));
    // A JSON document holds an array or object, not a bare string, so the name is wrapped and the
    // script takes it out with [0]. For cue with "abc" the call reads quelvoPlayerCall(["cue"][0],
    // ["abc"]).
    const QString method = QString::fromUtf8(QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact));
    // window.quelvoPlayerCall(name, args): the page's one entry point; a page without it ignores the call.
    return QStringLiteral("window.quelvoPlayerCall && window.quelvoPlayerCall(%1[0], %2);").arg(method, args);
}

void WebVideoPlayer::call(const QString &name, const QVariantList &arguments)
{
    const QString script = scriptFor(name, arguments);
    // dispose does not wait, since a page that never reports ready would otherwise never be told.
    if (!isReady() && name != QLatin1String("dispose")) {
        m_waiting << script;
        return;
    }
    emit runScript(script);
}
