#pragma once
// A cache of downloaded bytes for pictures: at most a number of entries and a number of bytes,
// least recently used first out, with one download per address however many callers ask for it
// meanwhile. It lives on the GUI thread and is touched only there.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <list>

class BoundedDownload;
class QNetworkAccessManager;

// The entry store of ContentCache: keyed byte arrays in least-recently-used order, bounded by an
// entry count and a byte total. No network, no signals.
class LruByteCache
{
public:
    LruByteCache(int maxEntries, qint64 maxBytes);

    // The bytes under key, made the most recently used; nullptr when absent.
    const QByteArray *lookup(const QByteArray &key);
    bool contains(const QByteArray &key) const { return m_index.contains(key); }
    // Stores (or replaces) an entry as the most recently used, then drops the least recently used
    // entries until both limits hold. An entry larger than the byte limit is not stored.
    void insert(const QByteArray &key, const QByteArray &bytes);

    int count() const { return int(m_index.size()); }
    qint64 totalBytes() const { return m_totalBytes; }
    int maxEntries() const { return m_maxEntries; }
    qint64 maxBytes() const { return m_maxBytes; }
    // Keys from the most to the least recently used.
    QList<QByteArray> keys() const;

private:
    struct Entry
    {
        QByteArray key;
        QByteArray bytes;
    };
    using Order = std::list<Entry>;

    void remove(Order::iterator it);

    int m_maxEntries;
    qint64 m_maxBytes;
    qint64 m_totalBytes = 0;
    Order m_order; // front: most recently used
    QHash<QByteArray, Order::iterator> m_index;
};

class ContentCache : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultMaxEntries = 100;
    // What the cache may hold in encoded bytes, so that a full cache of large pictures stays small.
    static constexpr qint64 kDefaultMaxBytes = 64 * 1024 * 1024;
    // Every download is aborted, as a failure, this long after it started or as soon as its body
    // (announced or arriving) passes kMaxPictureBytes.
    static constexpr int kDeadlineMs = 30000;
    static constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;

    // ok is false for a refused address, a network or HTTP failure; bytes are then empty.
    using DoneHandler = std::function<void(bool ok, const QByteArray &bytes)>;
    using ProgressHandler = std::function<void(qint64 received, qint64 total)>;

    explicit ContentCache(int maxEntries = kDefaultMaxEntries, qint64 maxBytes = kDefaultMaxBytes,
                          QObject *parent = nullptr);
    ~ContentCache() override;

    // Only absolute http and https addresses with a host are ever fetched.
    static bool isLoadable(const QUrl &url);

    // Delivers the bytes of url to done, unless context is destroyed first. A cached address and a
    // refused one are answered before load returns; otherwise the answer comes later from the event
    // loop, and callers who ask for an address already on its way share that one download.
    // progress sees the download's progress (total is -1 while unknown).
    void load(const QUrl &url, QObject *context, DoneHandler done, ProgressHandler progress = {});

    bool contains(const QUrl &url) const { return m_store.contains(keyOf(url)); }
    int count() const { return m_store.count(); }
    qint64 totalBytes() const { return m_store.totalBytes(); }
    int maxEntries() const { return m_store.maxEntries(); }
    qint64 maxBytes() const { return m_store.maxBytes(); }
    int downloadsInFlight() const { return int(m_pending.size()); }

    QNetworkAccessManager *network() const { return m_network; }
    // A shorter deadline lets tests reach the time-out path quickly.
    static void setDeadline(int ms) { s_deadlineMs = ms; }
    static int deadline() { return s_deadlineMs; }

private:
    struct Waiter
    {
        QPointer<QObject> context;
        DoneHandler done;
        ProgressHandler progress;
    };

    static QByteArray keyOf(const QUrl &url) { return url.toEncoded(); }
    void onFinished(BoundedDownload *download, const QByteArray &key);
    void onProgress(const QByteArray &key, qint64 received, qint64 total);

    LruByteCache m_store;
    QNetworkAccessManager *m_network;
    QHash<QByteArray, QList<Waiter>> m_pending;
    static inline int s_deadlineMs = kDeadlineMs;
};
