/*
 * Makes the shared picture cache on first use and resolves relative picture addresses against one
 * base URL kept for the whole process.
 */
#include "components/cache/imagecache.h"

#include <QCoreApplication>

namespace {
// The application object owns the cache; once that deletes it, this pointer reads null.
QPointer<ImageCache> s_instance;
QUrl s_baseUrl;
} // namespace

ImageCache::ImageCache(Token, int size)
    : QObject(QCoreApplication::instance()), m_cache(new ContentCache(size, ContentCache::kDefaultMaxBytes, this))
{
}

ImageCache *ImageCache::getInstance(int size)
{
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
