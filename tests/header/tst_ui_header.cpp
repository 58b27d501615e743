/*
 * Loads the header's QML into an offscreen view and follows real clicks and keys from the items
 * through the header controller to the view stack. Each test gets a fresh navigator with the photo
 * feed on top and a fresh header from init(), then calls show() itself, because the application
 * size differs between tests. Effects are read in two places: sizes from the QML items, and
 * searches from the terms the feed on top has recorded. Calls to the navigator are queued, so
 * flush() has to come between an action and a look at the stack or the terms.
 */
#include "quelvotest.h"
#include "components/header/headervelisadurvane.h"
#include "components/kesto/dialog/alert.h"
#include "components/view_navigator/viewnavigatororvani2.h"
#include "platform/popup.h"
#include "platform/resourcebundle.h"
#include "views/appviews.h"
#include "views/postfeed.h"
#include "views/viewnames.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

using namespace Qt::StringLiterals;
using namespace ViewNames;

// The feed header's layout offscreen: its parts sized in the unit, typing and Enter in the box, the
// magnifier and the tabs reaching the header. With QUELVO_SCREENSHOTS=<folder> the header is saved
// as a picture to look at.
class TestUiHeader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void partsAreSizedInTheUnit_data();
    void partsAreSizedInTheUnit();
    void typingSearchingAndTabs();
    void hiddenVideoTabLeavesItsPlaceToTheBox();

private:
    // Delivers just the queued calls addressed to the navigator, so a test can compare right after
    // an action without waiting on the event loop.
    void flush() { QCoreApplication::sendPostedEvents(m_nav.get(), QEvent::MetaCall); }
    void show(const QSize &application);
    // Searches the children of the root by objectName; the root itself is not among them.
    QQuickItem *item(const char *name) const { return m_view->rootObject()->findChild<QQuickItem *>(name); }
    QPoint centre(const char *name) const
    {
        const QQuickItem *part = item(name);
        return part->mapToScene(QPointF(part->width() / 2, part->height() / 2)).toPoint();
    }
    // Keys go to the window, which passes them to the item with focus, so the box must be clicked
    // first.
    void type(const char *keys)
    {
        for (const char *key = keys; *key; ++key)
            QTest::keyClick(m_view.get(), *key);
    }
    // An empty list has two readings: the feed on top was not asked to reload, or the screen on
    // top is no PostFeed.
    QStringList atualizaTerms() const
    {
        const auto *feed = qobject_cast<const PostFeed *>(m_nav->activeView());
        return feed ? feed->atualizaTerms() : QStringList();
    }

    std::unique_ptr<ViewNavigatorOrvani2> m_nav;
    std::unique_ptr<headerVelisaDurvane> m_header;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickView> m_view;
};

void TestUiHeader::initTestCase()
{
    registerAppViews();
    ResourceBundle::instance()->setLocaleChain({u"pt_BR"_s});
}

void TestUiHeader::init()
{
    PopupManager::instance()->setApplicationSize(QSizeF(540, 960));
    m_nav = std::make_unique<ViewNavigatorOrvani2>();
    m_nav->pushView(kViewVelisaFotos);
    flush();
    m_header = std::make_unique<headerVelisaDurvane>();
    m_header->setNavigator(m_nav.get());
}

void TestUiHeader::cleanup()
{
    // Users go before what they use: the view before its engine and the header it shows, the
    // header before the navigator it was given.
    m_view.reset();
    m_engine.reset();
    m_header.reset();
    m_nav.reset();
    PopupManager::instance()->reset();
    // No event loop runs here to carry out deleteLater(), so the pending deletions are delivered
    // by hand and nothing leaks into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The header as wide as the application, as the feeds place it.
void TestUiHeader::show(const QSize &application)
{
    // Set before the QML loads, so that the first resize of the row already computes the unit from
    // this size.
    m_header->setApplicationSize([application] { return QSizeF(application); });
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(u"qrc:/"_s);
    m_view = std::make_unique<QQuickView>(m_engine.get(), nullptr);
    // Initial properties count only if they are set before setSource() creates the root.
    m_view->setInitialProperties({{u"header"_s, QVariant::fromValue(m_header.get())}});
    m_view->setResizeMode(QQuickView::SizeViewToRootObject);
    m_view->setSource(QUrl(u"qrc:/Quelvo/Ui/HeaderVelisaDurvane.qml"_s));
    QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
    // The view follows its root's size, so widening the root widens the window too and sets off
    // the resize that replaces the starting unit of 40.
    m_view->rootObject()->setWidth(application.width());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestUiHeader::partsAreSizedInTheUnit_data()
{
    QTest::addColumn<QSize>("application");
    QTest::addColumn<int>("unit");

    // 8% of 540 is 43.2, cut to 43. In the landscape row the height is the smaller measure: 8% of
    // 720 is 57.6, cut to 57, where the width would have given 102.
    QTest::newRow("portrait 540 x 960") << QSize(540, 960) << 43;
    QTest::newRow("landscape 1280 x 720: 8% of the height") << QSize(1280, 720) << 57;
}

// Tabs 2.82 units by 1, the magnifier 1 by 1, the box 1 unit high in the width that is left.
void TestUiHeader::partsAreSizedInTheUnit()
{
    QFETCH(QSize, application);
    QFETCH(int, unit);
    show(application);
    QTRY_COMPARE(m_header->unit(), unit);

    const QQuickItem *row = item("hgroup1");
    QVERIFY(row);
    // Read from the row so the sums below hold for whatever gap the QML sets. Four parts leave
    // three gaps; at unit 43 the two tabs take 242.52 and the magnifier 43, and the box gets the
    // rest.
    const qreal spacing = row->property("spacing").toReal();
    QTRY_COMPARE(item("btnFotos")->width(), 2.82 * unit);
    QCOMPARE(item("btnFotos")->height(), qreal(unit));
    QCOMPARE(item("btnVideos")->width(), 2.82 * unit);
    QCOMPARE(item("btnVideos")->height(), qreal(unit));
    QCOMPARE(item("iconeLupa")->width(), qreal(unit));
    QCOMPARE(item("iconeLupa")->height(), qreal(unit));
    QCOMPARE(item("caixaBusca")->height(), qreal(unit));
    // The row places its parts on whole pixels.
    QVERIFY(qAbs(item("caixaBusca")->width() - (row->width() - 2 * 2.82 * unit - unit - 3 * spacing)) < 2);
    // The magnifier's right edge meets the row's, which makes it the last part.
    QVERIFY(qAbs(item("iconeLupa")->x() + unit - row->width()) < 1);
    QVERIFY(item("btnFotos")->property("item").value<QQuickItem *>()); // the drawn tabs are in

    const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        // Filled in only after the measurements, for the picture alone.
        m_header->caixaBusca()->setText(u"vestidos"_s);
        QVERIFY(m_view->grabWindow().save(folder +
                                          u"/header-%1x%2.png"_s.arg(application.width()).arg(application.height())));
    }
}

// What the user types goes through the box's character set; the magnifier and Enter search, and a
// tab reaches the view stack.
void TestUiHeader::typingSearchingAndTabs()
{
    show(QSize(540, 960));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre("caixaBusca"));
    QTRY_VERIFY(item("caixaBusca")->hasActiveFocus());

    // The box drops the ampersand and keeps two letters, too few to search: the magnifier opens
    // one message and the feed is not reloaded.
    type("v&e");
    QTRY_COMPARE(m_header->caixaBusca()->text(), u"ve"_s);
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre("iconeLupa"));
    flush();
    QCOMPARE(atualizaTerms(), QStringList());
    QCOMPARE(PopupManager::instance()->open<Alert>().size(), 1);

    // The refused text stayed in the box, so the two letters admitted here complete it to the four
    // that a search needs.
    type("s=t#");
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    flush();
    QCOMPARE(atualizaTerms(), QStringList{u"vest"_s});
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre("iconeLupa"));
    flush();
    QCOMPARE(atualizaTerms(), QStringList({u"vest"_s, u"vest"_s}));

    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre("btnFotos"));
    flush();
    // The terms pile up over the test: one entry from Enter, one from the magnifier, and the
    // marker word from the photo tab, which reloads because its feed is already on top.
    QCOMPARE(atualizaTerms(), QStringList({u"vest"_s, u"vest"_s, u"vimDoHeadear"_s}));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre("btnVideos"));
    flush();
    QCOMPARE(m_nav->stackClassNames(), QStringList({kViewVelisaFotos, kViewVelisaVideos}));
    // Still the one message from the refused search; the later searches and tabs added none.
    QCOMPARE(PopupManager::instance()->open<Alert>().size(), 1);
}

// The feeds hide the video tab when there are no videos, and the whole header.
void TestUiHeader::hiddenVideoTabLeavesItsPlaceToTheBox()
{
    show(QSize(540, 960));
    // Wait for the final unit before measuring: a box width taken while the unit is still 40 would
    // spoil the comparison below.
    QTRY_COMPARE(m_header->unit(), 43);
    const qreal box = item("caixaBusca")->width();
    const qreal spacing = item("hgroup1")->property("spacing").toReal();

    m_header->setBtnVideosVisible(false);
    QVERIFY(!item("btnVideos")->isVisible());
    // The box gains the tab's 121.26 and the one gap beside it. The layout moves its parts later
    // than the visibility change, hence the polling, and whole-pixel placing accounts for the
    // tolerance.
    QTRY_VERIFY(qAbs(item("caixaBusca")->width() - (box + 2.82 * 43 + spacing)) < 2);

    m_header->setVisible(false);
    QVERIFY(!m_view->rootObject()->isVisible());
}

QUELVO_GUI_TEST_MAIN(TestUiHeader)
#include "tst_ui_header.moc"
