#include "quelvotest.h"
#include "recordingdialog.h"

#include "events/appevents.h"
#include "platform/appsettings.h"
#include "platform/confirmationdialog.h"
#include "platform/credentialstore.h"
#include "platform/deviceservices.h"
#include "platform/localstore.h"
#include "platform/operationalsystemutils.h"
#include "platform/pushclient.h"
#include "platform/viewregistry.h"
#include "quelvo.h"
#include "utils/pendingaction.h"
#include "utils/pushmanager.h"
#include "utils/sessioncookieutils.h"
#include "views/appviews.h"
#include "renderers/rendererlistverticalmenu.h"
#include "views/viewmenulateral.h"
#include "views/viewnames.h"

#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <functional>
#include <utility>

using namespace ViewNames;

namespace {

// Stands in for the video feed: records its refreshes and its turns back to portrait.
class VideoFeedProbe : public View
{
    Q_OBJECT
public:
    using View::View;
    // Returning true reports a refresh that worked, so a tap on the logo stays on this screen. A
    // view whose refresh fails is left for the home screen instead, as logoTap() shows.
    bool atualiza(const QString &term = QString()) override
    {
        refreshes << term;
        return true;
    }
    void desviraTela() override { ++turnsToPortrait; }
    // Static because the registry makes the view and the tests hold no pointer to it. The counts
    // outlive the view, so init() clears them.
    static inline QStringList refreshes;
    static inline int turnsToPortrait = 0;
};

// Protected storage whose read-ahead is on its way until the test lets it arrive.
class SlowCredentialStore : public MemoryCredentialStore
{
public:
    // While loading, even a secret already written reads as absent; this lets a test store the
    // hash first and release it later with arrive().
    std::optional<QString> readSecret(const QString &key) override
    {
        return m_loading ? std::nullopt : MemoryCredentialStore::readSecret(key);
    }
    bool isLoading() const override { return m_loading; }
    void whenLoaded(QObject *context, std::function<void()> done) override
    {
        if (!m_loading)
            return MemoryCredentialStore::whenLoaded(context, std::move(done));
        // The context is held weakly: if it is gone when the secrets arrive, its callback is
        // dropped.
        m_waiting.append({QPointer<QObject>(context), std::move(done)});
    }
    void arrive()
    {
        // The flag goes first, so that a callback reading a secret finds it. The exchange empties
        // the list before the callbacks run: a second arrive() repeats nothing, and a callback
        // that asks to wait again does not disturb the loop.
        m_loading = false;
        for (const auto &[context, done] : std::exchange(m_waiting, {})) {
            if (context)
                done();
        }
    }

private:
    bool m_loading = true;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
};

// A screen that hides the application's back button when it is made.
class HidesBackButton : public View
{
    Q_OBJECT
public:
    using View::View;

protected:
    // Needs a living application, as it goes through quelvo::instance().
    void creationComplete() override { quelvo::instance()->btnVoltar()->setVisible(false); }
};

// A screen with action-bar parts of its own.
class OwnActionBar : public View
{
    Q_OBJECT
public:
    using View::View;
    std::optional<ActionBarContent> actionBarContent() const override
    {
        // The three lists are the navigation, title and action areas, in this order. The title is
        // left empty and m_menu stands in two areas, so the test can tell "empty" from "not
        // replaced".
        return ActionBarContent{{&m_menu}, {}, {&m_menu, &m_back}};
    }
    // Mutable because the const actionBarContent() hands out plain pointers to both items.
    mutable ActionBarItem m_menu{QStringLiteral("btnMenu")};
    mutable ActionBarItem m_back{QStringLiteral("btnVoltar")};
};

class RecordingPendingAction : public PendingAction
{
public:
    void init() override { calls << QStringLiteral("init"); }
    // The test sets this answer: true makes a login resume the action instead of going home.
    bool hasPendingAction() const override { return pending; }
    void continuaAcao() override { calls << QStringLiteral("continuaAcao"); }
    void resetAtributos() override { calls << QStringLiteral("resetAtributos"); }
    bool pending = false;
    QStringList calls;
};

// Records the events that reach it: what the window's own items would see.
class KeyRecorder : public QObject
{
public:
    // Returning false lets the event go on, so recording changes nothing. Qt asks the filter
    // installed last first, so a recorder installed before the router sees what the router lets
    // through.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            keys << static_cast<QKeyEvent *>(event)->key();
        return false;
    }
    QList<int> keys;
};

} // namespace

// The application object: start-up, session, side menu, back key, logo and overlay.
class TestQuelvo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstView_data();
    void firstView();
    void restoreRules_data();
    void restoreRules();
    void storedLoginWaitsBoundedForItsHash_data();
    void storedLoginWaitsBoundedForItsHash();
    void loginSurvivesARestart();
    void logoutEndsTheSessionForGood();
    void doLogin_data();
    void doLogin();
    void facebookFlagOfTheLogin_data();
    void facebookFlagOfTheLogin();

    void backKey_data();
    void backKey();
    void exitDialog_data();
    void exitDialog();
    void backKeyRouting();

    void viewAddedResetsTheActionBar();
    void menuFlipsAtTheCall();
    void versionLidStaysUntilTheEnd_data();
    void versionLidStaysUntilTheEnd();
    void menuSlideTurnsBackFromWhereItIs_data();
    void menuSlideTurnsBackFromWhereItIs();
    void logoTap_data();
    void logoTap();
    void waitingOverlayIsOneFlag();
    void settingsOfTheServices();
    void viewNamesAreTheirRegisteredClasses_data();
    void viewNamesAreTheirRegisteredClasses();

private:
    void startApp();
    void restart();
    // Delivers the calls queued for the view navigator, and no others. No event loop runs, so
    // animations do not move on by themselves; finish() is for those.
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    // Starts past the first run and arranges the stack, bottom first.
    void startWithStack(const QStringList &stack);
    QStringList stack() const { return m_app->mainvn()->stackClassNames(); }
    // Jumps to the end of a slide without waiting for it. What the application does at the end of
    // the slide runs within this call.
    void finish(QVariantAnimation *slide) { slide->setCurrentTime(slide->duration()); }
    static QVariantMap user(const QString &name, const QString &hash, const QString &fullName = {});

    RecordingDeviceServices m_device;
    RecordingDialog m_dialog;
    RecordingPendingAction m_pending;
    QStringList m_appEvents;
    std::unique_ptr<quelvo> m_app;
};

void TestQuelvo::initTestCase()
{
    ViewRegistry::instance().add(kViewTampa, [] { return new View; });
    ViewRegistry::instance().add(QStringLiteral("HidesBackButton"), [] { return new HidesBackButton; });
    ViewRegistry::instance().add(QStringLiteral("OwnActionBar"), [] { return new OwnActionBar; });
}

void TestQuelvo::init()
{
    // The file is removed between the two reopenings, so the second starts from an absent file and
    // not from values of the test before.
    SessionCookieUtils::reopen();
    QFile::remove(SessionCookieUtils::myLocalSO().filePath());
    SessionCookieUtils::reopen();
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    JoomlaUtils::resetForTests();
    PushManager::resetForTests();
    OperationalSystemUtils::setIsMobileDevice(true);
    // No value takes back the edition that a test forced.
    quelvo::setIsVelisaForTests(std::nullopt);
    VideoFeedProbe::refreshes.clear();
    VideoFeedProbe::turnsToPortrait = 0;
    m_device = {};
    m_dialog = {};
    m_pending = {};
}

void TestQuelvo::cleanup()
{
    m_app.reset();
    quelvo::setIsVelisaForTests(std::nullopt);
}

void TestQuelvo::startApp()
{
    // Cleared at each start, so after a restart the list holds the events of the last run alone.
    // The calls noted by m_device and m_pending add up over the starts.
    m_appEvents.clear();
    m_app = std::make_unique<quelvo>(&m_device);
    // After the app registered its own views, so that the probe stands in for the video feed.
    ViewRegistry::instance().add(
        kViewVelisaVideos, [] { return new VideoFeedProbe; }, ViewRegistry::Retention::KeepAlive);
    // Everything is connected before start(), because start() already calls init() on the pending
    // action and adds the first view, whose event has to be recorded.
    m_app->setConfirmationDialog(&m_dialog);
    m_app->setPendingAction(&m_pending);
    // Higher than wide, so the tests begin in portrait; backKey() swaps the two numbers for
    // landscape.
    m_app->setApplicationSize({480, 800});
    for (QLatin1String type : {AppEvents::kMenuAbrindo, AppEvents::kMenuFechando, AppEvents::kVouMudarDeView}) {
        m_app->events()->addEventListener(type, this, [this](AppEvent &e) { m_appEvents << e.type(); });
    }
    m_app->start();
}

void TestQuelvo::restart()
{
    // The old application has to be gone first. startApp() alone would build the new one while the
    // old still lived, because the assignment frees the old object only after make_unique() is
    // done.
    m_app.reset();
    // Forgets the session in memory, so whatever is known after the start was read from storage.
    JoomlaUtils::resetForTests();
    SessionCookieUtils::reopen(); // the credential store stays, as the device's would
    startApp();
}

void TestQuelvo::startWithStack(const QStringList &stack)
{
    // With the flag at "0" the start skips the tutorial.
    SessionCookieUtils::setCookieVal(QStringLiteral("_first"), QStringLiteral("0"));
    startApp();
    // Takes the place of the view that start() put up, so that the given list is the whole stack.
    m_app->mainvn()->replaceView(stack.first());
    for (const QString &name : stack.mid(1))
        m_app->mainvn()->pushView(name);
    flush();
    QCOMPARE(this->stack(), stack);
    // Drops the events of the arranging, so that tests count just those of their own steps.
    m_appEvents.clear();
}

QVariantMap TestQuelvo::user(const QString &name, const QString &hash, const QString &fullName)
{
    QVariantMap u{{"usernameJoomla", name}, {"passwordJoomla", hash}};
    // Without a full name the key is left out altogether, not sent as an empty text.
    if (!fullName.isEmpty())
        u.insert(QStringLiteral("nomeCompleto"), fullName);
    return u;
}

// ---- start-up and session ----

void TestQuelvo::firstView_data()
{
    // An invalid storedFirst means that no flag is stored. firstAccess is the flag as the last
    // start found it, before "0" was written over it. Two starts, traced: the first finds nothing,
    // shows the tutorial and stores "0"; the second finds "0" and shows the home screen.
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<QVariant>("storedFirst");
    QTest::addColumn<int>("starts");
    QTest::addColumn<QString>("firstView");
    QTest::addColumn<QString>("firstAccess");
    QTest::newRow("very first start") << false << QVariant() << 1 << QString(kViewVelisaTutorial) << "";
    QTest::newRow("second start") << false << QVariant() << 2 << QString(kViewQuelvoHome) << "0";
    QTest::newRow("flag not 0") << false << QVariant("1") << 1 << QString(kViewVelisaTutorial) << "1";
    QTest::newRow("flag 0") << false << QVariant("0") << 1 << QString(kViewQuelvoHome) << "0";
    QTest::newRow("personality edition, second start") << true << QVariant() << 2 << QString(kViewVelisaFotos) << "0";
    QTest::newRow("personality edition, first start") << true << QVariant() << 1 << QString(kViewVelisaTutorial) << "";
}

void TestQuelvo::firstView()
{
    QFETCH(bool, velisa);
    QFETCH(QVariant, storedFirst);
    QFETCH(int, starts);
    QFETCH(QString, firstView);
    QFETCH(QString, firstAccess);
    quelvo::setIsVelisaForTests(velisa);
    if (storedFirst.isValid())
        SessionCookieUtils::setCookieVal(QStringLiteral("_first"), storedFirst);
    startApp();
    // startApp() was the first start, hence the loop from 1: starts = 2 gives one restart.
    for (int i = 1; i < starts; ++i)
        restart();
    QCOMPARE(stack(), QStringList{firstView});
    QCOMPARE(JoomlaUtils::firstAccess(), firstAccess);
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_first")).toString(), QStringLiteral("0"));
    QCOMPARE(m_appEvents, QStringList{AppEvents::kVouMudarDeView}); // the first view is added too
    QCOMPARE(m_device.calls.count(QStringLiteral("keepAwake on")), starts);
    QCOMPARE(m_pending.calls, QStringList(starts, QStringLiteral("init")));
}

void TestQuelvo::restoreRules_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<bool>("hashStored");
    QTest::addColumn<QVariant>("storedLogged");
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("logged");
    QTest::newRow("restored") << "ana" << true << QVariant(true) << true << true << true;
    // The flag decides about being logged in, not about restoring: name, hash and full name come
    // back, but the user counts as logged out.
    QTest::newRow("login flag false") << "ana" << true << QVariant(false) << true << true << false;
    QTest::newRow("login flag as text") << "ana" << true << QVariant("true") << true << true << true;
    // With three characters "ana" is restored and with two "an" is not. The next two rows are long
    // enough and are refused for what they say.
    QTest::newRow("two characters") << "an" << true << QVariant(true) << true << false << false;
    QTest::newRow("text null") << "null" << true << QVariant(true) << true << false << false;
    QTest::newRow("text undefined") << "undefined" << true << QVariant(true) << true << false << false;
    // Without its hash a stored name is of no use, so nothing is restored, even though the login
    // flag is true.
    QTest::newRow("hash unreadable") << "ana" << false << QVariant(true) << true << false << false;
    QTest::newRow("not a mobile device") << "ana" << true << QVariant(true) << false << false << false;
}

void TestQuelvo::restoreRules()
{
    QFETCH(QString, storedName);
    QFETCH(bool, hashStored);
    QFETCH(QVariant, storedLogged);
    QFETCH(bool, mobile);
    QFETCH(bool, restored);
    QFETCH(bool, logged);
    SessionCookieUtils::setCookieVal(QStringLiteral("_usernameJoomla"), storedName);
    SessionCookieUtils::setCookieVal(QStringLiteral("_fullname"), QStringLiteral("Ana Lima"));
    SessionCookieUtils::setCookieVal(QStringLiteral("_isLogged"), storedLogged);
    if (hashStored)
        SessionCookieUtils::setCookieVal(QStringLiteral("_passwordJoomla"), QStringLiteral("h4sh"));
    // Set before the start, which is when the restoring takes place.
    OperationalSystemUtils::setIsMobileDevice(mobile);
    startApp();
    // All or nothing: either the three values come back together or they all stay empty.
    QCOMPARE(JoomlaUtils::usernameJoomla(), restored ? storedName : QString());
    QCOMPARE(JoomlaUtils::passwordJoomla(), restored ? QStringLiteral("h4sh") : QString());
    QCOMPARE(JoomlaUtils::fullNameJoomla(), restored ? QStringLiteral("Ana Lima") : QString());
    QCOMPARE(JoomlaUtils::isUserLogged(), logged);
}

void TestQuelvo::storedLoginWaitsBoundedForItsHash_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<bool>("answersInTime");
    QTest::addColumn<bool>("waits");
    QTest::addColumn<bool>("logged");
    QTest::newRow("hash comes in time") << "ana" << true << true << true;
    QTest::newRow("no hash within the bound") << "ana" << false << true << false;
    QTest::newRow("no stored login: no wait") << "" << true << false << false;
}

// The window shows while the protected storage reads: start-up waits only where the stored login
// needs its hash, and no longer than its bound.
void TestQuelvo::storedLoginWaitsBoundedForItsHash()
{
    QFETCH(QString, storedName);
    QFETCH(bool, answersInTime);
    QFETCH(bool, waits);
    QFETCH(bool, logged);
    SessionCookieUtils::setCookieVal(QStringLiteral("_first"), QStringLiteral("0"));
    SessionCookieUtils::setCookieVal(QStringLiteral("_usernameJoomla"), storedName);
    // The row without a name also has the flag at false, so nothing calls for the hash.
    SessionCookieUtils::setCookieVal(QStringLiteral("_isLogged"), !storedName.isEmpty());
    auto slow = std::make_unique<SlowCredentialStore>();
    // Kept because the ownership moves to SessionCookieUtils two lines on, and arrive() is still
    // needed.
    SlowCredentialStore *secrets = slow.get();
    secrets->writeSecret(QStringLiteral("_passwordJoomla"), QStringLiteral("h4sh"));
    SessionCookieUtils::setCredentialStore(std::move(slow));

    // Built here and not by startApp(), which also starts it: the spy has to be attached before
    // start().
    m_app = std::make_unique<quelvo>(&m_device);
    QSignalSpy deviceChecks(m_app.get(), &quelvo::deviceCheckRequested);
    m_app->start();
    // The row without a stored login has to be started when start() returns, even though the
    // storage is still loading.
    QCOMPARE(m_app->isStarted(), !waits);
    QCOMPARE(deviceChecks.count(), waits ? 0 : 1);
    if (waits) {
        QVERIFY(stack().isEmpty());
        QVERIFY(m_app->splashScreen()->isVisible());
        if (answersInTime) {
            secrets->arrive();
        } else {
            // Announced before the call that logs it. The warning is also required: Qt Test fails
            // a test whose ignored message never comes.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("carries on logged out")));
            // Stands for the end of the waiting time, so the test need not sit through it.
            m_app->credentialWaitElapsed();
            secrets->arrive(); // too late: changes nothing
        }
        m_app->credentialWaitElapsed(); // a late tick changes nothing either
    }
    QVERIFY(m_app->isStarted());
    // Still one after the extra calls: neither a late secret nor a late tick may start the
    // application a second time.
    QCOMPARE(deviceChecks.count(), 1);
    QCOMPARE(stack(), QStringList{kViewQuelvoHome});
    QCOMPARE(JoomlaUtils::isUserLogged(), logged);
    QCOMPARE(JoomlaUtils::usernameJoomla(), logged ? storedName : QString());
    QCOMPARE(JoomlaUtils::passwordJoomla(), logged ? QStringLiteral("h4sh") : QString());
    // A login not restored this time is still there for the next start.
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_usernameJoomla")).toString(), storedName);
}

void TestQuelvo::loginSurvivesARestart()
{
    startApp();
    // Nothing is stored by hand here: the login itself has to write all that the restart reads.
    m_app->doLogin(user("ana", "h4sh", "Ana Lima"));
    restart();
    QCOMPARE(JoomlaUtils::usernameJoomla(), QStringLiteral("ana"));
    QCOMPARE(JoomlaUtils::passwordJoomla(), QStringLiteral("h4sh"));
    QCOMPARE(JoomlaUtils::fullNameJoomla(), QStringLiteral("Ana Lima"));
    QVERIFY(JoomlaUtils::isUserLogged());
    QVERIFY(JoomlaUtils::getLogStuff().endsWith(QStringLiteral("&username=ana&password=h4sh")));
    // The hash lives only in the credential store.
    QVERIFY(!SessionCookieUtils::myLocalSO().contains(QStringLiteral("_passwordJoomla")));
    QFile plain(SessionCookieUtils::myLocalSO().filePath());
    QVERIFY(plain.open(QIODevice::ReadOnly));
    // Searches the raw bytes, so a hash stored under some other key would be found too.
    QVERIFY(!plain.readAll().contains("h4sh"));
}

void TestQuelvo::logoutEndsTheSessionForGood()
{
    startWithStack({kViewQuelvoHome});
    m_app->doLogin(user("ana", "h4sh", "Ana Lima"));
    JoomlaUtils::isFacebookUser(true);
    flush();
    QSignalSpy facebookLogout(m_app.get(), &quelvo::facebookLogoutRequested);
    m_app->doLogout();
    flush();
    // The login had put a second home screen over the first (see doLogin()); after the logout a
    // single one is left.
    QCOMPARE(stack(), QStringList{kViewQuelvoHome});
    QCOMPARE(m_pending.calls.last(), QStringLiteral("resetAtributos"));
    QCOMPARE(facebookLogout.count(), 1);
    QVERIFY(!JoomlaUtils::isFacebookUser());
    QVERIFY(!JoomlaUtils::isUserLogged());
    // The hash has to leave the credential store as well, or the restart below could log the user
    // in again.
    QVERIFY(!SessionCookieUtils::credentialStore().readSecret(QStringLiteral("_passwordJoomla")));

    restart();
    QCOMPARE(JoomlaUtils::usernameJoomla(), QString());
    QVERIFY(!JoomlaUtils::isUserLogged());
    // Logged out, the request text still has both fields, with empty values.
    QVERIFY(JoomlaUtils::getLogStuff().contains(QStringLiteral("&username_log=&password_log=&")));
}

void TestQuelvo::doLogin_data()
{
    // The stack before and after the login, bottom first. The login puts the edition's home on
    // top: kViewQuelvoHome for the network, kViewVelisaFotos for the personality edition. The
    // exceptions are a pending action, which leaves the stack alone, and a login screen on top,
    // which is replaced.
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("home over home") << false << QStringList{kViewQuelvoHome} << false
                                    << QStringList{kViewQuelvoHome, kViewQuelvoHome};
    QTest::newRow("home over another screen") << false << QStringList{kViewQuelvoHome, kViewVelisaTutorial} << false
                                              << QStringList{kViewQuelvoHome, kViewVelisaTutorial, kViewQuelvoHome};
    QTest::newRow("personality edition") << true << QStringList{kViewVelisaFotos} << false
                                         << QStringList{kViewVelisaFotos, kViewVelisaFotos};
    QTest::newRow("pending action resumes") << false << QStringList{kViewQuelvoHome, kViewVelisaTutorial} << true
                                            << QStringList{kViewQuelvoHome, kViewVelisaTutorial};
    // Uncovered, the login screen would log in again and lead home again: it gives way instead.
    QTest::newRow("in place of the login screen")
        << false << QStringList{kViewQuelvoHome, kViewLogin} << false << QStringList{kViewQuelvoHome, kViewQuelvoHome};
    QTest::newRow("in place of the login screen, personality edition")
        << true << QStringList{kViewVelisaFotos, kViewLogin} << false
        << QStringList{kViewVelisaFotos, kViewVelisaFotos};
}

void TestQuelvo::doLogin()
{
    QFETCH(bool, velisa);
    QFETCH(QStringList, before);
    QFETCH(bool, pending);
    QFETCH(QStringList, after);
    quelvo::setIsVelisaForTests(velisa);
    FakePushClient *client = nullptr;
    // Set before the start, so that the login gets this fake and the test can look at it
    // afterwards.
    PushManager::setClientFactory([&client](const QString &) {
        auto made = std::make_unique<FakePushClient>(FakePushClient::Config{true, false, false, {}});
        client = made.get();
        return made;
    });
    startWithStack(before);
    m_pending.pending = pending;
    m_app->doLogin(user("ana", "h4sh"));
    flush();
    QCOMPARE(stack(), after);
    // The action is resumed exactly when one was pending; otherwise the call must not appear at
    // all.
    QCOMPARE(m_pending.calls.contains(QStringLiteral("continuaAcao")), pending);
    QVERIFY(client);
    QCOMPARE(client->registerCount, 1);
    QVERIFY(JoomlaUtils::isUserLogged());
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_isLogged")), QVariant(true));
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_usernameJoomla")).toString(), QStringLiteral("ana"));
}

void TestQuelvo::facebookFlagOfTheLogin_data()
{
    QTest::addColumn<QVariant>("given");
    QTest::addColumn<bool>("flag");
    QTest::newRow("absent keeps it") << QVariant() << true;
    QTest::newRow("false") << QVariant(false) << false;
    QTest::newRow("true") << QVariant(true) << true;
}

void TestQuelvo::facebookFlagOfTheLogin()
{
    QFETCH(QVariant, given);
    QFETCH(bool, flag);
    startApp();
    // Begins as true, so that the row without the key shows the flag being kept, and the row with
    // false shows it being changed.
    JoomlaUtils::isFacebookUser(true);
    QVariantMap u = user("ana", "h");
    if (given.isValid())
        u.insert(QStringLiteral("isFacebookUser"), given);
    m_app->setJoomlaUtilsValues(u);
    QCOMPARE(JoomlaUtils::isFacebookUser(), flag);
}

// ---- back key ----

void TestQuelvo::backKey_data()
{
    // The rows follow an order of precedence: an open menu takes the key first, and just closes.
    // After it come the exit question, the turn back to portrait and the lid that ignores the key;
    // otherwise the top screen is popped.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("menuOpen");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<int>("turnsToPortrait");
    QTest::newRow("menu open: only closes it") << QStringList{kViewQuelvoHome, kViewVelisaTutorial} << true << false
                                               << QStringList{kViewQuelvoHome, kViewVelisaTutorial} << 0 << 0;
    QTest::newRow("menu open over the network home: no exit dialog")
        << QStringList{kViewQuelvoHome} << true << false << QStringList{kViewQuelvoHome} << 0 << 0;
    // The network home asks even with a screen under it, where another screen would be popped. The
    // last row asks because nothing lies below.
    QTest::newRow("network home asks to exit") << QStringList{kViewVelisaTutorial, kViewQuelvoHome} << false << false
                                               << QStringList{kViewVelisaTutorial, kViewQuelvoHome} << 1 << 0;
    QTest::newRow("video feed in landscape") << QStringList{kViewQuelvoHome, kViewVelisaVideos} << false << true
                                             << QStringList{kViewQuelvoHome, kViewVelisaVideos} << 0 << 1;
    QTest::newRow("video feed in portrait pops")
        << QStringList{kViewQuelvoHome, kViewVelisaVideos} << false << false << QStringList{kViewQuelvoHome} << 0 << 0;
    QTest::newRow("version lid stays") << QStringList{kViewQuelvoHome, kViewTampa} << false << false
                                       << QStringList{kViewQuelvoHome, kViewTampa} << 0 << 0;
    QTest::newRow("deeper screen pops") << QStringList{kViewQuelvoHome, kViewVelisaTutorial, kViewVelisaFotos} << false
                                        << false << QStringList{kViewQuelvoHome, kViewVelisaTutorial} << 0 << 0;
    QTest::newRow("only screen asks to exit")
        << QStringList{kViewVelisaFotos} << false << false << QStringList{kViewVelisaFotos} << 1 << 0;
}

void TestQuelvo::backKey()
{
    QFETCH(QStringList, before);
    QFETCH(bool, menuOpen);
    QFETCH(bool, landscape);
    QFETCH(QStringList, after);
    QFETCH(int, dialogs);
    QFETCH(int, turnsToPortrait);
    startWithStack(before);
    // Turned after the stack is arranged. Wider than high counts as landscape, where the video
    // feed turns back instead of being popped.
    if (landscape)
        m_app->setApplicationSize({800, 480});
    if (menuOpen)
        m_app->showVerticalMenu();
    // A plain object is enough as a window, since the router watches the events sent to it.
    QObject window;
    m_app->backKeyRouter().attach(&window);
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    // A plain QObject does not handle keys, so true can only come from the router. It holds in
    // every row, also for the lid, where the key has no effect.
    QVERIFY(QCoreApplication::sendEvent(&window, &back)); // consumed
    flush();
    QCOMPARE(stack(), after);
    QCOMPARE(m_app->menuIsOpened(), false);
    QCOMPARE(m_dialog.texts.size(), dialogs);
    QCOMPARE(VideoFeedProbe::turnsToPortrait, turnsToPortrait);
    // The question alone never leaves the application; exitDialog() covers the answer.
    QVERIFY(!m_device.calls.contains(QStringLiteral("leave")));
}

void TestQuelvo::exitDialog_data()
{
    QTest::addColumn<bool>("commit");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void TestQuelvo::exitDialog()
{
    QFETCH(bool, commit);
    startWithStack({kViewQuelvoHome});
    // Two ways to the same question, so two dialogs are recorded.
    m_app->btnVoltar_clickHandler(); // the back button counts as the back key
    m_app->appBackKeyHandler();
    QCOMPARE(m_dialog.texts, QStringList(2, qtTrId("POPUP_SAIR"))); // a new dialog each time
    // Answers the first dialog; the second stays open and must not matter. Leaving goes to the
    // device and does not touch the stack, whatever the answer.
    m_dialog.closed.front()(commit);
    flush();
    QCOMPARE(m_device.calls.contains(QStringLiteral("leave")), commit);
    QCOMPARE(stack(), QStringList{kViewQuelvoHome});
}

void TestQuelvo::backKeyRouting()
{
    startWithStack({kViewQuelvoHome, kViewVelisaTutorial});
    QObject window;
    KeyRecorder items;
    window.installEventFilter(&items); // installed first, so it sees what the router lets through
    m_app->backKeyRouter().attach(&window);

    const auto press = [&window](int key, QEvent::Type type = QEvent::KeyPress) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    };
    press(Qt::Key_A);
    press(Qt::Key_A, QEvent::KeyRelease);
    // Both the press and the release of an ordinary key get through.
    QCOMPARE(items.keys, QList<int>({Qt::Key_A, Qt::Key_A}));

    {
        // The block ends the life of the popup. No handler is removed by hand, yet the Escape
        // after it must reach the application again.
        QObject popup;
        int popupKeys = 0;
        // The count is above 0 after the increment, so the handler consumes the key. Its priority
        // puts it ahead of the application, whose stack stays as it was.
        m_app->backKeyRouter().addHandler(
            &popup, [&popupKeys](const QKeyEvent *) { return ++popupKeys > 0; }, BackKeyRouter::kPopupPriority);
        press(Qt::Key_Back);
        flush();
        QCOMPARE(popupKeys, 1);
        QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewVelisaTutorial}));
    }
    press(Qt::Key_Escape); // the desktop's back key
    // The release is swallowed like the press and does no more: one screen is popped, not two.
    press(Qt::Key_Escape, QEvent::KeyRelease);
    flush();
    QCOMPARE(stack(), QStringList{kViewQuelvoHome});
    QCOMPARE(items.keys, QList<int>({Qt::Key_A, Qt::Key_A})); // back never reached the items

    QKeyEvent other(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // For other keys the handler reports that it did nothing with them, so they can go on.
    QVERIFY(!m_app->appBackKeyHandler(&other));
}

// ---- action bar, side menu, logo, overlay ----

void TestQuelvo::viewAddedResetsTheActionBar()
{
    startWithStack({kViewQuelvoHome});
    ViewNavigatorOrvani2 *nav = m_app->mainvn();
    ActionBarItem *back = m_app->btnVoltar();
    // With a single view there is nowhere to go back to. The button also gives up its place in the
    // layout, not just its looks.
    QVERIFY(!back->isVisible() && !back->isEnabled() && !back->includeInLayout());
    QCOMPARE(nav->navigationContent(), QList<QObject *>{m_app->btnMenu()});
    QCOMPARE(nav->titleContent(), QList<QObject *>{m_app->paiDoLogo()});
    QCOMPARE(nav->actionContent(), QList<QObject *>{m_app->grupoDoVoltar()});

    // Empties the area by hand; the push after it has to bring the menu button back.
    nav->setNavigationContent({}); // a screen's own contents
    nav->pushView(kViewVelisaTutorial);
    flush();
    QVERIFY(back->isVisible() && back->isEnabled() && back->includeInLayout());
    QCOMPARE(nav->navigationContent(), QList<QObject *>{m_app->btnMenu()});

    nav->pushView(QStringLiteral("HidesBackButton")); // changes it after the reset
    flush();
    QVERIFY(!back->isVisible());
    nav->popView();
    flush();
    QVERIFY(back->isVisible());
    // Two pushes and one pop so far: a return to an older view is announced like a new one.
    QCOMPARE(m_appEvents, QStringList(3, AppEvents::kVouMudarDeView));

    // A screen's own parts stand in the areas while it is on top, the application's again after it.
    nav->pushView(QStringLiteral("OwnActionBar"));
    flush();
    auto *own = qobject_cast<OwnActionBar *>(nav->activeView());
    QVERIFY(own);
    QCOMPARE(nav->navigationContent(), QList<QObject *>{&own->m_menu});
    // An area that the screen leaves empty stays empty; the logo does not fill in.
    QCOMPARE(nav->titleContent(), QList<QObject *>{});
    QCOMPARE(nav->actionContent(), (QList<QObject *>{&own->m_menu, &own->m_back}));
    nav->popView();
    flush();
    QCOMPARE(nav->navigationContent(), QList<QObject *>{m_app->btnMenu()});
    QCOMPARE(nav->titleContent(), QList<QObject *>{m_app->paiDoLogo()});
    QCOMPARE(nav->actionContent(), QList<QObject *>{m_app->grupoDoVoltar()});
}

void TestQuelvo::menuFlipsAtTheCall()
{
    startWithStack({kViewQuelvoHome});
    View *home = m_app->mainvn()->activeView();
    QVERIFY(!m_app->viewMenuVisible());
    m_app->showVerticalMenu();
    QVERIFY(m_app->menuIsOpened()); // before the slide ends
    QVERIFY(m_app->viewMenuVisible());
    // The screen under the open menu takes no input until the menu closes.
    QVERIFY(!home->inputEnabled());
    QCOMPARE(m_app->andaMenu()->state(), QAbstractAnimation::Running);
    finish(m_app->andaMenu());
    QCOMPARE(m_app->viewMenuX(), 0.0);

    m_app->mainvn()->setTransitionsEnabled(false); // as a menu item does before it navigates
    QSignalSpy reclaim(m_app.get(), &quelvo::reclaimMemory);
    // An offset of 0 is no swipe and leaves the menu open; the negative one below closes it.
    m_app->viewMenu_swipeHandler(0);
    QVERIFY(m_app->menuIsOpened());
    m_app->viewMenu_swipeHandler(-1);
    QVERIFY(!m_app->menuIsOpened());
    QVERIFY(home->inputEnabled());
    // The menu already counts as closed, but transitions come back only when the slide ends, so a
    // screen opened in between appears without one.
    QVERIFY(!m_app->mainvn()->transitionsEnabled());
    finish(m_app->closeMenu());
    QVERIFY(m_app->mainvn()->transitionsEnabled());
    QCOMPARE(reclaim.count(), 1);
    // One opening and one closing: the swipe of 0 must not announce anything.
    QCOMPARE(m_appEvents, QStringList({AppEvents::kMenuAbrindo, AppEvents::kMenuFechando}));
}

void TestQuelvo::versionLidStaysUntilTheEnd_data()
{
    QTest::addColumn<QString>("leave"); // what tries to cover or remove the lid
    for (const char *way : {"login", "logo", "menu row", "menu opened again"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

// The lid lands while the side menu is open: the menu closes, and from then on nothing leaves
// the lid: not a menu row, a login or the logo (the view stack drops their calls).
void TestQuelvo::versionLidStaysUntilTheEnd()
{
    QFETCH(QString, leave);
    startWithStack({kViewQuelvoHome, kViewVelisaTutorial});
    ViewNavigatorOrvani2 *nav = m_app->mainvn();
    m_app->showVerticalMenu();
    finish(m_app->andaMenu());
    // The row is tapped while the lid's push is on its way: both run after the tap.
    RendererListVerticalMenu *tutorialRow = nullptr;
    // The row is looked up by its id, so the order of the menu does not matter here.
    for (RendererListVerticalMenu *row : m_app->viewMenu()->rows()) {
        if (row->itemId() == QLatin1String("tutorialbtn"))
            tutorialRow = row;
    }
    QVERIFY(tutorialRow);
    nav->pushView(kViewTampa, QString());
    if (leave == QLatin1String("menu row"))
        tutorialRow->menuitem_clickHandler();
    flush();
    QCOMPARE(nav->activeView()->className(), kViewTampa);
    QVERIFY(!m_app->menuIsOpened());
    // Taken as it is once the lid has landed; from here on the stack must not change at all.
    const QStringList withLid = stack();

    if (leave == QLatin1String("login"))
        m_app->doLogin(user("ana", "h4sh"));
    else if (leave == QLatin1String("logo"))
        m_app->logoDoHeader_clickHandler();
    else if (leave == QLatin1String("menu row"))
        tutorialRow->menuitem_clickHandler();
    else
        m_app->showVerticalMenu();
    flush();
    QCOMPARE(stack(), withLid);
    QCOMPARE(nav->activeView()->className(), kViewTampa);
    QVERIFY(!m_app->menuIsOpened());
}

void TestQuelvo::menuSlideTurnsBackFromWhereItIs_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("closedX");
    // The closed menu rests at minus the longer side: 480 by 800 and 800 by 480 both give -800. It
    // is therefore out of sight whichever way the device is turned.
    QTest::newRow("portrait") << QSizeF(480, 800) << -800.0;
    QTest::newRow("landscape") << QSizeF(800, 480) << -800.0;
    QTest::newRow("square") << QSizeF(600, 600) << -600.0;
}

void TestQuelvo::menuSlideTurnsBackFromWhereItIs()
{
    QFETCH(QSizeF, size);
    QFETCH(qreal, closedX);
    startWithStack({kViewQuelvoHome});
    m_app->setApplicationSize(size);
    QCOMPARE(m_app->viewMenuX(), closedX); // resting out of sight before the first opening
    m_app->showVerticalMenu();
    // A third of the way in time. The position is just required to lie strictly between closed and
    // open, whatever the easing.
    m_app->andaMenu()->setCurrentTime(m_app->andaMenu()->duration() / 3);
    const qreal midway = m_app->viewMenuX();
    QVERIFY(midway > closedX && midway < 0);

    // The same call turns a menu on its way in back out. The closing slide has to start at the
    // position reached, or the menu would jump.
    m_app->showVerticalMenu();
    QCOMPARE(m_app->andaMenu()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(m_app->closeMenu()->startValue().toReal(), midway);
    QCOMPARE(m_app->closeMenu()->endValue().toReal(), closedX);
    m_app->closeMenu()->setCurrentTime(m_app->closeMenu()->duration() / 2);
    const qreal back = m_app->viewMenuX();

    // The third call turns it round once more, again from the position reached and not from
    // closedX.
    m_app->showVerticalMenu();
    QCOMPARE(m_app->closeMenu()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(m_app->andaMenu()->startValue().toReal(), back);
    finish(m_app->andaMenu());
    QCOMPARE(m_app->viewMenuX(), 0.0);
    QVERIFY(m_app->menuIsOpened());
}

void TestQuelvo::logoTap_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("menuOpen");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("menuAfter");
    QTest::addColumn<int>("refreshes");
    // In the network edition the logo puts a home screen on top even when one is there already.
    QTest::newRow("network: on home") << false << QStringList{kViewQuelvoHome} << false
                                      << QStringList{kViewQuelvoHome, kViewQuelvoHome} << false << 0;
    // Over a feed the menu stays open after the tap; over another screen, as in the next row, it
    // closes.
    QTest::newRow("network: on a feed, menu open")
        << false << QStringList{kViewQuelvoHome, kViewVelisaFotos} << true
        << QStringList{kViewQuelvoHome, kViewVelisaFotos, kViewQuelvoHome} << true << 0;
    QTest::newRow("network: elsewhere, menu open")
        << false << QStringList{kViewQuelvoHome, kViewVelisaTutorial} << true
        << QStringList{kViewQuelvoHome, kViewVelisaTutorial, kViewQuelvoHome} << false << 0;
    // The feed is refreshed in place: nothing is pushed and the menu stays open.
    QTest::newRow("personality: feed refreshes") << true << QStringList{kViewVelisaFotos, kViewVelisaVideos} << true
                                                 << QStringList{kViewVelisaFotos, kViewVelisaVideos} << true << 1;
    // The network's home grid has no atualiza.
    QTest::newRow("personality: refresh fails")
        << true << QStringList{kViewQuelvoHome} << false << QStringList{kViewQuelvoHome, kViewQuelvoHome} << false << 0;
    QTest::newRow("personality: elsewhere")
        << true << QStringList{kViewVelisaFotos, kViewVelisaTutorial} << false
        << QStringList{kViewVelisaFotos, kViewVelisaTutorial, kViewVelisaFotos} << false << 0;
}

void TestQuelvo::logoTap()
{
    QFETCH(bool, velisa);
    QFETCH(QStringList, before);
    QFETCH(bool, menuOpen);
    QFETCH(QStringList, after);
    QFETCH(bool, menuAfter);
    QFETCH(int, refreshes);
    quelvo::setIsVelisaForTests(velisa);
    startWithStack(before);
    if (menuOpen)
        m_app->showVerticalMenu();
    m_app->logoDoHeader_clickHandler();
    flush();
    QCOMPARE(stack(), after);
    QCOMPARE(m_app->menuIsOpened(), menuAfter);
    // One entry with an empty search term for each refresh, and an empty list where none is
    // expected.
    QCOMPARE(VideoFeedProbe::refreshes, QStringList(refreshes, QString()));
    // When a screen was pushed, its data has to say that the logo opened it.
    if (after.size() > before.size())
        QCOMPARE(m_app->mainvn()->activeView()->data().toMap(), QVariantMap({{"visao_salvo", "vim_do_logo"}}));
}

void TestQuelvo::waitingOverlayIsOneFlag()
{
    startApp();
    QSignalSpy changes(m_app.get(), &quelvo::popupWaitingChanged);
    m_app->setPopupWaiting(false);
    m_app->setPopupWaiting(true);
    m_app->setPopupWaiting(true);
    QVERIFY(m_app->popupWaiting());
    m_app->setPopupWaiting(false);
    QVERIFY(!m_app->popupWaiting());
    // Just the real changes count: the flag begins as false, so the first call and the second true
    // are silent, which leaves the change to true and the one back.
    QCOMPARE(changes.count(), 2);
}

void TestQuelvo::settingsOfTheServices()
{
    // Two different values, so that a mix-up of the two settings would show.
    AppSettings::current().setValue(QStringLiteral("facebookAppId"), QStringLiteral("fb-123"));
    AppSettings::current().setValue(QStringLiteral("pushSenderId"), QStringLiteral("sender-9"));
    startApp();
    QCOMPARE(m_app->getFacebookId(), QStringLiteral("fb-123"));
    QCOMPARE(m_app->gcmSenderId(), QStringLiteral("sender-9"));
}

void TestQuelvo::viewNamesAreTheirRegisteredClasses_data()
{
    QTest::addColumn<QString>("name");
    for (QLatin1String name : {kViewQuelvoHome, kViewVelisaTutorial, kViewVelisaFotos, kViewTampa, kViewLogin,
                               kViewUsuarioCadastro, kViewVelisaVideos, kViewQuelvoBlogueiras, kViewSobre,
                               kViewSobreVelisa, kComentarios, kViewVelisaHtmlRenderer})
        QTest::newRow(name.data()) << QString(name);
}

// A name that is not its class's own would find no layout: such a class is not registered at all.
void TestQuelvo::viewNamesAreTheirRegisteredClasses()
{
    QFETCH(QString, name);
    registerAppViews();
    // Made directly by the registry with no application running, so the test deletes the view
    // itself.
    std::unique_ptr<View> view(ViewRegistry::instance().create(name));
    QVERIFY(view);
    QCOMPARE(QString::fromLatin1(view->metaObject()->className()), name);
}

QUELVO_TEST_MAIN(TestQuelvo)
#include "tst_quelvo.moc"
