#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include "platform/eventdispatcher.h"
#include "platform/requesturl.h"

class BoundedDownload;
class QNetworkAccessManager;
class QThreadPool;

// Sends GET requests and decodes the XML answers. Callers listen on events():
// - "result": data is the decoded answer (see DecodedAnswer::delivered() and document());
// - "fault": data is a map with "faultString" and "status" (the HTTP status, 0 when none).
// Only https addresses are sent, and http ones on a loopback host; TLS errors are never
// ignored; a redirect is followed only to the same scheme, host and port. Every request has an
// overall deadline (kDeadlineMs from the send, however slowly data still arrives) after which it
// is aborted and faults; a body is cut off, as a fault, as soon as it (or its announced length)
// passes XmlAnswerDecoder::MaxBodySize. An answer over any of the decoder's limits is a fault too.
//
// Results and faults of all services go out on the thread the services live on (the GUI thread),
// in the order their transfers ended. A body of kWorkerDecodeBytes or more is decoded on a worker
// thread meanwhile; the answers that end after it wait for it, so the order stays.
class HttpGetService : public QObject
{
    Q_OBJECT
public:
    enum class Delivery {
        List, // a one-element list holding the document, or "" for an empty answer
        Root  // the document itself, the bare text, or ""
    };
    static constexpr int kDeadlineMs = 30000;
    static constexpr qsizetype kWorkerDecodeBytes = 256 * 1024;
    static constexpr const char *kResult = "result";
    static constexpr const char *kFault = "fault";

    // Both arguments are kept as given; nothing reads them.
    explicit HttpGetService(QString rootUrl = {}, QString destination = {}, QObject *parent = nullptr);
    ~HttpGetService() override;

    const RequestUrl &url() const { return m_url; }
    void setUrl(const RequestUrl &url) { m_url = url; }
    Delivery delivery() const { return m_delivery; }
    void setDelivery(Delivery d) { m_delivery = d; }

    EventDispatcher &events() { return m_events; }
    // Convenience for callers: handlers tied to the context's lifetime.
    void onResult(QObject *context, std::function<void(const QVariant &answer)> handler);
    void onFault(QObject *context, std::function<void(const QVariantMap &fault)> handler);

    // Drops every request still on its way: none of them reaches a handler.
    virtual void abortRequests();

    static bool isAllowedAddress(const QUrl &url);
    static int deadline() { return s_deadlineMs; }
    // A shorter deadline lets tests reach the time-out path quickly.
    static void setDeadline(int ms) { s_deadlineMs = ms; }
    static QNetworkAccessManager *network();
    // The worker that decodes large bodies, one at a time.
    static QThreadPool *decodeWorker();
    // Transfers that have ended and whose answer has not gone out yet (waiting for a decode).
    static int answersWaiting();

protected:
    // Sends the address as given; returns the request token (never 0).
    quint64 sendRequest(const RequestUrl &address);
    void deliverFault(const QString &message, int status);
    // Every result and fault event goes out through here; a subclass may wrap the dispatch.
    virtual void deliver(const QString &type, const QVariant &data);

private:
    friend class AnswerQueue;
    void handleDownload(BoundedDownload *download);

    QString m_rootUrl;
    QString m_destination;
    RequestUrl m_url;
    Delivery m_delivery = Delivery::List;
    EventDispatcher m_events;
    quint64 m_nextToken = 1;
    static inline int s_deadlineMs = kDeadlineMs;
};
