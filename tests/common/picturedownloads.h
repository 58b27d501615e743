#pragma once
// Picture downloads left on their way by a test.

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTest>

#include "components/cache/contentcache.h"
#include "components/cache/imagecache.h"

namespace quelvotest {

// Waits until no picture download is on its way. A network manager that goes with transfers
// still under way (the image cache's, as the process ends) leaves the request objects of its
// network thread behind, so tests that may leave pictures loading wait for them in their cleanup,
// and the test entry waits once more after the last test.
[[nodiscard]] inline bool pictureDownloadsEnded(int timeoutMs = 10000)
{
    // The image cache is the application's child; a test without pictures has none.
    const auto *images = QCoreApplication::instance()->findChild<ImageCache *>(QString(), Qt::FindDirectChildrenOnly);
    if (!images)
        return true;
    const ContentCache *cache = images->cache();
    return QTest::qWaitFor([cache] { return cache->findChildren<QNetworkReply *>().isEmpty(); }, timeoutMs);
}

} // namespace quelvotest
