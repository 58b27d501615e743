#include "platform/httpgetservice.h"

#include "platform/appsettings.h"
#include "platform/boundeddownload.h"
#include "platform/logging.h"
#include "platform/xmlanswerdecoder.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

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
    // Downloads still running are children: each aborts its reply quietly as it goes.
    for (BoundedDownload *download : findChildren<BoundedDownload *>(Qt::FindDirectChildrenOnly)) {
        download->disconnect(this);
        delete download;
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
    BoundedDownload::Limits limits;
    limits.deadlineMs = s_deadlineMs;
    limits.maxBytes = XmlAnswerDecoder::MaxBodySize;
    limits.sameOriginRedirects = true;
    BoundedDownload *download = BoundedDownload::get(network(), wire, limits, this);
    connect(download, &BoundedDownload::finished, this, [this, download] {
        download->deleteLater();
        handleDownload(download);
    });
    return token;
}

void HttpGetService::handleDownload(BoundedDownload *download)
{
    if (!download->ok()) {
        deliverFault(download->errorString(), download->httpStatus());
        return;
    }
    const DecodedAnswer answer = XmlAnswerDecoder::decode(download->takeBody());
    if (answer.kind == DecodedAnswer::Kind::OverLimit) {
        qCInfo(lcNetwork).noquote() << "answer refused:" << answer.text;
        deliverFault(answer.text, download->httpStatus());
        return;
    }
    deliver(QString::fromLatin1(kResult), m_delivery == Delivery::List ? answer.delivered() : answer.document());
}

void HttpGetService::deliverFault(const QString &message, int status)
{
    deliver(QString::fromLatin1(kFault),
            QVariantMap{{QStringLiteral("faultString"), message}, {QStringLiteral("status"), status}});
}

void HttpGetService::deliver(const QString &type, const QVariant &data)
{
    m_events.dispatchEvent(type, data);
}
