#include "platform/httpgetservice.h"

#include "platform/appsettings.h"
#include "platform/boundeddownload.h"
#include "platform/logging.h"
#include "platform/xmlanswerdecoder.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QThreadPool>
#include <deque>
#include <memory>

// Ended transfers of every service, in the order they ended. Each one's answer goes out once it and
// every one before it has been decoded; a large body is decoded on the worker in the meantime.
class AnswerQueue : public QObject
{
public:
    struct Finished
    {
        QPointer<HttpGetService> service;
        HttpGetService::Delivery delivery = HttpGetService::Delivery::List;
        bool transferred = false; // false: a fault, told by faultString
        QString faultString;
        int status = 0;
        DecodedAnswer answer; // written by the worker while decoding is set
        bool decoding = false;
    };

    static AnswerQueue *existing() { return s_queue; }
    static AnswerQueue *instance()
    {
        if (!s_queue)
            s_queue = new AnswerQueue(QCoreApplication::instance());
        return s_queue;
    }

    QThreadPool *worker() { return &m_worker; }
    int waiting() const { return int(m_finished.size()); }

    void add(std::shared_ptr<Finished> finished, QByteArray body)
    {
        if (finished->transferred && body.size() >= HttpGetService::kWorkerDecodeBytes) {
            finished->decoding = true;
            m_worker.start([this, finished, body = std::move(body)] {
                finished->answer = XmlAnswerDecoder::decode(body);
                QMetaObject::invokeMethod(
                    this,
                    [this, finished] {
                        finished->decoding = false;
                        flush();
                    },
                    Qt::QueuedConnection);
            });
        } else if (finished->transferred) {
            finished->answer = XmlAnswerDecoder::decode(body);
        }
        m_finished.push_back(std::move(finished));
        flush();
    }

    // What a service no longer wants never reaches it (a decode under way runs out unseen). The
    // answers it held back go out from the event loop, not from inside the caller.
    void drop(const HttpGetService *service)
    {
        const auto size = m_finished.size();
        for (auto it = m_finished.begin(); it != m_finished.end();)
            it = (*it)->service == service ? m_finished.erase(it) : it + 1;
        if (m_finished.size() != size)
            QMetaObject::invokeMethod(
                this, [this] { flush(); }, Qt::QueuedConnection);
    }

private:
    explicit AnswerQueue(QObject *parent) : QObject(parent) { m_worker.setMaxThreadCount(1); }

    void flush()
    {
        // Taken off the queue before it goes out: a handler may run an event loop, end transfers
        // or drop services, and the answers behind this one go out from there in the same order.
        while (!m_finished.empty() && !m_finished.front()->decoding) {
            const std::shared_ptr<Finished> next = std::move(m_finished.front());
            m_finished.pop_front();
            if (next->service)
                deliver(*next->service, *next);
        }
    }

    static void deliver(HttpGetService &service, const Finished &finished)
    {
        if (!finished.transferred) {
            service.deliverFault(finished.faultString, finished.status);
        } else if (finished.answer.kind == DecodedAnswer::Kind::OverLimit) {
            qCInfo(lcNetwork).noquote() << "answer refused:" << finished.answer.text;
            service.deliverFault(finished.answer.text, finished.status);
        } else {
            service.deliver(QString::fromLatin1(HttpGetService::kResult),
                            finished.delivery == HttpGetService::Delivery::List ? finished.answer.delivered()
                                                                                : finished.answer.document());
        }
    }

    static inline QPointer<AnswerQueue> s_queue;
    std::deque<std::shared_ptr<Finished>> m_finished;
    // Last, so that it goes first, waiting for a decode under way while the queue is still whole.
    QThreadPool m_worker;
};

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
    if (AnswerQueue *queue = AnswerQueue::existing())
        queue->drop(this);
}

QNetworkAccessManager *HttpGetService::network()
{
    // The application owns the manager and deletes it at its end. The QPointer then turns null, so
    // a later call makes a new one instead of using a dead pointer.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return manager;
}

QThreadPool *HttpGetService::decodeWorker()
{
    return AnswerQueue::instance()->worker();
}

int HttpGetService::answersWaiting()
{
    const AnswerQueue *queue = AnswerQueue::existing();
    return queue ? queue->waiting() : 0;
}

bool HttpGetService::isAllowedAddress(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    // Other schemes, such as ftp, fail both comparisons and are refused.
    return scheme == QLatin1String("http") && AppSettings::isLoopbackHost(url.host());
}

void HttpGetService::onResult(QObject *context, std::function<void(const QVariant &)> handler)
{
    // The handler receives just the data, not the event, so it cannot stop propagation to later
    // listeners.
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
            this,
            [this] {
                auto refused = std::make_shared<AnswerQueue::Finished>();
                refused->service = this;
                refused->faultString = QStringLiteral("the address is not allowed (https only)");
                AnswerQueue::instance()->add(std::move(refused), QByteArray());
            },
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
    auto finished = std::make_shared<AnswerQueue::Finished>();
    finished->service = this;
    finished->delivery = m_delivery;
    finished->transferred = download->ok();
    finished->status = download->httpStatus();
    if (!finished->transferred)
        finished->faultString = download->errorString();
    QByteArray body = finished->transferred ? download->takeBody() : QByteArray();
    AnswerQueue::instance()->add(std::move(finished), std::move(body));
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
