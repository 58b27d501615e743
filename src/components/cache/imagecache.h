#pragma once
// The one picture cache of the app, shared by every image component.

#include "components/cache/contentcache.h"

#include <QImage>
#include <QList>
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

    // The pictures decoded last, so that a picture shown again soon (a feed's next post, whose first
    // picture the page below has just shown) is on screen in the frame that asks for it instead of
    // after a new decode. At most kDecodedEntries pictures and kDecodedBytes; a picture still shown
    // shares its memory with the component that shows it.
    static constexpr int kDecodedEntries = 8;
    static constexpr qint64 kDecodedBytes = 32 * 1024 * 1024;
    // The picture decoded for url, made the most recent; null when it is not kept (or its bytes are
    // no longer cached).
    QImage decoded(const QUrl &url);
    void keepDecoded(const QUrl &url, const QImage &picture);
    int decodedCount() const { return int(m_decoded.size()); }

    // Relative picture addresses are resolved against this base (empty: they are not loadable).
    static void setBaseUrl(const QUrl &base);
    static QUrl baseUrl();
    // The address resolved against the base URL; absolute addresses are kept as they are.
    static QUrl resolve(const QString &address);

private:
    ContentCache *m_cache;
    QList<QPair<QUrl, QImage>> m_decoded; // most recent first
};
