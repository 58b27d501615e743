/*
 * Runs the start-up check end to end: a real quelvo application sends checarDispositivo to a
 * ContentServer in the same process, and the switches, views, events and alerts that follow are
 * compared. A test prepares the server's switches or scripts first, then calls startApp(), then
 * waits with waitForChecks() or a QTRY macro, because the answers arrive through the event loop.
 * The server is shared by the tests while the application is built anew, and RenderElemento keeps
 * its switches statically, so init() and cleanup() have to put the shared state back between
 * tests.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "components/kesto/dialog/alertretry.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/renderelemento.h"
#include "events/appevents.h"
#include "platform/credentialstore.h"
#include "platform/deviceservices.h"
#include "platform/localstore.h"
#include "platform/popup.h"
#include "platform/xmlanswerdecoder.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/pushmanager.h"
#include "utils/sessioncookieutils.h"
#include "views/viewnames.h"
#include "views/viewtampa.h"

#include <QKeyEvent>

using namespace AppEvents;
using namespace ViewNames;

// The start-up device check against the local content server, with the real application
// object: the switches, the lid, the app events and the check phase.
class TestRenderElemento : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchValues_data();
    void switchValues();
    void eventsComeInOrderAfterAReadableAnswer();
    void lidBlocksTheApp();
    void missingFieldStopsTheReading();
    void eachSendOpensTheCheckPhaseWithTheRestoredCredentials();
    void readsBeforeTheFirstAnswerSendFurtherChecks();
    void undeterminedAnswerDoesNotLoop();
    void failedCheckKeepsTheSwitchesAndCannotBeCancelled_data();
    void failedCheckKeepsTheSwitchesAndCannotBeCancelled();
    void resetDropsTheCheckOnItsWay();

private:
    void startApp();
    void waitForChecks(int count);
    // Delivers the calls queued for the main navigator and nothing else, so a pending change of
    // view takes effect before activeView() or length() is read. Needs a running m_app.
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }

    ContentServer *m_server = nullptr;
    RecordingDeviceServices m_device;
    // Made by startApp() and destroyed in cleanup(), or earlier where a test ends the application
    // itself.
    std::unique_ptr<quelvo> m_app;
    // Names of the two events startApp() listens for, in the order they came.
    QStringList m_events;
    // Answers of the check that reached the result handler; startApp() sets it back to 0.
    int m_checkAnswers = 0;
};

void TestRenderElemento::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

// The server outlives the single test, so its scripts, request log, switches and minimum version
// are set back here as well as the application's own state.
void TestRenderElemento::init()
{
    quelvotest::freshAppState();
    m_server->resetScripts();
    m_server->clearLog();
    m_server->deviceCheck().resetSwitches();
    m_server->deviceCheck().setMinimumVersion(DeviceCheckAction::defaultMinimumVersion);
    m_events.clear();
}

void TestRenderElemento::cleanup()
{
    // A check still under way would answer into the next test.
    m_server->resetScripts();
    // Requests held by a script would otherwise stay open and the wait for 0 requests under way
    // could not succeed.
    m_server->release("checarDispositivo");
    QTRY_COMPARE(RenderElemento::dataSourceDispositivo()->requestsUnderWay(), 0);
    PopupManager::instance()->reset();
    m_app.reset();
    RenderElemento::resetForTests();
    // Objects given to deleteLater() are destroyed now instead of during the next test, when their
    // signals or destructors could touch fresh state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestRenderElemento::startApp()
{
    JoomlaUtils::configure(m_server->baseUrl());
    // The host, the back key router, the listeners and the connection are all set up before
    // start(), because start() asks for the check and whatever is attached later would miss it.
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    for (QLatin1String type : {kConstroiMenu, kAtualizaVisibleShare})
        m_app->events()->addEventListener(type, this, [this](AppEvent &e) { m_events << e.type(); });
    // The application merely emits the request; this connection is what makes RenderElemento send
    // the check.
    connect(m_app.get(), &quelvo::deviceCheckRequested, this, [] { RenderElemento::init(); });
    m_app->start();
    // The start view is opened through queued calls, so they are delivered before a test looks at
    // it.
    flush();
    m_checkAnswers = 0;
    // The check's service is there once the check has been asked for, which is why counting is
    // attached after start().
    if (HTTPServiceOrvani *check = RenderElemento::dataSourceDispositivo())
        check->onResult(this, [this](const QVariant &) { ++m_checkAnswers; });
}

void TestRenderElemento::waitForChecks(int count)
{
    // Waits in stages: the requests reached the server, their answers reached the handler, the
    // check phase is over. A failed transfer, seen by internetBugou(), ends the last two waits as
    // well. A failure in here returns from this helper only, so the calling test runs on and is
    // still reported as failed.
    QVERIFY(m_server->waitForRequest("checarDispositivo", 5000, count));
    // The home screen's first load may end the check phase before the check's own answer is in.
    QTRY_VERIFY(m_checkAnswers >= count || RenderElemento::dataSourceDispositivo()->internetBugou());
    // The answer is handled once the service has hidden the overlay after it.
    QTRY_VERIFY(!JoomlaUtils::isCheckVersao() || RenderElemento::dataSourceDispositivo()->internetBugou());
    // Lets through what the answer itself queued, such as the events and view changes the tests
    // compare next.
    QCoreApplication::processEvents();
}

void TestRenderElemento::switchValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("on");
    // The stored number is the leading whole number of the text, cut towards zero: 1.5 gives 1,
    // -1.5 gives -1, a word or an empty text gives 0. A button is on for exactly 1, so 2 is off.
    QTest::newRow("1") << "1" << 1 << true;
    QTest::newRow("0") << "0" << 0 << false;
    QTest::newRow("2") << "2" << 2 << false;
    QTest::newRow("a word") << "abc" << 0 << false;
    QTest::newRow("1.5") << "1.5" << 1 << true;
    QTest::newRow("-1.5") << "-1.5" << -1 << false;
    // -1 is also what a switch holds before an answer has set it.
    QTest::newRow("-1") << "-1" << -1 << false;
    QTest::newRow("empty") << "" << 0 << false;
}

void TestRenderElemento::switchValues()
{
    QFETCH(QString, value);
    QFETCH(int, stored);
    QFETCH(bool, on);
    m_server->deviceCheck().setSwitch("share", value);
    startApp();
    waitForChecks(1);
    QCOMPARE(RenderElemento::switchValue(RenderElemento::Share), stored);
    QCOMPARE(RenderElemento::botaoShareFacebook(), on);
    // The login switch was left at its default, so a strange value for share does not spill over
    // to its neighbours.
    QCOMPARE(RenderElemento::botaoEntrarFacebook(), true);
}

void TestRenderElemento::eventsComeInOrderAfterAReadableAnswer()
{
    m_server->deviceCheck().setSwitch("share", "0");
    startApp();
    waitForChecks(1);
    QVERIFY(RenderElemento::botaoEntrarFacebook());
    QVERIFY(!RenderElemento::botaoShareFacebook());
    QVERIFY(RenderElemento::botaoInviteFacebook());
    QVERIFY(RenderElemento::botaoSairFacebook());
    // Comparing the whole list checks the order and also that neither event came twice.
    QCOMPARE(m_events, QStringList({kConstroiMenu, kAtualizaVisibleShare}));
    QCOMPARE(m_app->mainvn()->activeView()->className(), kViewQuelvoHome);
}

void TestRenderElemento::lidBlocksTheApp()
{
    // The running application is 1.10.42, as the lid's text shows below, and so is older than the
    // required 1.11.0.
    m_server->deviceCheck().setMinimumVersion("1.11.0");
    m_server->deviceCheck().setSwitch("login", "0");
    startApp();
    waitForChecks(1);
    flush();
    // The cast gives null if another view is active, and the check after it stops the test before
    // the pointer is used.
    auto *lid = qobject_cast<ViewTampa *>(m_app->mainvn()->activeView());
    QVERIFY(lid);
    QCOMPARE(lid->data(), QVariant(QString()));
    QCOMPARE(lid->versaotxt(), QStringLiteral("Sua versão atual: 1.10.42"));
    QVERIFY(lid->tampatxt().startsWith(QStringLiteral("Olá! Para continuar navegando")));
    QVERIFY(!lid->actionBarVisible());
    QCOMPARE(RenderElemento::switchValue(RenderElemento::Login), 0); // the switches are still set
    // Reading the switches does not imply the events: behind the lid neither the menu nor the
    // share buttons are told to update.
    QVERIFY(m_events.isEmpty());

    const int length = m_app->mainvn()->length();
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    m_app->backKeyRouter().route(&back);
    // A view closed by the back key would go through the navigator's queue, so the length is
    // compared after delivering it.
    flush();
    QCOMPARE(m_app->mainvn()->length(), length);
    QCOMPARE(PopupManager::instance()->openCount(), 0); // no exit question either
}

void TestRenderElemento::missingFieldStopsTheReading()
{
    m_server->deviceCheck().setSwitch("login", "0");
    m_server->deviceCheck().setSwitch("share", "1");
    // The fields are read in the order login, share, invite, logout. Reading ends at the missing
    // invite, so the first two hold 0 and 1 while invite and logout stay at -1, and the events
    // that close a full reading do not come.
    m_server->deviceCheck().omitSwitch("invite");
    startApp();
    waitForChecks(1);
    QCOMPARE(RenderElemento::switchValue(RenderElemento::Login), 0);
    QCOMPARE(RenderElemento::switchValue(RenderElemento::Share), 1);
    QCOMPARE(RenderElemento::switchValue(RenderElemento::Invite), -1);
    QCOMPARE(RenderElemento::switchValue(RenderElemento::Logout), -1);
    QVERIFY(m_events.isEmpty());
    QCOMPARE(m_app->mainvn()->activeView()->className(), kViewQuelvoHome);
}

void TestRenderElemento::eachSendOpensTheCheckPhaseWithTheRestoredCredentials()
{
    // Stored before startApp(), since the application restores the login from the cookies when it
    // starts.
    SessionCookieUtils::setCookieVal("_usernameJoomla", "ana.lima");
    SessionCookieUtils::setCookieVal("_passwordJoomla", "h4sh");
    SessionCookieUtils::setCookieVal("_isLogged", true);
    // Holding the answer keeps the check phase open long enough to be observed; it closes after
    // the release below.
    m_server->script("checarDispositivo", Behaviour::held());
    startApp();
    QVERIFY(JoomlaUtils::isCheckVersao());
    QVERIFY(m_server->waitForRequest("checarDispositivo"));
    const ContentRequest r = m_server->requests("checarDispositivo").first();
    QCOMPARE(r.values("username").first(), QStringLiteral("ana.lima"));
    QCOMPARE(r.values("password").first(), QStringLiteral("h4sh"));
    QCOMPARE(r.value("dispositivo"), QStringLiteral("android"));
    QCOMPARE(r.suffixProblem, QString());
    m_server->release("checarDispositivo");
    waitForChecks(1);
    QVERIFY(!JoomlaUtils::isCheckVersao());
}

void TestRenderElemento::readsBeforeTheFirstAnswerSendFurtherChecks()
{
    m_server->script("checarDispositivo", Behaviour::held());
    startApp();
    // A read while no answer is known gives false and sends another check: one from the start and
    // two from these reads make the 3 awaited below.
    QVERIFY(!RenderElemento::botaoShareFacebook());
    QVERIFY(!RenderElemento::botaoShareFacebook());
    QVERIFY(m_server->waitForRequest("checarDispositivo", 5000, 3));
    m_server->script("checarDispositivo", Behaviour::normal());
    m_server->release("checarDispositivo");
    // Polled through switchValue(), which just looks. Polling botaoShareFacebook() would send a
    // further check on each unanswered try and spoil the final count of 3.
    QTRY_VERIFY(RenderElemento::switchValue(RenderElemento::Share) == 1);
    QVERIFY(RenderElemento::botaoShareFacebook());
    QCoreApplication::processEvents();
    QCOMPARE(m_server->requestCount("checarDispositivo"), 3);
}

void TestRenderElemento::undeterminedAnswerDoesNotLoop()
{
    // The answer stores the same -1 that marks an unanswered switch. Reads after an answer must
    // not send again, or five reads here would make five more checks.
    m_server->deviceCheck().setSwitch("share", "-1");
    startApp();
    waitForChecks(1);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!RenderElemento::botaoShareFacebook());
    // Expects the wait to run out: a second request arriving in that time is the failure.
    QVERIFY(!m_server->waitForRequest("checarDispositivo", 300, 2));
    QCOMPARE(m_server->requestCount("checarDispositivo"), 1);
}

void TestRenderElemento::failedCheckKeepsTheSwitchesAndCannotBeCancelled_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::newRow("http 500") << Behaviour::http500();
    // An answer over the decoder's limits fails like any transfer: it never ends the check phase.
    const int depth = XmlAnswerDecoder::MaxDepth + 1;
    // Well formed and one level over the limit, so nothing but the depth can make it fail.
    QTest::newRow("answer nested too deep")
        << Behaviour::rawBody(QByteArray("<xml>").repeated(depth) + QByteArray("</xml>").repeated(depth));
    // MaxElements children and the root together are one element too many.
    QTest::newRow("answer of too many elements")
        << Behaviour::rawBody("<xml>" + QByteArray("<login/>").repeated(XmlAnswerDecoder::MaxElements) + "</xml>");
}

void TestRenderElemento::failedCheckKeepsTheSwitchesAndCannotBeCancelled()
{
    QFETCH(Behaviour, behaviour);
    m_server->script("checarDispositivo", behaviour);
    // Nothing else answers meanwhile: a good answer of the home screen's first load would end the
    // check phase. The held load is never released; the app's end aborts it.
    m_server->script("ListarNoticiasBlogueiras", Behaviour::held());
    startApp();
    // Exactly one alert, and of the kind without a cancel button: the user can retry but not go on
    // without an answer.
    QTRY_COMPARE(PopupManager::instance()->open<AlertRetryNoCancel>().size(), 1);
    QVERIFY(JoomlaUtils::isCheckVersao());
    QCOMPARE(RenderElemento::switchValue(RenderElemento::Login), -1);
    // The failed send stays in the list, ready to be repeated by the alert.
    QCOMPARE(RenderElemento::dataSourceDispositivo()->listaSends().size(), 1);
    // The server has to answer normally before the click, because the click sends the check again.
    m_server->script("checarDispositivo", Behaviour::normal());
    PopupManager::instance()->open<AlertRetryNoCancel>().first()->ehPraOutro_clickHandler();
    QTRY_COMPARE(PopupManager::instance()->openCount(), 0);
    QTRY_COMPARE(RenderElemento::switchValue(RenderElemento::Login), 1);
    // One pair of events in total: the failed attempt raised none.
    QCOMPARE(m_events, QStringList({kConstroiMenu, kAtualizaVisibleShare}));
}

// Each test starts from a fresh state: the answer to a check sent before must not reach it.
void TestRenderElemento::resetDropsTheCheckOnItsWay()
{
    m_server->script("checarDispositivo", Behaviour::held());
    startApp();
    QVERIFY(m_server->waitForRequest("checarDispositivo"));
    // Kept alive, as a service is until its deferred deletion while its answer comes in.
    const QSharedPointer<HTTPServiceOrvani> dropped = RenderElemento::dataSourceDispositivo()->sharedFromThis();
    m_app.reset();
    // The host is a plain pointer to the application destroyed just above, so it is cleared before
    // another service is created.
    HTTPServiceOrvani::setHost(nullptr);
    quelvotest::freshAppState();
    // The address is configured again after freshAppState(), as the later request needs it.
    JoomlaUtils::configure(m_server->baseUrl());
    m_server->script("checarDispositivo", Behaviour::normal());
    // Returns the number of requests let go: 1 proves that the dropped check was still waiting and
    // that its answer is really sent. A normal answer would set login to 1.
    QCOMPARE(m_server->release("checarDispositivo"), 1);

    // A later request, answered: the dropped check's answer would have arrived by then.
    auto later = HTTPServiceOrvani::create();
    later->setUrl(JoomlaUtils::requestFrame("termos"));
    QObject receiver;
    int answers = 0;
    later->onResult(&receiver, [&](const QVariant &) { ++answers; });
    later->send();
    QTRY_COMPARE(answers, 1);
    QCoreApplication::processEvents();
    // Still -1, the value of a fresh state, although the old answer has been sent.
    QCOMPARE(RenderElemento::switchValue(RenderElemento::Login), -1);
    QCOMPARE(RenderElemento::switchValue(RenderElemento::Invite), -1);
}

QUELVO_GUI_TEST_MAIN(TestRenderElemento)
#include "tst_renderelemento.moc"
