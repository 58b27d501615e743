#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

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

// The system's secret service through QtKeychain. Known keys are read once, up front, by
// preload() (it blocks, so it runs before the user interface starts); writes and removals
// run in the background while the store answers from its own copy. When the secret service
// cannot be reached, the store says so once and keeps secrets in memory for the run.
class KeychainCredentialStore : public QObject, public CredentialStore
{
    Q_OBJECT
public:
    explicit KeychainCredentialStore(QString service, QObject *parent = nullptr);
    ~KeychainCredentialStore() override;

    void preload(const QStringList &keys, int timeoutMs = 5000);
    std::optional<QString> readSecret(const QString &key) override;
    void writeSecret(const QString &key, const QString &value) override;
    void removeSecret(const QString &key) override;
    bool isPersistent() const override { return !m_fallback; }
    // Blocks until every background write or removal has finished (or the time-out passed).
    void waitForPendingWrites(int timeoutMs = 3000);

private:
    void fallBack(const QString &why);

    QString m_service;
    QHash<QString, QString> m_cache;
    int m_pending = 0;
    bool m_fallback = false;
};
