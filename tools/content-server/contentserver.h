#pragma once
// The local content server: answers the app's requests on 127.0.0.1, records every request and can be
// scripted per action. Used in process by the tests and by the quelvo-content-server executable.
//
// Requests: GET /app_vd/index.php?option=com_xml_request&view=requesttables&tmpl=raw&action=<name>&...
// (also /app_vd//index.php/en/ and /app_vd/index.php/pt/), and pictures under /app_vd/img/<name>.png, drawn at
// the size asked for, except: "missing" (404), "notimage" (a text), "slow" (in ten parts over 1.5 s),
// "trickle" (one byte every 200 ms, never ending) and "endless" (a body that never ends, as Behaviour::Endless).
// Each connection carries one request and is closed after the answer.

#include "accountactions.h"
#include "adactions.h"
#include "answerwriter.h"
#include "contentrequest.h"
#include "defaultactions.h"
#include "feedactions.h"
#include "homeactions.h"
#include "interactionactions.h"
#include "medialogaction.h"
#include "postpageaction.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <functional>

class QTcpServer;
class QTcpSocket;

// How the server answers one call of an action. The delay and the hold combine with every kind.
struct Behaviour
{
    enum Kind {
        Normal,    // the action's handler (an empty 200 when it has none)
        Empty,     // 200 with an empty body
        BareText,  // 200 with a bare text body, e.g. "error: db failure"
        RawBody,   // 200 with the given body and content type
        Http500,   // 500 with an empty body
        Drop,      // the connection is closed without an answer
                   // Qt's network access sends a GET that got no answer once more, on a new connection:
                   // one enqueued drop is healed by that resend; script() it, or enqueue it twice, for a fault.
        Malformed, // 200 with a body that is not well-formed XML
        Trickle,   // 200 without a length: the action's answer one byte every intervalMs, then spaces, never ending
        Endless,   // 200 with an XML body that never ends (length announced when announcedLength >= 0); it stops
                   // only when the client hangs up, or silently at endlessCap bytes, and reports endlessBodyEnded()
        Redirect,  // 302 to the address in body
    };
    static constexpr qint64 endlessCap = 256 * 1024 * 1024;

    Kind kind = Normal;
    QByteArray body;
    QByteArray contentType = xmlContentType;
    int delayMs = 0;             // the answer waits this long (after a release, when held)
    bool hold = false;           // the answer waits for release(action)
    int intervalMs = 0;          // Trickle
    qint64 announcedLength = -1; // Endless

    static Behaviour normal() { return {}; }
    static Behaviour empty() { return make(Empty); }
    static Behaviour bareText(const QByteArray &text = "error: db failure") { return make(BareText, text); }
    static Behaviour rawBody(const QByteArray &body, const QByteArray &contentType = xmlContentType)
    {
        Behaviour b = make(RawBody, body);
        b.contentType = contentType;
        return b;
    }
    static Behaviour http500() { return make(Http500); }
    static Behaviour drop() { return make(Drop); }
    static Behaviour malformed() { return make(Malformed); }
    static Behaviour trickle(int intervalMs)
    {
        Behaviour b = make(Trickle);
        b.intervalMs = intervalMs;
        return b;
    }
    static Behaviour endless(qint64 announcedLength = -1)
    {
        Behaviour b = make(Endless);
        b.announcedLength = announcedLength;
        return b;
    }
    static Behaviour redirect(const QByteArray &location) { return make(Redirect, location); }
    // The same behaviours by name, for the command line: normal, empty, error, http500, drop, malformed,
    // trickle:MS, endless, endless:ANNOUNCED_BYTES, redirect:URL, delay:MS. Invalid text -> false.
    static bool fromText(const QString &text, Behaviour *behaviour);
    static Behaviour delayed(int ms) { return normal().withDelay(ms); }
    static Behaviour held() { return normal().withHold(); }

    Behaviour withDelay(int ms) const
    {
        Behaviour b = *this;
        b.delayMs = ms;
        return b;
    }
    Behaviour withHold() const
    {
        Behaviour b = *this;
        b.hold = true;
        return b;
    }

private:
    static Behaviour make(Kind kind, const QByteArray &body = QByteArray())
    {
        Behaviour b;
        b.kind = kind;
        b.body = body;
        return b;
    }
};
Q_DECLARE_METATYPE(Behaviour)

class ContentServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<ContentAnswer(const ContentRequest &)>;
    // Answers a request for a path outside the request frame; captures holds the pattern's groups, decoded.
    using PathHandler = std::function<ContentAnswer(const ContentRequest &, const QStringList &captures)>;

    static constexpr int maxRequestBytes = 64 * 1024;
    static constexpr int defaultPictureSize = 320;
    static constexpr int maxPictureSize = 4096;

    // Comes with the handlers for "checarDispositivo", "termos", "registerpush", "userLogin", "loginFace",
    // "userRecuperarSenha", the interactions ("curtir", "salvar", "comentar", "enviardenuncia"), the blog
    // pictures, the media-view log ("logMidias"), the two feeds ("fotos2", "videos"), the home grid, the bloggers
    // list, their favourites and the tutorial, and with the interstitial ad server's call, pages and counters
    // (AdActions); checks the common suffix.
    explicit ContentServer(QObject *parent = nullptr);
    ~ContentServer() override;

    // Listens on 127.0.0.1, on a free port when port is 0.
    bool listen(quint16 port = 0);
    bool isListening() const;
    quint16 port() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>/app_vd/"
    QString errorString() const;

    // Strict: a request outside the frame (path, method, option/view/tmpl, unknown action) gets 404.
    // Otherwise (the default) it is served as well as it can be: an unknown action gets an empty 200.
    void setStrict(bool strict) { m_strict = strict; }
    bool isStrict() const { return m_strict; }
    // Fills ContentRequest::suffixProblem for index.php requests. On by default.
    void setSuffixCheck(bool on) { m_suffixCheck = on; }
    bool suffixCheck() const { return m_suffixCheck; }

    // The normal answer of an action. An empty handler removes the action.
    void setHandler(const QString &action, Handler handler);
    bool hasHandler(const QString &action) const;
    // Serves GET requests whose raw path matches pattern (a whole-path regular expression), checked after the
    // pictures under /app_vd/img/ and before the request frame.
    void addPathHandler(const QString &pattern, PathHandler handler);

    // The behaviour for every later call of action (Behaviour::normal() puts the handler back).
    void script(const QString &action, const Behaviour &behaviour);
    // One behaviour for one later call; queued ones are used first, in order, then script() applies again.
    void enqueue(const QString &action, const Behaviour &behaviour);
    // Drops every script and queue (held calls stay held).
    void resetScripts();
    // Lets the oldest count held calls of action go on (all when count < 0); returns how many did.
    int release(const QString &action, int count = -1);
    int heldCount(const QString &action) const;

    // The log, in arrival order. A request is logged when it has been read, before it is answered.
    QList<ContentRequest> requests() const { return m_log; }
    QList<ContentRequest> requests(const QString &action) const;
    int requestCount(const QString &action) const;
    // Requests for a raw path (without the query), e.g. "/app_vd/img/p1.png".
    int hitCount(const QString &path) const { return m_hits.value(path); }
    // Empties the log and the hit counters.
    void clearLog();
    // Runs the event loop until the log holds at least count requests for action, or timeoutMs pass.
    bool waitForRequest(const QString &action, int timeoutMs = 5000, int count = 1);

    DeviceCheckAction &deviceCheck() { return m_deviceCheck; }
    AccountActions &accounts() { return m_accounts; }
    InteractionActions &interactions() { return m_interactions; }
    MediaLogAction &mediaLog() { return m_mediaLog; }
    PostPageAction &postPage() { return m_postPage; }
    FeedActions &feeds() { return m_feeds; }
    // The interstitial ad server, its pages and its counters.
    AdActions &ads() { return m_ads; }
    HomeActions &home() { return m_home; }

    // The body of Behaviour::Malformed.
    static QByteArray malformedBody();
    // Body bytes handed to the socket by the last endless body that ended (-1 before any).
    qint64 lastEndlessBytes() const { return m_lastEndlessBytes; }

signals:
    void requestReceived(const ContentRequest &request);
    // An endless body (an action's or the picture "endless") ended: the client hung up or the cap was reached.
    void endlessBodyEnded(qint64 bytesWritten);

private:
    struct Pending
    {
        QPointer<QTcpSocket> socket;
        ContentRequest request;
        Behaviour behaviour;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void handle(QTcpSocket *socket, const QByteArray &head);
    ContentRequest parse(const QByteArray &head) const;
    void serveAction(QTcpSocket *socket, const ContentRequest &request);
    void servePicture(QTcpSocket *socket, const ContentRequest &request, const QString &name);
    Behaviour nextBehaviour(const QString &action);
    void proceed(const Pending &pending);
    void answer(const Pending &pending);
    void sendEndless(QTcpSocket *socket, const QByteArray &contentType, const QByteArray &opening,
                     const QByteArray &block, qint64 announcedLength);

    QTcpServer *m_server;
    bool m_strict = false;
    bool m_suffixCheck = true;
    QHash<QString, Handler> m_handlers;
    QHash<QString, Behaviour> m_scripts;
    QHash<QString, QList<Behaviour>> m_queues;
    QHash<QString, QList<Pending>> m_held;
    QList<ContentRequest> m_log;
    QHash<QString, int> m_hits;
    DeviceCheckAction m_deviceCheck;
    AccountActions m_accounts;
    InteractionActions m_interactions;
    QList<QPair<QRegularExpression, PathHandler>> m_pathHandlers;
    MediaLogAction m_mediaLog;
    PostPageAction m_postPage;
    HomeActions m_home;
    qint64 m_lastEndlessBytes = -1;
    FeedActions m_feeds;
    AdActions m_ads;
};
