#pragma once
// One GET whose body is read within limits, for servers that trickle, never stop or send more than
// anyone asked for:
// - an overall deadline, counted from the send, that aborts the transfer however much data still
//   arrives (Qt's own transfer time-out only fires after a time without any data);
// - a body size limit, checked against the announced length as soon as the headers arrive and
//   against the bytes as they arrive, so that a large body is never held whole;
// - optionally, redirects followed only to the same scheme, host and port as the address sent;
//   otherwise Qt's rule applies (never from https to http).
// The body is read out of the reply as it arrives, so the reply itself buffers little.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

class BoundedDownload : public QObject
{
    Q_OBJECT
public:
    struct Limits
    {
        int deadlineMs = 30000;
        qint64 maxBytes = 16 * 1024 * 1024;
        bool sameOriginRedirects = false;
    };
    // Why the download was cut short by this class; None when it ended by itself (well or not).
    enum class Stop { None, Deadline, TooLarge, Redirect };

    // Sends a GET for url; finished() tells when it is over, successful or not. The download is a
    // child of parent and goes with it (its reply is aborted then, without finished()).
    static BoundedDownload *get(QNetworkAccessManager *network, const QUrl &url, const Limits &limits, QObject *parent);
    // The same for a request with headers and attributes of its caller's (its time-out and redirect
    // policy are set here).
    static BoundedDownload *get(QNetworkAccessManager *network, QNetworkRequest request, const Limits &limits,
                                QObject *parent);
    ~BoundedDownload() override;

    QNetworkReply *reply() const { return m_reply; }
    // The body that arrived; complete only when finished() came with ok().
    const QByteArray &body() const { return m_body; }
    QByteArray takeBody() { return std::exchange(m_body, QByteArray()); }
    Stop stop() const { return m_stop; }
    // Neither cut short here, nor a network error, nor an HTTP status outside 200-299.
    bool ok() const;
    int httpStatus() const;
    // What went wrong, for a fault message; never holds the address (it may carry credentials).
    QString errorString() const;

    // Same scheme, host and port (the scheme's default port when none is given).
    static bool sameOrigin(const QUrl &a, const QUrl &b);

signals:
    void finished();
    void progress(qint64 received, qint64 total);

private:
    BoundedDownload(QNetworkReply *reply, const Limits &limits, QObject *parent);
    void readArrived();
    void checkAnnouncedLength();
    void onRedirected(const QUrl &target);
    void cut(Stop why);
    void onFinished();

    QNetworkReply *m_reply;
    Limits m_limits;
    QUrl m_origin;
    QTimer *m_deadline;
    QByteArray m_body;
    Stop m_stop = Stop::None;
};
