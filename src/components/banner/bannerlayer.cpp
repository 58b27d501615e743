/*
 * Remembers the newest banner layer and paints a banner's snapshot. The layer registers itself in
 * a shared QPointer, which turns null when that layer is destroyed, and the snapshot item repaints
 * whenever its banner signals a changed picture.
 */
#include "components/banner/bannerlayer.h"

#include "components/banner/webpaneuicomponentbannerandroid.h"

namespace {
QPointer<BannerLayer> s_current;
} // namespace

BannerLayer::BannerLayer(QQuickItem *parent) : QQuickItem(parent)
{
    s_current = this;
}

BannerLayer::~BannerLayer() = default;

BannerLayer *BannerLayer::current()
{
    return s_current.data();
}

BannerSnapshot::BannerSnapshot(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void BannerSnapshot::setBanner(WebPaneUIComponentBannerAndroid *banner)
{
    if (m_banner == banner)
        return;
    // Without this, the previous banner would go on triggering repaints of this item.
    disconnect(m_connection);
    m_banner = banner;
    if (banner) {
        m_connection = connect(banner, &WebPaneUIComponentBannerAndroid::snapshotChanged, this, [this] { update(); });
    }
    update();
    emit bannerChanged();
}

void BannerSnapshot::paint(QPainter *painter)
{
    // A deleted banner reads as null through the QPointer, so the item stays blank.
    if (!m_banner || !m_banner->hasSnapshot())
        return;
    painter->drawImage(QRectF(0, 0, width(), height()), m_banner->snapshot());
}
