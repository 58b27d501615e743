/*
 * Runs a real content server on the loopback address and checks it from outside, through HTTP
 * replies, and from inside, through its request log, held answers and hit counts. A typical test
 * sets scripts or switches on the server, builds a relative address, sends it with the network
 * manager, and compares the collected reply with what the server recorded. Setup comes before
 * sending, because a behaviour, strict mode or a signal spy has to be in place when the request
 * arrives. Server and manager are rebuilt around each test row, so scripts, logs and holds do not
 * carry over.
 */
#include "quelvotest.h"
#include "contentserver.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QXmlStreamReader>

namespace {

// Upper limit in milliseconds for a single wait and for a transfer. The waits return as soon as
// their condition holds, so the large value costs time only when something fails.
constexpr int waitMs = 20000;
// Pairs that open a well-formed request. The frame rows leave out option or change tmpl to get a
// request flagged.
const QString frameQuery = QStringLiteral("option=com_xml_request&view=requesttables&tmpl=raw");
// The fourteen closing keys, in the order the suffix check accepts. The text is already
// percent-encoded because it goes into the address unchanged, and deviceCheck() replaces the exact
// piece versao=1.10.42 in it, so changing that version here means changing it there too.
const QString suffix =
    QStringLiteral("versao=1.10.42&is_ios=false&is_android=true&username_log=&password_log=&width_cel=480"
                   "&height_cel=800&dpi_app=240&dpi_runtime=240&dpiapp=240&estou_no_velisa=false"
                   "&meuidioma=pt_BR&log_date=Thu+May+02+2024+10%3A00%3A00+GMT-0300&meuRandi=42");

// Copy of what a reply held, taken before the reply is scheduled for deletion, so that tests can
// compare it afterwards.
struct Fetched
{
    // False when the wait ran out; the other members then describe an incomplete reply.
    bool finished = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Stays 0 when no HTTP status arrived, which is what the dropped connection row expects.
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// Errors show up only as the reader advances, so the body is read to its end. atEnd() also turns
// true on an error, which ends the loop on broken input.
bool wellFormed(const QByteArray &body)
{
    QXmlStreamReader reader(body);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

// Qt Test runs the private slots in turn. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row, with init() before and cleanup() after each
// run.
class TestContentServer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void frame_data();
    void frame();
    void decodesPairsInOrder();
    void partialAndOversizedRequests();
    void behaviours_data();
    void behaviours();
    void delayKeepsOnlyThatAnswerBack();
    void releaseOrdersHeldAnswers();
    void queueRunsBeforeTheScript();
    void pictureSizes_data();
    void pictureSizes();
    void specialPicturesAndHitCounts();
    void suffixCheck_data();
    void suffixCheck();
    void deviceCheck_data();
    void deviceCheck();
    void termsByLanguage_data();
    void termsByLanguage();
    void writersEscapeAndNest();

private:
    QNetworkReply *get(const QString &relative);
    Fetched finish(QNetworkReply *reply);
    // For tests that need nothing while the answer is under way. Those that look at a held,
    // delayed or slow reply call get() and finish() apart.
    Fetched fetch(const QString &relative) { return finish(get(relative)); }
    // Puts extra between the action and the suffix, since a key after the suffix counts as a
    // suffix problem. For action a and extra n=a1 the query ends in action=a, n=a1 and then the
    // fourteen keys. The extra text must already be percent-encoded.
    QString actionUrl(const QString &action, const QString &extra = QString()) const
    {
        return QStringLiteral("index.php?") + frameQuery + QStringLiteral("&action=") + action +
               (extra.isEmpty() ? QString() : QStringLiteral("&") + extra) + QStringLiteral("&") + suffix;
    }

    std::unique_ptr<ContentServer> server;
    std::unique_ptr<QNetworkAccessManager> nam;
};

void TestContentServer::init()
{
    server = std::make_unique<ContentServer>();
    QVERIFY2(server->listen(), qPrintable(server->errorString()));
    // The anchored pattern covers the whole address, so it also proves the closing slash, which
    // get() relies on when it appends a relative path directly.
    QVERIFY(QRegularExpression(QRegularExpression::anchoredPattern("http://127\\.0\\.0\\.1:\\d+/app_vd/"))
                .match(server->baseUrl())
                .hasMatch());
    nam = std::make_unique<QNetworkAccessManager>();
}

// The manager goes first and takes its remaining replies with it, for example a reply that a test
// aborted, so none of them is still open when the server is destroyed.
void TestContentServer::cleanup()
{
    nam.reset();
    server.reset();
}

// The relative part is used as encoded text. StrictMode rejects a malformed address instead of
// repairing it, so the server sees the escapes exactly as the test wrote them.
QNetworkReply *TestContentServer::get(const QString &relative)
{
    QNetworkRequest request(QUrl::fromEncoded((server->baseUrl() + relative).toUtf8(), QUrl::StrictMode));
    // Ends a stalled transfer even when the test is not waiting for that reply.
    request.setTransferTimeout(waitMs);
    return nam->get(request);
}

// Takes over the reply: it reads the body, which can be done only once, and schedules the
// deletion. The caller must not use the pointer afterwards.
Fetched TestContentServer::finish(QNetworkReply *reply)
{
    Fetched result;
    // Waiting this way keeps events running, without which the reply could not progress.
    result.finished = QTest::qWaitFor([reply] { return reply->isFinished(); }, waitMs);
    // An unfinished reply reports NoError as well, so this value means success only together with
    // finished.
    result.error = reply->error();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    result.body = reply->readAll();
    reply->deleteLater();
    return result;
}

// Status and flagged are separate columns because demo mode can serve a request and still record a
// problem with it: without option it answers 200 and flags, while strict mode answers 404 and
// flags.
void TestContentServer::frame_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<bool>("answered"); // the termos handler answered

    const QString terms = frameQuery + "&action=termos&" + suffix;
    // These five addresses must give the same result in both modes, which makes ten rows. The mode
    // goes into the row name to keep the names distinct.
    for (bool strict : {false, true}) {
        const char *mode = strict ? "strict" : "demo";
        QTest::addRow("%s index.php", mode) << "index.php?" + terms << strict << 200 << false << true;
        // The leading slash follows the one that ends the base address, so the path becomes
        // /app_vd//index.php/en/. The doubled slash and the language part are both accepted
        // without a flag.
        QTest::addRow("%s //index.php/en/", mode) << "/index.php/en/?" + terms << strict << 200 << false << true;
        QTest::addRow("%s index.php/pt/", mode) << "index.php/pt/?" + terms << strict << 200 << false << true;
        QTest::addRow("%s undefined", mode) << "undefined?image_width=10" << strict << 404 << true << false;
        QTest::addRow("%s other page", mode) << "index.html?" + terms << strict << 404 << true << false;
    }
    const QString noOption = "view=requesttables&tmpl=raw&action=termos&" + suffix;
    const QString wrongTmpl = "option=com_xml_request&view=requesttables&tmpl=html&action=termos&" + suffix;
    QTest::newRow("demo serves without option") << "index.php?" + noOption << false << 200 << true << true;
    QTest::newRow("strict refuses without option") << "index.php?" + noOption << true << 404 << true << false;
    QTest::newRow("strict refuses a wrong tmpl") << "index.php?" + wrongTmpl << true << 404 << true << false;
    // The one kind of row with status 200 and no terms: demo mode answers an unknown action with
    // an empty body but still flags it.
    QTest::newRow("demo: unknown action is empty") << actionUrl("nada") << false << 200 << true << false;
    QTest::newRow("strict refuses an unknown action") << actionUrl("nada") << true << 404 << true << false;
    QTest::newRow("strict refuses no action")
        << "index.php?" + frameQuery + "&" + suffix << true << 404 << true << false;
}

void TestContentServer::frame()
{
    QFETCH(QString, relative);
    QFETCH(bool, strict);
    QFETCH(int, status);
    QFETCH(bool, flagged);
    QFETCH(bool, answered);

    server->setStrict(strict);
    const Fetched reply = fetch(relative);
    QVERIFY(reply.finished);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.body.contains("<termos>"), answered);
    // A 200 without the terms has to be completely empty. The body of a 404 is not compared.
    if (status == 200 && !answered)
        QCOMPARE(reply.body, QByteArray());
    // The request is logged exactly once, also when it was refused, and frameProblem is empty only
    // for a request with a correct frame.
    QCOMPARE(server->requests().size(), 1);
    QCOMPARE(!server->requests().first().frameProblem.isEmpty(), flagged);
}

void TestContentServer::decodesPairsInOrder()
{
    // Must exist before the request is sent, or the signal would be missed.
    QSignalSpy received(server.get(), &ContentServer::requestReceived);
    // One query holds the awkward cases. In a+b%2Bc the plus has to become a space before the
    // escape is decoded, giving "a b+c". The escaped & and = in nome must not split the pair, url
    // is split at its first = only, flag has no = and gets an empty value, and the doubled & adds
    // no pair.
    const QString query = frameQuery +
                          "&action=termos&busca=a+b%2Bc&&nome=Jo%C3%A3o%20%26%3D&url=http://x/?y=1&flag"
                          "&busca=second&" +
                          suffix;
    const Fetched reply = fetch("index.php?" + query);
    QVERIFY(reply.finished);
    QCOMPARE(reply.status, 200);
    QCOMPARE(received.size(), 1);

    const ContentRequest request = received.first().first().value<ContentRequest>();
    QCOMPARE(request.method, QStringLiteral("GET"));
    QCOMPARE(request.path, QStringLiteral("/app_vd/index.php"));
    QCOMPARE(request.rawQuery, query);
    QCOMPARE(request.action, QStringLiteral("termos"));
    // Three frame pairs, the action and five more make nine. An empty pair from the doubled &
    // would push the second busca out of this slice.
    const QueryPairs head = request.pairs.mid(0, 9);
    const QueryPairs expected = {{"option", "com_xml_request"},
                                 {"view", "requesttables"},
                                 {"tmpl", "raw"},
                                 {"action", "termos"},
                                 {"busca", "a b+c"},
                                 {"nome", QStringLiteral("João &=")},
                                 {"url", "http://x/?y=1"},
                                 {"flag", ""},
                                 {"busca", "second"}};
    QCOMPARE(head, expected);
    // For a repeated key, value() gives the last one, while values() keeps them all in the order
    // sent.
    QCOMPARE(request.value("busca"), QStringLiteral("second"));
    QCOMPARE(request.values("busca"), QStringList({"a b+c", "second"}));
    QCOMPARE(request.value("log_date"), QStringLiteral("Thu May 02 2024 10:00:00 GMT-0300"));
    QCOMPARE(server->requests("termos").size(), 1);
    QCOMPARE(server->requestCount("termos"), 1);
}

void TestContentServer::partialAndOversizedRequests()
{
    // A request that arrives in pieces is answered once it is whole.
    QTcpSocket socket;
    // A plain socket lets the test choose where the request is cut, which the network manager does
    // not offer.
    socket.connectToHost(QHostAddress::LocalHost, server->port());
    QVERIFY(socket.waitForConnected(waitMs));
    const QByteArray request = "GET /app_vd/" + actionUrl("termos").toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // The cut falls after "&ac", inside a key name and well before the blank line that ends the
    // request head.
    const qsizetype cut = request.indexOf("&action=") + 3;
    socket.write(request.left(cut));
    QVERIFY(socket.waitForBytesWritten(waitMs));
    // Gives the server several chances to read the first piece. Without them the zero below would
    // prove nothing.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(server->requests().size(), 0);
    socket.write(request.mid(cut));
    // The server closes the connection after answering, so once the socket is unconnected the
    // whole answer has arrived, and it can still be read.
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, waitMs);
    const QByteArray answer = socket.readAll();
    QVERIFY2(answer.startsWith("HTTP/1.1 200 "), answer.constData());
    QVERIFY(answer.contains("\r\nContent-Type: text/xml; charset=utf-8\r\n"));
    QVERIFY(answer.contains("<termos>"));
    QCOMPARE(server->requestCount("termos"), 1);

    // A request over 64 KB is refused.
    const Fetched big = fetch(actionUrl("termos", "pad=" + QString(ContentServer::maxRequestBytes, 'a')));
    QVERIFY(big.finished);
    // The padding alone is as long as the limit, so the rest of the request line takes it over.
    // 431 is the HTTP status for request header fields that are too large.
    QCOMPARE(big.status, 431);
    // Still one: the refused request was not counted under its action.
    QCOMPARE(server->requestCount("termos"), 1);
}

void TestContentServer::behaviours_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<QNetworkReply::NetworkError>("error");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body"); // exact, unless empty and the answer is the handler's

    // The expected body is made with the same writer and text as the answer for pt_BR, so
    // behaviours() has to ask for that language.
    const QByteArray terms = answer::recordBody(Fields{{"termos", termsText("pt_BR")}});
    const auto none = QNetworkReply::NoError;
    QTest::newRow("normal") << Behaviour::normal() << none << 200 << terms;
    QTest::newRow("empty") << Behaviour::empty() << none << 200 << QByteArray();
    QTest::newRow("bare error text") << Behaviour::bareText() << none << 200 << QByteArray("error: db failure");
    QTest::newRow("capital Error text") << Behaviour::bareText("Error 42") << none << 200 << QByteArray("Error 42");
    QTest::newRow("raw body") << Behaviour::rawBody("<xml><message><valor>error</valor></message></xml>") << none << 200
                              << QByteArray("<xml><message><valor>error</valor></message></xml>");
    QTest::newRow("malformed") << Behaviour::malformed() << none << 200 << ContentServer::malformedBody();
    QTest::newRow("http 500") << Behaviour::http500() << QNetworkReply::InternalServerError << 500 << QByteArray();
    // The connection closes without any answer, so the client reports a closed host and there is
    // no status.
    QTest::newRow("drop") << Behaviour::drop() << QNetworkReply::RemoteHostClosedError << 0 << QByteArray();
    QTest::newRow("delayed") << Behaviour::delayed(100) << none << 200 << terms;
    // Delay and hold are added to a behaviour without changing what it answers, so the expected
    // status and body are those of the plain 500.
    QTest::newRow("delayed 500") << Behaviour::http500().withDelay(100) << QNetworkReply::InternalServerError << 500
                                 << QByteArray();
    QTest::newRow("held") << Behaviour::held() << none << 200 << terms;
    QTest::newRow("held error text, delayed")
        << Behaviour::bareText().withHold().withDelay(50) << none << 200 << QByteArray("error: db failure");
}

void TestContentServer::behaviours()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(QNetworkReply::NetworkError, error);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    server->script("termos", behaviour);
    QNetworkReply *reply = get(actionUrl("termos", "linguagem=pt_BR"));
    // A hold begins only when the request has reached the server, so the test waits for the count
    // before it releases. The reply must still be open at that point, and release() returns how
    // many answers it let go.
    if (behaviour.hold) {
        QTRY_COMPARE_WITH_TIMEOUT(server->heldCount("termos"), 1, waitMs);
        QVERIFY(!reply->isFinished());
        QCOMPARE(server->release("termos"), 1);
    }
    const Fetched fetched = finish(reply);
    QVERIFY(fetched.finished);
    QCOMPARE(fetched.error, error);
    QCOMPARE(fetched.status, status);
    QCOMPARE(fetched.body, body);
    // Every 200 is labelled as XML, including the bare error texts and the empty body.
    if (status == 200)
        QCOMPARE(fetched.contentType, QByteArray("text/xml; charset=utf-8"));
    // Equality with malformedBody() would not show that the body is broken, so a parser has to
    // reject it too.
    if (behaviour.kind == Behaviour::Malformed)
        QVERIFY(!wellFormed(fetched.body));
    QCOMPARE(server->heldCount("termos"), 0);
}

void TestContentServer::delayKeepsOnlyThatAnswerBack()
{
    // Ten times the longest single wait, 200 seconds, so the slow answer cannot fall due while the
    // quick one is fetched.
    server->script("termos", Behaviour::delayed(waitMs * 10));
    QNetworkReply *slow = get(actionUrl("termos"));
    // The slow request must be in first. Otherwise the quick one might be answered simply because
    // it came earlier.
    QVERIFY(server->waitForRequest("termos", waitMs));
    const Fetched quick = fetch(actionUrl("checarDispositivo"));
    QVERIFY(quick.finished);
    QCOMPARE(quick.status, 200);
    QVERIFY(!slow->isFinished());
    // Ends the reply now, so that the test does not sit out the delay.
    slow->abort();
}

void TestContentServer::releaseOrdersHeldAnswers()
{
    for (const char *action : {"a", "b"}) {
        // The handler returns the n it was sent, so each answer can be told from the others.
        server->setHandler(action, [](const ContentRequest &request) {
            return answer::record(Fields{{"n", request.value("n")}});
        });
        server->script(action, Behaviour::held());
    }
    QStringList finished;
    auto send = [&](const QString &action, const QString &n) {
        QNetworkReply *reply = get(actionUrl(action, "n=" + n));
        // Stripping the tags leaves only the value, for example a1, so the list shows the order in
        // which the answers arrived.
        connect(reply, &QNetworkReply::finished, reply, [&finished, reply] {
            finished << QString::fromUtf8(reply->readAll()).remove(QRegularExpression("<[^>]*>"));
        });
    };
    send("a", "a1");
    send("b", "b1");
    send("a", "a2");
    // The last argument is the number of requests to wait for. For an action that was not
    // requested, the call gives up after its timeout and returns false.
    QVERIFY(server->waitForRequest("a", waitMs, 2));
    QVERIFY(server->waitForRequest("b", waitMs));
    QVERIFY(!server->waitForRequest("nada", 1));
    // Checks the holds themselves and not just the arrivals: two for a and one for b.
    QTRY_COMPARE_WITH_TIMEOUT(server->heldCount("a") + server->heldCount("b"), 3, waitMs);
    QVERIFY(finished.isEmpty());

    // Releasing b leaves both a answers held, although a1 was sent before it.
    QCOMPARE(server->release("b"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished, QStringList({"b1"}), waitMs);
    // With a count of 1 the oldest held answer goes first, so a1 arrives and a2 stays. Without a
    // count, everything left for the action is released, and a further call finds nothing and
    // returns 0.
    QCOMPARE(server->release("a", 1), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished, QStringList({"b1", "a1"}), waitMs);
    QCOMPARE(server->release("a"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished, QStringList({"b1", "a1", "a2"}), waitMs);
    QCOMPARE(server->release("a"), 0);
}

// Queued behaviours are used up one per request, in order, before the script applies, even though
// the script was set first. The script then stays in force until it is replaced: error text,
// empty, 500 from the script, and a normal answer once the script changes before the fourth
// request.
void TestContentServer::queueRunsBeforeTheScript()
{
    server->script("termos", Behaviour::http500());
    server->enqueue("termos", Behaviour::bareText());
    server->enqueue("termos", Behaviour::empty());
    QList<int> statuses;
    QList<QByteArray> bodies;
    for (int i = 0; i < 4; ++i) {
        if (i == 3)
            server->script("termos", Behaviour::normal());
        const Fetched reply = fetch(actionUrl("termos"));
        QVERIFY(reply.finished);
        statuses << reply.status;
        // Eight bytes are enough to tell the answers apart: "error: db failure" becomes "error:
        // d", and the terms begin with the tags xml and termos.
        bodies << reply.body.left(8);
    }
    QCOMPARE(statuses, QList<int>({200, 200, 500, 200}));
    QCOMPARE(bodies, QList<QByteArray>({"error: d", "", "", "<xml><te"}));

    server->enqueue("termos", Behaviour::http500());
    // The queued 500 has to be gone after this, so the next request gets a normal answer.
    server->resetScripts();
    QCOMPARE(fetch(actionUrl("termos")).status, 200);
}

// Each side is worked out on its own. A missing, zero or unreadable number gives 320, and other
// values are limited to 1 through 4096. So 0 becomes 320 but -3 becomes 1, and abc with 7 gives
// 320 by 7.
void TestContentServer::pictureSizes_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QSize>("size");

    QTest::newRow("given") << "?image_width=120&image_height=45" << QSize(120, 45);
    QTest::newRow("absent") << "" << QSize(320, 320);
    QTest::newRow("zero") << "?image_width=0&image_height=0" << QSize(320, 320);
    QTest::newRow("not a number") << "?image_width=abc&image_height=7" << QSize(320, 7);
    QTest::newRow("clamped") << "?image_width=5000&image_height=-3" << QSize(4096, 1);
}

void TestContentServer::pictureSizes()
{
    QFETCH(QString, query);
    QFETCH(QSize, size);

    const Fetched reply = fetch("img/p101_1.png" + query);
    QVERIFY(reply.finished);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.contentType, QByteArray("image/png"));
    QImage image;
    // The size is taken from the decoded picture, which also proves that the body is a valid PNG.
    QVERIFY(image.loadFromData(reply.body, "PNG"));
    QCOMPARE(image.size(), size);
}

void TestContentServer::specialPicturesAndHitCounts()
{
    // Identifies a picture by the colour of its top left pixel. The colour is invalid when the
    // body could not be decoded, which is why the first one is checked before it is compared.
    auto corner = [this](const QString &name) {
        QImage image;
        image.loadFromData(fetch("img/" + name + ".png?image_width=40&image_height=40").body, "PNG");
        return image.isNull() ? QColor() : image.pixelColor(0, 0);
    };
    const QColor first = corner("n12");
    QVERIFY(first.isValid());
    QCOMPARE(corner("n12"), first);
    QVERIFY(corner("b5") != first);
    // Hits are counted per path without the query: n12 was fetched twice and b5 once.
    QCOMPARE(server->hitCount("/app_vd/img/n12.png"), 2);
    QCOMPARE(server->hitCount("/app_vd/img/b5.png"), 1);

    QCOMPARE(fetch("img/missing.png").status, 404);
    const Fetched text = fetch("img/notimage.png");
    // Status 200 with a body that is not a picture, unlike the missing one, so a client meets the
    // failure only when decoding.
    QCOMPARE(text.status, 200);
    QVERIFY(!text.body.isEmpty());
    QVERIFY(QImage::fromData(text.body).isNull());

    QNetworkReply *slow = get("img/slow.png?image_width=64&image_height=64");
    // Attached before finish() starts to run events, so no progress signal is lost.
    QSignalSpy progress(slow, &QNetworkReply::downloadProgress);
    const Fetched slowReply = finish(slow);
    QVERIFY(slowReply.finished);
    QCOMPARE(QImage::fromData(slowReply.body, "PNG").size(), QSize(64, 64));
    QVERIFY2(progress.size() > 1, "the slow picture arrives in pieces");

    // Clears the hit counts and the request log together.
    server->clearLog();
    QCOMPARE(server->hitCount("/app_vd/img/n12.png"), 0);
    QVERIFY(server->requests().isEmpty());
}

// The good rows show the rule: all fourteen keys in order at the end, with username and password
// allowed after them only as a pair. Credentials that belong to the action may also stand earlier,
// but a second versao anywhere is a problem.
void TestContentServer::suffixCheck_data()
{
    QTest::addColumn<QString>("keys"); // space-separated, each sent as key=v
    QTest::addColumn<bool>("good");

    const QString all = "versao is_ios is_android username_log password_log width_cel height_cel dpi_app dpi_runtime "
                        "dpiapp estou_no_velisa meuidioma log_date meuRandi";
    QTest::newRow("all fourteen") << all << true;
    QTest::newRow("with credentials") << all + " username password" << true;
    QTest::newRow("action's own credentials first") << "username password " + all + " username password" << true;
    QTest::newRow("screen keys missing") << "versao is_ios is_android username_log password_log log_date meuRandi"
                                         << false;
    // The space is removed along with the key. If it stayed, splitting the list would produce an
    // empty key.
    QTest::newRow("no locale") << QString(all).remove(" meuidioma") << false;
    QTest::newRow("one screen key missing") << QString(all).remove(" dpi_runtime") << false;
    QTest::newRow("no suffix") << "busca" << false;
    QTest::newRow("versao twice") << all + " versao" << false;
    QTest::newRow("versao in the action too") << "versao " + all << false;
    QTest::newRow("meuRandi missing") << QString(all).remove(" meuRandi") << false;
    QTest::newRow("password_log missing") << QString(all).remove(" password_log") << false;
    QTest::newRow("screen keys out of order")
        << QString(all).replace("width_cel height_cel", "height_cel width_cel") << false;
    QTest::newRow("username alone") << all + " username" << false;
    QTest::newRow("key after the suffix") << all + " busca" << false;
}

void TestContentServer::suffixCheck()
{
    QFETCH(QString, keys);
    QFETCH(bool, good);

    QStringList query;
    // Every key gets the same value, so the result depends on names, number and order alone.
    for (const QString &key : keys.split(' '))
        query << key + "=v";
    const QString relative = "index.php?" + frameQuery + "&action=termos&" + query.join('&');
    // A suffix problem is only recorded and never changes the status.
    QCOMPARE(fetch(relative).status, 200);
    const QString problem = server->requests().first().suffixProblem;
    QVERIFY2(problem.isEmpty() == good, qPrintable(problem));

    // With the check off, the same request is logged without a problem even in the bad rows. It is
    // the second entry, hence last() below.
    server->setSuffixCheck(false);
    QCOMPARE(fetch(relative).status, 200);
    QCOMPARE(server->requests().last().suffixProblem, QString());
}

// tampa turns 1 when the version is below the minimum. Versions compare part by part as numbers:
// 1.9.99 is older than 1.10.42 because 9 is less than 10, and 1.10.100 is newer because 100 is
// more than 42. The shorter 1.10 also counts as older.
void TestContentServer::deviceCheck_data()
{
    QTest::addColumn<QString>("versao");
    QTest::addColumn<QString>("minimum");       // empty: the default
    QTest::addColumn<QStringList>("overrides"); // name=value, or name alone to leave it out
    QTest::addColumn<QString>("fields");        // name=value in the answer's order

    const QString on = "login=1 share=1 invite=1 logout=1 ";
    QTest::newRow("current version") << "1.10.42"
                                     << "" << QStringList() << on + "tampa=0";
    QTest::newRow("newer") << "1.10.100"
                           << "" << QStringList() << on + "tampa=0";
    QTest::newRow("older, numeric parts") << "1.9.99"
                                          << "" << QStringList() << on + "tampa=1";
    QTest::newRow("short and older") << "1.10"
                                     << "" << QStringList() << on + "tampa=1";
    QTest::newRow("raised minimum") << "1.10.42"
                                    << "2" << QStringList() << on + "tampa=1";
    // Switch values are passed on as text without being checked, and an omitted switch disappears
    // from the answer instead of becoming empty.
    QTest::newRow("odd switches, one left out") << "1.10.42"
                                                << "" << QStringList({"login=abc", "share=-1", "invite", "logout=1.5"})
                                                << "login=abc share=-1 logout=1.5 tampa=0";
    QTest::newRow("lid forced") << "1.10.42"
                                << "" << QStringList({"tampa=1"}) << on + "tampa=1";
}

void TestContentServer::deviceCheck()
{
    QFETCH(QString, versao);
    QFETCH(QString, minimum);
    QFETCH(QStringList, overrides);
    QFETCH(QString, fields);

    if (!minimum.isEmpty())
        server->deviceCheck().setMinimumVersion(minimum);
    for (const QString &item : overrides) {
        // An item such as share=-1 splits into two parts and sets a switch; a bare name such as
        // invite gives one part and leaves the switch out.
        const QStringList parts = item.split('=');
        if (parts.size() == 2)
            server->deviceCheck().setSwitch(parts.at(0), parts.at(1));
        else
            server->deviceCheck().omitSwitch(parts.at(0));
    }
    const QString relative = actionUrl("checarDispositivo", "username=&password=&dispositivo=android")
                                 .replace("versao=1.10.42", "versao=" + versao);
    const Fetched reply = fetch(relative);
    QCOMPARE(reply.status, 200);
    Fields expected;
    for (const QString &field : fields.split(' '))
        expected.append({field.section('=', 0, 0), field.section('=', 1)});
    // Comparing whole bodies also fixes the order of the fields.
    QCOMPARE(reply.body, answer::recordBody(expected));
    QVERIFY(!reply.body.toLower().contains("error"));

    // Brings login back to 1 in the row that had set it to abc.
    server->deviceCheck().resetSwitches();
    QVERIFY(fetch(relative).body.contains("<login><valor>1</valor></login>"));
}

void TestContentServer::termsByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");

    // "Termos" does not contain "terms", so neither word can match the text in the other language.
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Termos";
    QTest::newRow("en_US") << "en_US"
                           << "terms";
}

void TestContentServer::termsByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, word);

    const Fetched reply = fetch(actionUrl("termos", "linguagem=" + language + "&username=&password="));
    QCOMPARE(reply.status, 200);
    QXmlStreamReader reader(reply.body);
    // Each call goes one level deeper, so the three checks prove the nesting xml, termos, valor,
    // and the text is then read from the innermost element.
    QVERIFY(reader.readNextStartElement() && reader.name() == QLatin1String("xml"));
    QVERIFY(reader.readNextStartElement() && reader.name() == QLatin1String("termos"));
    QVERIFY(reader.readNextStartElement() && reader.name() == QLatin1String("valor"));
    const QString text = reader.readElementText();
    QVERIFY2(text.contains(word), qPrintable(text));
    QVERIFY(!text.contains("error", Qt::CaseInsensitive));
}

void TestContentServer::writersEscapeAndNest()
{
    // Holds the markup characters that need escaping and one letter outside ASCII, which must come
    // out as the UTF-8 bytes C3 A9.
    const QString tricky = QStringLiteral("<b>Ana & \"Bia\"</b> é");
    const QByteArray record = answer::recordBody(
        {answer::valor("message", tricky), answer::valorList("noticias", "noticia", {{{"id", "12"}}, {{"id", "13"}}})});
    QCOMPARE(record,
             QByteArray("<xml><message><valor>&lt;b&gt;Ana &amp; &quot;Bia&quot;&lt;/b&gt; \xC3\xA9</valor></message>"
                        "<noticias><noticia><id><valor>12</valor></id></noticia>"
                        "<noticia><id><valor>13</valor></id></noticia></noticias></xml>"));

    // A grid answer wraps its XML in an HTML page with a pre element, and plainRecord() puts the
    // text straight into the field without a valor element around it.
    const QByteArray grid = answer::gridBody(
        {XmlElement("post", {XmlElement("titulo", tricky), answer::plainRecord("item", {{"imagem", "x.png"}})})});
    QVERIFY(grid.startsWith("<html><body><pre><xml><griddata><post><titulo>"));
    QVERIFY(grid.endsWith("<item><imagem>x.png</imagem></item></post></griddata></xml></pre></body></html>"));

    for (const QByteArray &body : {record, grid}) {
        QXmlStreamReader reader(body);
        QStringList texts;
        while (!reader.atEnd()) {
            // Reading back must give the original text. Escaping it twice would leave entities in
            // what the reader returns.
            if (reader.readNext() == QXmlStreamReader::Characters)
                texts << reader.text().toString();
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QVERIFY(texts.contains(tricky));
    }
}

QUELVO_GUI_TEST_MAIN(TestContentServer)
#include "tst_contentserver.moc"
