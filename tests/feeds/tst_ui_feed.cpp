/*
 * Loads a photo feed and then a video feed into a real QML page and drives its scroller, first by
 * property and then with the mouse. Fresh application state, a navigator, an engine and a window
 * serve one data row and are taken down after it, while the content server is started once and
 * shared. The checks form one long sequence in which a stage starts from the post the stage before
 * it left on screen, so their order matters.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "recordingrequesthost.h"
#include "components/header/headervelisadurvane.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/renderelemento.h"
#include "components/vd/feedpager.h"
#include "components/vd/postlistmodel.h"
#include "components/view_navigator/viewnavigatororvani2.h"
#include "platform/popup.h"
#include "platform/resourcebundle.h"
#include "utils/joomlautils.h"
#include "views/appviews.h"
#include "views/postfeed.h"
#include "views/viewnames.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

using namespace Qt::StringLiterals;
using namespace ViewNames;

// The feed screens' layout offscreen against the local content server: the scroller rests on the
// middle page, a drag that settles on the page below shows the next post and puts the scroller back,
// and the share button reaches the feed. With QUELVO_SCREENSHOTS=<folder> each feed is saved as a
// picture to look at.
class TestUiFeed : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scrollerPagesAndSettles_data();
    void scrollerPagesAndSettles();

private:
    // Delivers the queued calls waiting for the navigator, so that a view just pushed is active
    // before the test reads activeView().
    void flush() { QCoreApplication::sendPostedEvents(m_nav.get(), QEvent::MetaCall); }
    // Searches the whole tree by objectName and gives null when nothing matches. It needs a loaded
    // page, since rootObject() is null before that.
    QQuickItem *item(const char *name) const { return m_view->rootObject()->findChild<QQuickItem *>(name); }

    ContentServer *m_server = nullptr;
    RecordingRequestHost m_host;
    // The order of these three members matters: they are destroyed in reverse, so the window goes
    // before the engine it uses and the engine before the navigator with the feed.
    std::unique_ptr<ViewNavigatorOrvani2> m_nav;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickView> m_view;
};

void TestUiFeed::initTestCase()
{
    registerAppViews();
    ResourceBundle::instance()->setLocaleChain({u"pt_BR"_s});
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

void TestUiFeed::init()
{
    quelvotest::freshAppState();
    JoomlaUtils::configure(m_server->baseUrl());
    HTTPServiceOrvani::setHost(&m_host);
    PopupManager::instance()->setApplicationSize(QSizeF(480, 716));
    RenderElemento::init();
    // The share switch arrives from the server some time after init(). Without this wait the page
    // could be built while the switch is still off, and the later check for a visible share button
    // would depend on timing.
    QTRY_COMPARE_WITH_TIMEOUT(RenderElemento::switchValue(RenderElemento::Share), 1, 10000);
    m_nav = std::make_unique<ViewNavigatorOrvani2>();
}

void TestUiFeed::cleanup()
{
    // The page is bound to the feed, so it has to be gone before the navigator and its views are.
    m_view.reset();
    m_engine.reset();
    m_nav.reset();
    PopupManager::instance()->reset();
    HTTPServiceOrvani::setHost(nullptr);
    // With a null receiver this runs the pending deleteLater() calls of the whole thread, so no
    // object of this row lives on into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestUiFeed::scrollerPagesAndSettles_data()
{
    QTest::addColumn<QString>("viewClass");
    // The value is used twice: as the name of the view to push and, with ".qml" added, as the name
    // of the page to load.
    QTest::newRow("photos") << QString(kViewVelisaFotos);
    QTest::newRow("videos") << QString(kViewVelisaVideos);
}

void TestUiFeed::scrollerPagesAndSettles()
{
    QFETCH(QString, viewClass);
    m_nav->pushView(viewClass, QVariantMap{{u"visao_salvo"_s, u"inicio"_s}});
    flush();
    auto *feed = qobject_cast<PostFeed *>(m_nav->activeView());
    QVERIFY(feed);
    feed->header()->setApplicationSize([] { return QSizeF(480, 800); });

    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(u"qrc:/"_s);
    m_view = std::make_unique<QQuickView>(m_engine.get(), nullptr);
    // Initial properties are applied while the root object is created, so they have to be set
    // before setSource().
    m_view->setInitialProperties({{u"view"_s, QVariant::fromValue(feed)}});
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(480, 716);
    m_view->setSource(QUrl(u"qrc:/Quelvo/Ui/"_s + viewClass + u".qml"_s));
    QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));

    QTRY_VERIFY_WITH_TIMEOUT(feed->hasPost(), 10000);
    QQuickItem *scroller = item("paidaimagem");
    QVERIFY(scroller);
    QCOMPARE(feed->paidaimagem()->viewHeight(), scroller->height());
    // The scroller holds pages one view height apart, so a contentY of one height is the middle
    // page, 0 the page above and twice the height the page below.
    QCOMPARE(scroller->property("contentY").toReal(), scroller->height());
    QVERIFY(item("footer")->isVisible());
    QVERIFY(item("header")->isVisible());
    QVERIFY(item("grupobotaoShare")->isVisible());

    // Ids are compared instead of positions, because the scroller returns to the same place after
    // a page change and its position alone would not show that the post has changed.
    const QString first = feed->itemAtual()->id;
    const QString second = feed->meuArrayComTodoXML()->at(1)->id;
    QVERIFY(first != second);
    // Jumps straight to the page below without a press or release, so this part tests the settling
    // apart from mouse handling.
    scroller->setProperty("contentY", 2 * scroller->height());
    QTRY_COMPARE_WITH_TIMEOUT(feed->itemAtual()->id, second, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(scroller->property("contentY").toReal(), scroller->height(), 10000);

    // A drag by the user pages on to the post after.
    const QString third = feed->meuArrayComTodoXML()->at(2)->id;
    // The drag goes up from y 536 through 326 to 116, which is 420 pixels in two moves.
    const QPoint from(100, 536);
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 2; ++step)
        QTest::mouseMove(m_view.get(), from - QPoint(0, step * 210));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, from - QPoint(0, 420));
    QTRY_COMPARE_WITH_TIMEOUT(feed->itemAtual()->id, third, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(scroller->property("contentY").toReal(), scroller->height(), 10000);

    const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QTest::qWait(1500); // the pictures come in
        // save() returns false when the folder does not exist, and that fails the row.
        QVERIFY(m_view->grabWindow().save(folder + u"/"_s + viewClass + u".png"_s));
    }

    // The host hides the layout while another screen covers the feed and shows it again: the
    // scroller's position follows the size, and no post changes.
    const QString shown = feed->itemAtual()->id;
    // The spy is made after the two page changes above, so it counts just what the resizes cause.
    QSignalSpy changes(feed->paidaimagem(), &FeedPager::mudaItemAtual);
    // At height 0 the three page positions fall together at 0, so a position read now says nothing
    // about the page. The pager must therefore not start its settle timer.
    m_view->rootObject()->setHeight(0);
    QVERIFY(!feed->paidaimagem()->meuTimer().isActive());
    m_view->rootObject()->setHeight(716);
    QVERIFY(!feed->paidaimagem()->meuTimer().isActive());
    QCOMPARE(scroller->property("contentY").toReal(), scroller->height());
    QCOMPARE(feed->itemAtual()->id, shown);
    QCOMPARE(changes.size(), 0);

    // The share button reaches the feed: logged out, the login sheet opens.
    QQuickItem *share = item("grupobotaoShare");
    // The click goes through the window at the centre of the button, so an item lying over the
    // button would take it and fail the test.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                      share->mapToScene(QPointF(share->width() / 2, share->height() / 2)).toPoint());
    QTRY_COMPARE(PopupManager::instance()->open<AlertCadastrar>().size(), qsizetype(1));
}

QUELVO_GUI_TEST_MAIN(TestUiFeed)
#include "tst_ui_feed.moc"
