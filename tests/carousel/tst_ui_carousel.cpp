/*
 * Shows the carousel's QML in a 480 x 800 view on top of a CarrosselDestaques and checks that the
 * two stay in step. setDataProvider() on the object fills the list; moving the list, by a call, by
 * contentX or by a mouse drag, feeds the page index back to the object, which updates dots, hints
 * and log. Each test calls show() before it looks up any item, since the lookups go through the
 * view made there.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "picturedownloads.h"
#include "components/imageorvani_01.h"
#include "components/vd/carrosseldestaques.h"
#include "components/vd/mediaviewlog.h"
#include "platform/eventdispatcher.h"
#include "platform/resourcebundle.h"
#include "quelvo.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

using namespace Qt::StringLiterals;

// The carousel's layout offscreen: pictures, dots and hints over the pages, paging by a drag, and
// no more live pages than are in view. With QUELVO_SCREENSHOTS=<folder> the carousel is saved as
// pictures to look at.
class TestUiCarousel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsPicturesDotsAndHint_data();
    void showsPicturesDotsAndHint();
    void dragMovesOnePage();
    void atMostThreeLivePages();

private:
    QList<MediaItemRecord> post(int id, int n) const;
    // Valid only after show(). The name must match an objectName in the QML; findChild() returns
    // null for an unknown one.
    QQuickItem *item(const char *name) const { return m_view->rootObject()->findChild<QQuickItem *>(name); }
    QList<QQuickItem *> livePages() const;
    void show();
    void save(const QString &name);

    ContentServer *m_server = nullptr;
    std::unique_ptr<EventDispatcher> m_events;
    std::unique_ptr<MediaViewLog> m_log;
    std::unique_ptr<CarrosselDestaques> m_carousel;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickView> m_view;
};

void TestUiCarousel::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

void TestUiCarousel::init()
{
    quelvotest::freshAppState();
    ResourceBundle::instance()->setLocaleChain({u"pt_BR"_s});
    m_events = std::make_unique<EventDispatcher>();
    m_log = std::make_unique<MediaViewLog>();
    m_carousel = std::make_unique<CarrosselDestaques>(m_events.get(), m_log.get());
    // Gives 81.6, which showsPicturesDotsAndHint() reads back as the y of the dots' parent item.
    m_carousel->compBolinhas()->setTop(800 * 0.102);
}

void TestUiCarousel::cleanup()
{
    quelvo::setIsVelisaForTests(std::nullopt);
    // Taken down from the outside in: the view runs on the engine, the QML uses the carousel, and
    // the carousel was given plain pointers to the log and the dispatcher.
    m_view.reset();
    m_engine.reset();
    m_carousel.reset();
    m_log.reset();
    m_events.reset();
    QVERIFY(quelvotest::pictureDownloadsEnded());
}

QList<MediaItemRecord> TestUiCarousel::post(int id, int n) const
{
    QList<MediaItemRecord> items;
    for (int k = 1; k <= n; ++k) {
        MediaItemRecord item;
        // The address points at the local server, so the picture really loads and can reach the
        // "ready" state.
        item.imagem = m_server->baseUrl() + u"img/p%1_%2.png"_s.arg(id).arg(k);
        item.media_id = QString::number(id * 100 + k);
        item.media_conteudo = QString::number(id);
        items.append(item);
    }
    return items;
}

void TestUiCarousel::show()
{
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(u"qrc:/"_s);
    m_view = std::make_unique<QQuickView>(m_engine.get(), nullptr);
    // Must come before setSource(), which creates the root object: the initial properties are
    // applied during that creation.
    m_view->setInitialProperties({{u"carrossel"_s, QVariant::fromValue(m_carousel.get())}});
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(480, 800);
    m_view->setSource(QUrl(u"qrc:/Quelvo/Ui/CarrosselDestaques.qml"_s));
    QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

QList<QQuickItem *> TestUiCarousel::livePages() const
{
    QList<QQuickItem *> pages;
    const auto *list = item("lista");
    for (QQuickItem *child : list->property("contentItem").value<QQuickItem *>()->childItems()) {
        // The content item can hold children other than pages, hence the name check; hidden pages
        // do not count as live.
        if (child->objectName() == u"page"_s && child->isVisible())
            pages << child;
    }
    return pages;
}

void TestUiCarousel::save(const QString &name)
{
    const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS");
    // Without the variable nothing is saved. The folder must already exist, as saving does not
    // create it and a failed save fails the test.
    if (!folder.isEmpty())
        QVERIFY(m_view->grabWindow().save(folder + u"/carousel-"_s + name + u".png"_s));
}

void TestUiCarousel::showsPicturesDotsAndHint_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("horizontalDone");

    QTest::newRow("network, three pictures, horizontal hint") << false << 3 << false;
    QTest::newRow("personality, one picture, vertical hint") << true << 1 << false;
    QTest::newRow("personality, second page, vertical hint") << true << 3 << true;
}

void TestUiCarousel::showsPicturesDotsAndHint()
{
    QFETCH(bool, velisa);
    QFETCH(int, items);
    QFETCH(bool, horizontalDone);
    quelvo::setIsVelisaForTests(velisa);
    show();
    m_carousel->setDataProvider(post(1, items));
    if (horizontalDone) {
        // Jumps to the second page without a drag; 0 is ListView.Beginning. The new page index
        // completes the horizontal hint, which makes the vertical one due.
        QMetaObject::invokeMethod(item("lista"), "positionViewAtIndex", Q_ARG(int, 1), Q_ARG(int, 0));
        QTRY_COMPARE(m_carousel->compBolinhas()->valor(), 1);
    }

    // The first live child need not be the page in view, but the size asked for below is expected
    // of any page.
    const auto *picture = livePages().value(0)->findChild<ImageOrvani_01 *>(u"imagem"_s);
    QVERIFY(picture);
    QTRY_COMPARE(picture->skinState(), u"ready"_s);
    QVERIFY(picture->loadedUrl().toString().contains(u"image_width=480&image_height=800"_s));

    // One item leaves nothing to swipe to sideways, so the vertical hint shows at once; with more
    // items it waits until the horizontal one is done.
    const bool vertical = items == 1 || horizontalDone;
    QCOMPARE(item("tutoSwipeHorizontal")->isVisible(), !vertical);
    QCOMPARE(item("tutoSwipeVertical")->isVisible(), vertical);
    const QQuickItem *dots = item("bolinhasVazias");
    QCOMPARE(dots->childItems().size() - 1, items == 1 ? 0 : items); // the dots and their repeater
    // The dots are laid out at the next polish.
    QTRY_VERIFY(dots->width() > 0 || items == 1);
    QCOMPARE(dots->parentItem()->y(), 800 * 0.102);
    // The comma pairs are replaced before the single blanks, otherwise the commas would stay in
    // the file name. The first row becomes network-three-pictures-horizontal-hint.
    save(QString::fromLatin1(QTest::currentDataTag()).replace(u", "_s, u"-"_s).replace(u' ', u'-'));
}

void TestUiCarousel::dragMovesOnePage()
{
    show();
    m_carousel->setDataProvider(post(2, 3));
    QVERIFY(livePages().size() <= 2);

    // Eight moves of 45 take the pointer from x = 420 to x = 60. That is 360 of the page's 480,
    // past the half, so the list should settle on the next page.
    QPoint at(420, 400);
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, at);
    for (int step = 0; step < 8; ++step) {
        at.rx() -= 45;
        QTest::mouseMove(m_view.get(), at, 16);
    }
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, at, 16);
    // The list still glides into place after the release; contentX is exact only once it has
    // stopped.
    QTRY_COMPARE(item("lista")->property("moving").toBool(), false);
    QCOMPARE(m_carousel->compBolinhas()->valor(), 1);
    QCOMPARE(item("lista")->property("contentX").toReal(), 480.0);
    QCOMPARE(m_carousel->compBolinhas()->bolinhas(), (QList<bool>{false, true, false}));
    const QStringList logged = SessionCookieUtils::getCookieVal(QString::fromLatin1(MediaViewLog::kMediaIds))
                                   .toString()
                                   .split(QString::fromLatin1(MediaViewLog::kSeparator));
    // The stored text starts with a separator, hence the empty first entry. 201 was logged with
    // the new list and 202 when the second page came into view; 203 would mean the drag went too
    // far.
    QCOMPARE(logged, (QStringList{QString(), u"201"_s, u"202"_s}));

    // A tap selects the page's item; a new list starts again at its first page.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(240, 600));
    QCOMPARE(m_carousel->selectedIndex(), 1);
    m_carousel->setDataProvider(post(3, 2));
    // Compared without waiting: the list must be back at its start when setDataProvider() returns.
    QCOMPARE(item("lista")->property("contentX").toReal(), 0.0);
    QCOMPARE(m_carousel->ultimoIndex(), 0);
}

void TestUiCarousel::atMostThreeLivePages()
{
    show();
    m_carousel->setDataProvider(post(4, 50));
    QVERIFY(livePages().size() <= 3);
    QQuickItem *list = item("lista");
    list->setProperty("contentX", 25.5 * 480); // between two pages
    // At 25.5 pages the halves of pages 25 and 26 are in view, and the tie counts upwards to 26.
    QCOMPARE(m_carousel->compBolinhas()->valor(), 26);
    QVERIFY(livePages().size() <= 3);
    // Page indexes start at 0, so 49 is the last of the fifty pages.
    list->setProperty("contentX", 49 * 480);
    QVERIFY(livePages().size() <= 3);
    QCOMPARE(m_carousel->ultimoIndex(), 49);
}

QUELVO_GUI_TEST_MAIN(TestUiCarousel)
#include "tst_ui_carousel.moc"
