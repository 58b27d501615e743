/*
 * Drives ViewUsuarioCadastro through Qt Test and judges it by what leaves it: the open dialogs,
 * the requests logged by ContentServer, the stored session and the view stack. A typical case
 * scripts the server or the session, calls start() to build the application, opens the screen with
 * push(), enters texts with fill() and taps the button with save(). Session, popups and the
 * Facebook client live in process-wide state, so init() and cleanup() reset them around each row.
 * Anything the application must find at launch, such as the logged-in user, has to be set before
 * start(). View changes are queued, so stack checks come after flush() or a retrying wait.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "messagelog.h"

#include "components/datepicker/datespinnervd.h"
#include "components/kesto/dialog/alert.h"
#include "components/textinput/textinputrestrictvelisadurvane.h"
#include "events/appevents.h"
#include "platform/answerreaders.h"
#include "platform/callout.h"
#include "platform/credentialstore.h"
#include "platform/deviceservices.h"
#include "platform/facebookclient.h"
#include "platform/logging.h"
#include "platform/popup.h"
#include "quelvo.h"
#include "utils/facebookmanagerutilsspreadium.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionkeys.h"
#include "utils/usersession.h"
#include "views/viewlogin.h"
#include "views/viewnames.h"
#include "views/viewusuariocadastro.h"

#include <QFile>
#include <QLoggingCategory>
#include <ctime>

using namespace ViewNames;

namespace {

// A form as the user leaves it at the save tap.
struct Form
{
    QString name;
    QString email;
    // Day/month/year, the order the input shows; navigation data arrives as month/day/year and is
    // converted by the view.
    QString birth;
    QString password;
    QString confirmation;
    bool terms = true;
    // Empty means that no option is chosen, which a new registration refuses and a profile save
    // accepts.
    QString gender; // the option
};

// Passes each check of a new registration, so a row that changes one field can blame its message
// on that field alone.
const Form kGoodForm{QStringLiteral("Bia Lima"),
                     QStringLiteral("bia@example.com"),
                     QStringLiteral("12/05/1997"),
                     QStringLiteral("segredo1"),
                     QStringLiteral("segredo1"),
                     true,
                     QString::fromLatin1(ViewUsuarioCadastro::kSexFeminino)};

} // namespace

// Needed for Form to serve as a test data column and be read back with QFETCH. It stands outside
// the unnamed namespace because the macro specializes a Qt template and must be used at global
// scope.
Q_DECLARE_METATYPE(Form)

// The registration and profile screen with the real application object and the local content server.
class TestRegistration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs each slot with the one of the same name plus _data: that one fills the rows,
    // then the test runs once per row with init() before and cleanup() after it.
    void navigationDataAndDates_data();
    void navigationDataAndDates();
    void emptyFormComposesOneMessageInOrder();
    void checks_data();
    void checks();
    void requestCarriesTheFields_data();
    void requestCarriesTheFields();
    void answers_data();
    void answers();
    void registerAndBeLoggedInThenTheSameEmailIsRefused();
    void acceptedRegistrationCountsAfterTheScreenHasGone();
    void profileOpensWithTheSavedValues();
    void passwordChangeKeepsTheNewHashForTheAutomaticLogin();
    void facebookRegistrationSendsARandomPasswordKeptNowhere();
    void facebookProfileSaveSendsNoPassword();
    void lateFacebookEmailGoesOnlyIntoAnUnchangedField_data();
    void lateFacebookEmailGoesOnlyIntoAnUnchangedField();
    void leavingAnUnfinishedFacebookRegistrationEndsTheFacebookLogin();
    void dateCalloutWritesTheChosenDay_data();
    void dateCalloutWritesTheChosenDay();
    void backKeyClosesOnlyTheCallout();

private:
    void start(const QStringList &stack = {kViewQuelvoHome});
    // Delivers only queued calls, and only those addressed to the navigator. Deferred deletes and
    // calls queued for a view stay pending, which the late e-mail case relies on.
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    QStringList stack() const { return m_app->mainvn()->stackClassNames(); }
    ViewUsuarioCadastro *push(const QVariant &data = QVariant());
    // The texts of the open message dialogs, oldest first; waits for at least `count`.
    QStringList messages(int count = 1) const;
    // Leaves the passwords out, since the button handler takes them as arguments; pass the same
    // form to save().
    static void fill(ViewUsuarioCadastro *view, const Form &form);
    // Reads nothing but the two passwords from the form. Other values count only if fill() or the
    // screen itself has put them into the inputs.
    static void save(ViewUsuarioCadastro *view, const Form &form)
    {
        view->botaoCadastrar(form.password, form.confirmation);
    }
    void logInAna();

    // Child of the test object and shared by the whole run; init() clears its scripts, log and
    // accounts between rows.
    ContentServer *m_server = nullptr;
    // Handed to the application by address, so it is declared before m_app and outlives it on
    // destruction.
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    // Given to the fake when the factory runs, so a case sets the profile before anything creates
    // a client.
    FakeFacebookClient::Config m_facebook;
    // Not owned: it points into the client returned by the factory and stays null until one is
    // made. Cases that read it call ensureClient() first.
    FakeFacebookClient *m_fake = nullptr;
    // Counts kConstroiMenu events after start() has finished; the ones raised while starting are
    // discarded there.
    int m_menuBuilds = 0;
};

void TestRegistration::initTestCase()
{
    // Midnight does not exist on this zone's daylight-saving days (1997-10-06 among them).
    qputenv("TZ", "America/Sao_Paulo");
    // Makes the C library read the TZ value just set; without it the process could keep the zone
    // of the machine.
    tzset();
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR")});
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

// Runs before each row, so rows may register the same e-mail again: the accounts are back at their
// initial set and the request log is empty.
void TestRegistration::init()
{
    quelvotest::freshAppState();
    JoomlaUtils::configure(m_server->baseUrl());
    m_server->resetScripts();
    m_server->clearLog();
    m_server->accounts().reset();
    FacebookManagerUtilsSpreadium::resetForTests();
    m_facebook = {};
    m_fake = nullptr;
    // The caller of the factory gets ownership; the raw pointer is kept aside so that cases can
    // read the counters of the fake.
    FacebookClient::setFactory([this] {
        auto client = std::make_unique<FakeFacebookClient>(m_facebook);
        m_fake = client.get();
        return client;
    });
    m_menuBuilds = 0;
}

void TestRegistration::cleanup()
{
    // No answer of a case reaches the next one.
    if (m_app)
        QTRY_VERIFY(!m_app->popupWaiting());
    // Popups go first, while the application whose back key router they were given still exists.
    PopupManager::instance()->reset();
    m_app.reset();
    quelvo::setIsVelisaForTests(std::nullopt);
    FacebookManagerUtilsSpreadium::resetForTests();
    FacebookClient::setFactory(nullptr);
    // A null receiver means every object: what was scheduled with deleteLater() dies here and not
    // during the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds the application and brings it to the given stack, whose first name replaces the opening
// view while the rest are pushed. The list must not be empty, because first() is called on it. It
// returns only when the Login switch has a value other than -1, so cases start with the switches
// loaded.
void TestRegistration::start(const QStringList &stack)
{
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    // Registered before the application starts, so start-up events are counted too; the reset at
    // the end of this method drops them.
    m_app->events()->addEventListener(AppEvents::kConstroiMenu, this, [this](AppEvent &) { ++m_menuBuilds; });
    m_app->start();
    flush();
    m_app->mainvn()->replaceView(stack.first());
    for (const QString &name : stack.mid(1))
        m_app->mainvn()->pushView(name);
    flush();
    RenderElemento::init();
    QTRY_VERIFY(RenderElemento::switchValue(RenderElemento::Login) != -1);
    m_menuBuilds = 0;
}

// Opens the screen and flushes so that the new view is already active on return. The result is
// null if another class is on top, and the pointer is valid only while the view stays on the
// stack.
ViewUsuarioCadastro *TestRegistration::push(const QVariant &data)
{
    m_app->mainvn()->pushView(kViewUsuarioCadastro, data);
    flush();
    return qobject_cast<ViewUsuarioCadastro *>(m_app->mainvn()->activeView());
}

QStringList TestRegistration::messages(int count) const
{
    return quelvotest::openMessages(count);
}

void TestRegistration::fill(ViewUsuarioCadastro *view, const Form &form)
{
    view->userLogin()->setText(form.name);
    view->userEmail()->setText(form.email);
    view->userNasc()->setText(form.birth);
    view->setTermsTicked(form.terms);
    view->setSexualidade(form.gender);
}

// Writes the session of the server's account "ana" with its password hash. Call it before start().
// The record has no e-mail or birth date, so where those show up in the form they came from the
// server.
void TestRegistration::logInAna()
{
    UserSession::logIn({{UserRecord::kUsernameJoomla, QStringLiteral("ana")},
                        {UserRecord::kPasswordJoomla, QStringLiteral("h-ana-1")},
                        {UserRecord::kNomeCompleto, QStringLiteral("Ana Souza")},
                        {UserRecord::kIsFacebookUser, false}});
}

// ---- what the screen reads ----

void TestRegistration::navigationDataAndDates_data()
{
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QStringList>("prefilled"); // name, e-mail, date, Facebook id ("-" unset), gender

    // Navigation data wraps each text in a map under "valor"; a bare string would not have the
    // shape the view is given.
    const auto field = [](const QString &value) { return QVariant(QVariantMap{{"valor", value}}); };
    const QVariantMap full{{"nomeFacebook", field("Bia Lima")},
                           {"email", field("bia@example.com")},
                           {"data_nascimento", field("12/31/1997")},
                           {"idFacebook", field("10001")},
                           {"sexo", field("masculino")}};
    QTest::newRow("month/day/year as day/month/year")
        << full << QStringList{"Bia Lima", "bia@example.com", "31/12/1997", "10001", "masculino"};
    // Three parts are present here, but one is the word "undefined", so the count of parts alone
    // does not make a date good: the placeholder text is shown.
    QVariantMap undefinedDay = full;
    undefinedDay["data_nascimento"] = field("12/undefined/1997");
    QTest::newRow("an undefined part") << undefinedDay
                                       << QStringList{"Bia Lima", "bia@example.com", "Data de nascimento", "10001",
                                                      "masculino"};
    QVariantMap twoParts = full;
    twoParts["data_nascimento"] = field("12/31");
    QTest::newRow("a missing part") << twoParts
                                    << QStringList{"Bia Lima", "bia@example.com", "Data de nascimento", "10001",
                                                   "masculino"};
    QVariantMap emptyDate = full;
    emptyDate["data_nascimento"] = field("");
    QTest::newRow("an empty date stays empty")
        << emptyDate << QStringList{"Bia Lima", "bia@example.com", "", "10001", "masculino"};
    // The date is read before the Facebook id and the gender. With the key missing, reading stops
    // there, so both stay unset although the record still holds them. An empty date, as in the row
    // above, does not stop it.
    QVariantMap noDate = full;
    noDate.remove("data_nascimento");
    QTest::newRow("no date ends the reading") << noDate << QStringList{"Bia Lima", "bia@example.com", "", "-", ""};
}

void TestRegistration::navigationDataAndDates()
{
    QFETCH(QVariantMap, record);
    QFETCH(QStringList, prefilled);
    // No application is started: the prefilled texts are derived from the record alone, so a bare
    // view is enough.
    ViewUsuarioCadastro view;
    view.setData(record);
    QCOMPARE(QStringList({view.userLogintxt(), view.userEmailtxt(), view.userNasctxt(),
                          view.userFacebookUsername().value_or("-"), view.userSexotxt()}),
             prefilled);

    // The profile's year-month-day, and the server's "no date".
    QCOMPARE(ViewUsuarioCadastro::profileDate("1997-05-12"), QStringLiteral("12/05/1997"));
    QCOMPARE(ViewUsuarioCadastro::profileDate("0000-00-00"), QString());
    // Two parts give the placeholder, as for navigation data, while an empty text and the zero
    // date give an empty field.
    QCOMPARE(ViewUsuarioCadastro::profileDate("1997-05"), QStringLiteral("Data de nascimento"));
    QCOMPARE(ViewUsuarioCadastro::profileDate(""), QString());
}

// ---- checks and the request ----

void TestRegistration::emptyFormComposesOneMessageInOrder()
{
    start();
    ViewUsuarioCadastro *view = push();
    // Nobody is logged in, which selects this state; with a session the same view opens as
    // "normal", the profile.
    QCOMPARE(view->currentState(), QStringLiteral("novoCadastro"));
    QCOMPARE(view->buttonLabel(), QStringLiteral("Cadastrar"));
    // The terms are unticked as well, yet the expected text does not mention them: missing fields
    // are reported first and the terms only once the fields are good.
    fill(view, Form{"", "", "", "", "", false, ""});
    save(view, Form{});
    QCOMPARE(messages(), QStringList{"preencha corretamente os campos: data de nascimento, e-mail, nome, senha, "
                                     "confirmação da senha, sexo."});
    QVERIFY(!view->userNasc()->errorString().isEmpty()); // every field is marked
    QVERIFY(!view->userSenhaC()->errorString().isEmpty());
    // Proves an absence, so it has to sit out the 300 ms; a longer wait would only slow the case.
    QVERIFY(!m_server->waitForRequest("userCadastro", 300));
}

void TestRegistration::checks_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("message"); // empty: the request goes out

    // Copies the good form and applies one change, leaving kGoodForm itself untouched for the next
    // row.
    const auto with = [](std::function<void(Form &)> change) {
        Form form = kGoodForm;
        change(form);
        return form;
    };
    const QString fieldsPrefix = QStringLiteral("preencha corretamente os campos: ");
    QTest::newRow("a good form") << kGoodForm << "";
    QTest::newRow("terms unticked only") << with([](Form &f) { f.terms = false; })
                                         << "para se cadastrar, aceite os termos de uso.";
    // Both passwords are filled in, so no field is named; the mismatch has a message of its own.
    QTest::newRow("passwords differ: no field message")
        << with([](Form &f) { f.confirmation = "segredo2"; }) << "a senha e a confirmação precisam ser iguais.";
    QTest::newRow("a name of spaces") << with([](Form &f) { f.name = "   "; }) << fieldsPrefix + "nome.";
    // Spaces around the address are trimmed before the check, whereas a text of spaces alone
    // counts as empty.
    QTest::newRow("an e-mail within spaces passes") << with([](Form &f) { f.email = "  bia@example.com "; }) << "";
    QTest::newRow("an e-mail of spaces") << with([](Form &f) { f.email = "  "; }) << fieldsPrefix + "e-mail.";
    QTest::newRow("the date placeholder")
        << with([](Form &f) { f.birth = "Data de nascimento"; }) << fieldsPrefix + "data de nascimento.";
    // The shape is right but February has no day 31, so the text must be parsed as a real date and
    // not just matched.
    QTest::newRow("no such day") << with([](Form &f) { f.birth = "31/02/1997"; })
                                 << fieldsPrefix + "data de nascimento.";
    // Lower limit, exclusive side: 31/12/1899 is refused, and the row for 01/01/1900, one day
    // later, is accepted.
    QTest::newRow("before 1900") << with([](Form &f) { f.birth = "31/12/1899"; })
                                 << fieldsPrefix + "data de nascimento.";
    QTest::newRow("no gender chosen") << with([](Form &f) { f.gender.clear(); }) << fieldsPrefix + "sexo.";
    QTest::newRow("1 January 1900") << with([](Form &f) { f.birth = "01/01/1900"; }) << "";
    // Tomorrow is computed when the rows are built, so the upper limit holds on whatever day the
    // test runs.
    QTest::newRow("after today") << with([](Form &f) {
        f.birth = QDate::currentDate().addDays(1).toString("dd/MM/yyyy");
    }) << fieldsPrefix + "data de nascimento.";
}

void TestRegistration::checks()
{
    QFETCH(Form, form);
    QFETCH(QString, message);
    start();
    ViewUsuarioCadastro *view = push();
    fill(view, form);
    save(view, form);
    // An empty expected message selects the accepted path, where the request goes out and the real
    // account handling of the test server answers.
    if (message.isEmpty()) {
        QVERIFY(m_server->waitForRequest("userCadastro"));
        QCOMPARE(messages(), QStringList{"Cadastro concluído! Boas-vindas ao Quelvo."});
    } else {
        QCOMPARE(messages(), QStringList{message});
        // Checked after the message has appeared, so the checks have already decided and a short
        // wait is enough.
        QVERIFY(!m_server->waitForRequest("userCadastro", 200));
    }
}

void TestRegistration::requestCarriesTheFields_data()
{
    QTest::addColumn<bool>("profile");
    QTest::addColumn<Form>("form");
    QTest::addColumn<QStringList>("received"); // usernasc, name, userEmail, userSenha, sexo, userFacebook, isEdit

    Form spaced = kGoodForm;
    spaced.name = "  Bia ç? Lima ";
    spaced.email = " bia@example.com ";
    // The spaces, the non-ASCII letter, "?" and "+" show that the password is encoded byte for
    // byte. Its UTF-8 form is 9 bytes, 20 C3 A7 3F 20 70 2B 77 20, which give exactly 12 Base64
    // characters without padding: IMOn PyBw K3cg. Trimming would change both ends.
    spaced.password = spaced.confirmation = " ç? p+w ";
    QTest::newRow("new: trimmed texts, untrimmed password in Base64")
        << false << spaced
        << QStringList{"12/05/1997", "Bia ç? Lima", "bia@example.com", "IMOnPyBwK3cg", "feminino", "", "0"};
    Form male = kGoodForm;
    male.gender = ViewUsuarioCadastro::kSexMasculino;
    QTest::newRow("new: male") << false << male
                               << QStringList{"12/05/1997", "Bia Lima", "bia@example.com", "c2VncmVkbzE=", "masculino",
                                              "",           "0"};
    // The e-mail is left empty because the test fills it from the loaded profile. Unticked terms
    // and empty passwords must not block a profile save; an empty password means no change and is
    // sent as an empty value.
    Form profile{"Ana S.", "", "12/05/1997", "", "", false, ViewUsuarioCadastro::kSexFeminino};
    QTest::newRow("profile: empty password sent empty, the edit flag")
        << true << profile << QStringList{"12/05/1997", "Ana S.", "ana@example.com", "", "feminino", "", "1"};
    Form noGender = profile;
    noGender.gender.clear();
    QTest::newRow("profile: no gender option sends feminino")
        << true << noGender << QStringList{"12/05/1997", "Ana S.", "ana@example.com", "", "feminino", "", "1"};
}

void TestRegistration::requestCarriesTheFields()
{
    QFETCH(bool, profile);
    QFETCH(Form, form);
    QFETCH(QStringList, received);
    if (profile)
        logInAna();
    start();
    ViewUsuarioCadastro *view = push();
    if (profile) {
        // The button is enabled once the saved profile is in the form. Filling earlier would race
        // with that answer.
        QTRY_VERIFY(view->buttonEnabled());
        QCOMPARE(view->userEmail()->text(), QStringLiteral("ana@example.com"));
        form.email = view->userEmail()->text();
    }
    fill(view, form);
    save(view, form);
    QVERIFY(m_server->waitForRequest("userCadastro"));
    const ContentRequest request = m_server->requests("userCadastro").first();
    const QStringList keys{"usernasc", "name", "userEmail", "userSenha", "sexo", "userFacebook", "isEdit"};
    // Cuts seven keys starting at "usernasc", so this checks that they are adjacent and in this
    // order, not merely present.
    QCOMPARE(request.keys().mid(request.keys().indexOf("usernasc"), keys.size()), keys);
    QStringList values;
    for (const QString &key : keys)
        values << request.value(key);
    QCOMPARE(values, received);
    QCOMPARE(view->isEdit(), profile ? 1 : 0);
    // A new registration has no session yet, so only the profile request may carry a username.
    QCOMPARE(request.hasKey("username"), profile); // the credentials ride in the common suffix
}

// ---- answers ----

void TestRegistration::answers_data()
{
    QTest::addColumn<QByteArray>("body"); // empty: the empty answer
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("loggedIn");

    const auto record = [](const Fields &fields) { return answer::recordBody(fields); };
    // No body at all is reported as code 2; a body that lacks a needed field gives code 1, as the
    // next three rows show.
    QTest::newRow("empty") << QByteArray() << "não foi possível concluir - erro código 2. tente novamente." << false;
    QTest::newRow("no register") << record({{"message", "ok"}, {"success", "1"}, {"login", "b"}, {"hash", "h"}})
                                 << "não foi possível concluir - erro código 1. tente novamente." << false;
    QTest::newRow("no success") << record({{"message", "ok"}, {"register", "1"}})
                                << "não foi possível concluir - erro código 1. tente novamente." << false;
    // Both flags say accepted, but without a hash there is nothing to log in with later, so this
    // counts as a failure and no session is stored.
    QTest::newRow("success without a hash")
        << record({{"message", "ok"}, {"success", "1"}, {"register", "1"}, {"login", "b"}})
        << "não foi possível concluir - erro código 1. tente novamente." << false;
    // The text comes from the server and is lowered with its accents, from "JÁ" to "já". Here
    // "register" is present and "success" is "0", which tells a refusal from a malformed answer.
    QTest::newRow("refused: the server's message in lower case")
        << record({{"message", "E-MAIL JÁ CADASTRADO"}, {"success", "0"}, {"register", "1"}}) << "e-mail já cadastrado"
        << false;
    QTest::newRow("accepted") << record({{"message", "ok"},
                                         {"success", "1"},
                                         {"register", "1"},
                                         {"login", "bia@example.com"},
                                         {"hash", "h-bia"}})
                              << "Cadastro concluído! Boas-vindas ao Quelvo." << true;
}

void TestRegistration::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(bool, loggedIn);
    // The script must be in place before save(), since the answer is picked for the request that
    // save() sends.
    m_server->script("userCadastro", body.isEmpty() ? Behaviour::empty() : Behaviour::rawBody(body));
    start();
    ViewUsuarioCadastro *view = push();
    fill(view, kGoodForm);
    save(view, kGoodForm);
    QCOMPARE(messages(), QStringList{message});
    // Navigation and menu building are checked only after the popup work has settled and the
    // queued view change has been delivered.
    QTRY_VERIFY(!m_app->popupWaiting());
    flush();
    QCOMPARE(JoomlaUtils::isUserLogged(), loggedIn);
    QCOMPARE(m_menuBuilds, loggedIn ? 1 : 0);
    // Acceptance puts a new home on top and leaves the registration screen below it, hence three
    // entries; a failure leaves the stack as it was.
    QCOMPARE(stack(), loggedIn ? QStringList({kViewQuelvoHome, kViewUsuarioCadastro, kViewQuelvoHome})
                               : QStringList({kViewQuelvoHome, kViewUsuarioCadastro}));
    // After a failure the user must be able to try again on the same screen, so the button has to
    // come back with its old label.
    if (!loggedIn) {
        QVERIFY(view->buttonEnabled());
        QCOMPARE(view->buttonLabel(), QStringLiteral("Cadastrar"));
    }
}

void TestRegistration::registerAndBeLoggedInThenTheSameEmailIsRefused()
{
    start();
    ViewUsuarioCadastro *view = push();
    fill(view, kGoodForm);
    save(view, kGoodForm);
    QCOMPARE(messages(), QStringList{"Cadastro concluído! Boas-vindas ao Quelvo."});
    QTRY_VERIFY(JoomlaUtils::isUserLogged());
    flush();
    QCOMPARE(stack().last(), QString(kViewQuelvoHome));
    QCOMPARE(JoomlaUtils::usernameJoomla(), QStringLiteral("bia@example.com"));
    // The session keeps the hash returned by the server and not the password that was typed.
    QCOMPARE(m_server->accounts().user("bia@example.com")->pwdHash, JoomlaUtils::passwordJoomla());
    QVERIFY(!JoomlaUtils::isFacebookUser());
    QCOMPARE(m_menuBuilds, 1);

    // Closes the success dialog; otherwise messages() would still list it ahead of the refusal
    // expected below.
    PopupManager::instance()->reset();
    // Without the logout the next push would open the profile instead of an empty registration.
    m_app->doLogout();
    flush();
    view = push();
    Form again = kGoodForm;
    // Differs from the registered address only in case, so the duplicate must be found regardless
    // of case.
    again.email = "BIA@example.com";
    fill(view, again);
    save(view, again);
    QCOMPARE(messages(), QStringList{"e-mail já cadastrado"});
    QVERIFY(!JoomlaUtils::isUserLogged());
}

// The answer handling lives with the request service, not with the screen.
void TestRegistration::acceptedRegistrationCountsAfterTheScreenHasGone()
{
    // Holds the answer back until release(), which opens the gap in which the screen can be
    // removed.
    m_server->script("userCadastro", Behaviour::held());
    start();
    ViewUsuarioCadastro *view = push();
    fill(view, kGoodForm);
    save(view, kGoodForm);
    QVERIFY(m_server->waitForRequest("userCadastro"));
    m_app->mainvn()->popView();
    flush();
    // Popping may only schedule the deletion, so pending deletes are carried out here. From this
    // point the view pointer must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(stack(), QStringList{kViewQuelvoHome});
    // Exactly one request was waiting; the login that follows can therefore come only from this
    // late answer.
    QCOMPARE(m_server->release("userCadastro"), 1);
    QTRY_VERIFY(JoomlaUtils::isUserLogged());
    QCOMPARE(JoomlaUtils::usernameJoomla(), QStringLiteral("bia@example.com"));
    QCOMPARE(m_menuBuilds, 1);
}

// ---- the profile ----

void TestRegistration::profileOpensWithTheSavedValues()
{
    logInAna();
    start();
    ViewUsuarioCadastro *view = push();
    QCOMPARE(view->currentState(), QStringLiteral("normal"));
    QVERIFY(!view->userEmailEnabled());
    QVERIFY(!view->buttonEnabled()); // until the profile is in the form
    QVERIFY(m_server->waitForRequest("userEditarCadastro"));
    // The profile request authenticates with the stored hash.
    QCOMPARE(m_server->requests("userEditarCadastro").first().value("password"), QStringLiteral("h-ana-1"));
    QTRY_VERIFY(view->buttonEnabled());
    QCOMPARE(view->buttonLabel(), QStringLiteral("Salvar"));
    QCOMPARE(view->userEmail()->text(), QStringLiteral("ana@example.com"));
    QCOMPARE(view->userLogin()->text(), QStringLiteral("Ana Souza"));
    QCOMPARE(view->userNasc()->text(), QStringLiteral("12/05/1997"));
    QCOMPARE(view->sexualidade(), QString(ViewUsuarioCadastro::kSexFeminino));
    QVERIFY(!view->groupTermosVisible());
    QVERIFY(view->passwordFieldsVisible());
    // A count of 0 asks for the dialogs open right now without waiting for one, which makes it the
    // way to check that none appeared.
    QCOMPARE(messages(0), QStringList());
}

// A changed password gets a new hash from the server; the app keeps it, so the next automatic login
// is accepted.
void TestRegistration::passwordChangeKeepsTheNewHashForTheAutomaticLogin()
{
    logInAna();
    start();
    ViewUsuarioCadastro *view = push();
    QTRY_VERIFY(view->buttonEnabled());
    // Only the two passwords are used, because fill() is not called; the other inputs keep what
    // the profile put there.
    Form form{"Ana Souza", "ana@example.com", "12/05/1997", "nova-senha", "nova-senha", false, ""};
    save(view, form);
    QCOMPARE(messages(), QStringList{"seus dados foram salvos."});
    const QString newHash = m_server->accounts().user("ana")->pwdHash;
    QVERIFY(newHash != QLatin1String("h-ana-1"));
    QCOMPARE(JoomlaUtils::passwordJoomla(), newHash);
    QCOMPARE(JoomlaUtils::fullNameJoomla(), QStringLiteral("Ana Souza"));
    // The credential store is checked besides the session in memory, since the next run has
    // nothing else to take the hash from.
    QCOMPARE(SessionCookieUtils::credentialStore().readSecret(SessionKeys::kPasswordJoomla), std::optional(newHash));
    flush();
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewUsuarioCadastro})); // no navigation

    // A new run restores the stored session, and the login screen's automatic login goes through.
    PopupManager::instance()->reset();
    // The old application is destroyed before start(): assigning a fresh one there would construct
    // it while the old one still lived.
    m_app.reset();
    JoomlaUtils::resetForTests();
    quelvotest::reportARunningWindow();
    start();
    QCOMPARE(JoomlaUtils::passwordJoomla(), newHash);
    m_app->mainvn()->pushView(kViewLogin);
    flush();
    // Accepted: the login screen is replaced by home.
    QTRY_COMPARE(stack(), QStringList({kViewQuelvoHome, kViewQuelvoHome}));
    // Takes the last login request, the one the login screen caused; it must carry the new hash
    // and not the one the session began with.
    QCOMPARE(m_server->requests("userLogin").last().value("password"), newHash);
    QVERIFY(JoomlaUtils::isUserLogged());
    QCOMPARE(messages(0), QStringList());
}

// ---- Facebook ----

void TestRegistration::facebookRegistrationSendsARandomPasswordKeptNowhere()
{
    auto recorder = std::make_unique<quelvotest::LogRecorder>();
    // Written as a probe: the search for passwords in the log would also succeed on an empty log,
    // so the check below first proves that this line was recorded.
    qCDebug(lcNetwork, "the log is listened to");

    m_facebook.profile = {"10001", "Bia Lima", "male", "bia@example.com"};
    start();
    QStringList passwords;
    // Two registrations are needed to show that the password is made anew each time and is no
    // fixed value.
    for (int run = 0; run < 2; ++run) {
        // The Facebook login itself leads to the registration screen, so there is no push() here
        // and the view is waited for.
        FacebookManagerUtilsSpreadium::initializeFacebook();
        QTRY_VERIFY(qobject_cast<ViewUsuarioCadastro *>(m_app->mainvn()->activeView()));
        auto *view = qobject_cast<ViewUsuarioCadastro *>(m_app->mainvn()->activeView());
        QVERIFY(!view->passwordFieldsVisible());
        QCOMPARE(view->userNasc()->text(), QStringLiteral("31/12/1997"));
        QCOMPARE(view->sexualidade(), QString(ViewUsuarioCadastro::kSexMasculino));
        view->setTermsTicked(true);
        save(view, Form{"", "", "", "typed", "typed", true, ""}); // hidden inputs' texts do not count
        // The request log is not cleared between the runs, so the second run waits for two
        // requests and then reads the one at index 1.
        QVERIFY(m_server->waitForRequest("userCadastro", 5000, run + 1));
        const ContentRequest request = m_server->requests("userCadastro").at(run);
        const QString password = QString::fromUtf8(QByteArray::fromBase64(request.value("userSenha").toLatin1()));
        QCOMPARE(password.size(), ViewUsuarioCadastro::kFacebookPasswordLength);
        QCOMPARE(request.value("userFacebook"), QStringLiteral("10001"));
        passwords << password;
        // Only the first run is followed to the end. It must log out and unlink the account, or
        // the second login would not end in a registration.
        if (run == 0) {
            QCOMPARE(messages(), QStringList{"Cadastro concluído! Boas-vindas ao Quelvo."});
            QTRY_VERIFY(JoomlaUtils::isUserLogged());
            QVERIFY(JoomlaUtils::isFacebookUser());
            PopupManager::instance()->reset();
            m_app->doLogout();
            flush();
            m_server->accounts().reset(); // the id is unlinked again: a second registration
        }
    }
    QVERIFY(passwords.at(0) != passwords.at(1));

    const QStringList log = recorder->lines();
    // The lines have been copied, so recording can stop before they are searched.
    recorder.reset();
    QVERIFY(!log.isEmpty());
    QCOMPARE(log.first(), QStringLiteral("quelvo.network the log is listened to"));
    QFile store(SessionCookieUtils::myLocalSO().filePath());
    QVERIFY(store.open(QIODevice::ReadOnly));
    const QByteArray stored = store.readAll();
    // Each password is looked for as plain text and in the Base64 form used in the request, in the
    // store file and in each log line.
    for (const QString &password : passwords) {
        QVERIFY(!stored.contains(password.toUtf8()));
        QVERIFY(!stored.contains(password.toUtf8().toBase64()));
        for (const QString &line : log)
            QVERIFY2(!line.contains(password) && !line.contains(password.toUtf8().toBase64()), qPrintable(line));
    }
    const auto secret = SessionCookieUtils::credentialStore().readSecret(SessionKeys::kPasswordJoomla);
    // No stored secret is fine, and so is the hash from the server; only one of the generated
    // passwords would be a failure.
    QVERIFY(!secret || !passwords.contains(*secret));
}

void TestRegistration::facebookProfileSaveSendsNoPassword()
{
    logInAna();
    // Comes after logInAna(), whose record sets this flag to false.
    JoomlaUtils::isFacebookUser(true);
    start();
    ViewUsuarioCadastro *view = push();
    QVERIFY(!view->passwordFieldsVisible());
    QTRY_VERIFY(view->buttonEnabled());
    // The empty form is enough: the inputs hold the loaded profile, and a Facebook user has no
    // password fields to fill.
    save(view, Form{});
    QCOMPARE(messages(), QStringList{"seus dados foram salvos."});
    QCOMPARE(m_server->requests("userCadastro").first().value("userSenha"), QString());
    // The empty value reached the server and left the hash alone, so the stored one still works
    // for the next login.
    QCOMPARE(m_server->accounts().user("ana")->pwdHash, QStringLiteral("h-ana-1"));
    QCOMPARE(JoomlaUtils::passwordJoomla(), QStringLiteral("h-ana-1"));
}

void TestRegistration::lateFacebookEmailGoesOnlyIntoAnUnchangedField_data()
{
    QTest::addColumn<bool>("typed");
    QTest::newRow("untouched field") << false;
    QTest::newRow("typed meanwhile") << true;
}

void TestRegistration::lateFacebookEmailGoesOnlyIntoAnUnchangedField()
{
    QFETCH(bool, typed);
    m_facebook.profile = {"10001", "Bia Lima", "female", "late@example.com"};
    JoomlaUtils::isFacebookUser(true);
    // Creates the fake now, so that m_fake is set and the screen finds a client to ask.
    FacebookManagerUtilsSpreadium::ensureClient();
    start();
    const auto field = [](const QString &value) { return QVariant(QVariantMap{{"valor", value}}); };
    ViewUsuarioCadastro *view = push(QVariantMap{{"nomeFacebook", field("Bia")}, {"email", field("bia@x.com")}});
    QCOMPARE(view->userEmail()->text(), QStringLiteral("bia@x.com"));
    // Opening the screen asked for the profile exactly once. The answer is queued for the view,
    // and the flush in push() serves only the navigator, so it has not arrived yet.
    QCOMPARE(m_fake->profileRequests, 1);
    // Must happen before the queued answer is delivered. No waiting macro may stand in between,
    // because running the event loop would let the answer in early.
    if (typed)
        view->userEmail()->setText("mine@example.com");
    const QString expected = typed ? QStringLiteral("mine@example.com") : QStringLiteral("late@example.com");
    QCoreApplication::sendPostedEvents(view, QEvent::MetaCall); // the profile's answer
    QCOMPARE(view->userEmail()->text(), expected);
}

// A Facebook flag without a saved registration is a half-finished login. Going back from the
// screen has to undo both halves: the flag in the session and the login at the client, the latter
// exactly once.
void TestRegistration::leavingAnUnfinishedFacebookRegistrationEndsTheFacebookLogin()
{
    JoomlaUtils::isFacebookUser(true);
    FacebookManagerUtilsSpreadium::ensureClient();
    start();
    push();
    m_app->mainvn()->popView();
    flush();
    QVERIFY(!JoomlaUtils::isFacebookUser());
    QCOMPARE(m_fake->logoutCount, 1);
}

// ---- the birth-date callout ----

void TestRegistration::dateCalloutWritesTheChosenDay_data()
{
    // Day and month come without leading zeros and are written with two digits: "5/3/1997" becomes
    // "05/03/1997", still day first.
    QTest::addColumn<QString>("chosen"); // strDate written to the spinner
    QTest::addColumn<QString>("written");
    QTest::newRow("5 March 1997") << "5/3/1997"
                                  << "05/03/1997";
    // On 6 October 1997 clocks in this zone went from 00:00 straight to 01:00. Code that builds
    // the day from midnight can slip to a neighbouring date, so this day and the next one are both
    // tried.
    QTest::newRow("a day without local midnight") << "6/10/1997"
                                                  << "06/10/1997";
    QTest::newRow("the next day") << "7/10/1997"
                                  << "07/10/1997";
}

void TestRegistration::dateCalloutWritesTheChosenDay()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QVERIFY(!QDate(1997, 10, 6).startOfDay().isNull()); // the zone is in force
    // The first moment of that day is 01:00, which proves that the zone set in initTestCase() is
    // active; under another zone the row would pass without testing anything.
    QCOMPARE(QDate(1997, 10, 6).startOfDay().time(), QTime(1, 0));
    start();
    ViewUsuarioCadastro *view = push();
    view->userNasc()->setText("01/01/2000");
    view->userNasc_clickHandler({10, 200, 300, 50});
    QVERIFY(view->calloutOpen());
    view->dateSpinner()->init();
    view->dateSpinner()->setStrDate(chosen);
    // One step up and one down must end on the same day. For 6 October this also takes the
    // arithmetic across the missing midnight.
    view->dateSpinner()->btn_Day_UP_clickHandler();
    view->dateSpinner()->btn_Day_DOWN_clickHandler();
    view->btnOkData_clickHandler();
    QCOMPARE(view->userNasc()->text(), written);
    QVERIFY(!view->calloutOpen());

    // Second round: the callout is opened again and the year changed, but cancelling must keep the
    // date written before.
    view->userNasc_clickHandler();
    view->dateSpinner()->btn_Year_UP_clickHandler();
    view->btnDataCancelar_clickHandler();
    QCOMPARE(view->userNasc()->text(), written);
    QVERIFY(!view->calloutOpen());
}

void TestRegistration::backKeyClosesOnlyTheCallout()
{
    start();
    ViewUsuarioCadastro *view = push();
    view->userNasc_clickHandler({10, 200, 300, 50});
    // A second tap while the callout is open must not stack another one, as the count of 1
    // confirms.
    view->userNasc_clickHandler({10, 200, 300, 50}); // opens once
    QCOMPARE(PopupManager::instance()->open<Callout>().size(), 1);
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    // True means that the key was consumed. The callout takes it first, so the screen beneath
    // stays on the stack.
    QVERIFY(m_app->backKeyRouter().route(&back));
    flush();
    QVERIFY(!view->calloutOpen());
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewUsuarioCadastro}));
    // With the callout gone, the same key now reaches the navigator and removes the screen.
    QVERIFY(m_app->backKeyRouter().route(&back));
    flush();
    QCOMPARE(stack(), QStringList({kViewQuelvoHome}));
}

// The moc include after this line is required because a class with Q_OBJECT is defined in a source
// file and not in a header.
QUELVO_TEST_MAIN(TestRegistration)
#include "tst_registration.moc"
