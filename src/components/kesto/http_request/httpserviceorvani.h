#pragma once

#include <QEnableSharedFromThis>
#include <QSharedPointer>
#include <QVariantList>
#include <QVariantMap>

#include "platform/httpgetservice.h"

// What a request service needs of the running application: the app-event dispatcher,
// the waiting overlay and the retry dialogs.
class RequestServiceHost
{
public:
    enum class RetryDialog { Cancellable, NoCancel };
    virtual ~RequestServiceHost() = default;
    virtual EventDispatcher &appEvents() = 0;
    virtual void setPopupWaiting(bool on) = 0;
    virtual void openRetryDialog(RetryDialog kind) = 0;
};

// The request service every screen uses. On top of the plain GET service it appends the
// common query suffix at each send, replaces four characters of the address, hides the
// waiting overlay at every answer, counts a bare-text answer containing "error" as a
// failure, and runs the retry protocol with the retry dialogs.
//
// Make services with create(): while a request is under way, and while the service stands
// failed, it keeps itself alive, so its answer is still handled (overlay, retry protocol) and a
// try-again still sends it after its owner has gone. Handlers of a gone owner never run. A failed
// service keeps itself alive, and stands failed, only while the host it told of the failure is
// set (setHost); when a host goes, the requests under way end without an answer.
class HTTPServiceOrvani : public HttpGetService, public QEnableSharedFromThis<HTTPServiceOrvani>
{
    Q_OBJECT
public:
    static QSharedPointer<HTTPServiceOrvani> create(QString rootUrl = {}, QString destination = {});
    ~HTTPServiceOrvani() override;

    static void setHost(RequestServiceHost *host);
    static RequestServiceHost *host();

    // Returns the request token, or 0 when nothing was sent (no base URL or no address).
    quint64 send(const std::optional<QVariantMap> &parameters = std::nullopt);
    // Ends the service's requests for good, for an owner whose answer nobody needs any more:
    // a request under way is dropped (no handler runs) and one that stands failed is sent no
    // more at a try-again. The service then lives only as long as its owner holds it.
    void giveUp();
    // The requests under way end without an answer: the service no longer keeps itself alive
    // for them.
    void abortRequests() override;

    bool internetBugou() const { return m_failed; }
    // Requests sent and not answered yet.
    int requestsUnderWay() const { return m_underWay; }
    const QVariantList &listaSends() const { return m_checkQueue; }
    const QVariantMap &lastSendParameters() const { return m_lastSendParameters; }
    // The text that the last send put on the wire (values unencoded).
    const RequestUrl &lastSentUrl() const { return m_lastSent; }

    // Whether an answer counts as failed: bare text (not a document) containing "error".
    static bool isFailedAnswer(const QVariant &answer);

    // The outgoing address: the first ', ", > and < replaced by look-alikes, then the
    // common query suffix built now.
    static RequestUrl outgoing(const RequestUrl &url);

private:
    explicit HTTPServiceOrvani(QString rootUrl, QString destination);
    void deliver(const QString &type, const QVariant &data) override;
    void ownResult(const QVariant &answer);
    void failure();
    void attachOwnHandlers();
    void answered();

    EventDispatcher::ListenerId m_ownResult = 0;
    EventDispatcher::ListenerId m_ownFault = 0;
    bool m_failed = false;
    bool m_listeningForRetry = false;
    QVariantList m_checkQueue;
    QVariantMap m_defaultParameters;
    QVariantMap m_lastSendParameters;
    RequestUrl m_lastSent;
    QSharedPointer<HTTPServiceOrvani> m_keepAliveWhileFailed;
    int m_underWay = 0;
    QSharedPointer<HTTPServiceOrvani> m_keepAliveWhileUnderWay;
};
