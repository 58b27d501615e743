/*
 * Builds one QML window that holds the picture component in each of its load states, then checks
 * which skin parts show, when the gears turn and when a window stops drawing. initTestCase starts
 * two local servers, one delivering pictures and one never finishing them, passes their addresses
 * into the scene and waits until the cells have settled. The tests share that window and reach
 * into it by QML id through cell() and by object name through part(). Because of this sharing, a
 * test that changes a skin, a position or a visibility puts it back before it ends.
 */
#include "quelvotest.h"
#include "picturedownloads.h"

#include "components/cache/imagecache.h"
#include "components/imagedisplay.h"
#include "components/imageorvani_01.h"
#include "utils/layoututils.h"

#include "contentserver.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Answers every picture request with half of its announced bytes and then waits for ever, so that a
// component stays in "loading" with its progress at one half for as long as a test needs. The bytes
// go out a moment after the head: the network layer reports no progress in a request's first 100 ms.
class StallingServer : public QTcpServer
{
public:
    static constexpr int kBodyDelayMs = 250;

    StallingServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several queued connections, so the loop drains the queue.
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    // The blank line ends the request's head, and a picture request has no body to
                    // wait for.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 2000\r\n\r\n");
                    // 1000 of the 2000 announced bytes give a progress of exactly 0.5, the value
                    // initTestCase waits for. The socket is the timer's context, so a connection
                    // closed early cancels the write.
                    QTimer::singleShot(kBodyDelayMs, socket, [socket] { socket->write(QByteArray(1000, 'x')); });
                });
            }
        });
    }
    // The system picks the port when listen() succeeds, so the address can be used only after
    // that.
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path);
    }
};

// The root's three string properties are filled from C++ when the scene is created. Cell passes
// its children into the 140 by 180 box through the default alias, so a picture's parent item is
// that box and not the Cell. The clipped picture adds a query to the stalled address, which gives
// it an address of its own.
const char *const sceneQml = R"(
import QtQuick
import QtQuick.Window
import Quelvo.Core as Core

Window {
    id: window
    width: 480
    height: 800
    visible: true
    color: "#f8f8f8"

    property string picture
    property string missing
    property string stalled

    component Cell: Column {
        property alias label: caption.text
        default property alias content: box.data
        spacing: 4
        Text { id: caption; font.pixelSize: 13; color: "#6e6e6e" }
        Rectangle { id: box; width: 140; height: 180; color: "white"; border.color: "#e4e4e4" }
    }

    Grid {
        x: 15; y: 12
        columns: 3
        spacing: 15
        Cell { label: "uninitialized"; Core.ImageOrvani_01 { id: uninitialized } }
        Cell { label: "loading"; Core.ImageOrvani_01 { id: loading; source: window.stalled } }
        Cell { label: "ready"; Core.ImageOrvani_01 { id: ready; source: window.picture } }
        Cell { label: "invalid"; Core.ImageOrvani_01 { id: invalid; source: window.missing } }
        Cell { label: "disabled"; Core.ImageOrvani_01 { id: disabled; enabled: false; source: window.picture } }
        Cell {
            label: "background style"
            Core.ImageOrvani_01 {
                id: styled
                backgroundColor: Core.LayoutUtils.toColor(Core.LayoutUtils.getButtonBackgroundDefaultColor)
                backgroundAlpha: 0.4
            }
        }
    }

    Row {
        x: 15; y: 440
        spacing: 15
        Loader { objectName: "bigGears"; width: 216; height: 189; source: "qrc:/Quelvo/Ui/carregandoEngrenagensBoca.qml" }
        Loader { objectName: "bigLogo"; width: 170; height: 170; source: "qrc:/Quelvo/Ui/vd_logo_parado.qml" }
    }
    Row {
        x: 15; y: 660
        spacing: 15
        Loader { objectName: "smallGears"; width: 48; height: 42; source: "qrc:/Quelvo/Ui/carregandoEngrenagensBoca.qml" }
        Loader { objectName: "wideGears"; width: 120; height: 42; source: "qrc:/Quelvo/Ui/carregandoEngrenagensBoca.qml" }
        Loader { width: 42; height: 42; source: "qrc:/Quelvo/Ui/vd_logo_parado.qml" }
    }
    Rectangle {
        objectName: "clipBox"
        x: 420; y: 440; width: 50; height: 50; clip: true
        // Loads where the box's clip hides it, until a test moves it in.
        Item {
            objectName: "clipped"
            y: 60; width: 50; height: 50
            Core.ImageOrvani_01 { id: clipped; source: window.stalled + "?clipped" }
        }
    }
    Rectangle {
        x: 270; y: 640; width: 195; height: 150; color: "white"
        // A full carousel page, its skin named by the theme.
        Core.ImageOrvani_01 { id: themed; objectName: "themed"; skin: Core.LayoutUtils.layoutAtual.getImageSkin; source: window.picture }
    }
}
)";

} // namespace

// Qt Test runs the private slots in the order they are declared, between initTestCase and
// cleanupTestCase, and feeds skinShowsEachState one row at a time from its _data slot.
class TestUiImageSkin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void skinShowsEachState_data();
    void skinShowsEachState();
    void themeAndFacadeFromQml();
    void plainSkinFromTheBaseProfile();
    void nullFromQmlIsIgnored();
    void gearsTurnWhileShown();
    void gearsTurnOnlyWhileLoadingInSight();
    void screenOfPicturesWithNothingToLoadDrawsNoFrames();
    void screenshot();

private:
    ImageOrvani_01 *cell(const char *id) const;
    QQuickItem *part(ImageOrvani_01 *c, const char *name) const;

    // Members are destroyed in reverse order, so the window and the engine go before the servers
    // they load from. cleanupTestCase keeps to the same order.
    std::unique_ptr<ContentServer> m_server;
    std::unique_ptr<StallingServer> m_stalling;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_window;
};

void TestUiImageSkin::initTestCase()
{
    m_server = std::make_unique<ContentServer>();
    QVERIFY(m_server->listen());
    m_stalling = std::make_unique<StallingServer>();
    QVERIFY(m_stalling->listen(QHostAddress::LocalHost));
    // Must be set before the scene exists: its relative picture paths start loading as soon as the
    // cells are created.
    ImageCache::setBaseUrl(QUrl(m_server->baseUrl()));

    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine.get());
    // The address given here is only the base and the name used in messages; the text itself comes
    // from sceneQml.
    component.setData(sceneQml, QUrl(QStringLiteral("qrc:/tests/ImageSkinScene.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // Initial properties are in place before the scene's creation completes, so the cells do not
    // first load from empty addresses.
    m_window.reset(component.createWithInitialProperties({
        {"picture", QStringLiteral("img/p1.png")},
        {"missing", QStringLiteral("img/missing.png")},
        {"stalled", m_stalling->url(QStringLiteral("img/stalled.png"))},
    }));
    QVERIFY(m_window);
    auto *window = qobject_cast<QQuickWindow *>(m_window.get());
    // The gears turn only in a window that is on screen, so the later checks need it exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // From here on the tests may compare states at once, without waiting. The disabled cell is
    // waited for by its image, since its state does not tell whether the picture has arrived.
    QVERIFY(QTest::qWaitFor([&] { return cell("ready")->skinState() == "ready"; }, 10000));
    QVERIFY(QTest::qWaitFor([&] { return cell("invalid")->skinState() == "invalid"; }, 10000));
    QVERIFY(QTest::qWaitFor([&] { return cell("loading")->progress() == 0.5; }, 10000));
    QVERIFY(QTest::qWaitFor([&] { return !cell("disabled")->image().isNull(); }, 10000));
}

void TestUiImageSkin::cleanupTestCase()
{
    // The window goes first, because its items still use the engine.
    m_window.reset();
    m_engine.reset();
    m_stalling.reset(); // the stalled downloads end with their server
    QVERIFY(quelvotest::pictureDownloadsEnded());
    ImageCache::setBaseUrl(QUrl());
}

// QML ids are not object names, so findChild() could not find them. The id is evaluated as an
// expression in the window's context instead. A name that is unknown or of another type gives
// null.
ImageOrvani_01 *TestUiImageSkin::cell(const char *id) const
{
    QQmlExpression expression(qmlContext(m_window.get()), m_window.get(), QString::fromLatin1(id));
    return qobject_cast<ImageOrvani_01 *>(expression.evaluate().value<QObject *>());
}

// Null means either that there is no skin or that the skin has no such part;
// plainSkinFromTheBaseProfile relies on the second case.
QQuickItem *TestUiImageSkin::part(ImageOrvani_01 *c, const char *name) const
{
    return c->skinItem() ? c->skinItem()->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
}

// The id column serves twice: as the QML id to look up and as the text expected from skinState().
void TestUiImageSkin::skinShowsEachState_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("gears");
    QTest::addColumn<bool>("rangeShown");
    QTest::addColumn<bool>("logo");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<qreal>("alpha");
    QTest::addColumn<bool>("turning");

    // The range keeps its place under the gears before any load, unseen; with nothing to load
    // the gears stand still.
    QTest::newRow("uninitialized") << "uninitialized" << true << false << false << false << 1.0 << false;
    QTest::newRow("loading") << "loading" << true << true << false << false << 1.0 << true;
    QTest::newRow("ready") << "ready" << false << false << false << true << 1.0 << false;
    QTest::newRow("invalid") << "invalid" << false << false << true << false << 1.0 << false;
    // A disabled component still shows its loaded picture, at half opacity, but reports "disabled"
    // instead of "ready".
    QTest::newRow("disabled") << "disabled" << false << false << false << true << 0.5 << false;
}

void TestUiImageSkin::skinShowsEachState()
{
    QFETCH(QString, id);
    QFETCH(bool, gears);
    QFETCH(bool, rangeShown);
    QFETCH(bool, logo);
    QFETCH(bool, picture);
    QFETCH(qreal, alpha);
    QFETCH(bool, turning);

    ImageOrvani_01 *c = cell(id.toLatin1());
    QVERIFY(c);
    QCOMPARE(c->skinState(), id);
    QQuickItem *skin = c->skinItem();
    QVERIFY(skin);
    QCOMPARE(skin->size(), c->size());
    QCOMPARE(c->size(), QSizeF(140, 180)); // the parent's whole size
    QCOMPARE(skin->opacity(), alpha);

    QQuickItem *gearsLoader = part(c, "gears");
    QQuickItem *range = part(c, "progressIndicator");
    QQuickItem *logoLoader = part(c, "logo");
    auto *display = qobject_cast<ImageDisplay *>(part(c, "imageDisplay"));
    QVERIFY(gearsLoader && range && logoLoader && display);

    QCOMPARE(gearsLoader->isVisible(), gears);
    // The gears' Loader has to be empty when they are not shown; hiding a loaded item would not
    // pass.
    QCOMPARE(gearsLoader->property("item").value<QObject *>() != nullptr, gears);
    // Visible in the item's sense is not enough. In the uninitialized row isVisible() is true but
    // the opacity is 0, so the combined value is false, as the row expects.
    QCOMPARE(range->isVisible() && range->opacity() > 0, rangeShown);
    if (gears)
        QVERIFY(range->isVisible()); // present under the gears in both states
    QCOMPARE(logoLoader->isVisible(), logo);
    // A visible display may still have no image or paint nothing, so all three conditions together
    // count as a picture shown.
    QCOMPARE(display->isVisible() && !display->image().isNull() && !display->paintedRect().isEmpty(), picture);
    if (id == "loading")
        QCOMPARE(range->property("position").toReal(), 0.5);
    QCOMPARE(c->gearsTurning(), turning);
    // The component's own answer is compared at once, while the drawn gears are given time to
    // follow it. Rows without gears have no item and skip this.
    if (QObject *drawn = gearsLoader->property("item").value<QObject *>())
        QTRY_COMPARE(drawn->property("spinning").toBool(), turning);
}

void TestUiImageSkin::themeAndFacadeFromQml()
{
    auto *themed = m_window->findChild<ImageOrvani_01 *>("themed");
    QVERIFY(themed);
    // The scene names the skin only through the theme, so this shows that the theme leads to the
    // same address as the C++ function.
    QCOMPARE(themed->skin(), ImageOrvani_01::skinQuelvoImage());
    QVERIFY(part(themed, "gears"));

    // One array expression fetches all four values, so a single error check covers them.
    QQmlExpression expression(qmlContext(m_window.get()), m_window.get(),
                              "[Core.LayoutUtils.getAppButtonSignup, Core.LayoutUtils.imageMainLogoQuelvo, "
                              "styled.backgroundColor, Core.LayoutUtils.staticEventDispatcher !== null]");
    const QVariantList values = expression.evaluate().toList();
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    // Reading by value(i) gives an empty variant if the list is too short, so the comparison fails
    // instead of reading past the end.
    QCOMPARE(values.value(0).toUInt(), 0xAA832Du);
    QCOMPARE(values.value(1).toString(), "images/logos/main_logo_quelvo.png");
    // toColor splits the number into its bytes: 0xAA832D becomes red 170, green 131 and blue 45.
    // The style's alpha of 0.4 stays a separate property, since this colour compares equal to a
    // fully opaque one.
    QCOMPARE(values.value(2).value<QColor>(), QColor(0xAA, 0x83, 0x2D));
    QCOMPARE(values.value(3).toBool(), true);
}

// Swaps the skin of a component that has already loaded. The new skin has to show the image the
// component holds, and its parts must exist as soon as setSkin() returns, because nothing here
// waits.
void TestUiImageSkin::plainSkinFromTheBaseProfile()
{
    ImageOrvani_01 *c = cell("ready");
    // Kept so that the shared cell gets its gears back for the tests that follow.
    const QUrl before = c->skin();
    c->setSkin(ImageOrvani_01::plainImageSkin());
    QVERIFY(c->skinItem());
    QVERIFY(!part(c, "gears"));
    auto *display = qobject_cast<ImageDisplay *>(part(c, "imageDisplay"));
    QVERIFY(display);
    QCOMPARE(display->image(), c->image());
    c->setSkin(before);
    QVERIFY(part(c, "gears"));
}

// Assigns both empty values of the script language to a loaded component's source. The assignment
// must raise no error and must leave state and picture as they were.
void TestUiImageSkin::nullFromQmlIsIgnored()
{
    ImageOrvani_01 *c = cell("ready");
    const QImage shown = c->image();
    for (const char *value : {"null", "undefined"}) {
        QQmlExpression expression(qmlContext(m_window.get()), m_window.get(),
                                  QStringLiteral("ready.source = %1").arg(QLatin1String(value)));
        expression.evaluate();
        QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
        QCOMPARE(c->skinState(), "ready");
        QCOMPARE(c->image(), shown);
    }
}

// These gears sit in a bare Loader with no picture component around them, so they turn simply by
// being shown. Any change of phase from its starting value is enough.
void TestUiImageSkin::gearsTurnWhileShown()
{
    auto *loader = m_window->findChild<QQuickItem *>("bigGears");
    QVERIFY(loader);
    QObject *gears = loader->property("item").value<QObject *>();
    QVERIFY(gears);
    const qreal start = gears->property("phase").toReal();
    QVERIFY(QTest::qWaitFor([&] { return gears->property("phase").toReal() != start; }, 5000));
}

void TestUiImageSkin::gearsTurnOnlyWhileLoadingInSight()
{
    auto *window = qobject_cast<QQuickWindow *>(m_window.get());
    ImageOrvani_01 *loading = cell("loading");
    ImageOrvani_01 *clipped = cell("clipped");
    // The clipped picture must be loading first; otherwise its gears would stand still for lack of
    // a load and the check of the clip would prove nothing.
    QVERIFY(QTest::qWaitFor([&] { return clipped->skinState() == "loading"; }, 10000));
    QVERIFY(loading->gearsTurning());
    QVERIFY(!clipped->gearsTurning()); // under its box's clip

    // Moved into the clip's area by its parent, which tells the component nothing: the next
    // frame shows it.
    auto *clippedHolder = m_window->findChild<QQuickItem *>("clipped");
    // Holder and box are both 50 high: at y 0 the holder fills the box, at y 60 it lies wholly
    // below the box's lower edge.
    clippedHolder->setY(0);
    QTRY_VERIFY(clipped->gearsTurning());
    clippedHolder->setY(60);
    QTRY_VERIFY(!clipped->gearsTurning());

    // A parent hidden, fully transparent or moved off the window.
    QQuickItem *holder = loading->parentItem();
    // Hiding a parent reaches the component at once, so it is checked without waiting. Opacity and
    // position are checked with retries, as they may take effect only with a later frame.
    holder->setVisible(false);
    QVERIFY(!loading->gearsTurning());
    holder->setVisible(true);
    QVERIFY(loading->gearsTurning());
    holder->setOpacity(0);
    QTRY_VERIFY(!loading->gearsTurning());
    holder->setOpacity(1);
    QTRY_VERIFY(loading->gearsTurning());
    // The cell is two levels above the component, so neither the component's own position nor its
    // parent's changes. At x -1000 the cell is far outside the window's left edge.
    QQuickItem *cellItem = holder->parentItem();
    const qreal x = cellItem->x();
    cellItem->setX(-1000);
    QTRY_VERIFY(!loading->gearsTurning());
    cellItem->setX(x);
    QTRY_VERIFY(loading->gearsTurning());

    // The window off the screen.
    window->hide();
    QVERIFY(!loading->gearsTurning());
    // Showing is not immediate: the window must be exposed again before the gears can be expected
    // to turn.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(loading->gearsTurning());
}

// With nothing loading, a screen full of picture components asks for no frame at all (no
// animation runs), so the app sits idle.
void TestUiImageSkin::screenOfPicturesWithNothingToLoadDrawsNoFrames()
{
    QQmlComponent component(m_engine.get());
    component.setData(R"(
import QtQuick
import QtQuick.Window
import Quelvo.Core as Core
Window {
    width: 480; height: 800; visible: true
    Grid {
        columns: 4
        Repeater {
            id: pictures
            model: 20
            Item { width: 120; height: 160; Core.ImageOrvani_01 { } }
        }
    }
}
)",
                      QUrl(QStringLiteral("qrc:/tests/IdleScene.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QList<ImageOrvani_01 *> pictures;
    // A std::function, because the lambda calls itself by name. It follows childItems(), the
    // visual tree, since the Repeater's items are visual children of the Grid.
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (auto *picture = qobject_cast<ImageOrvani_01 *>(item))
            pictures << picture;
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(window->contentItem());
    // Without this count an empty list would pass the loop below unnoticed.
    QCOMPARE(pictures.size(), 20);
    for (const ImageOrvani_01 *picture : pictures) {
        QCOMPARE(picture->skinState(), "uninitialized");
        QVERIFY(!picture->gearsTurning());
    }
    // Once the first frames are drawn, a stretch of 300 ms passes without one (an animation would
    // draw one about every 16 ms).
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    bool idle = false;
    // Up to ten stretches of 300 ms, three seconds in all, and the first quiet one ends the loop.
    // Clearing before each stretch keeps the start-up frames of one try out of the next. Only this
    // window's frames are counted, so gears turning in the shared window do not matter.
    for (int tries = 0; tries < 10 && !idle; ++tries) {
        frames.clear();
        QTest::qWait(300);
        idle = frames.isEmpty();
    }
    QVERIFY(idle);
}

void TestUiImageSkin::screenshot()
{
    // Runs only on request, and last, when the earlier tests have put the scene back. The
    // directory must already exist, because save() does not create it.
    const QByteArray dir = qgetenv("QUELVO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("QUELVO_SCREENSHOT_DIR is not set");
    auto *window = qobject_cast<QQuickWindow *>(m_window.get());
    const QImage shot = window->grabWindow();
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/imageskin.png")));
}

// The class with Q_OBJECT is declared in a source file, so its generated code has to be included
// at the end.
QUELVO_GUI_TEST_MAIN(TestUiImageSkin)
#include "tst_ui_imageskin.moc"
