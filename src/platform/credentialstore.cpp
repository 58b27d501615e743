/*
 * Keeps secrets in a memory map, and in the keychain variant mirrors them to the system's secret
 * service through asynchronous jobs. Reads touch only the map; writes and removals change it first
 * and then start a job. m_reading holds the keys whose answers are awaited, and when it empties,
 * the callbacks queued by whenLoaded() run. A job failure that matters sets m_fallback for good,
 * after which no new job starts.
 */
#include "platform/credentialstore.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <utility>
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
    // The jobs are children of this object and would be destroyed with it, so writes under way get
    // a bounded time to finish.
    waitForPendingWrites();
}

void KeychainCredentialStore::startReading(const QStringList &keys)
{
    for (const QString &key : keys) {
        if (m_fallback)
            return;
        // A key listed twice, or still on its way, gets one job.
        if (m_reading.contains(key))
            continue;
        m_reading.insert(key);
        auto *job = new QKeychain::ReadPasswordJob(m_service, this);
        job->setAutoDelete(true);
        job->setKey(key);
        connect(job, &QKeychain::Job::finished, this, [this, key](QKeychain::Job *j) {
            // A write or removal made meanwhile is newer than what was read.
            if (!m_reading.contains(key))
                return;
            // A missing entry is an ordinary answer: the key stays out of the cache and reads as
            // nullopt.
            if (j->error() == QKeychain::NoError)
                m_cache.insert(key, static_cast<QKeychain::ReadPasswordJob *>(j)->textData());
            else if (j->error() != QKeychain::EntryNotFound)
                fallBack(j);
            // Runs after a failed read too, so that loading still ends.
            readFinished(key);
        });
        job->start();
    }
}

void KeychainCredentialStore::readFinished(const QString &key)
{
    m_reading.remove(key);
    if (isLoading())
        return;
    // The list is emptied before the callbacks run, so that one that queues another does not alter
    // the list being walked.
    const auto waiting = std::exchange(m_whenLoaded, {});
    for (const auto &[context, done] : waiting) {
        if (context)
            done();
    }
}

// Drops a read that a newer write or removal has overtaken. With keys a and b awaited, writing a
// leaves only b; a's late answer is ignored and b's ends the loading.
void KeychainCredentialStore::settle(const QString &key)
{
    if (m_reading.contains(key))
        readFinished(key);
}

void KeychainCredentialStore::whenLoaded(QObject *context, std::function<void()> done)
{
    if (!isLoading()) {
        CredentialStore::whenLoaded(context, std::move(done));
        return;
    }
    m_whenLoaded.append({QPointer<QObject>(context), std::move(done)});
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
    // The cache is updated before settle(), which may run waiting callbacks that read this key.
    m_cache.insert(key, value);
    settle(key);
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
            fallBack(j);
    });
    job->start();
}

void KeychainCredentialStore::removeSecret(const QString &key)
{
    m_cache.remove(key);
    settle(key);
    if (m_fallback)
        return;
    auto *job = new QKeychain::DeletePasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setKey(key);
    ++m_pending;
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job *j) {
        --m_pending;
        // An entry already absent is the result a removal wants, so it counts as success.
        if (j->error() != QKeychain::NoError && j->error() != QKeychain::EntryNotFound)
            fallBack(j);
    });
    job->start();
}

void KeychainCredentialStore::waitForPendingWrites(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Job answers arrive as events, so the loop keeps processing them while user input is held
    // back. After the time-out it returns even if jobs are unfinished.
    while (m_pending > 0 && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 50);
}

void KeychainCredentialStore::fallBack(const QKeychain::Job *job)
{
    // Several jobs may fail in turn; only the first one warns.
    if (m_fallback)
        return;
    m_fallback = true;
    // The reason comes from the secret service and never holds a secret.
    const QByteArray why = job->errorString().toLocal8Bit();
    if (job->error() == QKeychain::AccessDenied || job->error() == QKeychain::AccessDeniedByUser)
        qCWarning(lcStore,
                  "A login lasts only until the app ends: the keyring refused to keep it (%s). "
                  "The app writes it nowhere else.",
                  why.constData());
    else
        qCWarning(lcStore,
                  "A login lasts only until the app ends: no secret service (the desktop's keyring) answers "
                  "on this machine to keep it safely (%s). The app writes it nowhere else.",
                  why.constData());
}
