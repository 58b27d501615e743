/*
 * Drives the login and password recovery screens through their handlers and checks the requests
 * sent, the dialogs, the session, the view stack and the menu rebuilds. A test prepares the
 * server's answers and any stored session first, then calls start() to build the application, and
 * then acts on the active view. Navigation is queued, so flush() has to run before the stack or
 * the new view is looked at. init() and cleanup() reset the state that the tests share, and two
 * tests also call init() themselves to begin a further round.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "messagelog.h"

#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertretry.h"
#include "components/renderelemento.h"
#include "events/appevents.h"
#include "platform/deviceservices.h"
#include "platform/facebookclient.h"
#include "platform/logging.h"
#include "platform/popup.h"
#include "quelvo.h"
#include "utils/facebookmanagerutilsspreadium.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionkeys.h"
#include "views/viewlogin.h"
#include "views/viewmenulateral.h"
#include "views/viewnames.h"
#include "views/viewrecuperarsenha.h"

#include <QLoggingCategory>

using namespace ViewNames;

namespace {

// Builds an answer body in which each field is an element of its own name with its text inside a
// valor element; the pair success and 1 becomes success holding valor holding 1. Values go in
// unescaped, so they must be free of markup characters.
QByteArray record(const QList<QPair<QString, QString>> &fields)
{
    QByteArray body = "<xml>";
    for (const auto &[name, value] : fields)
        body += "<" + name.toUtf8() + "><valor>" + value.toUtf8() + "</valor></" + name.toUtf8() + ">";
    return body + "</xml>";
}

} // namespace

// The login and password recovery screens with the real application object and the local content
// server.
class TestAccountScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formTestsTheFieldsAndSendsThemAsTyped_data();
    void formTestsTheFieldsAndSendsThemAsTyped();
    void loginAnswers_data();
    void loginAnswers();
    void loginLeadsHomeWithTheMenuRebuilt();
    void automaticLogin_data();
    void automaticLogin();
    void refusedAutomaticLoginEndsTheStoredSession();
    void acceptedLoginCountsAfterTheScreenHasGone();
    void facebookButtonReadsTheSwitchOnce();
    void linksAndInputs();
    void noLogHoldsThePasswordOrTheHash();

    void recoveryTestsTheAddress_data();
    void recoveryTestsTheAddress();
    void recoveryAnswers_data();
    void recoveryAnswers();

private:
    // With the device check answered (so that no screen sends it again), unless told otherwise.
    void start(const QStringList &stack, bool answerTheDeviceCheck = true);
    // Runs the queued calls waiting on the navigator at once, without returning to the event loop.
    // Events for other objects and deferred deletions stay queued, which is why some tests send
    // the latter separately.
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    QStringList stack() const { return m_app->mainvn()->stackClassNames(); }
    // Null when the view on top is of another type.
    template <typename T> T *active() const { return qobject_cast<T *>(m_app->mainvn()->activeView()); }
    ViewLogin *pushLogin();
    // The texts of the open message dialogs, oldest first; waits for at least `count`.
    QStringList messages(int count = 1) const;
    void closeDialogs() { PopupManager::instance()->reset(); }
    void storeSession(const QString &name, const QString &hash);

    // One server for the whole run, owned by the test object; init() clears what a test scripted
    // and what was logged.
    ContentServer *m_server = nullptr;
    // Declared before m_app, which holds a pointer to it, so that it is destroyed after the
    // application.
    RecordingDeviceServices m_device;
    // Made anew by each start() and destroyed in cleanup().
    std::unique_ptr<quelvo> m_app;
    // Counts the menu events since start() returned, not those of the start itself.
    int m_menuBuilds = 0;
};

void TestAccountScreens::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

void TestAccountScreens::init()
{
    // The fresh state comes before start(), because the application restores the stored session
    // when it starts.
    quelvotest::freshAppState();
    JoomlaUtils::configure(m_server->baseUrl());
    m_server->resetScripts();
    m_server->clearLog();
    m_server->deviceCheck().resetSwitches();
    m_menuBuilds = 0;
}

// The dialogs go while the application still exists, then the application, then the objects that
// both left for deferred deletion. It also runs when a test has already destroyed the application,
// where the reset does nothing.
void TestAccountScreens::cleanup()
{
    PopupManager::instance()->reset();
    m_app.reset();
    quelvo::setIsVelisaForTests(std::nullopt);
    // A null receiver means all objects. Without this, views released with deleteLater() could
    // live on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Brings up the application with exactly the given views: the first name replaces the starting
// view and the others are pushed, so home and login give one replacement and one push. The list
// must not be empty. A failed check in here leaves only this function; the calling test still runs
// on.
void TestAccountScreens::start(const QStringList &stack, bool answerTheDeviceCheck)
{
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    // Added before the application starts, so that the rebuild awaited further down cannot be
    // missed.
    m_app->events()->addEventListener(AppEvents::kConstroiMenu, this, [this](AppEvent &) { ++m_menuBuilds; });
    m_app->start();
    flush();
    m_app->mainvn()->replaceView(stack.first());
    for (const QString &name : stack.mid(1))
        m_app->mainvn()->pushView(name);
    flush();
    // The parameter hides the member function of the same name, hence the explicit this.
    QCOMPARE(this->stack(), stack);
    // The switch reads -1 until the check is answered. A test that holds the answer back must pass
    // false, or the wait here would run out.
    if (answerTheDeviceCheck) {
        RenderElemento::init();
        QTRY_VERIFY(RenderElemento::switchValue(RenderElemento::Login) != -1);
        // The check's answer rebuilds the menu once, maybe after the first screen's load has come in.
        QTRY_VERIFY(m_menuBuilds >= 1);
    }
    // From here on a count of 1 means one rebuild caused by the test itself.
    m_menuBuilds = 0;
}

// The navigator keeps the view; the pointer is good only until another view takes its place and
// deferred deletions run. Null if the login screen did not come up.
ViewLogin *TestAccountScreens::pushLogin()
{
    m_app->mainvn()->pushView(kViewLogin);
    flush();
    return active<ViewLogin>();
}

QStringList TestAccountScreens::messages(int count) const
{
    return quelvotest::openMessages(count);
}

// Leaves the session an earlier run would have stored, so it belongs before start(). An empty hash
// is not written at all, which gives a logged mark with no password to go with it.
void TestAccountScreens::storeSession(const QString &name, const QString &hash)
{
    SessionCookieUtils::setCookieVal(SessionKeys::kIsLogged, true);
    SessionCookieUtils::setCookieVal(SessionKeys::kUsernameJoomla, name);
    if (!hash.isEmpty())
        SessionCookieUtils::setCookieVal(SessionKeys::kPasswordJoomla, hash);
}

// ---- the login screen ----

void TestAccountScreens::formTestsTheFieldsAndSendsThemAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message"); // empty: the login goes out
    QTest::newRow("both empty: one message") << ""
                                             << ""
                                             << "preencha seu usuário e sua senha.";
    // Spaces and tabs count as empty, and two missing fields give one joint message, not one for
    // each.
    QTest::newRow("both blank") << "  "
                                << "\t"
                                << "preencha seu usuário e sua senha.";
    QTest::newRow("blank name") << "   "
                                << "quelvo123"
                                << "campo login vazio";
    QTest::newRow("blank password") << "ana"
                                    << " "
                                    << "preencha sua senha.";
    // Blanks are ignored only when testing for emptiness; the server must receive the name with
    // both spaces.
    QTest::newRow("spaces around the name are sent") << " ana "
                                                     << "quelvo123"
                                                     << "";
    // Unescaped, these characters would cut the values apart: the name would arrive as a, followed
    // by a stray b with the value c.
    QTest::newRow("query characters stay in their values") << "a&b=c"
                                                           << "p&ss=#w+d%"
                                                           << "";
}

void TestAccountScreens::formTestsTheFieldsAndSendsThemAsTyped()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, message);
    start({kViewQuelvoHome});
    ViewLogin *login = pushLogin();
    QVERIFY(login);
    // Moves the state to focus, so that a later return to inicial could be told from no change at
    // all.
    login->input_clickHandler();
    login->btnEntrar_clickHandler(name, password);
    if (!message.isEmpty()) {
        QCOMPARE(messages(), QStringList{message});
        QVERIFY(!m_app->popupWaiting());
        QCOMPARE(login->currentState(), QStringLiteral("focus")); // unchanged
        // Shows that nothing is sent, so a passing row spends the full 200 ms here.
        QVERIFY(!m_server->waitForRequest("userLogin", 200));
        return;
    }
    QVERIFY(m_app->popupWaiting());
    QVERIFY(m_server->waitForRequest("userLogin"));
    const ContentRequest sent = m_server->requests("userLogin").first();
    QCOMPARE(sent.value("userName"), name);
    QCOMPARE(sent.value("password"), password);
    // That key marks the automatic login and must not go out with a typed one.
    QVERIFY(!sent.hasKey("isAutoLogin"));
    QCOMPARE(sent.suffixProblem, QString());
    // Waits for the dialog, so the answer has been handled by the time the overlay is checked.
    QCOMPARE(messages(), QStringList{"usuário ou senha inválidos"}); // the server knows neither
    QVERIFY(!m_app->popupWaiting());
}

void TestAccountScreens::loginAnswers_data()
{
    QTest::addColumn<Behaviour>("answer");
    QTest::addColumn<QString>("message"); // empty: logged in
    // Code 1 stands for a body that came but lacks a needed field; an empty body gives code 2.
    const QString unreadable = "não foi possível entrar - erro código 1. tente novamente.";
    QTest::newRow("success with a full name") << Behaviour::rawBody(record({{"message", "ok"},
                                                                            {"success", "1"},
                                                                            {"username", "ana"},
                                                                            {"pwdHash", "h-ana-1"},
                                                                            {"fullname", "Ana Souza"}}))
                                              << "";
    // A success counts only with user name, hash and full name together; if one of the tested two
    // is missing, the user stays logged out.
    QTest::newRow("success without a full name")
        << Behaviour::rawBody(record({{"message", "ok"}, {"success", "1"}, {"username", "ana"}, {"pwdHash", "h"}}))
        << unreadable;
    QTest::newRow("success without a hash")
        << Behaviour::rawBody(record({{"message", "ok"}, {"success", "1"}, {"username", "ana"}, {"fullname", "A"}}))
        << unreadable;
    QTest::newRow("refusal in capitals, shown in lower case")
        << Behaviour::rawBody(record({{"message", "USUÁRIO BLOQUEADO"}, {"success", "0"}})) << "usuário bloqueado";
    // A field that is present but empty is still an answer, so its message is shown; a missing
    // success field makes the answer unreadable instead.
    QTest::newRow("empty success is a refusal")
        << Behaviour::rawBody(record({{"message", "Tente De Novo"}, {"success", ""}})) << "tente de novo";
    QTest::newRow("no success") << Behaviour::rawBody(record({{"message", "ok"}})) << unreadable;
    QTest::newRow("not a record answer") << Behaviour::bareText("Erro 42") << unreadable;
    QTest::newRow("empty answer") << Behaviour::empty() << "não foi possível entrar - erro código 2. tente novamente.";
    QTest::newRow("failed request") << Behaviour::http500()
                                    << "ocorreu uma falha na conexão. por favor, verifique seu acesso à internet.";
}

void TestAccountScreens::loginAnswers()
{
    QFETCH(Behaviour, answer);
    QFETCH(QString, message);
    // Queued before the application exists, so it is in place when the login goes out.
    m_server->enqueue("userLogin", answer);
    start({kViewQuelvoHome});
    ViewLogin *login = pushLogin();
    // Starts from focus so that the return to inicial after a refusal is a real change. It comes
    // before the spy, which would otherwise count this change too.
    login->input_clickHandler();
    // An accepted login replaces the screen, which may be deleted by the time the checks run.
    QSignalSpy stateChanges(login, &ViewLogin::currentStateChanged);
    login->btnEntrar_clickHandler("ana", "quelvo123");
    if (message.isEmpty()) {
        QTRY_VERIFY(JoomlaUtils::isUserLogged());
        QCOMPARE(JoomlaUtils::usernameJoomla(), QStringLiteral("ana"));
        // The session keeps the hash from the answer, not the password that was typed.
        QCOMPARE(JoomlaUtils::passwordJoomla(), QStringLiteral("h-ana-1"));
        QCOMPARE(JoomlaUtils::fullNameJoomla(), QStringLiteral("Ana Souza"));
        QVERIFY(!JoomlaUtils::isFacebookUser());
        QCOMPARE(m_menuBuilds, 1);
        QCOMPARE(stateChanges.count(), 0); // a success leaves the state alone
        QVERIFY(PopupManager::instance()->open<Alert>().isEmpty());
        return;
    }
    QCOMPARE(messages(), QStringList{message});
    QCOMPARE(login->currentState(), QStringLiteral("inicial"));
    QVERIFY(!JoomlaUtils::isUserLogged());
    // A refused typed login changes nothing in the session, so the menu stays as it was.
    QCOMPARE(m_menuBuilds, 0);
    QVERIFY(!m_app->popupWaiting());
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewLogin}));
}

// The road of the README's demo user: the login screen gives way to home, and the side menu shows
// the rows of a logged-in user.
void TestAccountScreens::loginLeadsHomeWithTheMenuRebuilt()
{
    start({kViewQuelvoHome});
    // Reads the rows anew at each call, so the same helper serves before and after the rebuild.
    auto rowIds = [this] {
        QStringList ids;
        for (const RendererListVerticalMenu *row : m_app->viewMenu()->rows())
            ids << row->viewKey();
        return ids;
    };
    QVERIFY(!rowIds().contains("mbtn2"));
    pushLogin()->btnEntrar_clickHandler("ana", "quelvo123");
    QTRY_VERIFY(JoomlaUtils::isUserLogged());
    // The session is set before the queued navigation has run; without this the login screen could
    // still be on the stack.
    flush();
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewQuelvoHome})); // replaced, not covered
    QVERIFY(rowIds().contains("mbtn2"));
    QCOMPARE(SessionCookieUtils::getCookieVal(SessionKeys::kIsLogged), QVariant(true));

    // The e-mail logs the same user in.
    m_app->doLogout();
    flush();
    pushLogin()->btnEntrar_clickHandler("ana@example.com", "quelvo123");
    // The logout above gives this wait its meaning; otherwise the first login would already
    // satisfy it.
    QTRY_VERIFY(JoomlaUtils::isUserLogged());
    QCOMPARE(JoomlaUtils::usernameJoomla(), QStringLiteral("ana"));
}

void TestAccountScreens::automaticLogin_data()
{
    QTest::addColumn<bool>("storedLogged");
    QTest::addColumn<QString>("storedHash"); // empty: the hash could not be read at start
    QTest::addColumn<bool>("sent");
    QTest::newRow("stored login") << true << "h-ana-1" << true;
    QTest::newRow("mark without a hash: the empty form") << true << "" << false;
    QTest::newRow("not logged") << false << "h-ana-1" << false;
}

void TestAccountScreens::automaticLogin()
{
    QFETCH(bool, storedLogged);
    QFETCH(QString, storedHash);
    QFETCH(bool, sent);
    storeSession("ana", storedHash);
    // storeSession() sets the mark to true, so the row's own value has to be written after it.
    SessionCookieUtils::setCookieVal(SessionKeys::kIsLogged, storedLogged);
    start({kViewQuelvoHome});
    ViewLogin *login = pushLogin();
    // The screen decides as it is created: auto means the stored login is on its way, inicial that
    // the form waits for the user.
    QCOMPARE(login->currentState(), sent ? QStringLiteral("auto") : QStringLiteral("inicial"));
    QVERIFY(!m_app->popupWaiting()); // the automatic login shows no overlay
    if (!sent) {
        QVERIFY(!m_server->waitForRequest("userLogin", 300));
        // A mark without a readable hash is taken back, so the stored session does not claim a
        // login that cannot be repeated.
        QCOMPARE(SessionCookieUtils::getCookieVal(SessionKeys::kIsLogged), QVariant(false));
        QVERIFY(!JoomlaUtils::isUserLogged());
        return;
    }
    QVERIFY(m_server->waitForRequest("userLogin"));
    const ContentRequest request = m_server->requests("userLogin").first();
    // Takes three keys from isAutoLogin onward, which checks their order and that nothing stands
    // between them.
    QCOMPARE(request.keys().mid(request.keys().indexOf("isAutoLogin"), 3),
             QStringList({"isAutoLogin", "userName", "password"}));
    QCOMPARE(request.value("isAutoLogin"), QStringLiteral("1"));
    QCOMPARE(request.value("userName"), QStringLiteral("ana"));
    // The stored hash travels in the password field; the flag tells the two kinds of login apart.
    QCOMPARE(request.value("password"), QStringLiteral("h-ana-1"));
    // The login screen is replaced by home, so home appears twice and kViewLogin no more.
    QTRY_COMPARE(stack(), QStringList({kViewQuelvoHome, kViewQuelvoHome}));
    QCOMPARE(m_menuBuilds, 1);
}

// Decided for this app: a stored login that the server no longer accepts ends, without navigating.
void TestAccountScreens::refusedAutomaticLoginEndsTheStoredSession()
{
    // The server knows another hash for this user, so the automatic login is refused.
    storeSession("ana", "h-ana-old");
    start({kViewQuelvoHome});
    QVERIFY(JoomlaUtils::isUserLogged()); // restored at start
    ViewLogin *login = pushLogin();
    QCOMPARE(messages(), QStringList{"usuário ou senha inválidos"});
    QCOMPARE(login->currentState(), QStringLiteral("inicial"));
    // The session has to go from memory as well as from storage: the getters cover the first, the
    // cookie and the credential store the second. A hash left behind would be tried again at the
    // next start.
    QVERIFY(!JoomlaUtils::isUserLogged());
    QCOMPARE(JoomlaUtils::usernameJoomla(), QString());
    QCOMPARE(JoomlaUtils::passwordJoomla(), QString());
    QCOMPARE(SessionCookieUtils::getCookieVal(SessionKeys::kUsernameJoomla).toString(), QString());
    QVERIFY(!SessionCookieUtils::credentialStore().readSecret(SessionKeys::kPasswordJoomla));
    // Ending a restored session rebuilds the menu, unlike a refused typed login, which had no
    // session to end.
    QCOMPARE(m_menuBuilds, 1);
    // Run before the stack is read, so that a navigation queued by mistake would show up.
    flush();
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewLogin}));
}

// The login screen is gone (the user went on to the recovery screen) when the server answers the
// login: an accepted login, also one sent again by the retry dialog, logs the user in all the same.
void TestAccountScreens::acceptedLoginCountsAfterTheScreenHasGone()
{
    // The first round holds back a good answer, the second a failure, which leads through the
    // retry dialog.
    for (const bool accepted : {true, false}) {
        m_server->script("userLogin", accepted ? Behaviour::held() : Behaviour::http500().withHold());
        start({kViewQuelvoHome});
        // Becomes null when the view is destroyed, which is how the test knows that the screen has
        // really gone.
        QPointer<ViewLogin> login = pushLogin();
        login->btnEntrar_clickHandler("ana", "quelvo123");
        QVERIFY(m_server->waitForRequest("userLogin"));
        login->forgottenPwd_clickHandler();
        flush();
        // Covering the login screen only schedules the deletion of its view; this carries it out.
        // The stack keeps the name, so the screen can be made anew on the way back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(login.isNull());
        // One held answer is let go, so the login was sent exactly once.
        QCOMPARE(m_server->release("userLogin"), 1);
        if (accepted) {
            QTRY_VERIFY(JoomlaUtils::isUserLogged());
            flush();
            // With the login screen covered, home goes on top of the recovery screen; in the other
            // tests it takes the place of the login screen.
            QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewLogin, kViewRecuperarSenha, kViewQuelvoHome}));
            QCOMPARE(m_menuBuilds, 1);
        } else {
            QTRY_COMPARE(messages(),
                         QStringList{"ocorreu uma falha na conexão. por favor, verifique seu acesso à internet."});
            QVERIFY(!JoomlaUtils::isUserLogged());
            // The try-again of the retry dialog sends the login again, and its answer still counts.
            m_server->script("userLogin", Behaviour::normal());
            // The script is back to normal before the tap, as a repeated login would otherwise
            // meet the held failure again.
            QTRY_COMPARE(PopupManager::instance()->open<AlertRetryInternet>().size(), 1);
            PopupManager::instance()->open<AlertRetryInternet>().first()->ehPraOutro_clickHandler();
            QTRY_VERIFY(JoomlaUtils::isUserLogged());
            QCOMPARE(m_menuBuilds, 1);
        }
        // The overlay goes once the home screen that the login led to has its grid.
        QTRY_VERIFY(!m_app->popupWaiting());
        // Qt Test calls these two around the whole function, not around a loop round. Without them
        // the login of the first round would break the check in the second that nobody is logged
        // in.
        cleanup();
        init();
    }
}

void TestAccountScreens::facebookButtonReadsTheSwitchOnce()
{
    // With the answer held, the switch is still unknown when the first login screen is created.
    m_server->script("checarDispositivo", Behaviour::held());
    start({kViewQuelvoHome}, false);
    ViewLogin *early = pushLogin();
    QVERIFY(!early->facebookButtonVisible());
    // Lifts the hold for later checks; the one already waiting is let go by the next call.
    m_server->resetScripts();
    m_server->release("checarDispositivo");
    QTRY_COMPARE(RenderElemento::switchValue(RenderElemento::Login), 1);
    QVERIFY(!early->facebookButtonVisible()); // read once, at its creation

    // Popping and pushing gives a new view, and that one finds the switch already answered as 1.
    m_app->mainvn()->popView();
    ViewLogin *later = pushLogin();
    QVERIFY(later->facebookButtonVisible());
}

void TestAccountScreens::linksAndInputs()
{
    start({kViewQuelvoHome});
    ViewLogin *login = pushLogin();
    QCOMPARE(login->title(), QStringLiteral("ViewLoginUsuario"));
    QCOMPARE(login->getFonte(), QStringLiteral("Roboto-LightNOCff_2"));
    QCOMPARE(login->homeLoginPic(), QStringLiteral("images/logos/main_logo_quelvo.png"));
    QCOMPARE(login->currentState(), QStringLiteral("inicial"));
    login->input_clickHandler();
    QCOMPARE(login->currentState(), QStringLiteral("focus"));

    login->forgottenPwd_clickHandler();
    flush();
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewLogin, kViewRecuperarSenha}));
    // The login screen comes back as a new object, so the pointer taken above must not be used
    // after this.
    m_app->mainvn()->popView();
    flush();
    QCOMPARE(active<ViewLogin>()->currentState(), QStringLiteral("inicial")); // made anew
    active<ViewLogin>()->btnCadastrar_clickHandler();
    flush();
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewLogin, kViewUsuarioCadastro}));
    m_app->mainvn()->popView();
    flush();

    // Watches the client that the factory hands over without owning it. The factory keeps a
    // reference to this local variable, so it has to be removed before the function ends.
    FakeFacebookClient *client = nullptr;
    FacebookClient::setFactory([&client] {
        auto made = std::make_unique<FakeFacebookClient>(FakeFacebookClient::Config{});
        // Stops the fake after its start, so the test sees the login begin without an answer that
        // would change the screen.
        made->config().logInOnAuthenticate = false;
        client = made.get();
        return made;
    });
    // Drops what an earlier login may have left, so that the tap below asks the factory just set.
    FacebookManagerUtilsSpreadium::resetForTests();
    active<ViewLogin>()->btnEntrarFacebook_clickHandler();
    QVERIFY(client);
    QCOMPARE(client->inits.size(), 1); // the Facebook login started
    QVERIFY(!m_app->popupWaiting());
    QCOMPARE(active<ViewLogin>()->currentState(), QStringLiteral("inicial"));
    // The watched pointer must not be used from here on.
    FacebookManagerUtilsSpreadium::resetForTests();
    FacebookClient::setFactory(nullptr);
}

void TestAccountScreens::noLogHoldsThePasswordOrTheHash()
{
    // Listens from before the application is built, so that lines written during the start are
    // covered too.
    auto recorder = std::make_unique<quelvotest::LogRecorder>();
    // A known first line proves that the recorder hears this category; an empty log would
    // otherwise pass the search below without showing anything.
    qCDebug(lcNetwork, "the log is listened to");

    start({kViewQuelvoHome});
    // Answers one request only: the first login fails and the second, with the same password, goes
    // through.
    m_server->enqueue("userLogin", Behaviour::http500()); // a failure on the way, as well
    pushLogin()->btnEntrar_clickHandler("ana", "quelvo123");
    // Waiting for the dialog makes sure the failure has been handled and logged before the screen
    // is left.
    QCOMPARE(messages().size(), 1);
    closeDialogs();
    m_app->mainvn()->popView();
    pushLogin()->btnEntrar_clickHandler("ana", "quelvo123");
    QTRY_VERIFY(JoomlaUtils::isUserLogged());
    // The application goes before init() resets the state it works on; start() then builds another
    // for the automatic login, which sends the hash instead of the password.
    m_app.reset();
    init();
    storeSession("ana", "h-ana-1");
    start({kViewQuelvoHome});
    pushLogin();
    QTRY_COMPARE(m_menuBuilds, 1); // the automatic login went through

    // Copied out because the recorder is destroyed before the lines are searched.
    const QStringList log = recorder->lines();
    recorder.reset();
    QVERIFY(!log.isEmpty());
    QCOMPARE(log.first(), QStringLiteral("quelvo.network the log is listened to"));
    for (const QString &line : log) {
        QVERIFY2(!line.contains("quelvo123"), qPrintable(line));
        QVERIFY2(!line.contains("h-ana-1"), qPrintable(line));
    }
}

// ---- the password recovery screen ----

void TestAccountScreens::recoveryTestsTheAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: the request goes out
    QTest::newRow("empty") << ""
                           << "preencha seu e-mail.";
    // Blanks are dropped for the tests only: three spaces count as empty, yet the valid address
    // below goes out with the spaces around it.
    QTest::newRow("blanks only") << "   "
                                 << "preencha seu e-mail.";
    QTest::newRow("invalid") << "ana@"
                             << "o e-mail informado não é válido.";
    QTest::newRow("valid with blanks around: sent as typed") << "  ana@example.com "
                                                             << "";
    QTest::newRow("capitals are sent in capitals") << "ANA@EXAMPLE.COM"
                                                   << "";
}

void TestAccountScreens::recoveryTestsTheAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    start({kViewQuelvoHome, kViewLogin});
    m_app->mainvn()->pushView(kViewRecuperarSenha);
    flush();
    ViewRecuperarSenha *recovery = active<ViewRecuperarSenha>();
    QVERIFY(recovery);
    QCOMPARE(recovery->title(), QStringLiteral("ViewForgottenPassword"));
    QCOMPARE(recovery->currentState(), QStringLiteral("inicial"));
    // Sets focus so that the check after the answer can show that a success leaves the state
    // alone.
    recovery->userEmail_clickHandler();
    QCOMPARE(recovery->currentState(), QStringLiteral("focus"));
    recovery->btnEnviar_clickHandler(typed);
    if (!message.isEmpty()) {
        QCOMPARE(messages(), QStringList{message});
        // Waits 200 ms to show that a rejected address never reaches the server.
        QVERIFY(!m_server->waitForRequest("userRecuperarSenha", 200));
        return;
    }
    QVERIFY(m_app->popupWaiting());
    QVERIFY(m_server->waitForRequest("userRecuperarSenha"));
    QCOMPARE(m_server->requests("userRecuperarSenha").first().value("userEmail"), typed);
    // Waits for the dialog, which also means that the overlay should be gone by the next check.
    QCOMPARE(messages(), QStringList{"enviamos um e-mail com as instruções para criar uma nova senha."});
    QVERIFY(!m_app->popupWaiting());
    QCOMPARE(recovery->currentState(), QStringLiteral("focus"));
    flush();
    QCOMPARE(stack().last(), kViewRecuperarSenha); // the screen stays

    // A second tap sends the text again.
    closeDialogs();
    recovery->btnEnviar_clickHandler(typed);
    // The log still holds the first request, so two must be asked for; asking for one would
    // succeed without the second tap.
    QVERIFY(m_server->waitForRequest("userRecuperarSenha", 5000, 2));
}

void TestAccountScreens::recoveryAnswers_data()
{
    QTest::addColumn<Behaviour>("answer");
    QTest::addColumn<QString>("message");
    // As on the login screen, code 1 is for a body that cannot be used and code 2 for an empty
    // one.
    const QString unreadable = "não foi possível recuperar a senha - erro código 1. tente novamente.";
    QTest::newRow("success 1") << Behaviour::rawBody(record({{"message", "VERIFIQUE SEU E-MAIL"}, {"success", "1"}}))
                               << "verifique seu e-mail";
    // The value of success makes no difference here, 0 and 1 both show the server's message in
    // lower case; only its absence makes the answer unreadable.
    QTest::newRow("success 0 shows its message too")
        << Behaviour::rawBody(record({{"message", "E-MAIL NÃO ENCONTRADO"}, {"success", "0"}}))
        << "e-mail não encontrado";
    QTest::newRow("a message without success") << Behaviour::rawBody(record({{"message", "ok"}})) << unreadable;
    QTest::newRow("not a record answer") << Behaviour::rawBody("<html><body/></html>") << unreadable;
    QTest::newRow("empty answer") << Behaviour::empty()
                                  << "não foi possível recuperar a senha - erro código 2. tente novamente.";
    QTest::newRow("failed request") << Behaviour::http500()
                                    << "ocorreu uma falha na conexão. por favor, verifique seu acesso à internet.";
}

void TestAccountScreens::recoveryAnswers()
{
    QFETCH(Behaviour, answer);
    QFETCH(QString, message);
    // Has to be queued before the tap, or the server would give its normal answer.
    m_server->enqueue("userRecuperarSenha", answer);
    start({kViewQuelvoHome});
    m_app->mainvn()->pushView(kViewRecuperarSenha);
    flush();
    active<ViewRecuperarSenha>()->btnEnviar_clickHandler("ana@example.com");
    QCOMPARE(messages(), QStringList{message});
    QVERIFY(!m_app->popupWaiting());
    // The field was never tapped, so the state is still the first one, and none of these answers
    // may move it.
    QCOMPARE(active<ViewRecuperarSenha>()->currentState(), QStringLiteral("inicial"));
}

QUELVO_GUI_TEST_MAIN(TestAccountScreens)
#include "tst_accountscreens.moc"
