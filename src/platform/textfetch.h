#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

// A plain GET whose answer is taken as text (an ad server's answer, a counting address whose answer
// nobody reads). Only http and https addresses with a host are fetched; another address fails
// without a request. No cookie is sent or kept, the request carries the fetch's user agent, a
// redirect is followed only on the same origin, and the request has the same overall deadline as
// every other request of the app and a size limit of its own.
class TextFetch
{
public:
    // ok: an answer with an HTTP status of 200-299 arrived (text holds its body as UTF-8); otherwise
    // an input/output failure.
    using Done = std::function<void(bool ok, const QString &text)>;

    virtual ~TextFetch() = default;

    // Sends the GET; done runs once, later, on this thread, unless context (never null) has gone by then.
    virtual void get(const QUrl &url, QObject *context, Done done) = 0;
    // The user-agent text of these requests.
    virtual QString userAgent() const = 0;

    static bool isAllowed(const QUrl &url);

    // The fetch of this run: the one set last, else the network's.
    static TextFetch &current();
    // Not owned; nullptr goes back to the network's.
    static void setCurrent(TextFetch *fetch);
};

class NetworkTextFetch : public TextFetch
{
public:
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    NetworkTextFetch();
    ~NetworkTextFetch() override;

    void get(const QUrl &url, QObject *context, Done done) override;
    QString userAgent() const override;

private:
    // Made at the first fetch, as a child of the application object: it goes with the application,
    // before the process-wide fetch itself does.
    QPointer<QNetworkAccessManager> m_network;
};

// Records every address asked for and answers when the test says so, for tests: nothing is sent.
// A refused address (see isAllowed()) is recorded in `refused` and fails at the next answer() call
// like a network failure would, so that callers see the same path.
class RecordingTextFetch : public TextFetch
{
public:
    struct Call
    {
        QUrl url;
        QPointer<QObject> context;
        Done done;
        bool answered = false;
    };

    void get(const QUrl &url, QObject *context, Done done) override;
    QString userAgent() const override { return agent; }

    // Answers the call at index (in the order of get(); -1 = the oldest unanswered one); returns
    // false when there is no such unanswered call.
    bool answer(int index, bool ok, const QString &text = QString());
    bool answerNext(bool ok, const QString &text = QString()) { return answer(-1, ok, text); }
    // The addresses asked for, in order (refused ones included).
    QList<QUrl> urls() const;
    int pending() const;

    QList<Call> calls;
    QList<QUrl> refused;
    QString agent = QStringLiteral("Mozilla/5.0 (Test) Quelvo/1 \"agent\"");
};
