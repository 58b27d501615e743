#pragma once
// The one picture cache of the app, shared by every image component.

#include "components/cache/contentcache.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class ImageCache : public QObject
{
    Q_OBJECT
    class Token
    {
        friend class ImageCache;
        explicit Token() {}
    };

public:
    static constexpr int kDefaultSize = ContentCache::kDefaultMaxEntries;

    // Made only by getInstance.
    ImageCache(Token, int size);

    // The one instance, made with size entries on the first call; later calls ignore size. It lives
    // as long as the application object. Call it on the GUI thread only.
    static ImageCache *getInstance(int size = kDefaultSize);

    ContentCache *cache() const { return m_cache; }

    // Relative picture addresses are resolved against this base (empty: they are not loadable).
    static void setBaseUrl(const QUrl &base);
    static QUrl baseUrl();
    // The address resolved against the base URL; absolute addresses are kept as they are.
    static QUrl resolve(const QString &address);

private:
    ContentCache *m_cache;
};
