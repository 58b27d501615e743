/*
 * Routes each session value by its key: the password key goes to the credential store, other keys
 * to the local store. Both stores are static and are created on first use, so callers need no
 * set-up step. A generation counter, raised by reopen(), tells a Batch whether the store it began
 * on is still the open one.
 */
#include "utils/sessioncookieutils.h"

#include "platform/credentialstore.h"
#include "platform/localstore.h"
#include "utils/sessionkeys.h"

std::unique_ptr<LocalStore> SessionCookieUtils::s_store;
std::unique_ptr<CredentialStore> SessionCookieUtils::s_credentials;
quint64 SessionCookieUtils::s_storeGeneration = 0;

bool SessionCookieUtils::isSecretKey(const QString &key)
{
    return key == SessionKeys::kPasswordJoomla;
}

LocalStore &SessionCookieUtils::myLocalSO()
{
    if (!s_store)
        s_store = std::make_unique<LocalStore>(QString::fromLatin1(kStoreName));
    return *s_store;
}

CredentialStore &SessionCookieUtils::credentialStore()
{
    if (!s_credentials)
        s_credentials = std::make_unique<MemoryCredentialStore>();
    return *s_credentials;
}

void SessionCookieUtils::setCredentialStore(std::unique_ptr<CredentialStore> store)
{
    // Secrets in the previous store aren't carried over, so install the store before the first
    // secret is written. Passing null brings back the memory store at the next use.
    s_credentials = std::move(store);
}

void SessionCookieUtils::reopen()
{
    s_store.reset();
    ++s_storeGeneration;
}

SessionCookieUtils::Batch::Batch()
{
    myLocalSO().beginBatch();
    m_storeGeneration = s_storeGeneration;
}

SessionCookieUtils::Batch::~Batch()
{
    // A batch begun at generation 0 and ended after reopen() finds generation 1 and skips
    // endBatch(), because the new store never saw its beginBatch().
    if (s_store && m_storeGeneration == s_storeGeneration)
        s_store->endBatch();
}

void SessionCookieUtils::setCookieVal(const QString &key, const QVariant &value)
{
    if (isSecretKey(key)) {
        credentialStore().writeSecret(key, value.toString());
        return;
    }
    myLocalSO().setValue(key, value);
}

static bool readsAsEmpty(const QVariant &value)
{
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr)
        return true;
    // Other types pass through, so a stored 0 or false isn't taken for empty.
    if (value.typeId() != QMetaType::QString)
        return false;
    const QString text = value.toString();
    return text == QLatin1String("null") || text == QLatin1String("undefined");
}

QVariant SessionCookieUtils::getCookieVal(const QString &key)
{
    QVariant value;
    if (isSecretKey(key)) {
        if (const auto secret = credentialStore().readSecret(key))
            value = *secret;
    } else {
        value = myLocalSO().value(key);
    }
    return readsAsEmpty(value) ? QVariant(QString()) : value;
}

void SessionCookieUtils::removeCookieVal(const QString &key)
{
    if (isSecretKey(key))
        credentialStore().removeSecret(key);
    else
        myLocalSO().remove(key);
}
