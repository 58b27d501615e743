/*
 * Checks that secrets written to a credential store can be read back, replaced and removed, first
 * in memory and then through the keychain. The two keychain tests exclude each other through
 * QUELVO_REAL_KEYCHAIN: the value 1 runs the round trip against a real service, and without it the
 * fallback to memory runs. A keychain store is preloaded with its keys before the tests read from
 * it.
 */
#include "quelvotest.h"
#include "platform/credentialstore.h"

#include <QUuid>

// The fake and, when the test runs inside a session bus with an unlocked keyring
// (QUELVO_REAL_KEYCHAIN=1, as scripts/test arranges), the system's secret service.
class TestCredentialStore : public QObject
{
    Q_OBJECT
private slots:
    void memoryStore();
    void keychainRoundTripAcrossInstances();
    void keychainWithoutServiceFallsBackToMemory();
};

void TestCredentialStore::memoryStore()
{
    MemoryCredentialStore store;
    QVERIFY(!store.readSecret("k"));
    store.writeSecret("k", "");
    // An empty secret is still a stored one: the optional holds an empty string, while a key that
    // was not written gives an empty optional.
    QCOMPARE(store.readSecret("k"), std::optional<QString>(QString()));
    store.writeSecret("k", "h4sh");
    QCOMPARE(*store.readSecret("k"), QStringLiteral("h4sh"));
    store.removeSecret("k");
    QVERIFY(!store.readSecret("k"));
    QVERIFY(!store.isPersistent());
}

void TestCredentialStore::keychainRoundTripAcrossInstances()
{
    if (qEnvironmentVariable("QUELVO_REAL_KEYCHAIN") != QLatin1String("1"))
        QSKIP("no unlocked keyring in this run");
    // A fresh UUID in the service name keeps entries left by other runs out of sight, so the first
    // read must find nothing.
    const QString service = QStringLiteral("quelvo-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        KeychainCredentialStore store(service);
        store.preload({"_passwordJoomla"});
        QVERIFY(store.isPersistent());
        QVERIFY(!store.readSecret("_passwordJoomla"));
        store.writeSecret("_passwordJoomla", "h4sh");
        // The next instance looks up the same service, so the write has to be finished before this
        // store goes out of scope.
        store.waitForPendingWrites();
    }
    {
        KeychainCredentialStore store(service);
        store.preload({"_passwordJoomla"});
        QCOMPARE(store.readSecret("_passwordJoomla"), std::optional<QString>("h4sh"));
        store.removeSecret("_passwordJoomla");
        store.waitForPendingWrites();
    }
    KeychainCredentialStore store(service);
    store.preload({"_passwordJoomla"});
    QVERIFY(!store.readSecret("_passwordJoomla"));
}

void TestCredentialStore::keychainWithoutServiceFallsBackToMemory()
{
    if (qEnvironmentVariable("QUELVO_REAL_KEYCHAIN") == QLatin1String("1"))
        QSKIP("a secret service is running in this run");
    // Point the session bus at nothing so that no secret service can answer.
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quelvo-bus");
    KeychainCredentialStore store(QStringLiteral("quelvo-test"));
    // Announced before preload, because QtTest matches only messages that come after this call and
    // fails the test if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Protected storage is not available"));
    store.preload({"_passwordJoomla"}, 3000);
    QVERIFY(!store.isPersistent());
    QVERIFY(!store.readSecret("_passwordJoomla"));
    store.writeSecret("_passwordJoomla", "h4sh");
    QCOMPARE(store.readSecret("_passwordJoomla"), std::optional<QString>("h4sh"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
}

QUELVO_TEST_MAIN(TestCredentialStore)
#include "tst_credentialstore.moc"
