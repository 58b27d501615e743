/*
 * Runs the Facebook login from the start call to the screen that ends up on the stack. A fake
 * client supplies the profile and token, the application sends them as a "loginFace" request to a
 * local server, and the server's real or scripted answer decides between login, registration, a
 * message or a retry. A test fills m_config and the server script first, then calls startApp() and
 * then starts the login. Session, popups, settings and the client factory are process-wide, so
 * init() and cleanup() reset them around each test. The checks read the session flags, the view
 * stack, the open alerts and the recorded menu events.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertretry.h"
#include "events/appevents.h"
#include "platform/answerreaders.h"
#include "platform/appsettings.h"
#include "platform/credentialstore.h"
#include "platform/deviceservices.h"
#include "platform/facebookclient.h"
#include "platform/localstore.h"
#include "platform/popup.h"
#include "platform/resourcebundle.h"
#include "components/renderelemento.h"
#include "quelvo.h"
#include "utils/facebookmanagerutilsspreadium.h"
#include "utils/joomlautils.h"
#include "utils/pushmanager.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionmanagerutils.h"
#include "views/viewnames.h"

using namespace AppEvents;
using namespace ViewNames;

namespace {
const QString kConnectionMessage =
    QStringLiteral("ocorreu uma falha na conexão.\npor favor, verifique seu acesso à internet.");
// Code 1 is expected when an answer arrives but cannot be read as a login record, code 2 when the
// answer is empty; answerWithoutALogin_data() lists the cases.
const QString kCode1 = QStringLiteral("não foi possível realizar o login com facebook - erro código 1.");
const QString kCode2 = QStringLiteral("não foi possível realizar o login com facebook - erro código 2.");
} // namespace

// The Facebook login with a scripted Facebook client, the real application object and the local
// content server: what goes to the server, each road of its answer, and the session's Facebook mark.
class TestFacebookLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startLogsTheClientInOnce_data();
    void startLogsTheClientInOnce();
    void loginFaceQuery_data();
    void loginFaceQuery();
    void loggedInEventThatSendsNothing_data();
    void loggedInEventThatSendsNothing();
    void linkedAccountLogsIn();
    void otherAccountOpensTheRegistration_data();
    void otherAccountOpensTheRegistration();
    void answerWithoutALogin_data();
    void answerWithoutALogin();
    void faultShowsTheConnectionMessageAndARetryCarriesOn();
    void newerLoginGivesUpTheFailedOne();
    void answerAfterAnotherLoginIsIgnored();
    void logout_data();
    void logout();
    void desktopStandIn_data();
    void desktopStandIn();

private:
    void startApp();
    // Starts the login and waits until the "loginFace" answer has been handled.
    void loginWithFacebook();
    // Delivers the calls queued for the view navigator, so that stack() shows the screens pushed
    // by the step just taken.
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    QStringList stack() const { return m_app->mainvn()->stackClassNames(); }
    static QStringList messages();
    void logInOtherUser();

    // The application is declared after the server and the device services, so it is destroyed
    // before the objects it uses.
    std::unique_ptr<ContentServer> m_server;
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    FakeFacebookClient::Config m_config;
    // Not owned: the factory in init() hands the client over and keeps this pointer to look into
    // it. It stays null until a client has been made, so a test that reads it first checks that it
    // is set.
    FakeFacebookClient *m_fake = nullptr;
    // One entry per "constroiMenu": whether a user was logged in when it came.
    QList<bool> m_menu;
};

void TestFacebookLogin::initTestCase()
{
    // The tests compare Portuguese messages, so that locale comes first. The application id set
    // next is the one startLogsTheClientInOnce() expects the client to be initialised with.
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR"), QStringLiteral("en_US")});
    AppSettings::current().setValue(QStringLiteral("facebookAppId"), QStringLiteral("fb-app-7"));
}

void TestFacebookLogin::init()
{
    // The server has to listen before its base URL is handed to JoomlaUtils, since the port is
    // part of that URL.
    m_server = std::make_unique<ContentServer>();
    QVERIFY(m_server->listen());
    quelvotest::freshAppState();
    JoomlaUtils::configure(m_server->baseUrl());
    FacebookManagerUtilsSpreadium::resetForTests();
    m_config = {};
    m_fake = nullptr;
    // The lambda reads m_config at the moment a client is made, so a test has to fill in the
    // profile, token and flags before the login starts. It captures this test object, which is why
    // cleanup() takes the factory away again.
    FacebookClient::setFactory([this] {
        auto client = std::make_unique<FakeFacebookClient>(m_config);
        m_fake = client.get();
        return client;
    });
    m_menu.clear();
}

// The popups go first and the server goes after the application, so nothing still running loses
// what it talks to. Clearing the stored test profile keeps desktopStandIn() from affecting later
// tests. The last line carries out pending deleteLater() calls now, which would otherwise wait for
// an event loop and reach into the next test.
void TestFacebookLogin::cleanup()
{
    PopupManager::instance()->reset();
    FacebookManagerUtilsSpreadium::resetForTests();
    FacebookClient::setFactory(nullptr);
    AppSettings::current().setValue(QStringLiteral("facebookTestProfile"), QString());
    m_app.reset();
    SessionManagerUtils::resetForTests();
    m_server.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Brings the application to a quiet home screen, so that what a test sees afterwards comes from
// its own steps.
void TestFacebookLogin::startApp()
{
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    // Added before start() so that no menu event is missed. The listener stores the login state at
    // the moment of the event, which lets a test tell a menu built after the login from one built
    // before it.
    m_app->events()->addEventListener(kConstroiMenu, this,
                                      [this](AppEvent &) { m_menu << JoomlaUtils::isUserLogged(); });
    m_app->start();
    flush();
    QCOMPARE(stack(), QStringList{kViewQuelvoHome});
    // The home screen's first load comes and goes with its waiting overlay before the test's own.
    QVERIFY(m_server->waitForRequest("ListarNoticiasBlogueiras"));
    QTRY_VERIFY(!m_app->popupWaiting());
    // The device check answers first: the side menu built after a login then asks for it no more.
    RenderElemento::init();
    QTRY_VERIFY(RenderElemento::switchValue(RenderElemento::Invite) != -1);
    // Menu events from the start-up are dropped here; a test's list then holds just the ones it
    // caused.
    m_menu.clear();
}

void TestFacebookLogin::loginWithFacebook()
{
    FacebookManagerUtilsSpreadium::initializeFacebook();
    QVERIFY(m_server->waitForRequest("loginFace"));
    // The overlay has to be up at this point, or the wait below would end at once, before the
    // answer had been handled.
    QVERIFY(m_app->popupWaiting());
    // The answer's handler hides the overlay first and runs to its end in the same event.
    QTRY_VERIFY(!m_app->popupWaiting());
    flush();
}

// Collects the texts of the open alerts, so an empty list means that the user was told nothing.
QStringList TestFacebookLogin::messages()
{
    QStringList texts;
    for (const Alert *alert : PopupManager::instance()->open<Alert>())
        texts << alert->message();
    return texts;
}

void TestFacebookLogin::logInOtherUser()
{
    // Hands doLogin() a ready record that is marked as not coming from Facebook. Tests use it to
    // have a session in place that a Facebook answer could disturb.
    m_app->doLogin({{"usernameJoomla", "carla"},
                    {"passwordJoomla", "h-carla"},
                    {"nomeCompleto", "Carla Dias"},
                    {"isFacebookUser", false}});
    flush();
}

// Two start calls give two initialisations and two authentications, but a single logged-in event
// then gives one profile request. A listener added twice would show up as 2.
void TestFacebookLogin::startLogsTheClientInOnce_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("profileRequests");
    QTest::newRow("supported") << true << 2 << 1;
    QTest::newRow("not supported") << false << 0 << 0;
}

// Each start initialises and authenticates the client; the logged-in listener is added once.
void TestFacebookLogin::startLogsTheClientInOnce()
{
    QFETCH(bool, supported);
    QFETCH(int, starts);
    QFETCH(int, profileRequests);
    m_config.supported = supported;
    // Keeps the fake from logging in by itself, so the one logged-in event comes from logIn()
    // below, after both starts.
    m_config.logInOnAuthenticate = false;
    startApp();
    FacebookManagerUtilsSpreadium::initializeFacebook();
    FacebookManagerUtilsSpreadium::initializeFacebook();
    QVERIFY(m_fake);
    // A list of equal pairs, one for each expected start. With 0 starts it is empty, so the same
    // comparison also covers the client that is not supported.
    const QList<QPair<QString, QString>> inits(starts, {"fb-app-7", ""});
    QCOMPARE(m_fake->inits, inits);
    QCOMPARE(m_fake->authentications, QStringList(starts, "email, public_profile, user_friends"));

    m_fake->logIn();
    QCOMPARE(m_fake->profileRequests, profileRequests);
    QCOMPARE(PopupManager::instance()->openCount(), 0);
}

// Only the exact lower-case word "male" becomes "masculino". Another case, another word and an
// empty gender end up as "feminino".
void TestFacebookLogin::loginFaceQuery_data()
{
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("word");
    QTest::newRow("male") << "male"
                          << "masculino";
    QTest::newRow("female") << "female"
                            << "feminino";
    QTest::newRow("another case") << "Male"
                                  << "feminino";
    QTest::newRow("another word") << "custom"
                                  << "feminino";
    QTest::newRow("none") << ""
                          << "feminino";
}

void TestFacebookLogin::loginFaceQuery()
{
    QFETCH(QString, gender);
    QFETCH(QString, word);
    // The name, address and token contain characters with a meaning in a query, such as &, =, +
    // and #, as well as a letter outside ASCII. If one were sent unescaped, a pair would split or
    // change and the comparisons by position below would fail.
    const QString name = QStringLiteral("Zoë Lima & Co=1+2 #3");
    m_config.profile = {"4004", name, gender, "zoe+1@example.com"};
    m_config.token = QStringLiteral("tok/4004+=&x");
    startApp();
    loginWithFacebook();

    const ContentRequest r = m_server->requests("loginFace").value(0);
    // The pairs are compared by position, so the order of the fields is part of what is tested:
    // four that choose the action, then nine for the login, then "versao" at index 13.
    QCOMPARE(r.pairs.mid(0, 4),
             QueryPairs(
                 {{"option", "com_xml_request"}, {"view", "requesttables"}, {"tmpl", "raw"}, {"action", "loginFace"}}));
    // The name is sent twice, as fnome and as fusername. The birth date goes out as the literal
    // word "undefined", and the two session fields are empty because nobody is logged in.
    QCOMPARE(r.pairs.mid(4, 9), QueryPairs({{"idface", "4004"},
                                            {"fmail", "zoe+1@example.com"},
                                            {"fgender", word},
                                            {"fnome", name},
                                            {"fusername", name},
                                            {"fnasc", "undefined"},
                                            {"ftoken", "tok/4004+=&x"},
                                            {"username", ""},
                                            {"password", ""}}));
    QCOMPARE(r.pairs.value(13).first, QStringLiteral("versao"));
    QCOMPARE(r.suffixProblem, QString());
}

// Two reasons for a logged-in event to end without a request to the server: somebody already has a
// session, or the profile cannot be read.
void TestFacebookLogin::loggedInEventThatSendsNothing_data()
{
    QTest::addColumn<bool>("userLogged");
    QTest::addColumn<bool>("profileSucceeds");
    QTest::newRow("a user is logged in") << true << true;
    QTest::newRow("the profile request fails") << false << false;
}

void TestFacebookLogin::loggedInEventThatSendsNothing()
{
    QFETCH(bool, userLogged);
    QFETCH(bool, profileSucceeds);
    m_config.profileSucceeds = profileSucceeds;
    startApp();
    if (userLogged)
        logInOtherUser();
    // Made after the other user's login, so that overlay changes from that step are not counted.
    QSignalSpy overlay(m_app.get(), &quelvo::popupWaitingChanged);

    FacebookManagerUtilsSpreadium::initializeFacebook();
    // The profile is requested in both rows, so a session that already exists stops the login
    // after this request and not before it.
    QTRY_COMPARE(m_fake->profileRequests, 1);
    // Delivers the queued profile answer and then whatever it sets off. Without this the checks
    // below would pass simply because nothing had happened yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // the profile's answer
    QCoreApplication::processEvents();
    QCOMPARE(overlay.count(), 0);
    QVERIFY(!JoomlaUtils::isFacebookUser());
    QCOMPARE(m_server->requestCount("loginFace"), 0);
    QCOMPARE(messages(), QStringList());
}

void TestFacebookLogin::linkedAccountLogsIn()
{
    // The id and the token both match the link stored at the server, so it answers with the
    // account. The session takes its data from that answer: the password is the stored "h-bia" and
    // not "senha-bia", and the full name is "Bia Lima" and not the profile's "Bia L.".
    m_server->accounts().addUser({"bia", "senha-bia", "h-bia", "Bia Lima"});
    m_server->accounts().linkFacebook("2002", "bia", "tok-2002");
    m_config.profile = {"2002", "Bia L.", "female", "bia@example.com"};
    m_config.token = QStringLiteral("tok-2002");
    startApp();
    loginWithFacebook();

    QVERIFY(JoomlaUtils::isUserLogged());
    QCOMPARE(JoomlaUtils::usernameJoomla(), QStringLiteral("bia"));
    QCOMPARE(JoomlaUtils::passwordJoomla(), QStringLiteral("h-bia"));
    QCOMPARE(JoomlaUtils::fullNameJoomla(), QStringLiteral("Bia Lima"));
    QVERIFY(JoomlaUtils::isFacebookUser());
    QCOMPARE(SessionCookieUtils::getCookieVal("_isLogged").toBool(), true);
    QCOMPARE(m_menu, QList<bool>{true}); // after the login
    // The login puts a second home screen on top of the first.
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewQuelvoHome}));
    QCOMPARE(messages(), QStringList());
}

void TestFacebookLogin::otherAccountOpensTheRegistration_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("idFacebook"); // empty: not in the record
    QTest::newRow("id linked to nobody") << "3003"
                                         << "tok-3003"
                                         << "cadastro"
                                         << "3003";
    // The id belongs to the demo account, which answerAfterAnotherLoginIsIgnored() uses with its
    // matching token. With a different token the server answers "token" and leaves the Facebook id
    // out of the record.
    QTest::newRow("linked id, another token") << "1001"
                                              << "tok-stolen"
                                              << "token"
                                              << "";
}

// The server's record goes to the registration screen; the session stays marked as a Facebook one.
void TestFacebookLogin::otherAccountOpensTheRegistration()
{
    QFETCH(QString, id);
    QFETCH(QString, token);
    QFETCH(QString, message);
    QFETCH(QString, idFacebook);
    m_config.profile = {id, "Caio Reis", "male", "caio@example.com"};
    m_config.token = token;
    startApp();
    loginWithFacebook();

    // The menu is built once on this road too, with nobody logged in at that moment.
    QCOMPARE(m_menu, QList<bool>{false});
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewUsuarioCadastro}));
    const QVariant record = m_app->mainvn()->activeView()->data();
    QCOMPARE(answerreaders::recordValue(record, "message"), message);
    bool found = false;
    // A missing field and an empty one both read as empty text; the found flag tells them apart.
    QCOMPARE(answerreaders::recordValue(record, "idFacebook", &found), idFacebook);
    QCOMPARE(found, !idFacebook.isEmpty());
    // The Facebook mark and the logged-in state are separate: here the mark is set although no
    // user is logged in yet.
    QVERIFY(JoomlaUtils::isFacebookUser());
    QVERIFY(!JoomlaUtils::isUserLogged());
    QCOMPARE(messages(), QStringList());
}

// The answers fall into three groups. An empty body gives code 2. A body without the success or
// message field, with another root, or that is no document gives code 1. A readable record whose
// success value is "7" or empty gives no message at all.
void TestFacebookLogin::answerWithoutALogin_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << Behaviour::empty() << kCode2;
    QTest::newRow("no success") << Behaviour::rawBody("<xml><message><valor>ok</valor></message></xml>") << kCode1;
    QTest::newRow("no message") << Behaviour::rawBody("<xml><success><valor>1</valor></success></xml>") << kCode1;
    QTest::newRow("another root") << Behaviour::rawBody("<html><message><valor>ok</valor></message></html>") << kCode1;
    QTest::newRow("not a document") << Behaviour::malformed() << kCode1;
    QTest::newRow("success 7") << Behaviour::rawBody(answer::recordBody(Fields{{"message", "ok"}, {"success", "7"}}))
                               << "";
    QTest::newRow("empty success") << Behaviour::rawBody(answer::recordBody(Fields{{"message", "ok"}, {"success", ""}}))
                                   << "";
}

// Nothing proved the Facebook id to the server: no login, and the session is no Facebook session.
void TestFacebookLogin::answerWithoutALogin()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(QString, message);
    m_server->script("loginFace", behaviour);
    startApp();
    loginWithFacebook();

    QCOMPARE(messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(!JoomlaUtils::isFacebookUser());
    QVERIFY(!JoomlaUtils::isUserLogged());
    // No menu event either, so the menu is left as it was before the attempt.
    QCOMPARE(m_menu, QList<bool>());
    QCOMPARE(stack(), QStringList{kViewQuelvoHome});
}

void TestFacebookLogin::faultShowsTheConnectionMessageAndARetryCarriesOn()
{
    m_server->script("loginFace", Behaviour::http500());
    startApp();
    loginWithFacebook();
    QCOMPARE(messages(), QStringList{kConnectionMessage});
    QCOMPARE(PopupManager::instance()->open<AlertRetryInternet>().size(), 1);
    QVERIFY(!JoomlaUtils::isFacebookUser());

    // The script is changed before the retry is clicked, so the repeated request meets the normal
    // answer.
    m_server->script("loginFace", Behaviour::normal());
    PopupManager::instance()->open<AlertRetryInternet>().first()->ehPraOutro_clickHandler();
    QTRY_VERIFY(JoomlaUtils::isFacebookUser()); // the registration road marks the session again
    flush();
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewUsuarioCadastro}));
    // One request that failed and one from the retry; the dialog has closed after it.
    QCOMPARE(m_server->requestCount("loginFace"), 2);
    QCOMPARE(PopupManager::instance()->open<AlertRetryInternet>().size(), 0);
}

// A failed login whose retry dialog was cancelled, then a new try with Facebook: only the newest
// request is sent again at a try-again, so the registration opens once.
void TestFacebookLogin::newerLoginGivesUpTheFailedOne()
{
    m_server->script("loginFace", Behaviour::http500());
    startApp();
    loginWithFacebook();
    PopupManager::instance()->open<AlertRetryInternet>().first()->cancelar_clickHandler();
    // The cancelled dialog closes a little later, so the test waits for it. Otherwise the count of
    // 1 below could refer to the old dialog.
    QTRY_COMPARE(PopupManager::instance()->open<AlertRetryInternet>().size(), 0);
    FacebookManagerUtilsSpreadium::initializeFacebook();
    // Waits up to five seconds for the second request, the one sent by the new login, which fails
    // like the first.
    QVERIFY(m_server->waitForRequest("loginFace", 5000, 2));
    QTRY_COMPARE(PopupManager::instance()->open<AlertRetryInternet>().size(), 1);

    m_server->script("loginFace", Behaviour::normal());
    PopupManager::instance()->open<AlertRetryInternet>().first()->ehPraOutro_clickHandler();
    QTRY_VERIFY(JoomlaUtils::isFacebookUser());
    QTRY_VERIFY(!m_app->popupWaiting());
    flush();
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewUsuarioCadastro}));
    // Waits a short time for a fourth request that must not come. The three expected ones are the
    // first failure, the second failure and the retry; if the cancelled login were still kept for
    // sending, one try-again would send both and make four.
    QVERIFY(!m_server->waitForRequest("loginFace", 300, 4)); // a request sent is logged on arrival
    QCOMPARE(m_server->requestCount("loginFace"), 3);
}

void TestFacebookLogin::answerAfterAnotherLoginIsIgnored()
{
    m_config.profile = {"1001", "Ana Souza", "female", "ana@example.com"};
    m_config.token = QStringLiteral("fb-token-1001"); // the demo account: this answer would log "ana" in
    // The server keeps this answer back until release(), which leaves time to log another user in
    // between the request and its answer.
    m_server->script("loginFace", Behaviour::held());
    startApp();
    FacebookManagerUtilsSpreadium::initializeFacebook();
    QVERIFY(m_server->waitForRequest("loginFace"));
    logInOtherUser();
    // The return value is the number of answers let go, so 1 confirms that the request was still
    // waiting.
    QCOMPARE(m_server->release("loginFace"), 1);
    QTRY_VERIFY(!m_app->popupWaiting());
    flush();

    QCOMPARE(JoomlaUtils::usernameJoomla(), QStringLiteral("carla"));
    QVERIFY(!JoomlaUtils::isFacebookUser());
    // The answer builds no menu. The second home screen in the next check comes from the other
    // user's login, not from the answer.
    QCOMPARE(m_menu, QList<bool>());
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewQuelvoHome}));
    QCOMPARE(messages(), QStringList());
}

void TestFacebookLogin::logout_data()
{
    QTest::addColumn<bool>("supported");
    QTest::newRow("supported") << true;
    QTest::newRow("not supported") << false;
}

void TestFacebookLogin::logout()
{
    QFETCH(bool, supported);
    m_config.supported = supported;
    // With an argument this sets the Facebook mark; without one it reads it.
    JoomlaUtils::isFacebookUser(true);
    FacebookManagerUtilsSpreadium::doLogout();
    // doLogout() gets itself a client even though no login came before it in this test.
    QVERIFY(m_fake);
    // Without support the client's logout is not called and the mark stays set; with support both
    // happen together.
    QCOMPARE(JoomlaUtils::isFacebookUser(), !supported);
    QCOMPARE(m_fake->logoutCount, supported ? 1 : 0);
}

// A profile that is no valid JSON or that has no id is treated like no profile at all.
void TestFacebookLogin::desktopStandIn_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("supported");
    QTest::newRow("no profile") << "" << false;
    QTest::newRow("not JSON") << R"({"id": )" << false;
    QTest::newRow("no id") << R"({"name": "Ana Souza"})" << false;
    QTest::newRow("the demo account")
        << R"({"id": "1001", "name": "Ana Souza", "gender": "female", "email": "ana@example.com",
              "token": "fb-token-1001"})"
        << true;
}

// Without a test profile the desktop stand-in tells the user that Facebook is not available;
// with one it logs that profile in.
void TestFacebookLogin::desktopStandIn()
{
    QFETCH(QString, profile);
    QFETCH(bool, supported);
    // Taking away the fake installed by init() brings the built-in desktop client back. The
    // profile is stored before the application starts, so it is in place when that client is first
    // needed.
    FacebookClient::setFactory(nullptr);
    AppSettings::current().setValue(QStringLiteral("facebookTestProfile"), profile);
    startApp();
    if (!supported) {
        FacebookManagerUtilsSpreadium::initializeFacebook();
        // qtTrId() returns the id itself when it finds no translation. Without this check the next
        // comparison could pass with the bare id on both sides.
        QVERIFY(qtTrId("FACEBOOK_INDISPONIVEL") != QLatin1String("FACEBOOK_INDISPONIVEL"));
        QCOMPARE(messages(), QStringList{qtTrId("FACEBOOK_INDISPONIVEL")});
        QVERIFY(!m_app->popupWaiting());
        return;
    }
    // The stored profile is the demo account with its matching token, which the server already
    // knows, so this ends in a login as "ana" without adding a user first.
    loginWithFacebook();
    const ContentRequest r = m_server->requests("loginFace").value(0);
    QCOMPARE(r.value("idface"), QStringLiteral("1001"));
    QCOMPARE(r.value("fgender"), QStringLiteral("feminino"));
    QCOMPARE(r.value("ftoken"), QStringLiteral("fb-token-1001"));
    QCOMPARE(JoomlaUtils::usernameJoomla(), QStringLiteral("ana"));
    QCOMPARE(messages(), QStringList());
}

QUELVO_GUI_TEST_MAIN(TestFacebookLogin)
#include "tst_facebooklogin.moc"
