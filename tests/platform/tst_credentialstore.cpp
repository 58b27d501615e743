/*
 * Tests a credential store held in memory and one backed by the system keychain, using the same
 * read, write and remove calls. The keychain store works asynchronously: startReading() requests
 * keys, isLoading() tells whether answers are outstanding, and waitForPendingWrites() lets writes
 * finish. QUELVO_REAL_KEYCHAIN decides which keychain tests run: two need a real service, and the
 * third needs it absent.
 */
#include "quelvotest.h"
#include "platform/credentialstore.h"

#include <QUuid>
#include <qt6keychain/keychain.h>

namespace {
// Reads the keys and waits until the store has their answers.
void readAhead(KeychainCredentialStore &store, const QStringList &keys)
{
    store.startReading(keys);
    // qWaitFor() keeps the event loop running so that answers can arrive. After a timeout, QVERIFY
    // records the failure but returns only from this helper, so the calling test carries on.
    QVERIFY(QTest::qWaitFor([&] { return !store.isLoading(); }, 5000));
}
} // namespace

// The fake and, when the test runs inside a session bus with an unlocked keyring
// (QUELVO_REAL_KEYCHAIN=1, as scripts/test arranges), the system's secret service.
class TestCredentialStore : public QObject
{
    Q_OBJECT
private slots:
    void memoryStore();
    void keychainRoundTripAcrossInstances();
    void keychainWriteWhileReadingKeepsTheNewerValue();
    void keychainWithoutServiceFallsBackToMemory();
};

void TestCredentialStore::memoryStore()
{
    MemoryCredentialStore store;
    QVERIFY(!store.readSecret("k"));
    // An empty secret is still a stored one: reading it must give an optional holding "", unlike
    // the empty optional for an absent key.
    store.writeSecret("k", "");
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
    // A fresh service name for each run keeps entries left by an aborted run out of the result.
    const QString service = QStringLiteral("quelvo-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        KeychainCredentialStore store(service);
        readAhead(store, {"_passwordJoomla"});
        QVERIFY(store.isPersistent());
        QVERIFY(!store.readSecret("_passwordJoomla"));
        store.writeSecret("_passwordJoomla", "h4sh");
        // The write has to reach the keychain before this instance is destroyed, because the next
        // block reads it through a new one that shares no memory with it.
        store.waitForPendingWrites();
    }
    {
        KeychainCredentialStore store(service);
        readAhead(store, {"_passwordJoomla"});
        QCOMPARE(store.readSecret("_passwordJoomla"), std::optional<QString>("h4sh"));
        store.removeSecret("_passwordJoomla");
        store.waitForPendingWrites();
    }
    KeychainCredentialStore store(service);
    readAhead(store, {"_passwordJoomla"});
    QVERIFY(!store.readSecret("_passwordJoomla"));
}

void TestCredentialStore::keychainWriteWhileReadingKeepsTheNewerValue()
{
    if (qEnvironmentVariable("QUELVO_REAL_KEYCHAIN") != QLatin1String("1"))
        QSKIP("no unlocked keyring in this run");
    const QString service = QStringLiteral("quelvo-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        KeychainCredentialStore store(service);
        store.writeSecret("_passwordJoomla", "old");
        store.waitForPendingWrites();
    }
    KeychainCredentialStore store(service);
    QObject context;
    int loaded = 0;
    store.startReading({"_passwordJoomla"});
    QVERIFY(store.isLoading());
    // The event loop hasn't run since startReading(), so "old" can't be visible yet, although the
    // keychain holds it.
    QVERIFY(!store.readSecret("_passwordJoomla"));
    store.whenLoaded(&context, [&] { ++loaded; });
    {
        QObject gone;
        // The context object dies before loading ends, so this callback must never run. If it did,
        // the count would be 101 instead of 1.
        store.whenLoaded(&gone, [&] { loaded += 100; });
    }
    // A login while the read is on its way: the read's answer is older.
    store.writeSecret("_passwordJoomla", "new");
    // No event loop runs between the write and this check, so writeSecret() itself must end the
    // loading and call the waiting callback.
    QVERIFY(!store.isLoading());
    QCOMPARE(loaded, 1);
    store.waitForPendingWrites();
    // The read's answer arrives (its job goes) and is dropped.
    QVERIFY(QTest::qWaitFor([&] { return store.findChildren<QKeychain::Job *>().isEmpty(); }, 5000));
    QCOMPARE(store.readSecret("_passwordJoomla"), std::optional<QString>("new"));
    store.removeSecret("_passwordJoomla");
}

void TestCredentialStore::keychainWithoutServiceFallsBackToMemory()
{
    if (qEnvironmentVariable("QUELVO_REAL_KEYCHAIN") == QLatin1String("1"))
        QSKIP("a secret service is running in this run");
    // Point the session bus at nothing so that no secret service can answer.
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quelvo-bus");
    KeychainCredentialStore store(QStringLiteral("quelvo-test"));
    // Must be registered before the read that triggers the warning; the test also fails if the
    // warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lasts only until the app ends: no secret service"));
    readAhead(store, {"_passwordJoomla"});
    QVERIFY(!store.isPersistent());
    QVERIFY(!store.readSecret("_passwordJoomla"));
    store.writeSecret("_passwordJoomla", "h4sh");
    QCOMPARE(store.readSecret("_passwordJoomla"), std::optional<QString>("h4sh"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
}

QUELVO_TEST_MAIN(TestCredentialStore)
#include "tst_credentialstore.moc"
