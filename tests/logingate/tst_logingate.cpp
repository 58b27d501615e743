/*
 * Runs the real application object against a local ContentServer and checks what a logged-out
 * user's gated action leaves behind and how a later login resumes it. AlertCadastrar::testaLogado
 * stores the view, the word and the request in static SessionManagerUtils state, login() starts
 * the resumption, and voltarPraView walks the view stack back one step per call. Tests of the walk
 * call voltarPraView themselves instead of waiting for its timer. Stack changes are queued, so
 * flush() comes before the stack is compared. Since popups and session state outlive a single app
 * object, init and cleanup reset them around each test.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/renderelemento.h"
#include "events/appevents.h"
#include "platform/credentialstore.h"
#include "platform/deviceservices.h"
#include "platform/localstore.h"
#include "platform/popup.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/pushmanager.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionmanagerutils.h"
#include "views/viewnames.h"

#include <QKeyEvent>

using namespace AppEvents;
using namespace ViewNames;

// The login gate as its callers use it, the login sheet, and the resumption after a login,
// with the real application object and the local content server.
class TestLoginGate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void likeIsSentOnceWithTheCredentialsAndTheStackWalksBack();
    void shareResumesThroughDarShare();
    void closeIconDropsTheRequestButKeepsTheWalk();
    void gateThatRemembersNothingLeadsHome();
    void laterGateWinsAndAnEmptyGateLeavesTheEarlier();
    void sheetButtonsNavigateAndClose_data();
    void sheetButtonsNavigateAndClose();
    void backKeyClosesTheSheetOnly();
    void walkStopsAtTheVersionLid();
    void rememberedViewGoneWalksToTheFirstView();
    void rememberedRequestOutlivesItsOwner_data();
    void rememberedRequestOutlivesItsOwner();
    void facebookButtonFollowsTheSwitch_data();
    void facebookButtonFollowsTheSwitch();

private:
    void startWithStack(const QStringList &stack);
    QSharedPointer<HTTPServiceOrvani> likeService();
    void login(const QString &user = QStringLiteral("ana"));
    // Delivers just the queued calls addressed to the navigator. The event loop does not spin, so
    // timers and network answers cannot slip in between two checks.
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    QStringList stack() const { return m_app->mainvn()->stackClassNames(); }
    AlertCadastrar *sheet() const
    {
        const auto open = PopupManager::instance()->open<AlertCadastrar>();
        return open.isEmpty() ? nullptr : open.first();
    }
    bool pressBack()
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        return m_app->backKeyRouter().route(&key);
    }

    // Owned by this test object through its parent and kept for the whole run, so init has to
    // clear what a test scripted, logged or switched.
    ContentServer *m_server = nullptr;
    // The app gets a pointer to this, so it is declared before m_app and therefore destroyed after
    // it.
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    // Types of the four menu and view events in order of arrival. startWithStack clears it at the
    // end, so events from building the stack do not count.
    QStringList m_events;
    QVariantList m_darShare;
};

void TestLoginGate::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
    // Echoes the sent action_id as the answer's id. This is the good answer a like gets when a
    // test has not queued another behaviour.
    m_server->setHandler("curtir", [](const ContentRequest &r) {
        return answer::grid({answer::plainRecord("resposta", {{"id", r.value("action_id")}, {"tipo", "fotos"}})});
    });
}

void TestLoginGate::init()
{
    quelvotest::freshAppState();
    JoomlaUtils::configure(m_server->baseUrl());
    m_server->resetScripts();
    m_server->clearLog();
    m_server->deviceCheck().resetSwitches();
    m_events.clear();
    m_darShare.clear();
}

// Popups go first, because PopupManager was given a pointer to the app's back key router. Deferred
// deletions run last, so objects released by the earlier steps are gone before the next test.
void TestLoginGate::cleanup()
{
    PopupManager::instance()->reset();
    m_app.reset();
    SessionManagerUtils::resetForTests();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLoginGate::startWithStack(const QStringList &stack)
{
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    for (QLatin1String type : {kMenuAbrindo, kMenuFechando, kVouMudarDeView, kAbreDenovoOiFrame})
        m_app->events()->addEventListener(type, this, [this](AppEvent &e) { m_events << e.type(); });
    m_app->events()->addEventListener(kDarShare, this, [this](AppEvent &e) { m_darShare << e.data(); });
    m_app->start();
    flush();
    // The first name takes the place of the view that start() opened and the others are pushed
    // over it, so the list reads from bottom to top.
    m_app->mainvn()->replaceView(stack.first());
    for (const QString &name : stack.mid(1))
        m_app->mainvn()->pushView(name);
    flush();
    QCOMPARE(this->stack(), stack);
    m_events.clear();
}

// Builds the request without sending it and without credentials. The first test still finds the
// user's credentials in what is sent, although the service was made before the login.
QSharedPointer<HTTPServiceOrvani> TestLoginGate::likeService()
{
    auto service = HTTPServiceOrvani::create();
    RequestUrl url = JoomlaUtils::requestFrame("curtir");
    url.add({{"action_id", "77"}, {"elemento_tipo", "fotos"}, {"id_blogueira", "5"}, {"sem_pre_nao", "0.5"}});
    service->setUrl(url);
    return service;
}

// Gives the app the login fields directly, so no login request is involved. The password is
// derived from the user name, which lets a test tell whose credentials a request carried.
void TestLoginGate::login(const QString &user)
{
    m_app->doLogin({{"usernameJoomla", user}, {"passwordJoomla", "h4sh-" + user}, {"nomeCompleto", "Ana Lima"}});
}

void TestLoginGate::likeIsSentOnceWithTheCredentialsAndTheStackWalksBack()
{
    startWithStack({kViewQuelvoHome, kViewVelisaFotos});
    auto like = likeService();
    QObject receiver;
    int answers = 0;
    like->onResult(&receiver, [&](const QVariant &) { ++answers; });
    QVERIFY(!AlertCadastrar::testaLogado(like));
    QVERIFY(sheet());
    QCOMPARE(m_events, QStringList{kMenuAbrindo});
    QCOMPARE(SessionManagerUtils::ultimaViewDeslogada(), kViewVelisaFotos);
    // With a request and no word, the gate stores the literal text "null" here, not an empty
    // optional.
    QCOMPARE(SessionManagerUtils::novaView(), std::optional<QString>("null"));

    sheet()->btnEntrar_clickHandler();
    flush();
    // The order matters: the sheet reports its closing before the view change is announced.
    QCOMPARE(m_events, QStringList({kMenuAbrindo, kMenuFechando, kVouMudarDeView}));
    QCOMPARE(stack().last(), kViewLogin);

    login();
    flush();
    QCOMPARE(stack().last(), kViewLogin); // no home screen: the action resumes
    QVERIFY(m_server->waitForRequest("curtir"));
    QTRY_COMPARE(answers, 1);
    const ContentRequest sent = m_server->requests("curtir").first();
    QCOMPARE(sent.value("action_id"), QStringLiteral("77"));
    QCOMPARE(sent.values("username"), QStringList({"ana", "ana"})); // its own suffix and the common one
    QCOMPARE(sent.values("password").first(), QStringLiteral("h4sh-ana"));
    QCOMPARE(sent.suffixProblem, QString());
    QVERIFY(SessionManagerUtils::timerLogin().isActive());
    QCOMPARE(SessionManagerUtils::timerLogin().interval(), 1500);

    login(); // a second login during the walk sends nothing again
    // The walk needs one call more than it has views to pop. The first call pops the login view
    // and uncovers the remembered photo view, with the timer still running; the second finds that
    // view on top, changes nothing in the stack and ends the walk.
    SessionManagerUtils::voltarPraView();
    flush();
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewVelisaFotos}));
    QVERIFY(SessionManagerUtils::timerLogin().isActive());
    SessionManagerUtils::voltarPraView();
    flush();
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewVelisaFotos}));
    QVERIFY(!SessionManagerUtils::hasPendingAction());
    QVERIFY(!SessionManagerUtils::timerLogin().isActive());
    // A later request, answered: whatever the logins sent before it has reached the server by then.
    auto sentinel = HTTPServiceOrvani::create();
    sentinel->setUrl(JoomlaUtils::requestFrame("termos"));
    int sentinelAnswers = 0;
    sentinel->onResult(&receiver, [&](const QVariant &) { ++sentinelAnswers; });
    sentinel->send();
    QTRY_COMPARE(sentinelAnswers, 1);
    QCOMPARE(m_server->requestCount("curtir"), 1);
    QCOMPARE(answers, 1);
    QVERIFY(m_darShare.isEmpty());
}

void TestLoginGate::shareResumesThroughDarShare()
{
    startWithStack({kViewQuelvoHome, kViewVelisaFotos});
    QVERIFY(!AlertCadastrar::testaLogado({}, QStringLiteral("Share")));
    sheet()->close(false);
    login();
    flush();
    // The gate was hit on the view that is still on top, so a single voltarPraView call is enough
    // to finish and hand out the share.
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewVelisaFotos})); // nothing popped
    SessionManagerUtils::voltarPraView();
    QCOMPARE(m_darShare.size(), 1);
    QVERIFY(m_darShare.first().toMap().value("pointerEvent").toBool());
    QVERIFY(!SessionManagerUtils::hasPendingAction());
}

void TestLoginGate::closeIconDropsTheRequestButKeepsTheWalk()
{
    startWithStack({kViewQuelvoHome, kViewVelisaFotos});
    QVERIFY(!AlertCadastrar::testaLogado(likeService()));
    sheet()->IconeFechar_clickHandler();
    // The close icon adds kAbreDenovoOiFrame before the closing event. The back key and the
    // sheet's buttons close without it.
    QCOMPARE(m_events, QStringList({kMenuAbrindo, kAbreDenovoOiFrame, kMenuFechando}));
    QVERIFY(!sheet());
    QVERIFY(!SessionManagerUtils::ultimaDataSource());

    m_app->mainvn()->pushView(kViewLogin); // a later login from elsewhere
    flush();
    login();
    SessionManagerUtils::voltarPraView();
    flush();
    // The remembered view survives the close icon, so this login still returns to the photo view
    // although there is no request left to send.
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewVelisaFotos}));
    QVERIFY(!m_server->waitForRequest("curtir", 200));
}

// Without a word or a request there is nothing to resume, so the login replaces the walk with the
// home view.
void TestLoginGate::gateThatRemembersNothingLeadsHome()
{
    startWithStack({kViewQuelvoHome, kViewVelisaFotos});
    QVERIFY(!AlertCadastrar::testaLogado());
    QVERIFY(sheet());
    QVERIFY(!SessionManagerUtils::hasPendingAction());
    login();
    flush();
    QCOMPARE(stack().last(), kViewQuelvoHome);
    QVERIFY(AlertCadastrar::testaLogado(likeService())); // logged in: the gate opens
}

void TestLoginGate::laterGateWinsAndAnEmptyGateLeavesTheEarlier()
{
    startWithStack({kViewQuelvoHome, kViewVelisaFotos});
    QVERIFY(!AlertCadastrar::testaLogado(likeService()));
    m_app->mainvn()->pushView(kViewLogin);
    flush();
    QVERIFY(!AlertCadastrar::testaLogado({}, QStringLiteral("Share")));
    QVERIFY(!AlertCadastrar::testaLogado());
    // The second gate replaces the whole memory, not just the parts it was given: its view and
    // word are stored and the earlier request is dropped. The third gate has nothing to remember
    // and leaves all of that alone.
    QCOMPARE(SessionManagerUtils::ultimaViewDeslogada(), kViewLogin);
    QCOMPARE(SessionManagerUtils::novaView(), std::optional<QString>("Share"));
    QVERIFY(!SessionManagerUtils::ultimaDataSource());
}

void TestLoginGate::sheetButtonsNavigateAndClose_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("pushed");
    QTest::newRow("register") << "btnCadastrar_clickHandler" << QString(kViewUsuarioCadastro);
    QTest::newRow("log in") << "btnEntrar_clickHandler" << QString(kViewLogin);
    // An empty view name marks the button that starts a Facebook login instead of pushing a view.
    QTest::newRow("facebook") << "btnEntrarFacebook_clickHandler"
                              << "";
}

void TestLoginGate::sheetButtonsNavigateAndClose()
{
    QFETCH(QString, button);
    QFETCH(QString, pushed);
    startWithStack({kViewQuelvoHome});
    int facebookLogins = 0;
    AlertCadastrar::setFacebookLogin([&] { ++facebookLogins; });
    QVERIFY(!AlertCadastrar::testaLogado({}, QStringLiteral("Share")));
    // The handler is looked up by name in the meta-object, so renaming one of them or making it no
    // longer invokable fails here at run time, not at compile time.
    QVERIFY(QMetaObject::invokeMethod(sheet(), button.toLatin1().constData()));
    // The hook is static and its lambda refers to a local counter, so it is taken out as soon as
    // the handler has run.
    AlertCadastrar::setFacebookLogin(nullptr);
    QVERIFY(!sheet());
    flush();
    if (pushed.isEmpty()) {
        QCOMPARE(facebookLogins, 1);
        QCOMPARE(stack(), QStringList{kViewQuelvoHome});
        QCOMPARE(m_events, QStringList({kMenuAbrindo, kMenuFechando}));
    } else {
        QCOMPARE(facebookLogins, 0);
        QCOMPARE(stack().last(), pushed);
        QCOMPARE(m_events, QStringList({kMenuAbrindo, kMenuFechando, kVouMudarDeView}));
    }
    QVERIFY(SessionManagerUtils::hasPendingAction()); // nothing is forgotten
}

void TestLoginGate::backKeyClosesTheSheetOnly()
{
    startWithStack({kViewQuelvoHome, kViewVelisaFotos});
    QVERIFY(!AlertCadastrar::testaLogado(likeService()));
    QVERIFY(pressBack());
    flush();
    QVERIFY(!sheet());
    QCOMPARE(m_events, QStringList({kMenuAbrindo, kMenuFechando}));
    QCOMPARE(stack().size(), 2);
    QVERIFY(SessionManagerUtils::ultimaDataSource()); // nothing forgotten
    QVERIFY(pressBack());                             // the next press reaches the shell again
    flush();
    QCOMPARE(stack(), QStringList{kViewQuelvoHome});
}

// The gate remembers the login view, but kViewTampa is pushed over it after the login. The next
// step must not pop that lid: it ends the walk and forgets the share without dispatching it.
void TestLoginGate::walkStopsAtTheVersionLid()
{
    startWithStack({kViewQuelvoHome, kViewVelisaFotos, kViewLogin});
    QVERIFY(!AlertCadastrar::testaLogado({}, QStringLiteral("Share")));
    sheet()->close(false);
    login();
    m_app->mainvn()->pushView(kViewTampa);
    flush();
    SessionManagerUtils::voltarPraView();
    flush();
    QCOMPARE(stack().last(), kViewTampa);
    QVERIFY(!SessionManagerUtils::hasPendingAction());
    QVERIFY(!SessionManagerUtils::timerLogin().isActive());
    QVERIFY(m_darShare.isEmpty());
}

void TestLoginGate::rememberedViewGoneWalksToTheFirstView()
{
    startWithStack({kViewQuelvoHome, kViewVelisaFotos});
    QVERIFY(!AlertCadastrar::testaLogado({}, QStringLiteral("Share")));
    sheet()->close(false);
    m_app->mainvn()->popView();
    m_app->mainvn()->pushView(kViewLogin);
    m_app->mainvn()->pushView(kViewUsuarioCadastro);
    flush();
    login();
    // The remembered photo view was popped, leaving home, login and registration. Two steps take
    // the stack from three views to one, and the call after the loop delivers the share from
    // there.
    for (int tick = 0; tick < 2; ++tick) {
        QVERIFY(SessionManagerUtils::hasPendingAction());
        SessionManagerUtils::voltarPraView();
        flush();
    }
    QCOMPARE(stack(), QStringList{kViewQuelvoHome});
    SessionManagerUtils::voltarPraView();
    QCOMPARE(m_darShare.size(), 1);
    QVERIFY(!SessionManagerUtils::hasPendingAction());
}

void TestLoginGate::rememberedRequestOutlivesItsOwner_data()
{
    QTest::addColumn<Behaviour>("first");
    QTest::addColumn<int>("answersToTheFirst"); // what reaches the receiver's result handler
    QTest::newRow("good answer") << Behaviour::normal() << 1;
    // A bare text reaches the result handler and yet counts as a failure, so this row ends with
    // two answers, while the transport failure ends with one.
    QTest::newRow("bare error text, then a good try-again") << Behaviour::bareText() << 1;
    QTest::newRow("transport failure, then a good try-again") << Behaviour::http500() << 0;
}

// The receiver that takes the resumed request's answer is kept until a good answer: after a
// failure, the try-again's answer still reaches it.
void TestLoginGate::rememberedRequestOutlivesItsOwner()
{
    QFETCH(Behaviour, first);
    QFETCH(int, answersToTheFirst);
    const bool fails = first.kind != Behaviour::Normal;
    m_server->enqueue("curtir", first);
    startWithStack({kViewQuelvoHome, kViewVelisaFotos});
    QPointer<QObject> watchReceiver;
    QPointer<HTTPServiceOrvani> watchService;
    int answers = 0;
    {
        // The controller that owns the like and takes its answer; the gate holds both.
        QSharedPointer<QObject> receiver(new QObject);
        auto like = likeService();
        like->onResult(receiver.data(), [&](const QVariant &) { ++answers; });
        watchReceiver = receiver.data();
        watchService = like.data();
        QVERIFY(!AlertCadastrar::testaLogado(like, std::nullopt, receiver));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watchReceiver && watchService);
    login();
    if (fails) {
        QTRY_VERIFY(watchService && watchService->internetBugou());
        QCOMPARE(answers, answersToTheFirst);
        // Gives pending events and deferred deletions a chance to run, so a receiver released too
        // early would show up before the retry is asked for.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watchReceiver);
        QCOMPARE(SessionManagerUtils::requestsInFlight(), 1);
        m_app->events()->dispatchEvent(kInternetTentarNovamente);
    }
    // Expected totals are 1 for the good answer, 1 + 1 = 2 for the bare text and 0 + 1 = 1 for the
    // transport failure.
    QTRY_COMPARE(answers, answersToTheFirst + (fails ? 1 : 0));
    QTRY_VERIFY(watchReceiver.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watchService.isNull());
    QCOMPARE(SessionManagerUtils::requestsInFlight(), 0);
}

void TestLoginGate::facebookButtonFollowsTheSwitch_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("visible");
    QTest::newRow("on") << "1" << true;
    QTest::newRow("off") << "0" << false;
    QTest::newRow("not answered yet") << "" << false;
}

void TestLoginGate::facebookButtonFollowsTheSwitch()
{
    QFETCH(QString, login);
    QFETCH(bool, visible);
    startWithStack({kViewQuelvoHome});
    if (!login.isEmpty()) {
        m_server->deviceCheck().setSwitch("login", login);
        RenderElemento::init();
        // The value -1 means undetermined, so this waits until the server's answer is in before
        // the sheet is opened.
        QTRY_VERIFY(RenderElemento::switchValue(RenderElemento::Login) != -1);
    }
    QVERIFY(!AlertCadastrar::testaLogado());
    QCOMPARE(sheet()->facebookButtonVisible(), visible);
    if (login.isEmpty()) // reading the undetermined switch asked the server again
        QVERIFY(m_server->waitForRequest("checarDispositivo"));
}

QUELVO_GUI_TEST_MAIN(TestLoginGate)
#include "tst_logingate.moc"
