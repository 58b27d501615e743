#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "mainwindow.h"

#include "components/carrosseltutorial.h"
#include "components/imageorvani_01.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/renderelemento.h"
#include "platform/adclient.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/layoututils.h"
#include "views/viewnames.h"
#include "views/viewquelvoblogueiras.h"
#include "views/viewquelvohome.h"
#include "views/viewvelisatutorial.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

using namespace ViewNames;

// The first screens in the main window offscreen, against the local content server: the first run's
// tutorial with its pages, dots, vertical swipe and close control; the home grid under the skinned
// action bar with its bounded live tiles, its pictures at tile size, the banner and its spacer; a
// tile that opens its feed; the bloggers list and a star. With QUELVO_SCREENSHOTS=<folder> each
// screen is saved as a picture to look at.
class TestUiHome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tutorialPagesSwipeAndClose();
    void homeGridUnderTheSkinnedBar();
    void tileOpensItsFeed();
    void bloggersListAndStar();

private:
    QQuickItem *item(const char *name) const { return m_window->findChild<QQuickItem *>(QLatin1String(name)); }
    QQuickItem *shownItem() const { return item("mainvn")->property("currentItem").value<QQuickItem *>(); }
    // The shown items of that name in the visual tree under an item (delegates have no object
    // parent; those a view keeps for reuse are hidden).
    static QList<QQuickItem *> itemsNamed(QQuickItem *under, const char *name)
    {
        QList<QQuickItem *> found;
        const QList<QQuickItem *> children = under->childItems();
        for (QQuickItem *child : children) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == QLatin1String(name))
                found << child;
            found << itemsNamed(child, name);
        }
        return found;
    }
    QString activeClass() const
    {
        return m_app->mainvn()->activeView() ? m_app->mainvn()->activeView()->className() : QString();
    }
    // Waits until the active view's layout is shown in its place (its transition has ended).
    void waitForScreen(const QString &viewClass)
    {
        QTRY_COMPARE(activeClass(), viewClass);
        QTRY_VERIFY(shownItem() && shownItem()->property("view").value<View *>() == m_app->mainvn()->activeView());
        QTRY_COMPARE(shownItem()->mapToScene(QPointF(0, 0)).x(), 0.0);
        QTRY_COMPARE(shownItem()->opacity(), 1.0);
    }
    void tap(QQuickItem *target)
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    }
    void shot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS");
        if (!folder.isEmpty())
            QVERIFY(m_window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
    // Waits until every picture of the items named name under the shown screen has loaded.
    void waitForPictures(const char *name)
    {
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<QQuickItem *> pictures = itemsNamed(shownItem(), name);
                for (QQuickItem *picture : pictures) {
                    auto *image = qobject_cast<ImageOrvani_01 *>(picture);
                    if (!image || image->loadState() != ImageOrvani_01::LoadState::Ready)
                        return false;
                }
                return !pictures.isEmpty();
            }(),
            10000);
    }

    ContentServer m_server;
    RecordingDeviceServices m_device;
    FakeAdClient m_ads{true};
    std::unique_ptr<quelvo> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

void TestUiHome::initTestCase()
{
    quelvotest::freshAppState(false); // a first run: the tutorial opens
    QVERIFY(m_server.listen());
    JoomlaUtils::configure(m_server.baseUrl());
    AdClient::setInstance(&m_ads);
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    ImageOrvani_01::setViewNavigator(m_app->mainvn());
    connect(m_app.get(), &quelvo::deviceCheckRequested, this, [] { RenderElemento::init(); });
    m_window = quelvotest::loadMainWindow(m_engine);
    QVERIFY(m_window);
    m_app->start(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_app->splashScreen()->minimumTimeElapsed();
    QTRY_VERIFY(!item("splashScreen")->isVisible());
}

void TestUiHome::cleanupTestCase()
{
    delete m_window;
    m_engine.reset();
    m_app.reset();
    AdClient::setInstance(nullptr);
    ImageOrvani_01::setViewNavigator(nullptr);
}

void TestUiHome::tutorialPagesSwipeAndClose()
{
    QTRY_COMPARE(activeClass(), kViewVelisaTutorial);
    auto *tutorial = qobject_cast<ViewVelisaTutorial *>(m_app->mainvn()->activeView());
    QTRY_COMPARE_WITH_TIMEOUT(tutorial->meuArrayComTodoXML().size(), 3, 10000);
    QTRY_VERIFY(shownItem());
    QQuickItem *pages = item("listaTutorial");
    QVERIFY(pages);
    QCOMPARE(pages->property("count").toInt(), 3);
    QCOMPARE(tutorial->lista()->compBolinhas()->bolinhas(), QList<bool>({true, false, false}));
    QCOMPARE(itemsNamed(item("compBolinhas"), "bolinhasVazias").size(), 1);
    // The first run hides the back button; the bar's menu still opens the side menu.
    QVERIFY(!item("btnVoltar")->isVisible());
    QVERIFY(item("btnMenu")->isVisible());
    // No screen has set the bar's skin yet.
    QVERIFY(!item("actionBarBackground"));
    waitForPictures("_imagemDinamica1");
    shot("tutorial");

    // Sideways, the carousel scrolls and its dots follow.
    pages->setProperty("contentX", pages->width() * 2);
    QCOMPARE(tutorial->lista()->compBolinhas()->bolinhas(), QList<bool>({false, false, true}));

    // A drag upwards shows the next post from its first page.
    const QPoint from(240, 560);
    QTest::mousePress(m_window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(m_window, from - QPoint(0, step * 60));
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, from - QPoint(0, 240));
    QTRY_COMPARE(tutorial->index_do_meuArrayComTodoXML_atual(), 1);
    QTRY_COMPARE(pages->property("count").toInt(), 2);
    QTRY_COMPARE(pages->property("contentX").toReal(), 0.0);
    QCOMPARE(tutorial->lista()->compBolinhas()->bolinhas(), QList<bool>({true, false}));

    QQuickItem *close = nullptr;
    for (QQuickItem *candidate : itemsNamed(pages, "btnFechar")) {
        if (candidate->isVisible() && candidate->mapToScene(QPointF(0, 0)).x() < m_window->width())
            close = candidate;
    }
    QVERIFY(close);
    tap(close);
    QTRY_COMPARE(activeClass(), kViewQuelvoHome);
    QCOMPARE(m_app->mainvn()->stackClassNames(), QStringList({kViewVelisaTutorial, kViewQuelvoHome}));
}

void TestUiHome::homeGridUnderTheSkinnedBar()
{
    QTRY_COMPARE(activeClass(), kViewQuelvoHome);
    auto *home = qobject_cast<ViewQuelvoHome *>(m_app->mainvn()->activeView());
    QTRY_COMPARE_WITH_TIMEOUT(home->listaDeUltimosPosts()->count(), 20, 10000);
    QTRY_VERIFY(shownItem() && shownItem()->property("view").value<View *>() == home);
    // Two views: the home screen's rule keeps the back button hidden.
    QVERIFY(!item("btnVoltar")->isVisible());

    // The bar wears the skin's colour.
    QQuickItem *background = item("actionBarBackground");
    QVERIFY(background);
    QCOMPARE(background->property("color").value<QColor>(), LayoutUtils::toColor(0xF1EEE7));
    QCOMPARE(background->size(), item("actionBar")->size());

    QQuickItem *grid = item("listaDeUltimosPosts");
    QCOMPARE(grid->property("count").toInt(), 20);
    QVERIFY(!item("lblMensagem2")->isVisible());
    waitForPictures("imgPost");
    // Live tiles: those in view and at most two rows more, two to a row.
    const qreal cellHeight = grid->property("cellHeight").toReal();
    const int rowsInView = int(std::ceil(grid->height() / cellHeight)) + 1;
    const QList<QQuickItem *> tiles = itemsNamed(grid, "imgPost");
    QVERIFY2(tiles.size() <= 2 * (rowsInView + 2), qPrintable(QString::number(tiles.size())));
    QVERIFY(tiles.size() < 20);
    // Each picture is asked for at the size it is shown.
    auto *picture = qobject_cast<ImageOrvani_01 *>(tiles.first());
    const QString asked = picture->loadedUrl().query();
    QVERIFY2(asked.contains(QStringLiteral("image_width=%1").arg(qRound(picture->width()))), qPrintable(asked));
    QVERIFY(asked.contains(QStringLiteral("image_height=%1").arg(qRound(picture->height()))));

    // The banner at the bottom, and the room kept for it under the grid.
    QVERIFY(item("smartBanner")->isVisible());
    QCOMPARE(item("smartBanner")->height(), 75.0);
    QQuickItem *spacer = item("adSpacer");
    QCOMPARE(spacer->height(), home->getAdCoenficiente());
    QVERIFY(spacer->height() > 0);
    QCOMPARE(grid->mapToScene(QPointF(0, grid->height())).y(), spacer->mapToScene(QPointF(0, 0)).y());
    shot("home");

    // A drag upwards, at a finger's pace, scrolls the grid.
    const QPoint from(240, 600);
    QTest::mousePress(m_window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(m_window, from - QPoint(0, step * 80), 16);
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, from - QPoint(0, 320));
    QTRY_VERIFY(grid->property("contentY").toReal() > grid->property("originY").toReal() + 100);
    QTRY_VERIFY(!grid->property("moving").toBool());
    grid->setProperty("contentY", grid->property("originY"));

    // The skin stays for the screens that follow.
    m_app->mainvn()->pushView(kViewSobre);
    QTRY_COMPARE(activeClass(), kViewSobre);
    QTRY_VERIFY(!item("smartBanner")->isVisible());
    QCOMPARE(item("actionBarBackground"), background);
    m_app->btnVoltar_clickHandler();
    QTRY_COMPARE(activeClass(), kViewQuelvoHome);
    QTRY_VERIFY(item("smartBanner")->isVisible());
}

void TestUiHome::tileOpensItsFeed()
{
    waitForScreen(kViewQuelvoHome);
    QQuickItem *grid = item("listaDeUltimosPosts");
    const QList<QQuickItem *> names = itemsNamed(grid, "labelBlog");
    QVERIFY(!names.isEmpty());
    // The tile in the top left corner is the first post, a photo.
    QQuickItem *first = names.first();
    for (QQuickItem *name : names) {
        const QPointF at = name->mapToScene(QPointF(0, 0));
        const QPointF best = first->mapToScene(QPointF(0, 0));
        if (at.y() < best.y() || (at.y() == best.y() && at.x() < best.x()))
            first = name;
    }
    tap(first);
    QTRY_COMPARE(activeClass(), kViewVelisaFotos);
    QCOMPARE(m_app->mainvn()->activeView()->data().toMap().value("id_elemento").toString(), "501");
    QCOMPARE(m_app->mainvn()->activeView()->data().toMap().value("tipo_elemento").toString(), "imagem");
    m_app->btnVoltar_clickHandler();
    QTRY_COMPARE(activeClass(), kViewQuelvoHome);
}

void TestUiHome::bloggersListAndStar()
{
    m_app->doLogin({{"usernameJoomla", "ana"}, {"passwordJoomla", "h4sh-ana"}, {"nomeCompleto", "Ana Lima"}});
    QTRY_COMPARE(activeClass(), kViewQuelvoHome);
    m_app->mainvn()->pushView(kViewQuelvoBlogueiras);
    waitForScreen(kViewQuelvoBlogueiras);
    auto *screen = qobject_cast<ViewQuelvoBlogueiras *>(m_app->mainvn()->activeView());
    QTRY_COMPARE_WITH_TIMEOUT(screen->blogueirasList()->count(), 8, 10000);
    QTRY_VERIFY(!m_app->popupWaiting());
    QTRY_VERIFY(shownItem() && shownItem()->property("view").value<View *>() == screen);
    waitForPictures("imagemBlogueira");
    shot("blogueiras");

    QQuickItem *list = item("blogueirasList");
    QList<QQuickItem *> stars = itemsNamed(list, "imagemDaEstrela");
    QVERIFY(!stars.isEmpty());
    QQuickItem *star = stars.first();
    for (QQuickItem *candidate : stars) {
        if (candidate->mapToScene(QPointF(0, 0)).y() < star->mapToScene(QPointF(0, 0)).y())
            star = candidate;
    }
    const QUrl before = star->property("source").toUrl();
    tap(star);
    QVERIFY(m_server.waitForRequest("FavoritarBlogueiras"));
    QTRY_VERIFY(star->property("source").toUrl() != before);
    QTRY_VERIFY(!m_app->popupWaiting());
    QVERIFY(m_server.home().isFavourite("ana", "5"));
    shot("blogueiras-star");
}

QUELVO_GUI_TEST_MAIN(TestUiHome)
#include "tst_ui_home.moc"
