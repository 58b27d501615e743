/*
 * Answers requests for the bytes of an address from a bounded in-memory store, or through one
 * download shared by the callers waiting for it. load tries the store first, then joins a pending
 * download, and starts a new one only when neither exists. When the download ends, onFinished
 * stores a successful body and then tells the waiters. The store pairs a list in order of use with
 * a hash of iterators into that list, so both must change together.
 */
#include "components/cache/contentcache.h"

#include "platform/boundeddownload.h"

#include <QNetworkAccessManager>

LruByteCache::LruByteCache(int maxEntries, qint64 maxBytes)
    : m_maxEntries(qMax(0, maxEntries)), m_maxBytes(qMax<qint64>(0, maxBytes))
{
}

const QByteArray *LruByteCache::lookup(const QByteArray &key)
{
    const auto found = m_index.constFind(key);
    if (found == m_index.constEnd())
        return nullptr;
    // splice relinks the node without copying it, so the iterator held in m_index stays valid. The
    // returned pointer lasts only until the entry is replaced or dropped.
    m_order.splice(m_order.begin(), m_order, found.value());
    return &m_order.front().bytes;
}

void LruByteCache::insert(const QByteArray &key, const QByteArray &bytes)
{
    const auto found = m_index.find(key);
    if (found != m_index.end())
        remove(found.value());
    // The old entry is already gone here, so an oversized replacement leaves the key absent
    // instead of keeping outdated bytes.
    if (m_maxEntries == 0 || bytes.size() > m_maxBytes)
        return;
    m_order.push_front(Entry{key, bytes});
    m_index.insert(key, m_order.begin());
    m_totalBytes += bytes.size();
    // The new entry fits both limits alone, so the loop ends before reaching it. With a limit of
    // 100 bytes and entries of 60 (oldest) and 30, adding 50 makes 140; dropping the 60 leaves 80.
    while (m_index.size() > m_maxEntries || m_totalBytes > m_maxBytes)
        remove(std::prev(m_order.end()));
}

QList<QByteArray> LruByteCache::keys() const
{
    QList<QByteArray> result;
    result.reserve(count());
    for (const Entry &e : m_order)
        result.append(e.key);
    return result;
}

void LruByteCache::remove(Order::iterator it)
{
    // Size and key are read through the iterator, so the node is erased last.
    m_totalBytes -= it->bytes.size();
    m_index.remove(it->key);
    m_order.erase(it);
}

ContentCache::ContentCache(int maxEntries, qint64 maxBytes, QObject *parent)
    : QObject(parent), m_store(maxEntries, maxBytes), m_network(new QNetworkAccessManager(this))
{
}

ContentCache::~ContentCache()
{
    // Downloads still on their way go quietly, before the network manager that they use.
    qDeleteAll(findChildren<BoundedDownload *>(Qt::FindDirectChildrenOnly));
}

bool ContentCache::isLoadable(const QUrl &url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void ContentCache::load(const QUrl &url, QObject *context, DoneHandler done, ProgressHandler progress)
{
    Q_ASSERT(context);
    if (!isLoadable(url)) {
        done(false, QByteArray());
        return;
    }
    const QByteArray key = keyOf(url);
    if (const QByteArray *bytes = m_store.lookup(key)) {
        const QByteArray copy = *bytes; // shared, not copied; the entry may go while done runs
        done(true, copy);
        return;
    }

    auto pending = m_pending.find(key);
    if (pending != m_pending.end()) {
        pending->append(Waiter{context, std::move(done), std::move(progress)});
        return;
    }
    m_pending.insert(key, {Waiter{context, std::move(done), std::move(progress)}});

    BoundedDownload::Limits limits;
    limits.deadlineMs = s_deadlineMs;
    limits.maxBytes = kMaxPictureBytes;
    BoundedDownload *download = BoundedDownload::get(m_network, url, limits, this);
    connect(download, &BoundedDownload::progress, this,
            [this, key](qint64 received, qint64 total) { onProgress(key, received, total); });
    connect(download, &BoundedDownload::finished, this, [this, download, key]() { onFinished(download, key); });
}

void ContentCache::onProgress(const QByteArray &key, qint64 received, qint64 total)
{
    const auto pending = m_pending.constFind(key);
    if (pending == m_pending.constEnd())
        return;
    // Iterates over a copy, because a progress handler may call load for the same address and
    // append to the pending list.
    const QList<Waiter> waiters = pending.value();
    for (const Waiter &w : waiters) {
        if (w.context && w.progress)
            w.progress(received, total);
    }
}

void ContentCache::onFinished(BoundedDownload *download, const QByteArray &key)
{
    download->deleteLater();
    const bool ok = download->ok();
    const QByteArray bytes = download->takeBody();
    // A failure is not stored, so a later load of the address tries the network again.
    if (ok)
        m_store.insert(key, bytes);

    // Taken out before anyone is told, so that a waiter may ask for the same address again.
    const QList<Waiter> waiters = m_pending.take(key);
    for (const Waiter &w : waiters) {
        // Tested right before each call, since an earlier handler in this loop may have destroyed
        // the context.
        if (w.context)
            w.done(ok, bytes);
    }
}
