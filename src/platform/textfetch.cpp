/*
 * Fetches an address as text, over the network or from answers a test supplies. Callers go through
 * current() and get(), and the outcome comes back through done with a flag and the text. The
 * network fetch checks the address, hands a limited request to BoundedDownload and turns its
 * finished signal into done. The recording fetch stores each call until answer() settles it.
 */
#include "platform/textfetch.h"

#include "platform/boundeddownload.h"
#include "platform/httpgetservice.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>

namespace {
TextFetch *s_current = nullptr;

// Runs done later on the context's thread, unless the context has gone.
void later(QObject *context, TextFetch::Done done, bool ok, const QString &text)
{
    // The zero timer makes done run from the event loop, so a refused address never calls back
    // inside get().
    QTimer::singleShot(0, context, [done = std::move(done), ok, text] { done(ok, text); });
}
} // namespace

bool TextFetch::isAllowed(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

TextFetch &TextFetch::current()
{
    static NetworkTextFetch network;
    return s_current ? *s_current : network;
}

void TextFetch::setCurrent(TextFetch *fetch)
{
    s_current = fetch;
}

NetworkTextFetch::NetworkTextFetch() = default;

NetworkTextFetch::~NetworkTextFetch()
{
    // The manager is a child of the application object. If that has already deleted it, the
    // QPointer is null and this does nothing.
    delete m_network.data();
}

QString NetworkTextFetch::userAgent() const
{
    // One arg() call fills all three places in a single pass, so a percent sign in the product
    // name is not taken for a place.
    return QStringLiteral("Mozilla/5.0 (%1; %2) Quelvo/%3")
        .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(),
             QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("1")
                                                              : QCoreApplication::applicationVersion());
}

void NetworkTextFetch::get(const QUrl &url, QObject *context, Done done)
{
    if (!isAllowed(url)) {
        qCWarning(lcNetwork, "Only http and https addresses are fetched; a %s address was refused.",
                  url.scheme().isEmpty() ? "relative" : qPrintable(url.scheme()));
        later(context, std::move(done), false, QString());
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    // Cookies are neither sent nor kept: the jar is never read or written for these requests.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    BoundedDownload::Limits limits;
    limits.deadlineMs = HttpGetService::deadline();
    limits.maxBytes = kMaxBytes;
    limits.sameOriginRedirects = true;
    BoundedDownload *download = BoundedDownload::get(m_network, request, limits, context);
    // The download is also the connection's context, so the handler goes when it goes.
    QObject::connect(download, &BoundedDownload::finished, download, [download, done = std::move(done)] {
        const bool ok = download->ok();
        if (!ok)
            qCInfo(lcNetwork, "A fetch failed: %s", qPrintable(download->errorString()));
        const QString text = ok ? QString::fromUtf8(download->body()) : QString();
        // deleteLater() only schedules the deletion, and done works on local copies of the
        // outcome.
        download->deleteLater();
        done(ok, text);
    });
}

void RecordingTextFetch::get(const QUrl &url, QObject *context, Done done)
{
    if (!isAllowed(url))
        refused.append(url);
    calls.append({url, context, std::move(done), false});
}

bool RecordingTextFetch::answer(int index, bool ok, const QString &text)
{
    // A negative index becomes that of the first unanswered call: with the first of three
    // answered, -1 turns into 1. If none is left it stays negative and the next check returns
    // false.
    if (index < 0) {
        for (int i = 0; i < calls.size(); ++i) {
            if (!calls.at(i).answered) {
                index = i;
                break;
            }
        }
    }
    if (index < 0 || index >= calls.size() || calls.at(index).answered)
        return false;
    Call &call = calls[index];
    // Marked even when the context has gone: the call then counts as answered, though done does
    // not run.
    call.answered = true;
    if (!call.context)
        return true;
    call.done(ok && isAllowed(call.url), text);
    return true;
}

QList<QUrl> RecordingTextFetch::urls() const
{
    QList<QUrl> list;
    for (const Call &c : calls)
        list << c.url;
    return list;
}

// Refused calls, and those whose context has gone, count until answer() reaches them.
int RecordingTextFetch::pending() const
{
    int n = 0;
    for (const Call &c : calls)
        n += c.answered ? 0 : 1;
    return n;
}
