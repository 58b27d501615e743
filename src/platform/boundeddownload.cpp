/*
 * Sends a GET, gathers its body as it arrives and ends it early when the deadline, the size limit
 * or the redirect rule is broken. Such a breach goes through cut(), which records the first reason
 * and aborts the reply; the reply's own finished signal then leads to onFinished(), the one place
 * that emits finished(). m_stop therefore decides what later signals may still do, and after the
 * end a body remains only when ok() holds.
 */
#include "platform/boundeddownload.h"

#include "platform/logging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// What the reply may hold before it waits for us to read: keeps Qt's network thread from running
// far ahead of the limit checks.
constexpr qint64 kReadBufferBytes = 256 * 1024;

// An explicit port wins. A scheme other than http or https without a port gives -1, which
// sameOrigin() treats as no match, even between two equal addresses.
int portOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

} // namespace

BoundedDownload *BoundedDownload::get(QNetworkAccessManager *network, const QUrl &url, const Limits &limits,
                                      QObject *parent)
{
    return get(network, QNetworkRequest(url), limits, parent);
}

BoundedDownload *BoundedDownload::get(QNetworkAccessManager *network, QNetworkRequest request, const Limits &limits,
                                      QObject *parent)
{
    // The deadline below is the limit; Qt's time-out (after a time without data) adds nothing to it.
    request.setTransferTimeout(0);
    // With the user-verified policy the reply waits at each redirect until onRedirected() emits
    // redirectAllowed().
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, limits.sameOriginRedirects
                                                                       ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                                       : QNetworkRequest::NoLessSafeRedirectPolicy);
    // TLS errors are left to fail the request; nothing here ever ignores them.
    QNetworkReply *reply = network->get(request);
    return new BoundedDownload(reply, limits, parent);
}

BoundedDownload::BoundedDownload(QNetworkReply *reply, const Limits &limits, QObject *parent)
    : QObject(parent), m_reply(reply), m_limits(limits), m_origin(reply->request().url()), m_deadline(new QTimer(this))
{
    // As a child, the reply stays readable through reply() until this object goes.
    m_reply->setParent(this);
    m_reply->setReadBufferSize(kReadBufferBytes);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] { cut(Stop::Deadline); });
    m_deadline->start(qMax(0, m_limits.deadlineMs));
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &BoundedDownload::checkAnnouncedLength);
    connect(m_reply, &QIODevice::readyRead, this, &BoundedDownload::readArrived);
    connect(m_reply, &QNetworkReply::redirected, this, &BoundedDownload::onRedirected);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &BoundedDownload::progress);
    connect(m_reply, &QNetworkReply::finished, this, &BoundedDownload::onFinished);
}

BoundedDownload::~BoundedDownload()
{
    // Gone before its end: the reply goes quietly.
    m_reply->disconnect(this);
    // abort() emits finished at once, which is why the connections are cut first.
    if (m_reply->isRunning())
        m_reply->abort();
}

bool BoundedDownload::sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b) && portOf(a) != -1;
}

bool BoundedDownload::ok() const
{
    // Without an HTTP answer the status is 0, which fails the range check.
    const int status = httpStatus();
    return m_stop == Stop::None && m_reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

int BoundedDownload::httpStatus() const
{
    return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString BoundedDownload::errorString() const
{
    // The recorded reason comes first: after an abort the reply itself reports only a cancelled
    // operation.
    switch (m_stop) {
    case Stop::Deadline:
        return QStringLiteral("no complete answer within %1 ms").arg(m_limits.deadlineMs);
    case Stop::TooLarge:
        return QStringLiteral("the answer is larger than %1 bytes").arg(m_limits.maxBytes);
    case Stop::Redirect:
        return QStringLiteral("redirected to another server");
    case Stop::None:
        break;
    }
    if (m_reply->error() != QNetworkReply::NoError)
        return m_reply->errorString();
    return QStringLiteral("HTTP status %1").arg(httpStatus());
}

void BoundedDownload::checkAnnouncedLength()
{
    bool known = false;
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    // A redirect's announced length is ignored, since its body is not the one asked for.
    if (known && announced > m_limits.maxBytes &&
        !m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
        cut(Stop::TooLarge);
}

void BoundedDownload::readArrived()
{
    if (m_stop != Stop::None)
        return;
    m_body += m_reply->readAll();
    // Exactly maxBytes still passes; with a limit of 100, a body of 101 bytes is cut.
    if (m_body.size() > m_limits.maxBytes)
        cut(Stop::TooLarge);
}

void BoundedDownload::onRedirected(const QUrl &target)
{
    if (!m_limits.sameOriginRedirects)
        return;
    // Each hop is compared with the address first sent, not with the previous hop.
    if (sameOrigin(m_origin, m_origin.resolved(target)))
        emit m_reply->redirectAllowed();
    else
        cut(Stop::Redirect);
}

void BoundedDownload::cut(Stop why)
{
    if (m_stop != Stop::None)
        return;
    // Set before abort(), which emits finished synchronously: onFinished() then finds the reason,
    // reads no more and reports a failure.
    m_stop = why;
    m_body = QByteArray();
    qCInfo(lcNetwork).noquote() << "download stopped:" << errorString(); // never the address
    if (m_reply->isRunning())
        m_reply->abort(); // finished() follows
}

void BoundedDownload::onFinished()
{
    // A deadline left running could fire later and turn a completed download into a stopped one.
    m_deadline->stop();
    // Takes the bytes still buffered. They may break the size limit too; the reply no longer runs
    // then, so cut() records the reason without a second abort.
    readArrived();
    if (!ok())
        m_body = QByteArray();
    emit finished();
}
