#pragma once
// Draws one decoded picture, scaled to fit the item with its proportions kept, centred across
// and placed at the top.

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ImageDisplay : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool smooth READ smooth WRITE setSmooth NOTIFY smoothChanged)
    // The rectangle the picture covers, in item coordinates (empty without a picture).
    Q_PROPERTY(QRectF paintedRect READ paintedRect NOTIFY paintedRectChanged)

public:
    explicit ImageDisplay(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    bool smooth() const { return m_smooth; }
    void setSmooth(bool smooth);
    QRectF paintedRect() const { return m_paintedRect; }

    // Where a picture of imageSize goes in an area of areaSize.
    static QRectF fitRect(const QSizeF &imageSize, const QSizeF &areaSize);

signals:
    void imageChanged();
    void smoothChanged();
    void paintedRectChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void updatePaintedRect();

    QImage m_image;
    bool m_smooth = true;
    bool m_textureDirty = false;
    QRectF m_paintedRect;
};
