#pragma once
// The image component of every list and carousel picture. Each load goes through the one shared
// ImageCache and carries the size at which the picture is shown ("image_width", "image_height").
// A skin (a QML file made with hostComponent set to this component) draws it: the skin follows
// skinState and progress, and the component hands the picture to the skin's part "imageDisplay" (an
// ImageDisplay, required) itself.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class ViewNavigator;

class ContentCache;
class ImageDisplay;
class QQuickWindow;

class ImageOrvani_01 : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // An address (text or url) or a picture (QImage). null and undefined are ignored.
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    // The address as loaded: size hint appended, resolved against the base URL.
    Q_PROPERTY(QUrl loadedUrl READ loadedUrl NOTIFY loadedUrlChanged)
    // "uninitialized", "loading", "ready", "invalid" or "disabled".
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)
    // Whether the skin's gears turn: only while a load is under way and the component can be seen
    // (shown, in its window's area and its clipping parents', not fully transparent, the window
    // on screen). Nothing to load or out of sight: the gears stand still and cost no frames.
    Q_PROPERTY(bool gearsTurning READ gearsTurning NOTIFY gearsTurningChanged)
    Q_PROPERTY(qint64 bytesLoaded READ bytesLoaded NOTIFY progressChanged)
    Q_PROPERTY(qint64 bytesTotal READ bytesTotal NOTIFY progressChanged)
    // bytesLoaded / bytesTotal, 0 while the total is unknown.
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    // The skin to make (a QML file); by default skinQuelvoImage.
    Q_PROPERTY(QUrl skin READ skin WRITE setSkin NOTIFY skinChanged)
    Q_PROPERTY(QQuickItem *skinItem READ skinItem NOTIFY skinItemChanged)
    // Styles read by the skin: no background while backgroundColor is invalid.
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundChanged)
    Q_PROPERTY(qreal backgroundAlpha READ backgroundAlpha WRITE setBackgroundAlpha NOTIFY backgroundChanged)

public:
    enum class LoadState { Uninitialized, Loading, Ready, Invalid };
    Q_ENUM(LoadState)

    explicit ImageOrvani_01(QQuickItem *parent = nullptr);
    ~ImageOrvani_01() override;

    QVariant source() const { return m_source; }
    void setSource(const QVariant &source);
    QUrl loadedUrl() const { return m_loadedUrl; }
    LoadState loadState() const { return m_loadState; }
    QString skinState() const;
    bool gearsTurning() const { return m_gearsTurning; }
    // The picture shown (null while there is none).
    QImage image() const { return m_image; }
    qint64 bytesLoaded() const { return m_bytesLoaded; }
    qint64 bytesTotal() const { return m_bytesTotal; }
    qreal progress() const;
    QUrl skin() const { return m_skin; }
    void setSkin(const QUrl &skin);
    QQuickItem *skinItem() const { return m_skinItem; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    qreal backgroundAlpha() const { return m_backgroundAlpha; }
    void setBackgroundAlpha(qreal alpha);

    // The default skin and the plain one (a picture without loading or failure marks).
    static QUrl skinQuelvoImage();
    static QUrl plainImageSkin();

    // What a decoded picture may take in memory: a 4096 x 4096 picture at 4 bytes a pixel.
    static constexpr qint64 kMaxDecodedBytes = qint64(4096) * 4096 * 4;
    // The picture in the bytes, in a format the scene graph uploads as it is; null when the bytes are
    // no picture or it would take more than kMaxDecodedBytes. Safe on any thread.
    static QImage decodePicture(const QByteArray &bytes);

    // The address with the size hint appended, as text.
    static QString withSizeHint(const QString &address, qreal width, qreal height);
    // The shortest decimal text that reads back as value: 320, 213.5.
    static QString hintNumber(qreal value);

    // The view stack whose size (the area its host gives the views) a component that is not
    // laid out yet asks for: the app's `mainvn`. Without one, the component's window is used.
    static void setViewNavigator(ViewNavigator *navigator);
    static ViewNavigator *viewNavigator();

signals:
    void sourceChanged();
    void loadedUrlChanged();
    void skinStateChanged();
    void gearsTurningChanged();
    void imageChanged();
    void progressChanged();
    void skinChanged();
    void skinItemChanged();
    void backgroundChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QSizeF hintSize() const;
    void startLoad(const QString &address);
    void decode(const QByteArray &bytes, quint64 generation);
    void setLoadState(LoadState state);
    void setImage(const QImage &image);
    void setProgress(qint64 loaded, qint64 total);
    void followParentSize();
    void makeSkin();
    void watchWindow();
    bool inSight() const;
    void updateGearsTurning();

    ContentCache *m_vCache;
    QVariant m_source;
    QUrl m_loadedUrl;
    LoadState m_loadState = LoadState::Uninitialized;
    QImage m_image;
    qint64 m_bytesLoaded = 0;
    qint64 m_bytesTotal = -1;
    quint64 m_generation = 0; // a load's answers count only while it is the latest
    QUrl m_skin;
    QPointer<QQuickItem> m_skinItem;
    QPointer<ImageDisplay> m_imageDisplay;
    QPointer<QQuickItem> m_sizeParent;
    QColor m_backgroundColor;
    qreal m_backgroundAlpha = 1.0;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frameCheck;
    bool m_gearsTurning = false;
};
