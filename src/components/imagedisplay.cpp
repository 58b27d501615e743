/*
 * Paints one QImage through the scene graph. Setters and size changes only record state and
 * request a repaint; updatePaintNode later turns that state into an image node. The painted
 * rectangle is worked out beforehand from the picture and item sizes, so the node and the
 * paintedRect property agree.
 */
#include "components/imagedisplay.h"

#include <QQuickWindow>
#include <QSGImageNode>

ImageDisplay::ImageDisplay(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode.
    setFlag(ItemHasContents);
}

void ImageDisplay::setImage(const QImage &image)
{
    // Clearing an empty display changes nothing; a non-null picture counts as new without
    // comparing pixels.
    if (image.isNull() && m_image.isNull())
        return;
    m_image = image;
    m_textureDirty = true;
    updatePaintedRect();
    update();
    emit imageChanged();
}

void ImageDisplay::setSmooth(bool smooth)
{
    if (m_smooth == smooth)
        return;
    m_smooth = smooth;
    update();
    emit smoothChanged();
}

QRectF ImageDisplay::fitRect(const QSizeF &imageSize, const QSizeF &areaSize)
{
    if (imageSize.isEmpty() || areaSize.isEmpty())
        return {};
    const qreal scale = qMin(areaSize.width() / imageSize.width(), areaSize.height() / imageSize.height());
    const QSizeF painted = imageSize * scale;
    // In a 100 by 100 area, a 200 by 100 picture is scaled by 0.5 to 100 by 50 at x 0; a 100 by
    // 200 one becomes 50 by 100 at x 25.
    return QRectF(QPointF((areaSize.width() - painted.width()) / 2, 0), painted);
}

void ImageDisplay::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        updatePaintedRect();
        update();
    }
}

void ImageDisplay::updatePaintedRect()
{
    const QRectF rect = fitRect(m_image.size(), size());
    if (rect == m_paintedRect)
        return;
    m_paintedRect = rect;
    emit paintedRectChanged();
}

QSGNode *ImageDisplay::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (m_image.isNull() || m_paintedRect.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (node && m_textureDirty) {
        // A new picture gets a new node, which frees the old texture with the old node.
        delete node;
        node = nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(m_image));
        m_textureDirty = false;
    }
    node->setRect(m_paintedRect);
    node->setSourceRect(QRectF(QPointF(0, 0), QSizeF(m_image.size())));
    node->setFiltering(m_smooth ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}
