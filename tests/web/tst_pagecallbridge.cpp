/*
 * Hands PageCallBridge addresses of the form tuoba:[SWVData]<Base64 of a JSON call> and checks the
 * outcome, the arguments that reach the registered function and the script that goes back to the
 * page. pageCall() and callJson() build the request, and answerObject() undoes the encoding of the
 * answer, so expectations are written as plain values. The table in calls_data() feeds calls(),
 * which makes a new bridge for each row; the other two tests cover the bridge's own getRootPath
 * and the quoting of the script.
 */
#include "quelvotest.h"
#include "platform/pagecallbridge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The page-call bridge: which calls it carries out, with what arguments, and what it answers.
class TestPageCallBridge : public QObject
{
    Q_OBJECT
private slots:
    void calls_data();
    void calls();
    void rootPathAnswersNoLocalPath();
    void answerScriptStandsInOneQuotedText();

private:
    // fromEncoded() takes the bytes as an already escaped address, so the marker can be tried both
    // with plain brackets and as %5B and %5D.
    static QUrl pageCall(const QByteArray &json, bool escapeMarker = false)
    {
        const QByteArray marker = escapeMarker ? QByteArray("%5BSWVData%5D") : QByteArray("[SWVData]");
        return QUrl::fromEncoded("tuoba:" + marker + json.toBase64());
    }
    // The callBack key is what asks for an answer; without it the function still runs but no
    // script is expected.
    static QByteArray callJson(const QString &method, const QJsonArray &arguments, bool wantAnswer)
    {
        QJsonObject o{{QStringLiteral("method"), method}, {QStringLiteral("arguments"), arguments}};
        if (wantAnswer)
            o.insert(QStringLiteral("callBack"), QStringLiteral("[SWVMethod]") + method);
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    }
    // The object that an answer script hands to the page.
    static QJsonObject answerObject(const QString &script)
    {
        // The prefix has 22 characters and the ending two, so a script of 64 characters carries 40
        // of Base64. Any other shape gives an empty object, which then fails the caller's
        // comparison.
        const QString prefix = QStringLiteral("WebPaneBridge.doCall('");
        if (!script.startsWith(prefix) || !script.endsWith(QStringLiteral("')")))
            return {};
        const QString b64 = script.mid(prefix.size(), script.size() - prefix.size() - 2);
        return QJsonDocument::fromJson(QByteArray::fromBase64(b64.toLatin1())).object();
    }
};

// The page lies under kOrigin, with the same scheme, host and port, so rows that use it differ
// from a good call in something else.
static const QUrl kPage(QStringLiteral("http://127.0.0.1:8080/app_vd//index.php/en/?id_elemento=1"));
static const QUrl kOrigin(QStringLiteral("http://127.0.0.1:8080/app_vd/"));
// Its Base64 holds both "+" and "/".
static const QString kAddress = QStringLiteral("https://example.org/a?b=c&d=\u00e9>>>???");

// QtTest runs calls() once per row, and QFETCH there finds the columns by name and type, so both
// places must change together.
void TestPageCallBridge::calls_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("mainFrame");
    QTest::addColumn<QUrl>("page");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QVariantList>("called"); // the arguments the function got; empty: not called
    QTest::addColumn<QString>("answer");      // the answer's single argument; empty: no answer
    const int done = int(PageCallBridge::Outcome::Done), refused = int(PageCallBridge::Outcome::Refused),
              malformed = int(PageCallBridge::Outcome::Malformed), unknown = int(PageCallBridge::Outcome::Unknown);
    const QByteArray withAnswer = callJson(QStringLiteral("fnCalledFromJS"), {kAddress}, true);
    // Guards the rows below: if kAddress were changed so that its Base64 lost "+" or "/", they
    // would pass without trying those characters in an address.
    QVERIFY(withAnswer.toBase64().contains('+') && withAnswer.toBase64().contains('/'));

    QTest::newRow("with callback") << pageCall(withAnswer) << true << kPage << done << QVariantList{kAddress}
                                   << kAddress;
    QTest::newRow("marker escaped") << pageCall(withAnswer, true) << true << kPage << done << QVariantList{kAddress}
                                    << kAddress;
    QTest::newRow("without callback") << pageCall(callJson(QStringLiteral("fnCalledFromJS"), {kAddress}, false)) << true
                                      << kPage << done << QVariantList{kAddress} << QString();
    // The same good call as in the first row, turned down only because it does not come from the
    // main frame.
    QTest::newRow("from a frame") << pageCall(withAnswer) << false << kPage << refused << QVariantList() << QString();
    QTest::newRow("from another origin") << pageCall(withAnswer) << true << QUrl(QStringLiteral("https://example.org/"))
                                         << refused << QVariantList() << QString();
    QTest::newRow("from a file page") << pageCall(withAnswer) << true << QUrl(QStringLiteral("file:///tmp/p.html"))
                                      << refused << QVariantList() << QString();
    QTest::newRow("not Base64") << QUrl(QStringLiteral("tuoba:[SWVData]***")) << true << kPage << malformed
                                << QVariantList() << QString();
    // The Base64 is good here, but it follows the scheme directly.
    QTest::newRow("no marker") << QUrl::fromEncoded("tuoba:" + withAnswer.toBase64()) << true << kPage << malformed
                               << QVariantList() << QString();
    // This text passes the Base64 step and fails only as JSON; the rows after it are valid JSON
    // with the wrong structure.
    QTest::newRow("not JSON") << pageCall("{method:") << true << kPage << malformed << QVariantList() << QString();
    QTest::newRow("not an object") << pageCall("[1,2]") << true << kPage << malformed << QVariantList() << QString();
    QTest::newRow("no method") << pageCall(R"({"arguments":["x"]})") << true << kPage << malformed << QVariantList()
                               << QString();
    QTest::newRow("arguments not a list") << pageCall(R"({"method":"fnCalledFromJS","arguments":"x"})") << true << kPage
                                          << malformed << QVariantList() << QString();
    // The call asks for an answer, yet an unknown method gets none.
    QTest::newRow("unknown method") << pageCall(callJson(QStringLiteral("eval"), {1}, true)) << true << kPage << unknown
                                    << QVariantList() << QString();
    // The argument alone already has kMaxCallBytes characters, so the JSON around it is sure to
    // push the call over the limit.
    const QString big(PageCallBridge::kMaxCallBytes, QLatin1Char('a'));
    QTest::newRow("over 64 KB") << pageCall(callJson(QStringLiteral("fnCalledFromJS"), {big}, true)) << true << kPage
                                << malformed << QVariantList() << QString();
    // An empty argument list with outcome Done means called once with no arguments. The function
    // then returns nullopt, so no script is made although callBack was sent.
    QTest::newRow("function without result") << pageCall(callJson(QStringLiteral("fnCalledFromJS"), {}, true)) << true
                                             << kPage << done << QVariantList() << QString();
}

void TestPageCallBridge::calls()
{
    QFETCH(QUrl, url);
    QFETCH(bool, mainFrame);
    QFETCH(QUrl, page);
    QFETCH(int, outcome);
    QFETCH(QVariantList, called);
    QFETCH(QString, answer);

    PageCallBridge bridge;
    QList<QVariantList> calls;
    bridge.registerFunction(QStringLiteral("fnCalledFromJS"), [&](const QVariantList &args) -> std::optional<QString> {
        calls << args;
        if (args.isEmpty())
            return std::nullopt;
        return args.first().toString();
    });
    // Starts with a value on purpose: handle() has to clear it when there is no answer, and a
    // script left untouched would fail the check below.
    std::optional<QString> script = QStringLiteral("stale");
    QCOMPARE(int(bridge.handle(url, mainFrame, page, kOrigin, &script)), outcome);
    if (outcome == int(PageCallBridge::Outcome::Done))
        QCOMPARE(calls, QList<QVariantList>{called});
    else
        QVERIFY(calls.isEmpty());
    if (answer.isEmpty()) {
        QVERIFY(!script);
        return;
    }
    QVERIFY(script);
    const QJsonObject object = answerObject(*script);
    // The answer is addressed to the name given in callBack, not to the method that was called.
    QCOMPARE(object.value(QStringLiteral("method")).toString(), QStringLiteral("[SWVMethod]fnCalledFromJS"));
    QCOMPARE(object.value(QStringLiteral("arguments")).toArray(), QJsonArray{answer});
}

void TestPageCallBridge::rootPathAnswersNoLocalPath()
{
    PageCallBridge bridge;
    bool replaced = false;
    // The bridge's own function cannot be taken over.
    bridge.registerFunction(QStringLiteral("getRootPath"), [&](const QVariantList &) -> std::optional<QString> {
        replaced = true;
        return QStringLiteral("/home");
    });
    std::optional<QString> script;
    // The call goes to the bridge's built-in function although another was registered under the
    // same name just before.
    QCOMPARE(bridge.handle(pageCall(callJson(QStringLiteral("getRootPath"), {}, true)), true, kPage, kOrigin, &script),
             PageCallBridge::Outcome::Done);
    QVERIFY(!replaced);
    QVERIFY(script);
    const QJsonObject object = answerObject(*script);
    // Unlike the calls above, this answer goes to a fixed method and not to the callBack name; its
    // three texts and its list are all empty.
    QCOMPARE(object.value(QStringLiteral("method")).toString(), QStringLiteral("setRootPath"));
    QCOMPARE(object.value(QStringLiteral("arguments")).toArray(),
             (QJsonArray{QString(), QString(), QString(), QJsonArray()}));
}

void TestPageCallBridge::answerScriptStandsInOneQuotedText()
{
    // The argument holds an apostrophe, a bracket, a closing script tag, a double quote and a
    // backslash. The payload is Base64, which uses none of them, so the only two apostrophes left
    // are the ones that enclose it.
    const QString script = PageCallBridge::pageScript(QStringLiteral("m"), {QStringLiteral("')</script>\"\\")});
    QCOMPARE(script.count(QLatin1Char('\'')), 2);
    QCOMPARE(answerObject(script).value(QStringLiteral("arguments")).toArray(),
             QJsonArray{QStringLiteral("')</script>\"\\")});
}

QUELVO_TEST_MAIN(TestPageCallBridge)
#include "tst_pagecallbridge.moc"
