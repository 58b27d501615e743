#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class LocalStore;
class CredentialStore;

// The app's one persistent key-value store, "cookieQuelvoOrvani". Secrets (the password
// hash) go to the protected credential store under the same key, through the same calls.
class SessionCookieUtils
{
public:
    static constexpr const char *kStoreName = "cookieQuelvoOrvani";

    // Stores the value, replacing any earlier one, and writes it out at once (with the batch's
    // commit while a Batch lives; a value equal to the stored one writes nothing).
    static void setCookieVal(const QString &key, const QVariant &value);
    // The stored value with its stored type; a key never written, a stored null and the
    // stored texts "null" and "undefined" read as the empty text.
    static QVariant getCookieVal(const QString &key);
    // Deletes the key (used for the password hash at logout).
    static void removeCookieVal(const QString &key);

    static bool isSecretKey(const QString &key);

    // Several writes in one commit: the writes made while a Batch lives reach the disk together
    // when the outermost one ends (the password hash still goes to the credential store at once).
    //     { SessionCookieUtils::Batch batch; setCookieVal(a, 1); setCookieVal(b, 2); }
    class Batch
    {
    public:
        Batch();
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        quint64 m_storeGeneration; // a store reopened meanwhile committed at its close
    };

    static LocalStore &myLocalSO();
    static CredentialStore &credentialStore();
    // Installs the protected storage; the store takes ownership. Without one, secrets are
    // kept in memory for the run.
    static void setCredentialStore(std::unique_ptr<CredentialStore> store);
    // Closes the store so that the next use opens the file again (a restart, in tests).
    static void reopen();

private:
    static std::unique_ptr<LocalStore> s_store;
    static std::unique_ptr<CredentialStore> s_credentials;
    static quint64 s_storeGeneration;
};
