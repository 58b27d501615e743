#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

namespace QKeychain {
class Job;
}

// Protected storage for secrets (the password hash). Reads answer at once from what the
// store holds; a secret that cannot be read is std::nullopt, never an empty string.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;
    virtual std::optional<QString> readSecret(const QString &key) = 0;
    virtual void writeSecret(const QString &key, const QString &value) = 0;
    virtual void removeSecret(const QString &key) = 0;
    // False when secrets last only for this run.
    virtual bool isPersistent() const = 0;
    // True while secrets asked for ahead are still on their way; their reads give nullopt until then.
    virtual bool isLoading() const { return false; }
    // Calls done once nothing is loading any more (at once when nothing is), unless context is gone by then.
    virtual void whenLoaded(QObject *context, std::function<void()> done)
    {
        if (context)
            done();
    }
};

// Keeps secrets in memory: the fake for tests, and what the app falls back to when no
// protected storage answers (secrets then last for the run only; nothing goes to a file).
class MemoryCredentialStore : public CredentialStore
{
public:
    std::optional<QString> readSecret(const QString &key) override;
    void writeSecret(const QString &key, const QString &value) override;
    void removeSecret(const QString &key) override;
    bool isPersistent() const override { return false; }

private:
    QHash<QString, QString> m_secrets;
};

// The system's secret service through QtKeychain. Known keys are read once, up front:
// startReading() asks for them and returns at once, and the store is loading until the answers
// are in (a secret service that hangs or prompts keeps it loading; whoever needs the secrets
// bounds the wait). Writes and removals run in the background while the store answers from its
// own copy; a key written or removed while its read is on the way keeps the newer value. When
// the secret service cannot be reached, the store says so once and keeps secrets in memory for
// the run.
class KeychainCredentialStore : public QObject, public CredentialStore
{
    Q_OBJECT
public:
    explicit KeychainCredentialStore(QString service, QObject *parent = nullptr);
    ~KeychainCredentialStore() override;

    void startReading(const QStringList &keys);
    std::optional<QString> readSecret(const QString &key) override;
    void writeSecret(const QString &key, const QString &value) override;
    void removeSecret(const QString &key) override;
    bool isPersistent() const override { return !m_fallback; }
    bool isLoading() const override { return !m_reading.isEmpty(); }
    void whenLoaded(QObject *context, std::function<void()> done) override;
    // Blocks until every background write or removal has finished (or the time-out passed).
    void waitForPendingWrites(int timeoutMs = 3000);

private:
    void fallBack(const QKeychain::Job *job);
    void readFinished(const QString &key);
    void settle(const QString &key);

    QString m_service;
    QHash<QString, QString> m_cache;
    QSet<QString> m_reading;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_whenLoaded;
    int m_pending = 0;
    bool m_fallback = false;
};
