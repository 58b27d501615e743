/*
 * Gives the app one shared byte cache, resolves picture addresses against a common base, and keeps
 * a short list of decoded pictures. A decoded picture is returned only while the byte cache still
 * holds its address, so evicted bytes retire the picture too.
 */
#include "components/cache/imagecache.h"

#include <QCoreApplication>

namespace {
QPointer<ImageCache> s_instance;
QUrl s_baseUrl;
} // namespace

ImageCache::ImageCache(Token, int size)
    : QObject(QCoreApplication::instance()), m_cache(new ContentCache(size, ContentCache::kDefaultMaxBytes, this))
{
}

ImageCache *ImageCache::getInstance(int size)
{
    // The QPointer turns null when the application object deletes the cache, so a dangling pointer
    // is never returned.
    if (!s_instance)
        s_instance = new ImageCache(Token(), size);
    return s_instance;
}

void ImageCache::setBaseUrl(const QUrl &base)
{
    s_baseUrl = base;
}

QUrl ImageCache::baseUrl()
{
    return s_baseUrl;
}

QUrl ImageCache::resolve(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isRelative())
        return url;
    return s_baseUrl.isEmpty() ? url : s_baseUrl.resolved(url);
}

QImage ImageCache::decoded(const QUrl &url)
{
    for (qsizetype i = 0; i < m_decoded.size(); ++i) {
        if (m_decoded.at(i).first != url)
            continue;
        if (!m_cache->contains(url)) {
            m_decoded.removeAt(i);
            return QImage();
        }
        m_decoded.move(i, 0);
        return m_decoded.first().second;
    }
    return QImage();
}

void ImageCache::keepDecoded(const QUrl &url, const QImage &picture)
{
    if (picture.isNull() || picture.sizeInBytes() > kDecodedBytes)
        return;
    m_decoded.removeIf([&url](const QPair<QUrl, QImage> &entry) { return entry.first == url; });
    m_decoded.prepend({url, picture});
    qint64 total = 0;
    for (qsizetype i = 0; i < m_decoded.size(); ++i) {
        total += m_decoded.at(i).second.sizeInBytes();
        // The newest picture fits alone, so the cut comes at index 1 or later. Pictures of 20, 10
        // and 8 MB reach 38 MB at index 2, above 32, and the first two stay.
        if (i >= kDecodedEntries || total > kDecodedBytes) {
            m_decoded.resize(i);
            break;
        }
    }
}
