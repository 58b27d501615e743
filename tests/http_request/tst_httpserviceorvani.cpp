/*
 * Drives HTTPServiceOrvani and the HttpGetService under it against a local content server, and
 * checks what the server receives, what callers' handlers get and what the request host is told.
 * Most tests script the server's answer for an action, build a service, attach counting handlers,
 * send, and run the event loop until a count is reached. One server serves the whole run, while
 * init() makes a new host for each test and cleanup() detaches it before deletion. Host, session,
 * deadline and decode worker are shared by all services, so a test that changes one relies on
 * init() or cleanup() to restore it.
 */
#include "quelvotest.h"
#include "recordingrequesthost.h"
#include "contentserver.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "events/appevents.h"
#include "platform/answerreaders.h"
#include "platform/resourcebundle.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"
#include "platform/credentialstore.h"
#include "platform/xmlanswerdecoder.h"

#include <QSemaphore>
#include <QThreadPool>

using namespace AppEvents;

using RetryDialog = RequestServiceHost::RetryDialog;

// Counts what reaches a caller's result and fault handlers on the services it watches.
struct CallerCounts : QObject
{
    // Totals over every service given to watch(), not per service: with two services watched, one
    // fault from each makes faults 2.
    int results = 0;
    int faults = 0;
    void watch(HttpGetService *service)
    {
        // This object is the context of the handlers, so deleting it detaches them from the
        // service; requestUnderWayOutlivesItsOwner uses that to play a screen that goes away.
        service->onResult(this, [this](const QVariant &) { ++results; });
        service->onFault(this, [this](const QVariantMap &) { ++faults; });
    }
};

// The plain GET service, sending its address as it stands.
struct PlainService : HttpGetService
{
    using HttpGetService::sendRequest;
};

// A record answer of `fields` repeated fields, to tell answers apart by size.
static QByteArray recordOf(int fields)
{
    // A field is 23 bytes and two elements, the wrapper 11 bytes and one element. So
    // recordOf(12000) is 276,011 bytes and 24,001 elements.
    return "<xml>" + QByteArray("<n><valor>1</valor></n>").repeated(fields) + "</xml>";
}

// Undoes recordOf(): the number of "n" children under the record's root. A record with a single
// field has to count as 1, since the tests tell small answers by that.
static int fieldsOf(const QVariant &answer)
{
    return int(answerreaders::asList(answerreaders::child(answerreaders::recordRoot(answer), "n")).size());
}

// Holds the decode worker until released (at the latest when it goes out of scope).
class HeldDecodeWorker
{
public:
    // The semaphore starts with no permits, so the task blocks in acquire() and the decodes
    // started after it wait in the pool's queue.
    HeldDecodeWorker()
    {
        // The task holds its own reference to the semaphore, which stays valid for it even when
        // this object is destroyed before acquire() has returned.
        HttpGetService::decodeWorker()->start([gate = m_gate] { gate->acquire(); });
    }
    // Without this, a test that leaves early at a failed check would keep the worker blocked for
    // the tests after it.
    ~HeldDecodeWorker() { release(); }
    void release()
    {
        // Called by the test and again by the destructor; the flag makes the second call do
        // nothing.
        if (!m_released)
            m_gate->release();
        m_released = true;
    }

private:
    // Member initialisers run before the constructor's body, so the gate exists by the time the
    // task captures it.
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    bool m_released = false;
};

// Qt Test calls init() and cleanup() around each test function, and around each row of one that
// has data, so rows do not see each other's scripts, log or host.
class TestHttpServiceOrvani : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sendsTheFrameTheParametersAndOneSuffix();
    void credentialsSuffixOnlyWhileLoggedIn();
    void replacesTheFirstOfFourCharacters_data();
    void replacesTheFirstOfFourCharacters();
    void typedTextCannotAddAQueryKey();
    void nothingIsSentWithoutAnAddress();
    void callersHandlersRunBeforeTheServicesOwn();
    void errorTest_data();
    void errorTest();
    void faultsReachTheFailurePath_data();
    void faultsReachTheFailurePath();
    void retrySendsAgainWithAFreshSuffix();
    void failureAfterARecoveryIsRetriedToo();
    void retryCarriesTheSessionOfItsMoment();
    void twoServicesFailingTogether();
    void checkPhaseEndsAtAnyGoodAnswer();
    void failedServiceOutlivesItsOwner();
    void requestUnderWayOutlivesItsOwner_data();
    void requestUnderWayOutlivesItsOwner();
    void givenUpServiceGoesAndIsNotSentAgain_data();
    void givenUpServiceGoesAndIsNotSentAgain();
    void failedServiceGoesWithItsHost();
    void faultWithoutAHostKeepsNothingAlive();
    void requestUnderWayGoesWithItsHost();
    void abortedRequestsLetTheServiceGo();
    void refusesPlainHttpElsewhere();
    void bodyIsCutOffAtTheSizeLimit_data();
    void bodyIsCutOffAtTheSizeLimit();
    void redirectsStayOnTheSameServer_data();
    void redirectsStayOnTheSameServer();
    void largeAnswerKeepsItsPlace_data();
    void largeAnswerKeepsItsPlace();
    void droppedAnswerHoldsNoneBack();

private:
    QSharedPointer<HTTPServiceOrvani> service(const QString &action, const QueryPairs &params = {});
    // A "termos" service watched by caller whose first send has failed; null when no fault came.
    QSharedPointer<HTTPServiceOrvani> failedService(CallerCounts &caller);
    // Takes the counter by reference because handlers change it while the wait runs.
    bool waitForAnswers(int &count, int expected);

    // Made once in initTestCase() and owned by this object as its parent.
    ContentServer *m_server = nullptr;
    // Made anew in init() and deleted in cleanup(). Tests read its log and dialogs, and call
    // tryAgain() for the user's tap.
    RecordingRequestHost *m_host = nullptr;
};

void TestHttpServiceOrvani::initTestCase()
{
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

void TestHttpServiceOrvani::init()
{
    // Comes before the settings below, which build on a session with nobody logged in; several
    // tests log a user in and do not log out.
    JoomlaUtils::resetForTests();
    JoomlaUtils::configure(m_server->baseUrl());
    JoomlaUtils::setMetricsProvider([] { return ApplicationMetrics{480, 800, 240, 240}; });
    // The locale that sendsTheFrameTheParametersAndOneSuffix expects back in "meuidioma".
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR")});
    // The server outlives each test: a script left in place would answer the next test's requests,
    // and old log entries would spoil its request counts.
    m_server->resetScripts();
    m_server->clearLog();
    m_host = new RecordingRequestHost;
    HTTPServiceOrvani::setHost(m_host);
}

void TestHttpServiceOrvani::cleanup()
{
    // The services' shared host pointer is cleared while the host still exists. This also ends the
    // retry protocol of services still standing failed, which would otherwise live on into the
    // next test.
    HTTPServiceOrvani::setHost(nullptr);
    delete m_host;
    m_host = nullptr;
    // The deadline is shared by all services, and faultsReachTheFailurePath cuts it to 300 ms.
    HttpGetService::setDeadline(HttpGetService::kDeadlineMs);
    // Deferred deletions wait for the event loop, and processEvents() alone does not carry them
    // out here, so they are sent by hand. The tests below do the same before they look at a
    // QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds a service ready to send: the frame's four keys first, then params in the order given. The
// suffix is not part of this address; it is added at each send.
QSharedPointer<HTTPServiceOrvani> TestHttpServiceOrvani::service(const QString &action, const QueryPairs &params)
{
    auto s = HTTPServiceOrvani::create();
    RequestUrl url = JoomlaUtils::requestFrame(action);
    url.add(params);
    s->setUrl(url);
    return s;
}

// The counter has to come in with no faults, since the wait is for a total of 1 and an earlier
// fault would end it at once.
QSharedPointer<HTTPServiceOrvani> TestHttpServiceOrvani::failedService(CallerCounts &caller)
{
    // enqueue() sets the answer to one request only, so the next "termos" request, such as a
    // retry, gets the normal answer. script() stays in force until it is replaced.
    m_server->enqueue("termos", Behaviour::http500());
    auto s = service("termos");
    caller.watch(s.data());
    s->send();
    return waitForAnswers(caller.faults, 1) ? s : nullptr;
}

// Runs the event loop in 5 ms steps for up to 10 seconds. It returns as soon as the count is
// reached and accepts a higher one, so tests that care about extra answers compare the exact count
// afterwards.
bool TestHttpServiceOrvani::waitForAnswers(int &count, int expected)
{
    QDeadlineTimer deadline(10000);
    while (count < expected && !deadline.hasExpired())
        QTest::qWait(5);
    return count >= expected;
}

// Keeps the order of arrival and any repeated key, so that comparing the list shows a misplaced or
// doubled key as well as a lost one.
static QStringList keysOf(const ContentRequest &r)
{
    QStringList keys;
    for (const auto &p : r.pairs)
        keys << p.first;
    return keys;
}

void TestHttpServiceOrvani::sendsTheFrameTheParametersAndOneSuffix()
{
    auto s = service("userLogin", {{"userName", "ana"}, {"password", "x"}});
    CallerCounts caller;
    caller.watch(s.data());
    // A non-zero id means the request was taken on; nothingIsSentWithoutAnAddress shows the 0
    // case.
    QVERIFY(s->send() != 0);
    QVERIFY(waitForAnswers(caller.results, 1));

    const ContentRequest r = m_server->requests("userLogin").value(0);
    QCOMPARE(r.path, QStringLiteral("/app_vd/index.php"));
    // Four frame keys, the two parameters, then the fourteen suffix keys from "versao" to
    // "meuRandi". The full list is compared, so a new suffix key has to be added here in its
    // place.
    QCOMPARE(keysOf(r),
             QStringList({"option",     "view",    "tmpl",        "action",       "userName",        "password",
                          "versao",     "is_ios",  "is_android",  "username_log", "password_log",    "width_cel",
                          "height_cel", "dpi_app", "dpi_runtime", "dpiapp",       "estou_no_velisa", "meuidioma",
                          "log_date",   "meuRandi"}));
    QCOMPARE(r.value("option"), QStringLiteral("com_xml_request"));
    QCOMPARE(r.value("view"), QStringLiteral("requesttables"));
    QCOMPARE(r.value("tmpl"), QStringLiteral("raw"));
    QCOMPARE(r.value("meuidioma"), QStringLiteral("pt_BR"));
    QVERIFY(r.value("log_date").contains(QStringLiteral(" GMT")));
    QCOMPARE(r.suffixProblem, QString());
    // send() was called with no parameters of its own; those in the address do not count as such.
    QCOMPARE(s->lastSendParameters(), QVariantMap());
}

// One service sends twice with a login in between. The suffix follows the session at each send, so
// only the second request carries "username" and "password", while "username_log" goes out in both
// cases.
void TestHttpServiceOrvani::credentialsSuffixOnlyWhileLoggedIn()
{
    JoomlaUtils::setUsernameJoomla("ana");
    JoomlaUtils::setPasswordJoomla("h4sh");
    auto s = service("termos");
    CallerCounts caller;
    caller.watch(s.data());
    s->send();
    JoomlaUtils::setIsUserLogged(true);
    s->send();
    QVERIFY(waitForAnswers(caller.results, 2));
    const QList<ContentRequest> log = m_server->requests("termos");
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0].value("username_log"), QStringLiteral("ana"));
    QVERIFY(!log[0].hasKey("username"));
    QCOMPARE(log[1].values("username"), QStringList{"ana"});
    QCOMPARE(log[1].values("password"), QStringList{"h4sh"});
    // The login pair comes at the very end, after "meuRandi".
    QCOMPARE(keysOf(log[1]).mid(keysOf(log[1]).size() - 2), QStringList({"username", "password"}));
    QCOMPARE(log[1].suffixProblem, QString());
}

// Each of the four characters is replaced at its first occurrence only: ' by U+00B4, " by U+201D,
// > by U+203A and < by U+2039.
void TestHttpServiceOrvani::replacesTheFirstOfFourCharacters_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("none") << "plain text"
                          << "plain text";
    QTest::newRow("two apostrophes") << "d'ana'x" << QString("d\u00B4ana'x");
    QTest::newRow("double quote") << "a\"b\"" << QString("a\u201Db\"");
    // The first < and the first > both belong to the opening tag, so the closing tag arrives
    // untouched.
    QTest::newRow("angles") << "<b>x</b>" << QString("\u2039b\u203Ax</b>");
    QTest::newRow("all four") << "'\"><'\"><" << QString("\u00B4\u201D\u203A\u2039'\"><");
}

void TestHttpServiceOrvani::replacesTheFirstOfFourCharacters()
{
    QFETCH(QString, value);
    QFETCH(QString, decoded);
    JoomlaUtils::setUsernameJoomla("o'neil");
    auto s = service("termos", {{"texto", value}});
    CallerCounts caller;
    caller.watch(s.data());
    s->send();
    QVERIFY(waitForAnswers(caller.results, 1));
    const ContentRequest r = m_server->requests("termos").value(0);
    QCOMPARE(r.value("texto"), decoded);
    // The suffix is appended after the replacement: its apostrophe travels unchanged.
    QCOMPARE(r.value("username_log"), QStringLiteral("o'neil"));
    // The replacement works on what is sent, not on the stored address. If it changed the stored
    // one, a second send of d'ana'x would start from d´ana'x and replace the remaining apostrophe
    // too.
    QCOMPARE(s->url().value("texto"), value);
}

void TestHttpServiceOrvani::typedTextCannotAddAQueryKey()
{
    // Has the characters with a meaning in a query, plus a ready-made escape. Unencoded, the &
    // would start a second "action", the # would cut the rest off, and %41 would arrive as A.
    auto s = service("termos", {{"search", "a&action=evil b+c=d#e %41"}});
    CallerCounts caller;
    caller.watch(s.data());
    s->send();
    QVERIFY(waitForAnswers(caller.results, 1));
    const ContentRequest r = m_server->requests("termos").value(0);
    QCOMPARE(r.value("search"), QStringLiteral("a&action=evil b+c=d#e %41"));
    // Exactly one value: the frame's own action, with none added by the text.
    QCOMPARE(r.values("action"), QStringList{"termos"});
}

void TestHttpServiceOrvani::nothingIsSentWithoutAnAddress()
{
    auto noUrl = HTTPServiceOrvani::create();
    QCOMPARE(noUrl->send(), quint64(0));
    auto s = service("termos");
    // The service got its address while the base was still set, so the empty base is noticed at
    // send time.
    JoomlaUtils::configure(QString());
    QCOMPARE(s->send(), quint64(0));
    QVERIFY(s->lastSentUrl().isEmpty());
    JoomlaUtils::configure(m_server->baseUrl());
    // Gives anything that was queued after all the chance to run before the log is checked.
    QCoreApplication::processEvents();
    QCOMPARE(m_server->requests().size(), 0);
    // A send that does not start also leaves the host alone: no overlay change and no dialog.
    QVERIFY(m_host->log.isEmpty());
}

void TestHttpServiceOrvani::callersHandlersRunBeforeTheServicesOwn()
{
    auto s = service("termos");
    QObject ctx;
    int answers = 0;
    s->onResult(&ctx, [&](const QVariant &answer) {
        // The caller writes into the host's own log, so one list shows the order of both sides.
        m_host->log << QStringLiteral("caller");
        QCOMPARE(answer.typeId(), int(QMetaType::QVariantList));
        ++answers;
    });
    s->send();
    s->send(); // a second send re-attaches the service's own handler, still last
    QVERIFY(waitForAnswers(answers, 2));
    QCOMPARE(m_host->log, QStringList({"caller", "waiting:false", "caller", "waiting:false"}));
}

// The error test looks for lower-case "error" anywhere in a bare text. "Error:" passes because
// case counts, and an XML message passes whatever it says, as does an empty answer.
void TestHttpServiceOrvani::errorTest_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<bool>("fails");
    QTest::newRow("bare error") << Behaviour::bareText("error: db failure") << true;
    QTest::newRow("error inside a text") << Behaviour::bareText("there was an error here") << true;
    QTest::newRow("capital Error") << Behaviour::bareText("Error: db failure") << false;
    QTest::newRow("xml message error") << Behaviour::rawBody("<xml><message><valor>error</valor></message></xml>")
                                       << false;
    QTest::newRow("empty answer") << Behaviour::empty() << false;
    QTest::newRow("ok text") << Behaviour::bareText("ok") << false;
}

void TestHttpServiceOrvani::errorTest()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(bool, fails);
    m_server->script("termos", behaviour);
    auto s = service("termos");
    CallerCounts caller;
    caller.watch(s.data());
    s->send();
    // A failed error test still hands the text to the result handlers, because these run before
    // the service's own handler, where the test is made.
    QVERIFY(waitForAnswers(caller.results, 1));
    QCOMPARE(caller.faults, 0); // a failed error test never calls the callers' fault handlers
    QCOMPARE(s->internetBugou(), fails);
    QCOMPARE(m_host->dialogs.size(), fails ? 1 : 0);
    if (fails)
        QCOMPARE(m_host->dialogs.first(), RetryDialog::Cancellable);
}

// The status is that of the HTTP answer: 0 when none arrived, and 200 when the headers came but
// the body was too slow or could not be decoded.
void TestHttpServiceOrvani::faultsReachTheFailurePath_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<int>("status");
    QTest::newRow("http 500") << Behaviour::http500() << 500;
    QTest::newRow("dropped connection") << Behaviour::drop() << 0;
    QTest::newRow("time-out") << Behaviour::delayed(3000) << 0;
    // A byte every 50 ms never lets Qt's own time-out (after a time without data) fire.
    QTest::newRow("answer trickling past the deadline") << Behaviour::trickle(50) << 200;
    // Over the decoder's limits: a failed request, never a good (empty or bare text) answer.
    const int depth = XmlAnswerDecoder::MaxDepth + 1;
    // One level more than the decoder allows, with well-formed nesting, so that depth alone makes
    // it fail.
    QTest::newRow("answer nested too deep")
        << Behaviour::rawBody(QByteArray("<e>").repeated(depth) + QByteArray("</e>").repeated(depth)) << 200;
    // Two elements to a field plus the root: with an even limit M, M / 2 fields make M + 1
    // elements, one over.
    QTest::newRow("answer of too many elements")
        << Behaviour::rawBody(recordOf(XmlAnswerDecoder::MaxElements / 2)) << 200;
}

void TestHttpServiceOrvani::faultsReachTheFailurePath()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(int, status);
    // Well below the 3000 ms of the delayed answer, so that row ends by the deadline and not by an
    // answer.
    HttpGetService::setDeadline(300);
    m_server->script("termos", behaviour);
    auto s = service("termos");
    QObject ctx;
    int results = 0, faults = 0;
    s->onResult(&ctx, [&](const QVariant &) { ++results; });
    s->onFault(&ctx, [&](const QVariantMap &fault) {
        m_host->log << QStringLiteral("callerFault");
        QCOMPARE(fault.value("status").toInt(), status);
        ++faults;
    });
    s->send();
    QVERIFY(waitForAnswers(faults, 1));
    QCOMPARE(results, 0);
    QVERIFY(s->internetBugou());
    // The whole failure path in order: the caller's fault handler, the overlay hidden, the retry
    // event, then the dialog.
    QCOMPARE(m_host->log, QStringList({"callerFault", "waiting:false", kExibirPopupRetry, "dialog"}));
}

void TestHttpServiceOrvani::retrySendsAgainWithAFreshSuffix()
{
    // Two failures are queued, so the first send and the first retry fail and the second retry
    // gets the normal answer.
    m_server->enqueue("termos", Behaviour::http500());
    m_server->enqueue("termos", Behaviour::http500());
    auto s = service("termos", {{"linguagem", "pt_BR"}});
    CallerCounts caller;
    caller.watch(s.data());
    s->send();
    QVERIFY(waitForAnswers(caller.faults, 1));
    m_host->tryAgain();
    QVERIFY(waitForAnswers(caller.faults, 2));
    QCOMPARE(m_host->dialogs.size(), 1); // a service that stands failed opens no second dialog
    m_host->tryAgain();
    QVERIFY(waitForAnswers(caller.results, 1));
    QVERIFY(!s->internetBugou());
    // The recovery event comes with the good answer only, not with the retry that failed.
    QCOMPARE(m_host->log.count(kInternetFuncionou), 1);

    const QList<ContentRequest> log = m_server->requests("termos");
    QCOMPARE(log.size(), 3);
    // A suffix stored with the address would pile up, and the third request would carry "versao"
    // three times. One of each shows that every send starts from the plain address.
    for (const ContentRequest &r : log) {
        QCOMPARE(r.values("versao").size(), 1);
        QCOMPARE(r.values("linguagem"), QStringList{"pt_BR"});
        QCOMPARE(r.suffixProblem, QString());
    }
    // After the good answer the service no longer answers try-again.
    m_host->tryAgain();
    QCoreApplication::processEvents();
    QCOMPARE(m_server->requests("termos").size(), 3);
}

void TestHttpServiceOrvani::failureAfterARecoveryIsRetriedToo()
{
    CallerCounts caller;
    auto s = failedService(caller);
    QVERIFY(s);
    m_host->tryAgain();
    QVERIFY(waitForAnswers(caller.results, 1));
    QVERIFY(!s->internetBugou());

    // The same request fails again later: it stands failed anew and a try-again still sends it.
    m_server->enqueue("termos", Behaviour::http500());
    s->send();
    QVERIFY(waitForAnswers(caller.faults, 2));
    QVERIFY(s->internetBugou());
    // The good answer ended the failed state, so this failure opens a dialog of its own, unlike a
    // failed retry.
    QCOMPARE(m_host->dialogs.size(), 2);
    m_host->tryAgain();
    QVERIFY(waitForAnswers(caller.results, 2));
    // Failure, good retry, failure, good retry.
    QCOMPARE(m_server->requestCount("termos"), 4);
    QVERIFY(!s->internetBugou());
    QCOMPARE(m_host->log.count(kInternetFuncionou), 2);
}

void TestHttpServiceOrvani::retryCarriesTheSessionOfItsMoment()
{
    JoomlaUtils::setUsernameJoomla("ana");
    JoomlaUtils::setPasswordJoomla("h4sh-ana");
    JoomlaUtils::setIsUserLogged(true);
    CallerCounts caller;
    auto s = failedService(caller);
    QVERIFY(s);
    // Another user logs in between the failure and the try-again.
    JoomlaUtils::setUsernameJoomla("bia");
    JoomlaUtils::setPasswordJoomla("h4sh-bia");
    m_host->tryAgain();
    QVERIFY(waitForAnswers(caller.results, 1));

    const QList<ContentRequest> log = m_server->requests("termos");
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0].values("username_log"), QStringList{"ana"});
    const ContentRequest &retry = log[1];
    // The service and its address are the same as before; only the session changed. The retry must
    // not carry the user of the failed request.
    QCOMPARE(retry.values("username_log"), QStringList{"bia"});
    QCOMPARE(retry.values("password_log"), QStringList{"h4sh-bia"});
    QCOMPARE(retry.values("username"), QStringList{"bia"});
    QCOMPARE(retry.values("password"), QStringList{"h4sh-bia"});
    QCOMPARE(retry.values("log_date").size(), 1);
    QCOMPARE(retry.values("meuRandi").size(), 1);
    QCOMPARE(retry.suffixProblem, QString());
}

void TestHttpServiceOrvani::twoServicesFailingTogether()
{
    m_server->enqueue("termos", Behaviour::http500());
    // A single queued drop could be used up by the first attempt, and the repeated one would then
    // succeed. The script drops every attempt until it is replaced below.
    m_server->script("checarDispositivo", Behaviour::drop()); // the network layer may try a drop twice
    auto a = service("termos");
    auto b = service("checarDispositivo");
    CallerCounts caller;
    caller.watch(a.data());
    caller.watch(b.data());
    a->send();
    b->send();
    QVERIFY(waitForAnswers(caller.faults, 2));
    // Each service that fails opens its own dialog, even while another is open.
    QCOMPARE(m_host->dialogs.size(), 2);

    m_server->script("checarDispositivo", Behaviour::normal());
    // Holds back one of the two retries, so the state after just one good answer can be checked.
    m_server->script("termos", Behaviour::held());
    // Taken as a baseline because the number of dropped attempts is not fixed; the retry has to
    // add exactly one.
    const int checksBefore = m_server->requestCount("checarDispositivo");
    m_host->tryAgain(); // one tap sends both again
    QVERIFY(waitForAnswers(caller.results, 1));
    QVERIFY(m_server->waitForRequest("termos", 5000, 2));
    QCOMPARE(m_server->requestCount("checarDispositivo"), checksBefore + 1);
    QCOMPARE(m_host->log.count(kInternetFuncionou), 1); // the first good answer closes every dialog
    // The dialogs are closed, yet this service stays failed until its own good answer arrives.
    QVERIFY(a->internetBugou());
    m_server->release("termos");
    QVERIFY(waitForAnswers(caller.results, 2));
    QVERIFY(!a->internetBugou());
}

void TestHttpServiceOrvani::checkPhaseEndsAtAnyGoodAnswer()
{
    JoomlaUtils::setIsCheckVersao(true);
    m_server->enqueue("checarDispositivo", Behaviour::http500());
    auto check = service("checarDispositivo");
    auto screen = service("termos");
    QObject ctx;
    int faults = 0, results = 0;
    check->onFault(&ctx, [&](const QVariantMap &) { ++faults; });
    screen->onResult(&ctx, [&](const QVariant &) { ++results; });
    check->send();
    QVERIFY(waitForAnswers(faults, 1));
    // While the check phase is on, the user cannot dismiss the retry dialog, and the failed
    // service keeps a record in listaSends().
    QCOMPARE(m_host->dialogs, QList<RetryDialog>{RetryDialog::NoCancel});
    QCOMPARE(check->listaSends().size(), 1);

    screen->send();
    QVERIFY(waitForAnswers(results, 1));
    // The good answer came from another service than the one that failed, and it ends the phase
    // all the same.
    QVERIFY(!JoomlaUtils::isCheckVersao());
    QCOMPARE(check->listaSends().size(), 1); // other services keep their records

    m_server->enqueue("termos", Behaviour::http500());
    auto later = service("termos");
    later->onFault(&ctx, [&](const QVariantMap &) { ++faults; });
    later->send();
    QVERIFY(waitForAnswers(faults, 2));
    // With the phase over, a failure gets the dialog that can be cancelled, and the service keeps
    // no record.
    QCOMPARE(m_host->dialogs.last(), RetryDialog::Cancellable);
    QVERIFY(later->listaSends().isEmpty());
}

void TestHttpServiceOrvani::failedServiceOutlivesItsOwner()
{
    m_server->enqueue("termos", Behaviour::http500());
    // Watches without owning: it turns null when the service is destroyed, so it shows the
    // lifetime and does not lengthen it.
    QPointer<HTTPServiceOrvani> watch;
    int ownerResults = 0, survivorResults = 0, faults = 0;
    QObject survivor;
    {
        auto *owner = new QObject;
        auto s = service("termos");
        watch = s.data();
        s->onResult(owner, [&](const QVariant &) { ++ownerResults; });
        // A second context that stays, to show that the retry's answer still reaches the handlers
        // whose owner lives.
        s->onResult(&survivor, [&](const QVariant &) { ++survivorResults; });
        s->onFault(&survivor, [&](const QVariantMap &) { ++faults; });
        s->send();
        QVERIFY(waitForAnswers(faults, 1));
        delete owner; // the screen goes, and with it its reference
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No shared pointer of the test is left; waiting for a try-again is what keeps the service
    // alive.
    QVERIFY(watch);
    m_host->tryAgain();
    QVERIFY(waitForAnswers(survivorResults, 1));
    QCOMPARE(ownerResults, 0);
    QTRY_VERIFY(watch.isNull()); // let go after its good answer
}

// Three ways to end: a good answer, a failure found in the result, and a failed transfer. All are
// held, so the owner can go first.
void TestHttpServiceOrvani::requestUnderWayOutlivesItsOwner_data()
{
    QTest::addColumn<Behaviour>("answer");
    QTest::addColumn<bool>("fails");
    QTest::newRow("good answer") << Behaviour::held() << false;
    QTest::newRow("bare error text") << Behaviour::bareText().withHold() << true;
    QTest::newRow("http 500") << Behaviour::http500().withHold() << true;
}

// A screen popped while its request runs: the answer still comes in, the service's own handling
// hides the overlay and runs the retry protocol, and the gone owner's handlers do not run.
void TestHttpServiceOrvani::requestUnderWayOutlivesItsOwner()
{
    QFETCH(Behaviour, answer);
    QFETCH(bool, fails);
    m_server->script("termos", answer);
    QPointer<HTTPServiceOrvani> watch;
    CallerCounts *owner = new CallerCounts;
    {
        auto s = service("termos");
        watch = s.data();
        owner->watch(s.data());
        // Puts the overlay up, as a screen would before it sends, so that hiding it is left to the
        // service.
        m_host->setPopupWaiting(true);
        QVERIFY(s->send() != 0);
    }
    QVERIFY(m_server->waitForRequest("termos"));
    delete owner;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch); // under way

    // Drops what was logged so far; the checks below are about what the answer causes.
    m_host->log.clear();
    QCOMPARE(m_server->release("termos"), 1);
    QTRY_VERIFY(m_host->log.contains("waiting:false"));
    QCOMPARE(m_host->dialogs.size(), fails ? 1 : 0);
    QCOMPARE(m_host->log.contains(kExibirPopupRetry), fails);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(watch.isNull(), !fails); // a failed one waits for its try-again
}

void TestHttpServiceOrvani::givenUpServiceGoesAndIsNotSentAgain_data()
{
    QTest::addColumn<bool>("underWay");
    QTest::newRow("standing failed") << false;
    QTest::newRow("sent again and under way") << true;
}

// An owner that needs no answer any more gives its service up: no handler runs, a try-again
// sends nothing, and the service goes with the owner's last reference.
void TestHttpServiceOrvani::givenUpServiceGoesAndIsNotSentAgain()
{
    // With underWay false the service is given up while its dialog waits; with true, while the
    // retry is held at the server.
    QFETCH(bool, underWay);
    CallerCounts caller;
    QSharedPointer<HTTPServiceOrvani> s = failedService(caller);
    QVERIFY(s);
    if (underWay) {
        m_server->script("termos", Behaviour::held());
        m_host->tryAgain();
        // The count is a total: the failed request and its retry.
        QVERIFY(m_server->waitForRequest("termos", 5000, 2));
    }
    QPointer<HTTPServiceOrvani> watch = s.data();
    // Ends the failed state at once, without a good answer.
    s->giveUp();
    QVERIFY(!s->internetBugou());

    // The owner still holds it: a held answer let go now reaches nobody, a try-again sends nothing.
    m_server->script("termos", Behaviour::normal());
    if (underWay)
        m_server->release("termos");
    m_host->tryAgain();
    // Waits for one request more than were sent, 3 after a retry or 2 without one, and expects it
    // not to come within 300 ms.
    QVERIFY(!m_server->waitForRequest("termos", 300, underWay ? 3 : 2));
    QCOMPARE(caller.results, 0);
    // This one fault is from failedService(), before the service was given up.
    QCOMPARE(caller.faults, 1);

    s.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch.isNull());
}

// The retry protocol ends with its host: a failed service whose owner has gone is let go, and one
// still held runs the whole protocol again at its next failure under another host.
void TestHttpServiceOrvani::failedServiceGoesWithItsHost()
{
    CallerCounts heldCaller, goneCaller;
    // Two failed services that differ only in their owner: this one is still held by the test, the
    // next one is not.
    auto held = failedService(heldCaller);
    QVERIFY(held);
    // The returned shared pointer is a temporary that ends with this statement, so only the retry
    // protocol still holds the service.
    QPointer<HTTPServiceOrvani> ownerless = failedService(goneCaller).data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ownerless); // waits for a try-again

    HTTPServiceOrvani::setHost(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ownerless.isNull());
    // Losing the host clears the failed state of a service that is still held, so its next failure
    // starts the protocol from the beginning.
    QVERIFY(!held->internetBugou());
    m_host->tryAgain(); // the gone host's try-again reaches no service
    QCoreApplication::processEvents();
    // One failed request from each service and no retry.
    QCOMPARE(m_server->requestCount("termos"), 2);

    RecordingRequestHost next;
    HTTPServiceOrvani::setHost(&next);
    m_server->enqueue("termos", Behaviour::http500());
    held->send();
    QVERIFY(waitForAnswers(heldCaller.faults, 2));
    QCOMPARE(next.dialogs.size(), 1);
    next.tryAgain();
    QVERIFY(waitForAnswers(heldCaller.results, 1));
    QVERIFY(!held->internetBugou());
    // This host lives on the stack and ends with the function, before cleanup() runs, so it is
    // detached here.
    HTTPServiceOrvani::setHost(nullptr);
}

void TestHttpServiceOrvani::faultWithoutAHostKeepsNothingAlive()
{
    // A fault that comes with no host set (the app has gone while the request was under way): no
    // try-again can come, so the service does not stand failed and goes with its last owner.
    HTTPServiceOrvani::setHost(nullptr);
    m_server->enqueue("termos", Behaviour::http500());
    CallerCounts caller;
    QPointer<HTTPServiceOrvani> watch;
    {
        auto s = service("termos");
        watch = s.data();
        caller.watch(s.data());
        // The service's last owner goes at the end of this block, with the request still under
        // way.
        QVERIFY(s->send() != 0);
    }
    QVERIFY(waitForAnswers(caller.faults, 1));
    // The host object still exists but is not set, so it must not hear of the fault.
    QVERIFY(m_host->dialogs.isEmpty());
    QVERIFY(QTest::qWaitFor(
        [&watch] {
            // Sent at each poll, because the service is let go by a deferred deletion that may be
            // posted only after the fault handler has run.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return watch.isNull();
        },
        10000));
}

// Requests under way when their host goes (the app ends, say) end without an answer: a service
// whose owner has gone goes too, and one still held sends afresh.
void TestHttpServiceOrvani::requestUnderWayGoesWithItsHost()
{
    // Both answers are held, so both requests are surely unanswered when the host goes.
    m_server->script("termos", Behaviour::held());
    m_server->script("userLogin", Behaviour::held());
    QPointer<HTTPServiceOrvani> ownerless;
    {
        auto s = service("termos");
        ownerless = s.data();
        QVERIFY(s->send() != 0);
    }
    CallerCounts holder;
    auto held = service("userLogin");
    holder.watch(held.data());
    QVERIFY(held->send() != 0);
    QVERIFY(m_server->waitForRequest("termos"));
    QVERIFY(m_server->waitForRequest("userLogin"));
    // Carries out any deletion already due, so the next check shows that the running request keeps
    // the service alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ownerless); // under way

    HTTPServiceOrvani::setHost(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ownerless.isNull());
    // The request was dropped and not just left without a listener, so the held service can start
    // again from none.
    QCOMPARE(held->requestsUnderWay(), 0);

    // Only the later request's answer comes.
    m_server->script("userLogin", Behaviour::normal());
    // Lets the old request's answer go as well. If it still reached the service, results would be
    // 2 below.
    m_server->release("userLogin");
    m_server->release("termos");
    QVERIFY(held->send() != 0);
    QVERIFY(waitForAnswers(holder.results, 1));
    QCoreApplication::processEvents();
    QCOMPARE(holder.results, 1);
    // Requests that end with their host are not reported to the callers as faults.
    QCOMPARE(holder.faults, 0);
}

void TestHttpServiceOrvani::abortedRequestsLetTheServiceGo()
{
    m_server->script("termos", Behaviour::held());
    QPointer<HTTPServiceOrvani> watch;
    {
        auto s = service("termos");
        watch = s.data();
        QVERIFY(s->send() != 0);
        // Waits until the server has the request, so the abort meets one that is really under way.
        QVERIFY(m_server->waitForRequest("termos"));
        s->abortRequests();
        // The count falls to 0 within the call, with no need for the event loop.
        QCOMPARE(s->requestsUnderWay(), 0);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch.isNull());
}

void TestHttpServiceOrvani::refusesPlainHttpElsewhere()
{
    JoomlaUtils::configure(QStringLiteral("http://content.example/app_vd/"));
    auto s = service("termos");
    QObject ctx;
    int faults = 0;
    s->onFault(&ctx, [&](const QVariantMap &) { ++faults; });
    // The refusal is not a 0 from send(): the request gets an id, and the fault comes afterwards
    // and takes the normal failure path.
    QVERIFY(s->send() != 0);
    QVERIFY(waitForAnswers(faults, 1));
    QVERIFY(s->internetBugou());
}

// One body has no announced length, so it can only be stopped by counting what arrives; the other
// announces 400,000,000 bytes in advance.
void TestHttpServiceOrvani::bodyIsCutOffAtTheSizeLimit_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::newRow("body that never ends") << Behaviour::endless();
    QTest::newRow("announced length over the limit") << Behaviour::endless(400 * 1000 * 1000);
}

void TestHttpServiceOrvani::bodyIsCutOffAtTheSizeLimit()
{
    QFETCH(Behaviour, behaviour);
    m_server->script("termos", behaviour);
    // Set up before the send, so an end that comes early is recorded too.
    QSignalSpy ended(m_server, &ContentServer::endlessBodyEnded);
    auto s = service("termos");
    CallerCounts caller;
    caller.watch(s.data());
    s->send();
    QVERIFY(waitForAnswers(caller.faults, 1));
    QCOMPARE(caller.results, 0);
    QVERIFY(s->internetBugou());
    // The service hung up soon after the limit, long before the server's own cap.
    QVERIFY(!ended.isEmpty() || ended.wait(10000));
    // Twice the limit leaves room for data already in the buffers on the way when the service
    // hangs up.
    QVERIFY2(m_server->lastEndlessBytes() < 2 * XmlAnswerDecoder::MaxBodySize,
             qPrintable(QString::number(m_server->lastEndlessBytes())));
}

// Server here means host name and port together: another port is refused, and so is the same port
// under another host name.
void TestHttpServiceOrvani::redirectsStayOnTheSameServer_data()
{
    QTest::addColumn<QString>("location"); // "{base}" and "{port}" stand for this server's
    QTest::addColumn<bool>("followed");
    // Asks for another action than "termos", so the count for "registerpush" shows whether the
    // redirect was followed.
    const QString push = "index.php?option=com_xml_request&view=requesttables&tmpl=raw&action=registerpush";
    QTest::newRow("same server") << "{base}" + push << true;
    QTest::newRow("same server, relative") << push << true;
    QTest::newRow("another port") << "{other}" + push << false;
    QTest::newRow("another host name") << "http://localhost:{port}/app_vd/" + push << false;
}

void TestHttpServiceOrvani::redirectsStayOnTheSameServer()
{
    QFETCH(QString, location);
    QFETCH(bool, followed);
    // A second server on its own port, which would record any request that strayed to it.
    ContentServer other;
    QVERIFY(other.listen());
    location.replace("{base}", m_server->baseUrl())
        .replace("{other}", other.baseUrl())
        .replace("{port}", QString::number(m_server->port()));
    m_server->script("termos", Behaviour::redirect(location.toUtf8()));
    auto s = service("termos");
    CallerCounts caller;
    caller.watch(s.data());
    s->send();
    // A refused redirect reaches the caller as a fault, so the wait is on a different counter in
    // each row.
    QVERIFY(waitForAnswers(followed ? caller.results : caller.faults, 1));
    QCOMPARE(caller.results, followed ? 1 : 0);
    QCOMPARE(caller.faults, followed ? 0 : 1);
    QCOMPARE(m_server->requestCount("registerpush"), followed ? 1 : 0);
    // Holds for every row; even the refused redirect to this server must not touch it.
    QCOMPARE(other.requests().size(), 0);
}

void TestHttpServiceOrvani::largeAnswerKeepsItsPlace_data()
{
    QTest::addColumn<Behaviour>("second");
    QTest::addColumn<bool>("sameService");
    QTest::addColumn<QStringList>("delivered");
    // The second answer is small, a fault, or large itself; in each row it has to wait for the
    // first, whichever service sent it.
    QTest::newRow("small answer, same service")
        << Behaviour::rawBody(recordOf(1)) << true << QStringList{"large", "small"};
    QTest::newRow("small answer, another service")
        << Behaviour::rawBody(recordOf(1)) << false << QStringList{"large", "small"};
    QTest::newRow("fault, another service") << Behaviour::http500() << false << QStringList{"large", "fault"};
    QTest::newRow("large answer, another service")
        << Behaviour::rawBody(recordOf(15000)) << false << QStringList{"large", "large"};
}

// A body decoded on the worker still goes out before the answers whose transfers ended after it,
// on the GUI thread.
void TestHttpServiceOrvani::largeAnswerKeepsItsPlace()
{
    QFETCH(Behaviour, second);
    QFETCH(bool, sameService);
    QFETCH(QStringList, delivered);
    const QByteArray large = recordOf(12000);
    // Above this size a body is decoded on the worker. The check keeps the test from passing
    // without using it if the threshold is raised.
    QVERIFY(large.size() > HttpGetService::kWorkerDecodeBytes);
    m_server->enqueue("termos", Behaviour::rawBody(large));
    m_server->enqueue("termos", second);
    auto first = service("termos");
    // In the same-service row both names refer to one service, which then has two requests under
    // way.
    auto other = sameService ? first : service("termos");
    QStringList got;
    bool onGuiThread = true;
    QObject ctx;
    using Services = QList<QSharedPointer<HTTPServiceOrvani>>;
    // The shared service is listed once; attaching the handlers twice would note each of its
    // answers twice.
    for (const auto &s : sameService ? Services{first} : Services{first, other}) {
        s->onResult(&ctx, [&](const QVariant &answer) {
            onGuiThread = onGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
            got << (fieldsOf(answer) >= 12000 ? "large" : fieldsOf(answer) == 1 ? "small" : "other");
        });
        s->onFault(&ctx, [&](const QVariantMap &) { got << "fault"; });
    }

    // Taken before the first send, so the large body cannot finish decoding before the second
    // answer has arrived.
    HeldDecodeWorker worker;
    first->send();
    // The first transfer has ended and its answer waits for the worker. Sending the second only
    // now fixes the order in which the transfers end.
    QTRY_COMPARE(HttpGetService::answersWaiting(), 1);
    other->send();
    QTRY_COMPARE(HttpGetService::answersWaiting(), 2);
    // The second answer is in as well, but is held back behind the first.
    QCOMPARE(got, QStringList());
    worker.release();
    QTRY_COMPARE(got.size(), 2);
    QCOMPARE(got, delivered);
    QVERIFY(onGuiThread);
    QCOMPARE(HttpGetService::answersWaiting(), 0);
}

// A service that drops its requests gets nothing of a body still decoding, and the answers that
// waited behind it go out at once.
void TestHttpServiceOrvani::droppedAnswerHoldsNoneBack()
{
    m_server->enqueue("termos", Behaviour::rawBody(recordOf(12000)));
    const RequestUrl url = JoomlaUtils::requestFrame("termos");
    // Plain services without the retry protocol: what is tested here is the order of answers kept
    // by the base class.
    PlainService dropping, waiting;
    int droppingAnswers = 0;
    QStringList got;
    QObject ctx;
    dropping.onResult(&ctx, [&](const QVariant &) { ++droppingAnswers; });
    waiting.onResult(&ctx, [&](const QVariant &answer) { got << QString::number(fieldsOf(answer)); });

    HeldDecodeWorker worker;
    dropping.sendRequest(url);
    QTRY_COMPARE(HttpGetService::answersWaiting(), 1);
    // Queued only after the first request has had its answer, so the small body goes to the second
    // service.
    m_server->enqueue("termos", Behaviour::rawBody(recordOf(1)));
    waiting.sendRequest(url);
    QTRY_COMPARE(HttpGetService::answersWaiting(), 2);
    dropping.abortRequests();
    // Arrives while the worker is still held, so it was the abort that let it through and not the
    // end of the decoding.
    QTRY_COMPARE(got, QStringList{"1"});
    worker.release();
    // Asks without blocking whether the worker is idle. The dropped body has to be fully decoded
    // before the last checks can show that it reached nobody.
    QTRY_VERIFY(HttpGetService::decodeWorker()->waitForDone(0));
    // Delivers whatever the worker may have posted back to this thread.
    QCoreApplication::processEvents();
    QCOMPARE(droppingAnswers, 0);
    QCOMPARE(got, QStringList{"1"});
}

QUELVO_TEST_MAIN(TestHttpServiceOrvani)
#include "tst_httpserviceorvani.moc"
