#include "quelvotest.h"

#include "platform/httpgetservice.h"
#include "platform/textfetch.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

// A loopback server that keeps each request's head and answers with a scripted status line and
// headers, or never answers.
class HeadServer : public QObject
{
public:
    QByteArray status = "200 OK";
    QByteArray extraHeaders;
    QByteArray body = "ok";
    bool answer = true;
    QList<QByteArray> heads;

    HeadServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_buffers[socket] += socket->readAll();
                    const QByteArray &data = m_buffers[socket];
                    if (!data.contains("\r\n\r\n"))
                        return;
                    heads << data.left(data.indexOf("\r\n\r\n"));
                    if (!answer)
                        return;
                    socket->write("HTTP/1.1 " + status +
                                  "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl url(const QString &path = QStringLiteral("/count")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

private:
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

struct Outcome
{
    bool done = false;
    bool ok = false;
    QString text;
};

} // namespace

class tst_textfetch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { HttpGetService::setDeadline(HttpGetService::kDeadlineMs); }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<bool>("ok");
        QTest::newRow("200") << QByteArray("200 OK") << QByteArray() << true;
        QTest::newRow("204") << QByteArray("204 No Content") << QByteArray() << true;
        QTest::newRow("404") << QByteArray("404 Not Found") << QByteArray() << false;
        QTest::newRow("500") << QByteArray("500 Internal Server Error") << QByteArray() << false;
        QTest::newRow("redirect to another origin")
            << QByteArray("302 Found") << QByteArray("Location: http://127.0.0.2:1/elsewhere\r\n") << false;
    }
    void answers()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, headers);
        QFETCH(bool, ok);
        HeadServer server;
        server.status = status;
        server.extraHeaders = headers;
        server.body = status.startsWith("204") ? QByteArray() : QByteArray("{\"a\":\"\xc3\xa9\"}");
        NetworkTextFetch fetch;
        QObject context;
        Outcome o;
        fetch.get(server.url(), &context, [&o](bool ok, const QString &text) { o = {true, ok, text}; });
        QTRY_VERIFY_WITH_TIMEOUT(o.done, 10000);
        QCOMPARE(o.ok, ok);
        if (ok && !server.body.isEmpty())
            QCOMPARE(o.text, QString::fromUtf8(server.body));
    }

    // Cookies an ad's counter sets are never sent back; every request says who asks.
    void noCookiesAndTheUserAgent()
    {
        HeadServer server;
        server.extraHeaders = "Set-Cookie: tracker=1; Path=/\r\n";
        NetworkTextFetch fetch;
        QObject context;
        int done = 0;
        for (int i = 0; i < 2; ++i) {
            fetch.get(server.url(), &context, [&done](bool, const QString &) { ++done; });
            QTRY_COMPARE_WITH_TIMEOUT(done, i + 1, 10000);
        }
        QCOMPARE(server.heads.size(), 2);
        for (const QByteArray &head : std::as_const(server.heads)) {
            QVERIFY2(!head.toLower().contains("\r\ncookie:"), head.constData());
            QVERIFY2(head.contains("\r\nUser-Agent: " + fetch.userAgent().toUtf8()), head.constData());
        }
    }

    void onlyWebAddresses_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/passwd"));
        QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://127.0.0.1/x"));
        QTest::newRow("javascript") << QUrl(QStringLiteral("javascript:alert(1)"));
        QTest::newRow("relative") << QUrl(QStringLiteral("/ad/count"));
        QTest::newRow("empty") << QUrl();
    }
    void onlyWebAddresses()
    {
        QFETCH(QUrl, url);
        NetworkTextFetch fetch;
        QObject context;
        Outcome o;
        fetch.get(url, &context, [&o](bool ok, const QString &text) { o = {true, ok, text}; });
        QVERIFY(!o.done); // never from inside get()
        QTRY_VERIFY_WITH_TIMEOUT(o.done, 5000);
        QVERIFY(!o.ok);
    }

    void deadline()
    {
        HttpGetService::setDeadline(300);
        HeadServer server;
        server.answer = false;
        NetworkTextFetch fetch;
        QObject context;
        Outcome o;
        fetch.get(server.url(), &context, [&o](bool ok, const QString &text) { o = {true, ok, text}; });
        QTRY_VERIFY_WITH_TIMEOUT(o.done, 15000);
        QVERIFY(!o.ok);
    }

    void contextGoneBeforeTheAnswer()
    {
        HeadServer server;
        server.answer = false;
        NetworkTextFetch fetch;
        bool called = false;
        {
            QObject context;
            fetch.get(server.url(), &context, [&called](bool, const QString &) { called = true; });
            QTRY_COMPARE_WITH_TIMEOUT(server.heads.size(), 1, 10000);
        }
        // The download went with its context: nothing is left to call back.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!called);
    }
};

QUELVO_TEST_MAIN(tst_textfetch)
#include "tst_textfetch.moc"
