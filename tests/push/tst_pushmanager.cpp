/*
 * Checks that a login registers the device with the content server, over a local ContentServer and
 * with a FakePushClient in place of the platform's push service. The factory set in init() builds
 * a fake from m_config at the moment it is called, so a test fills m_config before login() to
 * shape the next client. login() stores the credentials in JoomlaUtils and then asks PushManager
 * to register; the outcome is read from the server's log, JoomlaUtils::deviceId() and the fakes.
 * PushManager and JoomlaUtils are used through static calls, so init() resets both before each
 * test.
 */
#include "quelvotest.h"
#include "recordingrequesthost.h"
#include "appstate.h"
#include "contentserver.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "platform/credentialstore.h"
#include "utils/joomlautils.h"
#include "utils/pushmanager.h"
#include "utils/sessioncookieutils.h"

#include <QGuiApplication>

class TestPushManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyLoginRegistersWithItsOwnCredentials();
    void clientIsConfigured();
    void noPushSupport_data();
    void noPushSupport();
    void messageChangesNothing();
    void deactivationAfterALoginResetsTheIdleMode();

private:
    void login(const QString &user, const QString &hash);
    ContentServer *m_server = nullptr;
    RecordingRequestHost m_host;
    FakePushClient::Config m_config;
    // In order of creation, one entry for each factory call. PushManager gets the ownership, so an
    // entry turns null once its client is deleted.
    QList<QPointer<FakePushClient>> m_clients;
    QStringList m_senderIds;
};

void TestPushManager::initTestCase()
{
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
    HTTPServiceOrvani::setHost(&m_host);
}

void TestPushManager::init()
{
    JoomlaUtils::resetForTests();
    quelvotest::reportARunningWindow();
    JoomlaUtils::configure(m_server->baseUrl());
    PushManager::resetForTests();
    m_server->clearLog();
    // With the defaults push is available and registration succeeds under "fake-registration-id",
    // which messageChangesNothing() relies on.
    m_config = {};
    m_clients.clear();
    m_senderIds.clear();
    PushManager::setSenderId(QStringLiteral("sender-42"));
    PushManager::setClientFactory([this](const QString &senderId) {
        m_senderIds << senderId;
        auto client = std::make_unique<FakePushClient>(m_config);
        // Noted before the return, which moves the ownership to the caller.
        m_clients << client.get();
        return client;
    });
    PushManager::init();
}

void TestPushManager::cleanup()
{
    PushManager::resetForTests();
}

// The credentials go in first, because the registration request carries them as its username and
// password.
void TestPushManager::login(const QString &user, const QString &hash)
{
    JoomlaUtils::setUsernameJoomla(user);
    JoomlaUtils::setPasswordJoomla(hash);
    JoomlaUtils::setIsUserLogged(true);
    PushManager::registerServiceForPushNotifications();
}

void TestPushManager::everyLoginRegistersWithItsOwnCredentials()
{
    m_config.registrationId = QStringLiteral("reg-1");
    login("ana", "h1");
    // The first request must be in before the second login: this makes log[0] ana's and log[1]
    // bia's.
    QVERIFY(m_server->waitForRequest("registerpush"));
    m_config.registrationId = QStringLiteral("reg-2");
    login("bia", "h2");
    // The log still holds ana's request, so the wait is for two in total.
    QVERIFY(m_server->waitForRequest("registerpush", 5000, 2));

    const QList<ContentRequest> log = m_server->requests("registerpush");
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0].value("deviceSO"), QStringLiteral("Android"));
    QCOMPARE(log[0].value("deviceID"), QStringLiteral("reg-1"));
    QCOMPARE(log[0].values("username").first(), QStringLiteral("ana"));
    QCOMPARE(log[1].values("username").first(), QStringLiteral("bia"));
    QCOMPARE(log[1].values("password").first(), QStringLiteral("h2"));
    QCOMPARE(log[1].suffixProblem, QString());
    QCOMPARE(JoomlaUtils::deviceId(), QStringLiteral("reg-2"));
    QCOMPARE(m_clients.size(), 2);
    QVERIFY(m_clients.first().isNull()); // each login replaces the client
    QCOMPARE(m_senderIds, QStringList({"sender-42", "sender-42"}));
}

void TestPushManager::clientIsConfigured()
{
    login("ana", "h1");
    // Read without waiting for the server: the client is made and set up within the login() call.
    FakePushClient *client = m_clients.value(0);
    QVERIFY(client);
    QCOMPARE(client->sounds.size(), 3);
    QCOMPARE(client->icons.first(), QStringLiteral("images/push/icon01.png"));
    QCOMPARE(client->countIcons.size(), 10);
    QCOMPARE(client->countIcons.last(), QStringLiteral("images/push/9.png"));
    QVERIFY(client->vibration);
    QVERIFY(client->showWhileRunning);
    QCOMPARE(client->refreshCount, 1);
    QCOMPARE(client->registerCount, 1);
}

void TestPushManager::noPushSupport_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("fails");
    QTest::newRow("push unavailable") << false << false;
    QTest::newRow("registration error") << true << true;
}

void TestPushManager::noPushSupport()
{
    QFETCH(bool, available);
    QFETCH(bool, fails);
    m_config.available = available;
    m_config.failRegistration = fails;
    login("ana", "h1");
    // Tells the two rows apart: without push support registration is not even tried (0), while a
    // failing one is tried once. Neither may lead to a request or a device id.
    QCOMPARE(m_clients.value(0)->registerCount, available ? 1 : 0);
    // A request the service would send is logged on arrival; give it a generous chance.
    QVERIFY(!m_server->waitForRequest("registerpush", 300));
    QCOMPARE(JoomlaUtils::deviceId(), QString());
    QCOMPARE(m_host.dialogs.size(), 0);
}

void TestPushManager::messageChangesNothing()
{
    login("ana", "h1");
    QVERIFY(m_server->waitForRequest("registerpush"));
    // Drops the login's own registerpush, so that the log shows just what the message causes.
    m_server->clearLog();
    m_clients.value(0)->deliverMessage({{"title", "Novidade"}});
    QCoreApplication::processEvents();
    QCOMPARE(m_server->requests().size(), 0);
    QCOMPARE(JoomlaUtils::deviceId(), QStringLiteral("fake-registration-id"));
}

// The app's deactivations, as the platform reports them: each one after the first login puts the
// idle mode back to normal once, however many logins there were.
void TestPushManager::deactivationAfterALoginResetsTheIdleMode()
{
    int resets = 0;
    PushManager::setIdleModeReset([&resets] { ++resets; });
    // Emits the application's signal by hand, so no window has to change its state for it.
    auto stateBecomes = [](Qt::ApplicationState state) { emit qGuiApp->applicationStateChanged(state); };
    stateBecomes(Qt::ApplicationInactive);
    QCOMPARE(resets, 0); // nobody has logged in yet

    login("ana", "h1");
    // The second login is what tests "once": a reset hooked up anew by each login would count 2 at
    // the next deactivation instead of 1.
    login("bia", "h2");
    stateBecomes(Qt::ApplicationActive);
    QCOMPARE(resets, 0);
    stateBecomes(Qt::ApplicationInactive);
    QCOMPARE(resets, 1);
    stateBecomes(Qt::ApplicationActive);
    stateBecomes(Qt::ApplicationSuspended);
    QCOMPARE(resets, 2);
}

QUELVO_GUI_TEST_MAIN(TestPushManager)
#include "tst_pushmanager.moc"
