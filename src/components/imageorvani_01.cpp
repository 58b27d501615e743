/*
 * Shows a picture, given as an address or as a decoded image, inside a skin built from a QML
 * component. setSource() takes an image at once, or sends an address through startLoad(), the
 * image cache and, when no decoded copy is kept, decode() on the thread pool. m_generation ties
 * each answer to the source that asked for it, so late ones are dropped. setImage() and
 * setLoadState() carry the result to the skin, and updateGearsTurning() keeps its flag true just
 * while a load is under way in sight.
 */
#include "components/imageorvani_01.h"

#include "components/cache/imagecache.h"
#include "components/imagedisplay.h"
#include "platform/logging.h"
#include "platform/viewnavigator.h"

#include <QBuffer>
#include <QFuture>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLocale>
#include <QPromise>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>
#include <memory>

namespace {

// Shared by all instances. The QPointer turns null when the navigator is destroyed, and hintSize()
// then falls back to the window.
QPointer<ViewNavigator> s_viewNavigator;

bool isNullSource(const QVariant &source)
{
    if (!source.isValid() || source.typeId() == QMetaType::Nullptr)
        return true;
    // A null object pointer still makes a valid variant, so it has to be looked at by value.
    if (source.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return source.value<QObject *>() == nullptr;
    return false;
}

bool isAddress(const QVariant &source)
{
    const int type = source.typeId();
    return type == QMetaType::QString || type == QMetaType::QUrl || type == QMetaType::QByteArray;
}

// Decodes on the global thread pool.
QFuture<QImage> decodePictureAsync(const QByteArray &bytes)
{
    // A QPromise cannot be copied, so the job holds it through a shared pointer, which also keeps
    // it alive after this function returns.
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, bytes]() {
        promise->addResult(ImageOrvani_01::decodePicture(bytes));
        promise->finish();
    });
    return future;
}

} // namespace

ImageOrvani_01::ImageOrvani_01(QQuickItem *parent)
    : QQuickItem(parent), m_vCache(ImageCache::getInstance()->cache()), m_skin(skinQuelvoImage())
{
#if QT_CONFIG(cursor)
    setCursor(Qt::PointingHandCursor);
#endif
    // The base constructor sets the parent before this class's itemChange() can be reached, so the
    // first parent is picked up here.
    followParentSize();
    connect(this, &QQuickItem::visibleChanged, this, &ImageOrvani_01::updateGearsTurning);
    connect(this, &QQuickItem::opacityChanged, this, &ImageOrvani_01::updateGearsTurning);
    // Load state changes reach updateGearsTurning() through this signal; setLoadState() does not
    // call it itself.
    connect(this, &ImageOrvani_01::skinStateChanged, this, &ImageOrvani_01::updateGearsTurning);
}

ImageOrvani_01::~ImageOrvani_01() = default;

// Runs on a pool thread when called from decode(), so it must not touch any item. A null image
// stands for a picture that cannot be read or is too large.
QImage ImageOrvani_01::decodePicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the file, so a photo taken sideways comes out upright.
    reader.setAutoTransform(true);
    reader.setAllocationLimit(int(kMaxDecodedBytes / (1024 * 1024)));
    // The limit holds for the picture as shown, whatever the format that the file decodes to first.
    const QSize size = reader.size();
    // Counts four bytes a pixel, in 64 bits to keep the product from overflowing: 1000 by 1000
    // needs 4,000,000 bytes. A format that does not tell its size beforehand passes on to read(),
    // where the allocation limit still holds.
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > kMaxDecodedBytes)
        return QImage();
    QImage image = reader.read();
    if (image.isNull())
        return image;
    // The formats that the scene graph uploads as they are.
    const QImage::Format wanted = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != wanted)
        image.convertTo(wanted);
    return image;
}

QUrl ImageOrvani_01::skinQuelvoImage()
{
    return QUrl(QStringLiteral("qrc:/Quelvo/Ui/skinQuelvoImage.qml"));
}

QUrl ImageOrvani_01::plainImageSkin()
{
    return QUrl(QStringLiteral("qrc:/Quelvo/Ui/ImageSkinPlain.qml"));
}

QString ImageOrvani_01::hintNumber(qreal value)
{
    // Gives the fewest digits that read back as the same number, without an exponent: 320.0
    // becomes "320" and 0.5 stays "0.5".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString ImageOrvani_01::withSizeHint(const QString &address, qreal width, qreal height)
{
    // A '?' only in the first place does not count as a query start.
    const bool hasQuery = address.indexOf(QLatin1Char('?'), 1) > 0;
    // At 320 by 240, "a.jpg" becomes "a.jpg?image_width=320&image_height=240", while "a.jpg?v=1"
    // goes on with "&image_width=320&image_height=240".
    return address + (hasQuery ? QLatin1String("&image_width=") : QLatin1String("?image_width=")) + hintNumber(width) +
           QLatin1String("&image_height=") + hintNumber(height);
}

void ImageOrvani_01::setViewNavigator(ViewNavigator *navigator)
{
    s_viewNavigator = navigator;
}

ViewNavigator *ImageOrvani_01::viewNavigator()
{
    return s_viewNavigator;
}

QString ImageOrvani_01::skinState() const
{
    // Being disabled hides the load state, which goes on changing underneath and shows again once
    // the item is enabled.
    if (!isEnabled())
        return QStringLiteral("disabled");
    switch (m_loadState) {
    case LoadState::Uninitialized:
        return QStringLiteral("uninitialized");
    case LoadState::Loading:
        return QStringLiteral("loading");
    case LoadState::Ready:
        return QStringLiteral("ready");
    case LoadState::Invalid:
        break;
    }
    return QStringLiteral("invalid");
}

qreal ImageOrvani_01::progress() const
{
    // The total is -1 until it is known, which reads as no progress; 50 of 200 bytes gives 0.25.
    if (m_bytesTotal <= 0)
        return 0;
    return qBound<qreal>(0, qreal(m_bytesLoaded) / qreal(m_bytesTotal), 1);
}

void ImageOrvani_01::setSource(const QVariant &source)
{
    // A null source changes nothing: the picture on show and any load under way stay.
    if (isNullSource(source))
        return;
    m_source = source;
    // From here on, answers to earlier loads no longer match and are ignored, also when the new
    // source is a picture and starts no load.
    ++m_generation;
    emit sourceChanged();

    if (isAddress(source)) {
        const QString address = source.typeId() == QMetaType::QUrl ? source.toUrl().toString() : source.toString();
        startLoad(address);
        return;
    }

    // A picture handed over directly came from no address, so the last one must not stay on
    // record.
    if (!m_loadedUrl.isEmpty()) {
        m_loadedUrl.clear();
        emit loadedUrlChanged();
    }
    setProgress(0, -1);
    // A source that is neither an address nor a QImage gives a null picture and ends as Invalid.
    const QImage picture = source.typeId() == QMetaType::QImage ? source.value<QImage>() : QImage();
    setImage(picture);
    setLoadState(picture.isNull() ? LoadState::Invalid : LoadState::Ready);
}

QSizeF ImageOrvani_01::hintSize() const
{
    // Both sides must be set; at 300 by 0, the navigator's whole size is used, not its height
    // alone.
    if (width() != 0 && height() != 0)
        return size();
    if (const ViewNavigator *navigator = s_viewNavigator)
        return QSizeF(navigator->width(), navigator->height());
    return window() ? window()->contentItem()->size() : QSizeF(0, 0);
}

void ImageOrvani_01::startLoad(const QString &address)
{
    const QSizeF size = hintSize();
    // The size is part of the address, so the same picture asked for at another size is another
    // address to load. The size is read once: a later resize does not load again.
    const QUrl url = ImageCache::resolve(withSizeHint(address, size.width(), size.height()));
    if (url != m_loadedUrl) {
        m_loadedUrl = url;
        emit loadedUrlChanged();
    }
    setImage(QImage()); // the previous picture goes as soon as a new load starts
    setProgress(0, -1);
    setLoadState(LoadState::Loading);

    const quint64 generation = m_generation;
    m_vCache->load(
        url, this,
        [this, generation](bool ok, const QByteArray &bytes) {
            // A newer source has taken over; its own load sets the state, so this answer must not
            // touch it.
            if (generation != m_generation)
                return;
            if (!ok) {
                setLoadState(LoadState::Invalid);
                return;
            }
            // Sets progress to 1 even if no total was reported along the way; an empty answer
            // leaves it at 0.
            setProgress(bytes.size(), bytes.size());
            // A picture decoded lately shows at once.
            const QImage kept = ImageCache::getInstance()->decoded(m_loadedUrl);
            if (!kept.isNull()) {
                setImage(kept);
                setLoadState(LoadState::Ready);
                return;
            }
            decode(bytes, generation);
        },
        [this, generation](qint64 received, qint64 total) {
            if (generation == m_generation)
                setProgress(received, total);
        });
}

void ImageOrvani_01::decode(const QByteArray &bytes, quint64 generation)
{
    // The watcher goes with the component, and with it any answer still to come.
    auto *watcher = new QFutureWatcher<QImage>(this);
    // Connected before setFuture(), so that a decode that ends quickly is not missed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        // Asking for the result of a future that ended without one is not allowed, so the count is
        // tested first.
        const QImage picture = watcher->future().resultCount() > 0 ? watcher->result() : QImage();
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        // m_loadedUrl still belongs to this picture, because the generation was checked just
        // above.
        ImageCache::getInstance()->keepDecoded(m_loadedUrl, picture);
        setImage(picture);
        setLoadState(picture.isNull() ? LoadState::Invalid : LoadState::Ready);
    });
    watcher->setFuture(decodePictureAsync(bytes));
}

void ImageOrvani_01::setLoadState(LoadState state)
{
    if (m_loadState == state)
        return;
    // The signal follows the visible state, not the stored one: on a disabled item, going from
    // Loading to Ready emits nothing, as skinState() is "disabled" before and after.
    const QString before = skinState();
    m_loadState = state;
    if (skinState() != before)
        emit skinStateChanged();
}

void ImageOrvani_01::setImage(const QImage &image)
{
    if (image.isNull() && m_image.isNull())
        return;
    m_image = image;
    // Without a skin the picture waits in m_image, and makeSkin() hands it over later.
    if (m_imageDisplay)
        m_imageDisplay->setImage(m_image);
    emit imageChanged();
}

void ImageOrvani_01::setProgress(qint64 loaded, qint64 total)
{
    if (loaded == m_bytesLoaded && total == m_bytesTotal)
        return;
    m_bytesLoaded = loaded;
    m_bytesTotal = total;
    emit progressChanged();
}

void ImageOrvani_01::setSkin(const QUrl &skin)
{
    if (m_skin == skin)
        return;
    m_skin = skin;
    emit skinChanged();
    // Before completion the address is only stored, so a skin set in QML does not cause the
    // default one to be built first; componentComplete() builds the one that counts.
    if (isComponentComplete())
        makeSkin();
}

void ImageOrvani_01::setBackgroundColor(const QColor &color)
{
    if (m_backgroundColor == color)
        return;
    m_backgroundColor = color;
    emit backgroundChanged();
}

void ImageOrvani_01::setBackgroundAlpha(qreal alpha)
{
    if (qFuzzyCompare(m_backgroundAlpha, alpha))
        return;
    m_backgroundAlpha = alpha;
    emit backgroundChanged();
}

void ImageOrvani_01::componentComplete()
{
    QQuickItem::componentComplete();
    makeSkin();
}

// Replaces the skin item with one made from m_skin. The old item goes first, so a failure on the
// way leaves the component without a skin, though loading still works.
void ImageOrvani_01::makeSkin()
{
    if (m_skinItem) {
        delete m_skinItem;
        emit skinItemChanged();
    }
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || m_skin.isEmpty())
        return;
    // The component has to be ready at once, since the next line tests it without waiting.
    QQmlComponent component(engine, m_skin, QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        qCWarning(lcPictures) << "ImageOrvani_01: the skin" << m_skin << "cannot be made:" << component.errors();
        return;
    }
    // hostComponent is set during creation, so the skin's bindings find it from their first
    // evaluation.
    QObject *made = component.createWithInitialProperties(
        {{QStringLiteral("hostComponent"), QVariant::fromValue(this)}}, qmlContext(this));
    auto *item = qobject_cast<QQuickItem *>(made);
    if (!item) {
        delete made;
        qCWarning(lcPictures) << "ImageOrvani_01: the skin" << m_skin << "is not an item";
        return;
    }
    // The QObject parent owns the skin and the item parent makes it drawn; one does not imply the
    // other.
    item->setParent(this);
    item->setParentItem(this);
    item->setSize(size());
    m_skinItem = item;
    m_imageDisplay = item->findChild<ImageDisplay *>(QStringLiteral("imageDisplay"));
    if (m_imageDisplay)
        m_imageDisplay->setImage(m_image);
    else
        qCWarning(lcPictures) << "ImageOrvani_01: the skin" << m_skin << "has no ImageDisplay named imageDisplay";
    emit skinItemChanged();
}

void ImageOrvani_01::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_skinItem)
        m_skinItem->setSize(newGeometry.size());
    updateGearsTurning();
}

void ImageOrvani_01::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged) {
        followParentSize();
    } else if (change == ItemEnabledHasChanged) {
        // Enabling changes skinState() without passing through setLoadState(), so the signal is
        // sent from here.
        emit skinStateChanged();
    } else if (change == ItemSceneChange) {
        watchWindow();
        updateGearsTurning();
    }
}

void ImageOrvani_01::watchWindow()
{
    if (m_window == window())
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    // Clears the handle, so that updateGearsTurning() sees no frame check and can connect one to
    // the new window.
    disconnect(m_frameCheck);
    m_window = window();
    if (m_window) {
        connect(m_window, &QWindow::visibilityChanged, this, &ImageOrvani_01::updateGearsTurning);
        connect(m_window, &QWindow::widthChanged, this, &ImageOrvani_01::updateGearsTurning);
        connect(m_window, &QWindow::heightChanged, this, &ImageOrvani_01::updateGearsTurning);
    }
}

// Tells whether some part of the component can be seen: its scene rectangle is cut to the window,
// then to each clipping ancestor. An item at y 900 in a window 800 high has nothing left and is
// out of sight.
bool ImageOrvani_01::inSight() const
{
    QQuickWindow *shownIn = window();
    if (!shownIn || !shownIn->isVisible() || shownIn->visibility() == QWindow::Minimized || !isVisible())
        return false;
    QRectF seen = mapRectToScene(boundingRect()).intersected(QRectF(QPointF(0, 0), shownIn->size()));
    for (const QQuickItem *item = this; item && !seen.isEmpty(); item = item->parentItem()) {
        // isVisible() already takes in the ancestors, but opacity() is each item's own, so it is
        // tested on the way up.
        if (item->opacity() <= 0)
            return false;
        if (item != this && item->clip())
            seen = seen.intersected(item->mapRectToScene(item->boundingRect()));
    }
    return !seen.isEmpty();
}

void ImageOrvani_01::updateGearsTurning()
{
    // While a load is under way, every frame of the window checks again: a list that scrolls or
    // a page that slides moves the component into sight or out of it without telling it.
    const bool loading = m_loadState == LoadState::Loading && isEnabled();
    if (loading && m_window && !m_frameCheck)
        m_frameCheck = connect(m_window, &QQuickWindow::afterAnimating, this, &ImageOrvani_01::updateGearsTurning);
    else if (!loading && m_frameCheck)
        disconnect(m_frameCheck);
    // inSight() walks the ancestors, so it is asked only while loading.
    const bool turning = loading && inSight();
    if (turning == m_gearsTurning)
        return;
    m_gearsTurning = turning;
    emit gearsTurningChanged();
}

void ImageOrvani_01::followParentSize()
{
    // The component takes its parent's whole size unless it is given one.
    if (m_sizeParent)
        disconnect(m_sizeParent, nullptr, this, nullptr);
    m_sizeParent = parentItem();
    if (!m_sizeParent)
        return;
    // Only the implicit size is set, so an explicit width or height wins: in a parent of 300 by
    // 200, an item given width 100 becomes 100 by 200.
    auto update = [this]() { setImplicitSize(m_sizeParent->width(), m_sizeParent->height()); };
    connect(m_sizeParent, &QQuickItem::widthChanged, this, update);
    connect(m_sizeParent, &QQuickItem::heightChanged, this, update);
    // The signals report later changes only, so the present size is taken over here.
    update();
}
