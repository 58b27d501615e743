#include "quelvotest.h"
#include "appstate.h"
#include "components/currentmediaindicator.h"
#include "components/vd/carrosseldestaques.h"
#include "components/vd/mediaviewlog.h"
#include "events/appevents.h"
#include "platform/eventdispatcher.h"
#include "platform/resourcebundle.h"
#include "quelvo.h"
#include "utils/tutorialutils.h"

using namespace Qt::StringLiterals;
using DotLayout = currentMediaIndicator::DotLayout;
Q_DECLARE_METATYPE(DotLayout)

namespace {

constexpr qreal W = 480;
constexpr qreal H = 800;

// n media items of one post: media ids post*100 + 1, + 2, ...
QList<MediaItemRecord> post(int postId, int n)
{
    QList<MediaItemRecord> items;
    for (int k = 1; k <= n; ++k) {
        MediaItemRecord item;
        item.imagem = u"http://h/img/p%1_%2.png"_s.arg(postId).arg(k);
        item.media_id = QString::number(postId * 100 + k);
        item.media_conteudo = QString::number(postId);
        items.append(item);
    }
    return items;
}

// The media ids noted in the log so far.
QStringList logged()
{
    QStringList ids = SessionCookieUtils::getCookieVal(QString::fromLatin1(MediaViewLog::kMediaIds))
                          .toString()
                          .split(QString::fromLatin1(MediaViewLog::kSeparator));
    ids.removeFirst();
    return ids;
}

QString stored(const char *key)
{
    return SessionCookieUtils::getCookieVal(QString::fromLatin1(key)).toString();
}

} // namespace

// The media carousel without a window: page index, dots, swipe hints and what it logs.
class TestCarousel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pageIndex_data();
    void pageIndex();
    void overscrollLeavesThePage();
    void dotLayout_data();
    void dotLayout();
    void dotFill();
    void newListsUpdateRowsWithoutAReset();
    void logsEachViewOnce();
    void tapsSelect();
    void hintsAcrossARestart();
    void hintForAPostWithOneItem_data();
    void hintForAPostWithOneItem();
    void verticalDoneHorizontalPending();
    void hintPicturesFollowEditionAndLocale_data();
    void hintPicturesFollowEditionAndLocale();

private:
    std::unique_ptr<CarrosselDestaques> newCarousel();

    std::unique_ptr<EventDispatcher> m_events;
    std::unique_ptr<MediaViewLog> m_log;
    QStringList m_dispatched;
    QObject m_context;
};

void TestCarousel::init()
{
    quelvotest::freshAppState();
    ResourceBundle::instance()->setLocaleChain({u"pt_BR"_s});
    m_events = std::make_unique<EventDispatcher>();
    m_dispatched.clear();
    for (const QLatin1String type : {AppEvents::kScrollHorizontal, AppEvents::kScrollVertical})
        m_events->addEventListener(
            type, &m_context, [this](AppEvent &e) { m_dispatched << e.type(); }, 100);
    m_log = std::make_unique<MediaViewLog>();
}

void TestCarousel::cleanup()
{
    quelvo::setIsVelisaForTests(std::nullopt);
    m_log.reset();
    m_events.reset();
}

std::unique_ptr<CarrosselDestaques> TestCarousel::newCarousel()
{
    auto carousel = std::make_unique<CarrosselDestaques>(m_events.get(), m_log.get());
    carousel->creationComplete(W, H);
    return carousel;
}

void TestCarousel::pageIndex_data()
{
    QTest::addColumn<qreal>("position");
    QTest::addColumn<int>("index");

    QTest::newRow("first page") << qreal(0) << 0;
    QTest::newRow("0.4 W") << 0.4 * W << 0;
    QTest::newRow("0.5 W counts upwards") << 0.5 * W << 1;
    QTest::newRow("1.4 W") << 1.4 * W << 1;
    QTest::newRow("1.5 W") << 1.5 * W << 2;
    QTest::newRow("left of the first page by less than half") << -0.4 * W << 0;
    QTest::newRow("left of the first page by more than half") << -0.6 * W << -1;
}

void TestCarousel::pageIndex()
{
    QFETCH(qreal, position);
    QFETCH(int, index);
    QCOMPARE(CarrosselDestaques::pageIndex(position, W), index);

    // Through the carousel: the indicator follows, except for a negative index.
    auto carousel = newCarousel();
    carousel->setDataProvider(post(1, 3));
    carousel->bindScrolHorizontal(position);
    QCOMPARE(carousel->compBolinhas()->valor(), std::max(index, 0));
    QCOMPARE(carousel->ultimoIndex(), std::max(index, 0));
}

void TestCarousel::overscrollLeavesThePage()
{
    auto carousel = newCarousel();
    carousel->setDataProvider(post(1, 3));
    carousel->bindScrolHorizontal(1.1 * W);
    const QStringList before = logged();
    m_dispatched.clear();
    carousel->bindScrolHorizontal(-0.7 * W); // no real page: nothing changes
    QCOMPARE(carousel->compBolinhas()->valor(), 1);
    QCOMPARE(carousel->ultimoIndex(), 1);
    QCOMPARE(logged(), before);
    QVERIFY(m_dispatched.isEmpty());
}

void TestCarousel::dotLayout_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("n");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<DotLayout>("layout");

    // Gap 40 going in; seJuntemNoMeio and seEspalhem set it, a fixed mode keeps it.
    QTest::newRow("seJuntemNoMeio, 3 dots, capped at the height")
        << u"seJuntemNoMeio"_s << 3 << qreal(350) << qreal(20) << DotLayout{20, 20};
    QTest::newRow("seJuntemNoMeio, 3 dots, narrow")
        << u"seJuntemNoMeio"_s << 3 << qreal(70) << qreal(20) << DotLayout{10, 10};
    QTest::newRow("seJuntemNoMeio, 1 dot") << u"seJuntemNoMeio"_s << 1 << qreal(30) << qreal(20) << DotLayout{10, 10};
    QTest::newRow("seEspalhem, 3 dots spread when taller than the box")
        << u"seEspalhem"_s << 3 << qreal(350) << qreal(20) << DotLayout{20, (350 - 3 * 20) / 3.0};
    QTest::newRow("seEspalhem, 3 dots, narrow") << u"seEspalhem"_s << 3 << qreal(70) << qreal(20) << DotLayout{10, 10};
    QTest::newRow("seEspalhem, 1 dot") << u"seEspalhem"_s << 1 << qreal(300) << qreal(20) << DotLayout{20, 280};
    QTest::newRow("fixed gap, 3 dots, capped") << u"fixo"_s << 3 << qreal(350) << qreal(20) << DotLayout{20, 40};
    QTest::newRow("fixed gap, 3 dots fit the width")
        << u"fixo"_s << 3 << qreal(100) << qreal(20) << DotLayout{20.0 / 3, 40};
    QTest::newRow("fixed gap, wider than the box: no size")
        << u"fixo"_s << 3 << qreal(60) << qreal(20) << DotLayout{0, 40};
    QTest::newRow("fixed gap, 1 dot") << u"fixo"_s << 1 << qreal(15) << qreal(20) << DotLayout{15, 40};
    for (const QString &mode : {u"seJuntemNoMeio"_s, u"seEspalhem"_s, u"fixo"_s})
        QTest::newRow(qPrintable(mode + u", no dots"_s)) << mode << 0 << qreal(350) << qreal(20) << DotLayout{0, 40};
}

void TestCarousel::dotLayout()
{
    QFETCH(QString, mode);
    QFETCH(int, n);
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    QFETCH(DotLayout, layout);
    const DotLayout got = currentMediaIndicator::dotLayout(n, width, height, 40, mode);
    QCOMPARE(got.size, layout.size);
    QCOMPARE(got.gap, layout.gap);

    // The indicator applies it, and shows no dot for a single page.
    currentMediaIndicator indicator;
    indicator.setSize(width, height);
    indicator.setGapDinamico(mode);
    indicator.setValorMaximo(n);
    QCOMPARE(indicator.dotSize(), layout.size);
    QCOMPARE(indicator.gap(), layout.gap);
    QCOMPARE(indicator.bolinhas().size(), n == 1 ? 0 : n);
}

void TestCarousel::dotFill()
{
    currentMediaIndicator indicator;
    QCOMPARE(indicator.valor(), -1);
    indicator.setValorMaximo(3);
    QCOMPARE(indicator.bolinhas(), (QList<bool>{false, false, false})); // nothing filled while valor is -1
    indicator.setValor(0);
    QCOMPARE(indicator.bolinhas(), (QList<bool>{true, false, false}));
    indicator.setValor(1);
    QCOMPARE(indicator.bolinhas(), (QList<bool>{false, true, false}));
    indicator.setValor(-1);
    QCOMPARE(indicator.valor(), 1);
    indicator.setValorMaximo(-2);
    QCOMPARE(indicator.valorMaximo(), 3);

    // A rebuild fills every dot up to the current one, until the next page change.
    indicator.setValor(2);
    indicator.setValorMaximo(4);
    QCOMPARE(indicator.bolinhas(), (QList<bool>{true, true, true, false}));
    indicator.setValor(2);
    QCOMPARE(indicator.bolinhas(), (QList<bool>{false, false, true, false}));

    // Through the carousel: three items show three dots with the first filled; one item none.
    auto carousel = newCarousel();
    carousel->setDataProvider(post(1, 3));
    QCOMPARE(carousel->compBolinhas()->bolinhas(), (QList<bool>{true, false, false}));
    carousel->bindScrolHorizontal(W);
    QCOMPARE(carousel->compBolinhas()->bolinhas(), (QList<bool>{false, true, false}));
    carousel->setDataProvider(post(2, 1));
    QCOMPARE(carousel->compBolinhas()->valorMaximo(), 1);
    QVERIFY(carousel->compBolinhas()->bolinhas().isEmpty());
    carousel->lista()->setItems({});
    QCOMPARE(carousel->compBolinhas()->valorMaximo(), 0);
    QVERIFY(carousel->compBolinhas()->bolinhas().isEmpty());
}

void TestCarousel::newListsUpdateRowsWithoutAReset()
{
    auto carousel = newCarousel();
    MediaItemModel *model = carousel->lista();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    carousel->setDataProvider(post(1, 3));
    QCOMPARE(inserted.count(), 1);
    carousel->setDataProvider(post(2, 2));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model->count(), 2);
    QCOMPARE(model->data(model->index(1), MediaItemModel::ImagemRole).toString(), u"http://h/img/p2_2.png"_s);
    carousel->setDataProvider(std::nullopt); // keeps the items
    QCOMPARE(model->count(), 2);
    carousel->setDataProvider(post(2, 2)); // the same items: no row changes
    QCOMPARE(changed.count(), 1);
    QCOMPARE(resets.count(), 0);

    MediaItemRecord noPicture;
    carousel->setDataProvider(QList<MediaItemRecord>{noPicture});
    QCOMPARE(model->data(model->index(0), MediaItemModel::ImagemRole).toString(), u"undefined"_s);
}

void TestCarousel::logsEachViewOnce()
{
    auto carousel = newCarousel();
    QVERIFY(logged().isEmpty()); // the creation's page index has no item to log

    carousel->setDataProvider(post(1, 3)); // a new list: its first item, once
    QCOMPARE(logged(), (QStringList{u"101"_s}));
    carousel->bindScrolHorizontal(0.3 * W); // still the first page
    carousel->bindScrolHorizontal(W);       // the second page comes into view
    carousel->bindScrolHorizontal(2 * W);
    QCOMPARE(logged(), (QStringList{u"101"_s, u"102"_s, u"103"_s}));

    // A change of post on the third page: null, then the new list. The post left is not viewed
    // again, the new one's first item is logged once, and the return to its first page is no view.
    carousel->setDataProvider(std::nullopt);
    carousel->setDataProvider(post(2, 3));
    QCOMPARE(logged(), (QStringList{u"101"_s, u"102"_s, u"103"_s, u"201"_s}));
    QCOMPARE(carousel->ultimoIndex(), 0);
    QCOMPARE(carousel->compBolinhas()->valor(), 0);
    carousel->bindScrolHorizontal(0); // the layout showing the first page again
    QCOMPARE(logged().size(), 4);
    carousel->bindScrolHorizontal(W); // paging back and forth logs every page that comes into view
    carousel->bindScrolHorizontal(0);
    QCOMPARE(logged(), (QStringList{u"101"_s, u"102"_s, u"103"_s, u"201"_s, u"202"_s, u"201"_s}));

    // An empty list logs nothing; nor does a direct emptying, nor overscroll on one item.
    carousel->setDataProvider(QList<MediaItemRecord>{});
    carousel->lista()->setItems({});
    carousel->setDataProvider(post(3, 1));
    carousel->bindScrolHorizontal(0.6 * W);
    QCOMPARE(logged(), (QStringList{u"101"_s, u"102"_s, u"103"_s, u"201"_s, u"202"_s, u"201"_s, u"301"_s}));

    // The views carry the post of the item; items without identifiers are logged as 0.
    QCOMPARE(stored(MediaViewLog::kPostIds), u"|o|1|o|1|o|1|o|2|o|2|o|2|o|3"_s);
    carousel->setDataProvider(QList<MediaItemRecord>{MediaItemRecord{}});
    QCOMPARE(logged().last(), u"0"_s);
    QVERIFY(stored(MediaViewLog::kPostIds).endsWith(u"|o|0"_s));
}

void TestCarousel::tapsSelect()
{
    auto carousel = newCarousel();
    carousel->setDataProvider(post(1, 3));
    QSignalSpy clicked(carousel.get(), &CarrosselDestaques::clicked);
    carousel->lista_clickHandler(2);
    QCOMPARE(carousel->selectedIndex(), 2);
    QCOMPARE(clicked.count(), 1);
    carousel->lista_clickHandler(7); // no such page
    QCOMPARE(carousel->selectedIndex(), 2);
    QCOMPARE(clicked.count(), 1);
    carousel->setDataProvider(post(2, 2)); // a new list has no selection
    QCOMPARE(carousel->selectedIndex(), -1);
}

void TestCarousel::hintsAcrossARestart()
{
    auto carousel = newCarousel();
    // The creation's page index (from 1 to 0) tells the other carousels.
    QCOMPARE(m_dispatched, QStringList{AppEvents::kScrollHorizontal});
    TutorialUtils::init(); // the feed's own creation
    carousel->setDataProvider(post(1, 3));
    QVERIFY(carousel->tutoSwipeHorizontal()->isVisible());
    QVERIFY(!carousel->tutoSwipeVertical()->isVisible());

    // A second carousel (the other feed) shares the hint state.
    auto other = newCarousel();

    carousel->bindScrolHorizontal(W); // the second page: the horizontal hint is done
    QCOMPARE(stored(TutorialUtils::kSwipeTutorialX), u"1"_s);
    QVERIFY(TutorialUtils::getTutorialSwipeXAcabou());
    QVERIFY(!carousel->tutoSwipeHorizontal()->isVisible());
    QVERIFY(carousel->tutoSwipeVertical()->isVisible());
    QCOMPARE(TutorialUtils::tutorialAtual(), u"Y"_s);
    // The first carousel to complete a hint changes the state; the other one keeps its pictures
    // until its own next choice.
    QVERIFY(other->tutoSwipeHorizontal()->isVisible());

    m_events->dispatchEvent(AppEvents::kScrollVertical); // the next post
    QCOMPARE(stored(TutorialUtils::kSwipeTutorialY), u"1"_s);
    QVERIFY(TutorialUtils::acabou());
    QCOMPARE(TutorialUtils::tutorialAtual(), u"none"_s);
    QVERIFY(!carousel->tutoSwipeHorizontal()->isVisible());
    QVERIFY(!carousel->tutoSwipeVertical()->isVisible());

    // Next start: the stored flags hold, and paging dispatches nothing any more.
    carousel.reset();
    other.reset();
    SessionCookieUtils::reopen();
    TutorialUtils::resetForTests();
    m_dispatched.clear();
    auto restarted = newCarousel();
    QVERIFY(restarted->tutoSwipeHorizontal()->isVisible()); // chosen before the flags are read
    // The feed's creation reads them and hides both pictures.
    TutorialUtils::init();
    QVERIFY(TutorialUtils::acabou());
    restarted->tutoSwipeHorizontal()->setVisible(false);
    restarted->tutoSwipeVertical()->setVisible(false);
    m_dispatched.clear();
    restarted->setDataProvider(post(1, 3));
    restarted->bindScrolHorizontal(W);
    restarted->bindScrolHorizontal(2 * W);
    QVERIFY(m_dispatched.isEmpty());
    QVERIFY(!restarted->tutoSwipeHorizontal()->isVisible());
    QVERIFY(!restarted->tutoSwipeVertical()->isVisible());
}

void TestCarousel::hintForAPostWithOneItem_data()
{
    QTest::addColumn<bool>("xDone");
    QTest::addColumn<bool>("yDone");
    QTest::addColumn<QString>("atual");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");

    QTest::newRow("first start: the vertical hint") << false << false << u"Y"_s << false << true;
    QTest::newRow("horizontal done: the vertical hint") << true << false << u"Y"_s << false << true;
    QTest::newRow("vertical done: no hint") << false << true << u"none"_s << false << false;
}

void TestCarousel::hintForAPostWithOneItem()
{
    QFETCH(bool, xDone);
    QFETCH(bool, yDone);
    QFETCH(QString, atual);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    if (xDone)
        SessionCookieUtils::setCookieVal(QString::fromLatin1(TutorialUtils::kSwipeTutorialX), 1);
    if (yDone)
        SessionCookieUtils::setCookieVal(QString::fromLatin1(TutorialUtils::kSwipeTutorialY), u"1"_s);
    auto carousel = newCarousel();
    TutorialUtils::init();
    carousel->setDataProvider(post(1, 1));
    QCOMPARE(TutorialUtils::tutorialAtual(), atual);
    QCOMPARE(carousel->tutoSwipeHorizontal()->isVisible(), horizontal);
    QCOMPARE(carousel->tutoSwipeVertical()->isVisible(), vertical);
}

void TestCarousel::verticalDoneHorizontalPending()
{
    SessionCookieUtils::setCookieVal(QString::fromLatin1(TutorialUtils::kSwipeTutorialY), 1);
    auto carousel = newCarousel(); // chooses the horizontal hint, then reads the flags
    TutorialUtils::init();
    carousel->setDataProvider(post(1, 3)); // keeps that choice
    QCOMPARE(TutorialUtils::tutorialAtual(), u"X"_s);
    QVERIFY(carousel->tutoSwipeHorizontal()->isVisible());
    QVERIFY(!carousel->tutoSwipeVertical()->isVisible());
    carousel->bindScrolHorizontal(W);
    QVERIFY(TutorialUtils::acabou());
    QVERIFY(!carousel->tutoSwipeHorizontal()->isVisible());
    QVERIFY(!carousel->tutoSwipeVertical()->isVisible());
}

void TestCarousel::hintPicturesFollowEditionAndLocale_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("personality, pt_BR") << true << u"pt_BR"_s << u"VelisaBr"_s;
    QTest::newRow("personality, en_US") << true << u"en_US"_s << u"VelisaUs"_s;
    QTest::newRow("network, pt_BR") << false << u"pt_BR"_s << u"Quelvo"_s;
    QTest::newRow("network, en_US") << false << u"en_US"_s << u"Quelvo"_s;
}

void TestCarousel::hintPicturesFollowEditionAndLocale()
{
    QFETCH(bool, velisa);
    QFETCH(QString, locale);
    QFETCH(QString, suffix);
    quelvo::setIsVelisaForTests(velisa);
    auto carousel = newCarousel();
    const QString before = carousel->tutoSwipeVertical()->source();
    ResourceBundle::instance()->setLocaleChain({locale}); // a change of language...
    QCOMPARE(carousel->tutoSwipeVertical()->source(), before);
    carousel->filhomeuScroller_resizeHandler(W, H); // ...shows at the next resize
    QCOMPARE(carousel->tutoSwipeVertical()->source(), u"images/tutorial/deslizeparacima%1.png"_s.arg(suffix));
    QCOMPARE(carousel->tutoSwipeHorizontal()->source(), u"images/tutorial/deslizeparaolado%1.png"_s.arg(suffix));
    QCOMPARE(carousel->tutoSwipeHorizontal()->variant(), suffix);
}

QUELVO_TEST_MAIN(TestCarousel)
#include "tst_carousel.moc"
