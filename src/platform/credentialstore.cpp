#include "platform/credentialstore.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

std::optional<QString> MemoryCredentialStore::readSecret(const QString &key)
{
    const auto it = m_secrets.constFind(key);
    if (it == m_secrets.constEnd())
        return std::nullopt;
    return it.value();
}

void MemoryCredentialStore::writeSecret(const QString &key, const QString &value)
{
    m_secrets.insert(key, value);
}

void MemoryCredentialStore::removeSecret(const QString &key)
{
    m_secrets.remove(key);
}

KeychainCredentialStore::KeychainCredentialStore(QString service, QObject *parent)
    : QObject(parent), m_service(std::move(service))
{
}

KeychainCredentialStore::~KeychainCredentialStore()
{
    waitForPendingWrites();
}

void KeychainCredentialStore::preload(const QStringList &keys, int timeoutMs)
{
    for (const QString &key : keys) {
        if (m_fallback)
            return;
        auto *job = new QKeychain::ReadPasswordJob(m_service, this);
        job->setAutoDelete(true);
        job->setKey(key);
        QEventLoop loop;
        bool done = false;
        connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *j) {
            done = true;
            if (j->error() == QKeychain::NoError)
                m_cache.insert(key, static_cast<QKeychain::ReadPasswordJob *>(j)->textData());
            else if (j->error() != QKeychain::EntryNotFound)
                fallBack(j->errorString());
            loop.quit();
        });
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        job->start();
        if (!done)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!done) {
            disconnect(job, nullptr, &loop, nullptr);
            fallBack(QStringLiteral("the secret service did not answer"));
        }
    }
}

std::optional<QString> KeychainCredentialStore::readSecret(const QString &key)
{
    const auto it = m_cache.constFind(key);
    if (it == m_cache.constEnd())
        return std::nullopt;
    return it.value();
}

void KeychainCredentialStore::writeSecret(const QString &key, const QString &value)
{
    m_cache.insert(key, value);
    if (m_fallback)
        return;
    auto *job = new QKeychain::WritePasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setKey(key);
    job->setTextData(value);
    ++m_pending;
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job *j) {
        --m_pending;
        if (j->error() != QKeychain::NoError)
            fallBack(j->errorString());
    });
    job->start();
}

void KeychainCredentialStore::removeSecret(const QString &key)
{
    m_cache.remove(key);
    if (m_fallback)
        return;
    auto *job = new QKeychain::DeletePasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setKey(key);
    ++m_pending;
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job *j) {
        --m_pending;
        if (j->error() != QKeychain::NoError && j->error() != QKeychain::EntryNotFound)
            fallBack(j->errorString());
    });
    job->start();
}

void KeychainCredentialStore::waitForPendingWrites(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_pending > 0 && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 50);
}

void KeychainCredentialStore::fallBack(const QString &why)
{
    if (m_fallback)
        return;
    m_fallback = true;
    // The reason comes from the secret service and never holds a secret.
    qCWarning(lcStore, "Protected storage is not available (%s): the login is kept for this run only.",
              qPrintable(why));
}
