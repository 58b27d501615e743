#include "platform/httpgetservice.h"

#include "platform/appsettings.h"
#include "platform/xmlanswerdecoder.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

HttpGetService::HttpGetService(QString rootUrl, QString destination, QObject *parent)
    : QObject(parent), m_rootUrl(std::move(rootUrl)), m_destination(std::move(destination))
{
}

HttpGetService::~HttpGetService()
{
    abortRequests();
}

void HttpGetService::abortRequests()
{
    // Replies still running are children: abort them quietly.
    for (QNetworkReply *reply : findChildren<QNetworkReply *>()) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

QNetworkAccessManager *HttpGetService::network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return manager;
}

bool HttpGetService::isAllowedAddress(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && AppSettings::isLoopbackHost(url.host());
}

void HttpGetService::onResult(QObject *context, std::function<void(const QVariant &)> handler)
{
    m_events.addEventListener(QString::fromLatin1(kResult), context,
                              [handler = std::move(handler)](AppEvent &e) { handler(e.data()); });
}

void HttpGetService::onFault(QObject *context, std::function<void(const QVariantMap &)> handler)
{
    m_events.addEventListener(QString::fromLatin1(kFault), context,
                              [handler = std::move(handler)](AppEvent &e) { handler(e.data().toMap()); });
}

quint64 HttpGetService::sendRequest(const RequestUrl &address)
{
    const quint64 token = m_nextToken++;
    const QUrl wire = address.toQUrl();
    if (!isAllowedAddress(wire)) {
        // Reported like any failed transfer, after the caller's send has returned.
        QMetaObject::invokeMethod(
            this, [this] { deliverFault(QStringLiteral("the address is not allowed (https only)"), 0); },
            Qt::QueuedConnection);
        return token;
    }
    QNetworkRequest request(wire);
    request.setTransferTimeout(s_transferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = network()->get(request);
    reply->setParent(this);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        handleReply(reply);
    });
    return token;
}

void HttpGetService::handleReply(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= 400) {
        deliverFault(reply->errorString(), status);
        return;
    }
    const DecodedAnswer answer = XmlAnswerDecoder::decode(reply->readAll());
    m_events.dispatchEvent(QString::fromLatin1(kResult),
                           m_delivery == Delivery::List ? answer.delivered() : answer.document());
}

void HttpGetService::deliverFault(const QString &message, int status)
{
    m_events.dispatchEvent(QString::fromLatin1(kFault),
                           QVariantMap{{QStringLiteral("faultString"), message}, {QStringLiteral("status"), status}});
}
