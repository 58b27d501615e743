#include "components/vd/mediaviewlog.h"

#include "components/kesto/http_request/httpserviceorvani.h"
#include "platform/answerreaders.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"

#include <QCoreApplication>
#include <QVariantMap>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

QString storedText(const char *name)
{
    return SessionCookieUtils::getCookieVal(key(name)).toString();
}

const QString kLote = u"lote"_s;
const QString kMidiaId = u"midiaId"_s;
const QString kMidiaData = u"midiaData"_s;
const QString kPostId = u"postId"_s;
const QString kUserId = u"userId"_s;

} // namespace

MediaViewLog::MediaViewLog(Clock clock, QObject *parent)
    : QObject(parent), m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })),
      m_dataServiceLog(HTTPServiceOrvani::create())
{
    m_dataServiceLog->onResult(this, [this](const QVariant &answer) { resultHandler(answer); });
    logServer();
}

MediaViewLog::~MediaViewLog() = default;

MediaViewLog *MediaViewLog::instance()
{
    static MediaViewLog *log = new MediaViewLog({}, QCoreApplication::instance());
    return log;
}

QString MediaViewLog::viewTime(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return u"%1-%2-%3 %4:%5:%6.%7"_s.arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second())
        .arg(t.msec());
}

QVariantList MediaViewLog::pendingBatches()
{
    const QVariant stored = SessionCookieUtils::getCookieVal(key(kPending));
    return stored.typeId() == QMetaType::QVariantList ? stored.toList() : QVariantList();
}

void MediaViewLog::logCookie(qint64 mediaId, qint64 postId)
{
    const QString sep = key(kSeparator);
    QString user = JoomlaUtils::usernameJoomla();
    if (user.isEmpty())
        user = u"-1"_s;
    const QString mediaIds = storedText(kMediaIds) + sep + QString::number(mediaId);
    const QString times = storedText(kTimes) + sep + viewTime(m_clock());
    const QString postIds = storedText(kPostIds) + sep + QString::number(postId);
    const QString users = storedText(kUsers) + sep + user;
    const double count = std::trunc(answerreaders::numberOf(SessionCookieUtils::getCookieVal(key(kCount))));

    const bool full = count > kBatchViews - 2;
    {
        SessionCookieUtils::Batch commit;
        if (full) {
            QVariantList pending = pendingBatches();
            qint64 lote = m_sending.value_or(0);
            for (const QVariant &batch : pending)
                lote = std::max(lote, batch.toMap().value(kLote).toLongLong());
            pending.append(QVariantMap{
                {kLote, lote + 1}, {kMidiaId, mediaIds}, {kMidiaData, times}, {kPostId, postIds}, {kUserId, users}});
            while (pending.size() > kMaxPendingBatches)
                pending.removeFirst();
            SessionCookieUtils::setCookieVal(key(kPending), pending);
            SessionCookieUtils::setCookieVal(key(kCount), u"0"_s);
            for (const char *list : {kMediaIds, kTimes, kPostIds, kUsers})
                SessionCookieUtils::setCookieVal(key(list), QString());
        } else {
            SessionCookieUtils::setCookieVal(key(kMediaIds), mediaIds);
            SessionCookieUtils::setCookieVal(key(kTimes), times);
            SessionCookieUtils::setCookieVal(key(kPostIds), postIds);
            SessionCookieUtils::setCookieVal(key(kUsers), users);
            SessionCookieUtils::setCookieVal(key(kCount), count + 1);
        }
    }
    logServer();
}

void MediaViewLog::logServer()
{
    if (m_sending)
        return;
    const QVariantList pending = pendingBatches();
    if (pending.isEmpty())
        return;
    const QVariantMap batch = pending.first().toMap();
    RequestUrl url = JoomlaUtils::requestFrame(u"logMidias"_s);
    url.add(u"midiaId"_s, batch.value(kMidiaId).toString());
    url.add(u"midiaData"_s, batch.value(kMidiaData).toString());
    url.add(u"deviceId"_s, JoomlaUtils::deviceId());
    url.add(u"postId"_s, batch.value(kPostId).toString());
    url.add(u"userId"_s, batch.value(kUserId).toString());
    m_dataServiceLog->setUrl(url);
    if (m_dataServiceLog->send() != 0)
        m_sending = batch.value(kLote).toLongLong();
}

void MediaViewLog::resultHandler(const QVariant &answer)
{
    // A failed answer stays under way: the request service's try-again sends it again.
    if (!m_sending || HTTPServiceOrvani::isFailedAnswer(answer))
        return;
    QVariantList pending = pendingBatches();
    for (qsizetype i = 0; i < pending.size(); ++i) {
        if (pending[i].toMap().value(kLote).toLongLong() == *m_sending) {
            pending.removeAt(i);
            SessionCookieUtils::setCookieVal(key(kPending), pending);
            break;
        }
    }
    m_sending.reset();
    // After the service has finished with this answer.
    QMetaObject::invokeMethod(this, &MediaViewLog::logServer, Qt::QueuedConnection);
}
