/*
 * Takes the video feed from a tap on an item to full screen and back. A tap asks the device to
 * turn, turn() plays the new size to the application and the feed, and moving the manual clock by
 * one period lets the settle timer decide between a player and the portrait layout. The fixture's
 * flags choose whether the device obeys and what the share switch says, and init() sets them back
 * before a case. Real time passes just while open() waits for the server, and cleanup() checks
 * that no player outlives the application.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "recordingdialog.h"
#include "contentserver.h"
#include "components/footer/footervelisadurvane.h"
#include "components/header/headervelisadurvane.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/renderelemento.h"
#include "components/vd/carrosseldestaques.h"
#include "components/vd/feedpager.h"
#include "components/vd/videoservices.h"
#include "platform/appsettings.h"
#include "platform/apptimer.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "platform/resourcebundle.h"
#include "platform/videoplayer.h"
#include "quelvo.h"
#include "views/viewnames.h"
#include "views/viewvelisavideos.h"

#include <QKeyEvent>

using namespace ViewNames;

namespace {

// One media entry of a post. Both values go into the XML as they are, unescaped, so they must not
// contain markup characters.
struct Item
{
    QByteArray tipo;
    QByteArray idvideo;
};

// One post of the video feed with these media items; tem_foto as given.
QByteArray videoPost(const QList<Item> &items, const QByteArray &temFoto = "1")
{
    QByteArray out = "<html><body><pre><xml><griddata><post><id>9</id><tipo_elemento>videos</tipo_elemento>"
                     "<id_elemento>509</id_elemento><id_blogueira>5</id_blogueira><tem_foto>" +
                     temFoto + "</tem_foto>";
    // The order of the items is the index that viraTela() takes: with a YouTube item first and a
    // Vimeo item second, viraTela(1) opens the Vimeo one.
    for (const Item &item : items) {
        out += "<item><imagem>http://127.0.0.1/app_vd/img/v9.png</imagem><tipo>" + item.tipo + "</tipo><idvideo>" +
               item.idvideo + "</idvideo></item>";
    }
    // A second post follows in the answer, so a pager that stays on post 9 does so by decision and
    // not because the list has ended.
    out += "</post><post><id>10</id><tipo_elemento>videos</tipo_elemento><id_elemento>510</id_elemento>"
           "<item><tipo>youtube</tipo><idvideo>Qm7-Lp2_rT0</idvideo></item></post>"
           "</griddata></xml></pre></body></html>";
    return out;
}

// Sizes of the whole application. turn() gives the video area 84 less in height, so landscape
// leaves 800 by 396, the size the players are expected to get.
const QSize kPortrait(480, 800);
const QSize kLandscape(800, 480);

} // namespace

// The video feed's full-screen player on the real application object, with a recording device
// (its turns played by the test) and recording players, the landscape settle timer on a manual
// clock.
class TestVideoFullScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settledResizesMakeOnePlayer_data();
    void settledResizesMakeOnePlayer();
    void noTurnStillEndsTheWait();
    void wideWindowAloneNeverEntersFullScreen();
    void defaultOrientationAsksForPortraitAgain();
    void backKeyInLandscapeRestoresThePortraitFeed_data();
    void backKeyInLandscapeRestoresThePortraitFeed();
    void leavingTheScreenEndsTheFullScreen_data();
    void leavingTheScreenEndsTheFullScreen();
    void aNewTickReplacesThePlayer();
    void pageDecisionsAreDroppedWhileWide();
    void focusLossPausesThePlayer_data();
    void focusLossPausesThePlayer();
    void ownActionBarParts();
    void leavingEndsAtTheTickWhenTheWindowStaysWide();
    void aPortraitTickInFullScreenRemovesThePlayer();
    void aCoveredFeedLeavesAnotherScreensWaitingOn();
    void theHeaderTakesItsPortraitSizeBack();

private:
    void start();
    // Queued navigator calls run first and deferred deletions second, so objects that a navigation
    // step releases with deleteLater() are gone when this returns.
    void flush()
    {
        QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ViewVelisaVideos *open(const QByteArray &answer);
    // The platform turns the application; the video area follows.
    void turn(ViewVelisaVideos *feed, const QSize &size)
    {
        // The application gets its new size before the feed hears of the resize, so whatever the
        // handler starts already finds the application in its new shape.
        m_app->setApplicationSize(size);
        feed->contemvideo_resizeHandler(size.width(), size.height() - 84);
    }
    // Taps the item, turns, and lets the timer settle: the full screen with its player.
    ViewVelisaVideos *fullScreen(const QByteArray &answer, int index = 0);
    void back()
    {
        // The application has to report the key as handled. A failed QVERIFY here leaves just this
        // helper, and the calling test runs on with the failure recorded.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QVERIFY(m_app->appBackKeyHandler(&key));
        flush();
    }
    // The orientation requests in the order they were made, with the device's other calls left
    // out.
    QStringList aspects() const { return m_device.calls.filter(QStringLiteral("aspect")); }

    ContentServer *m_server = nullptr;
    RecordingDeviceServices m_device;
    RecordingDialog m_dialog;
    // Tests move this clock forward and do not set it back between cases, so just the time that
    // passes within a case counts.
    ManualClock m_clock;
    // Declared after the device and the dialog it is given pointers to, so it would be destroyed
    // before them.
    std::unique_ptr<quelvo> m_app;
    // When true, an orientation request changes the application's size at once. When false, the
    // request is recorded and the size stays, as on a device that does not turn. The feed's own
    // resize comes from turn() in both cases.
    bool m_turns = true;
    // The device check's share switch, answered before the feed opens; unset: no check.
    std::optional<bool> m_share;
};

void TestVideoFullScreen::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
    // The page addresses expected in settledResizesMakeOnePlayer_data() are built from these
    // settings. The first host has no closing slash and the second has one, so the rows cover both
    // ways of joining.
    AppSettings::current().setValue(QStringLiteral("youtubePlayerHost"), QStringLiteral("https://yt.example"));
    AppSettings::current().setValue(QStringLiteral("vimeoPlayerHost"), QStringLiteral("https://vm.example/p/"));
    AppSettings::current().setValue(QStringLiteral("videoPlayerKey"),
                                    QStringLiteral("3a71b0c9f2e4a6083b15c7d9e2f04a61"));
}

void TestVideoFullScreen::init()
{
    quelvotest::freshAppState();
    JoomlaUtils::configure(m_server->baseUrl());
    m_server->resetScripts();
    m_server->deviceCheck().resetSwitches();
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR")});
    // Empties the record of players, because the tests count made() from zero and pick players by
    // their index in it.
    RecordingVideoPlayer::resetForTests();
    VideoPlayer::setFactory(nullptr);
    m_device.calls.clear();
    m_device.defaultOrientation = false;
    m_turns = true;
    m_share.reset();
    // The check of m_app matters at both ends of its life: the pointer is still null while the
    // constructor runs and null again while reset() destroys the object, so a request made then
    // changes no size.
    m_device.onAspectRatio = [this](DeviceServices::AspectRatio ratio) {
        if (m_turns && m_app)
            m_app->setApplicationSize(ratio == DeviceServices::AspectRatio::Landscape ? kLandscape : kPortrait);
    };
}

void TestVideoFullScreen::cleanup()
{
    PopupManager::instance()->reset();
    m_app.reset();
    m_device.onAspectRatio = nullptr;
    // Players released with deleteLater() still count as alive until their deletion runs, so this
    // has to come before the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(RecordingVideoPlayer::alive(), 0);
}

// Brings the application up in portrait. The HTTP host, the dialog and the back key router are in
// place before start(), so that whatever it sets off finds them.
void TestVideoFullScreen::start()
{
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize(kPortrait);
    m_app->setConfirmationDialog(&m_dialog);
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    m_app->start();
    flush();
    // No window lays the navigator out here, so it gets its size by hand: the portrait width and
    // 800 less 84 in height.
    m_app->mainvn()->setWidth(480);
    m_app->mainvn()->setHeight(716);
}

// Starts the application and opens the video feed on the given answer. It returns null when the
// view is of another class or the server takes longer than ten seconds, so callers check the
// result before using it.
ViewVelisaVideos *TestVideoFullScreen::open(const QByteArray &answer)
{
    start();
    if (m_share) {
        const int on = *m_share ? 1 : 0;
        // The switch has to be set on the server before init() asks for it, and the feed is pushed
        // once the answer has arrived, so its share button is decided by a known value.
        m_server->deviceCheck().setSwitch(QStringLiteral("share"), QString::number(on));
        RenderElemento::init();
        if (!QTest::qWaitFor([on] { return RenderElemento::switchValue(RenderElemento::Share) == on; }, 10000))
            return nullptr;
    }
    // The answer is scripted before the view is pushed, since opening the feed sends the request.
    m_server->script(QStringLiteral("videos"), Behaviour::rawBody(answer));
    m_app->mainvn()->pushView(kViewVelisaVideos,
                              QVariantMap{{QStringLiteral("visao_salvo"), QStringLiteral("vimDoMenu")}});
    flush();
    auto *feed = qobject_cast<ViewVelisaVideos *>(m_app->mainvn()->activeView());
    if (!feed)
        return nullptr;
    // There is no QML scroller in this test, so the pager is told its page height. With 600, the
    // page below lies at 1200.
    feed->paidaimagem()->setViewHeight(600);
    if (!QTest::qWaitFor([feed] { return feed->datasourceXML()->requestsUnderWay() == 0; }, 10000))
        return nullptr;
    // From here on the settle timer follows m_clock and fires just when a test advances it.
    feed->mTime().setClock(&m_clock);
    // The portrait header height that later cases expect to find again, as 96.0, once full screen
    // has ended.
    feed->setAlturaheader(96);
    feed->contemvideo_resizeHandler(480, 632);
    return feed;
}

ViewVelisaVideos *TestVideoFullScreen::fullScreen(const QByteArray &answer, int index)
{
    ViewVelisaVideos *feed = open(answer);
    if (!feed)
        return nullptr;
    // The tap comes before the turn because a wide window alone does not start full screen. One
    // full period then brings the tick. Whether a player was made is left to the caller to check.
    feed->viraTela(index);
    turn(feed, kLandscape);
    m_clock.advance(ViewVelisaVideos::kMTimeMs);
    return feed;
}

void TestVideoFullScreen::settledResizesMakeOnePlayer_data()
{
    QTest::addColumn<QByteArray>("tipo");
    QTest::addColumn<QByteArray>("idvideo");
    QTest::addColumn<QString>("page"); // none: no player
    // The calls recorded after the player reports ready. YouTube is given its id in a cue call,
    // while Vimeo already has it in the page address and goes straight to play.
    QTest::addColumn<QStringList>("callsOnceReady");

    QTest::newRow("youtube") << QByteArray("youtube") << QByteArray("aB3_x-9Qz1k")
                             << "https://yt.example/v/aB3_x-9Qz1k?version=3"
                             << QStringList{"setSize 800x396", "cue aB3_x-9Qz1k", "play"};
    // The id is read as a number, so 0076979871 appears in the address as 76979871, without its
    // leading zeros.
    QTest::newRow("vimeo id as a whole number")
        << QByteArray("vimeo") << QByteArray("0076979871")
        << "https://vm.example/p/video/"
           "76979871?key=3a71b0c9f2e4a6083b15c7d9e2f04a61&width=800&height=396&version=10&api=2"
        << QStringList{"setSize 800x396", "play"};
    QTest::newRow("another kind") << QByteArray("dailymotion") << QByteArray("x7") << QString() << QStringList();
    QTest::newRow("vimeo id that is no number")
        << QByteArray("vimeo") << QByteArray("12ab") << QString() << QStringList();
    // An id that would change the player page's address gets no player.
    QTest::newRow("youtube id with a path")
        << QByteArray("youtube") << QByteArray("../x?y=1") << QString() << QStringList();
}

void TestVideoFullScreen::settledResizesMakeOnePlayer()
{
    QFETCH(QByteArray, tipo);
    QFETCH(QByteArray, idvideo);
    QFETCH(QString, page);
    QFETCH(QStringList, callsOnceReady);
    // The item under test stands second, behind a valid YouTube item, so opening the wrong index
    // would show up as a player for the other id.
    ViewVelisaVideos *feed = open(videoPost({{"youtube", "Zt0_hW4-nPe"}, {tipo, idvideo}}));
    QVERIFY(feed);

    feed->viraTela(1);
    // The checks up to the turn describe the time in between: the device has been asked, the
    // waiting overlay is up and the portrait parts are hidden, but there is no player yet.
    QCOMPARE(aspects(), QStringList{"aspect landscape"});
    QVERIFY(m_app->popupWaiting());
    QVERIFY(!feed->headerVisible());
    QVERIFY(!feed->footerVisible());
    QVERIFY(!feed->lista()->isVisible());
    QVERIFY(feed->btnQuitVid()->isVisible());
    QVERIFY(!feed->btnMenu()->isVisible());

    turn(feed, kLandscape); // at 0 ms
    m_clock.advance(500);
    feed->contemvideo_resizeHandler(800, 396); // the last resize, at 500 ms
    // The resize at 500 ms restarts the wait. One millisecond before its period ends nothing may
    // have happened, although the period counted from the first resize is over by then. The next
    // millisecond brings the tick.
    m_clock.advance(ViewVelisaVideos::kMTimeMs - 1);
    QVERIFY(!feed->todeWide());
    QCOMPARE(RecordingVideoPlayer::made().size(), 0);
    m_clock.advance(1);

    QVERIFY(feed->todeWide());
    QCOMPARE(feed->headerHeight(), 0.0);
    QVERIFY(!m_app->popupWaiting());
    const QList<RecordingVideoPlayer *> made = RecordingVideoPlayer::made();
    if (page.isEmpty()) {
        QCOMPARE(made.size(), 0);
        QVERIFY(!feed->holderVideo());
        // The layout without a player: the back key leaves it and stays on the feed.
        back();
        QVERIFY(!feed->todeWide());
        QVERIFY(!feed->btnQuitVid()->isVisible());
        QVERIFY(feed->btnMenu()->isVisible());
        QVERIFY(feed->headerVisible());
        QCOMPARE(m_app->mainvn()->activeView(), feed);
        QCOMPARE(aspects().last(), QStringLiteral("aspect portrait"));
        return;
    }
    QCOMPARE(made.size(), 1);
    RecordingVideoPlayer *player = made.first();
    QCOMPARE(feed->holderVideo(), player);
    QCOMPARE(player->pageUrl().toString(QUrl::FullyEncoded), page);
    // Just the Vimeo row fills the numeric id; for YouTube it stays 0.
    QCOMPARE(feed->videoidvm(), tipo == "vimeo" ? 76979871 : 0);
    // Commands are compared after the page is ready, and their order counts: the size first, play
    // last.
    player->becomeReady();
    QCOMPARE(player->calls, callsOnceReady);
    QVERIFY(player->size().width() > player->size().height());
    // The application's hold, the full screen's and the YouTube player's own.
    QCOMPARE(m_device.keepAwakeHolds(), tipo == "youtube" ? 3 : 2);
    // Ten more periods without a resize or a tap must not bring another tick that makes a player.
    m_clock.advance(10 * ViewVelisaVideos::kMTimeMs);
    QCOMPARE(RecordingVideoPlayer::made().size(), 1);
}

void TestVideoFullScreen::noTurnStillEndsTheWait()
{
    ViewVelisaVideos *feed = open(videoPost({{"youtube", "aB3_x-9Qz1k"}}, "1"));
    QVERIFY(feed);
    // Switched off after open(), so the landscape request is recorded but nothing resizes. The tap
    // itself must then have started the timer, or the waiting overlay would stay up for good.
    m_turns = false;
    feed->viraTela(0);
    QVERIFY(m_app->popupWaiting());
    m_clock.advance(ViewVelisaVideos::kMTimeMs);

    QVERIFY(!m_app->popupWaiting());
    QVERIFY(!feed->todeWide());
    QVERIFY(feed->headerVisible());
    QVERIFY(feed->footerVisible());
    QVERIFY(feed->lista()->isVisible());
    QVERIFY(feed->btnMenu()->isVisible());
    QVERIFY(!feed->btnQuitVid()->isVisible());
    QVERIFY(feed->btnplayVisible());
    QVERIFY(feed->goOtherVisible());
    QCOMPARE(RecordingVideoPlayer::made().size(), 0);
    // Finding the window still upright at the tick, the feed takes its landscape request back by
    // asking for portrait.
    QCOMPARE(aspects(), (QStringList{"aspect landscape", "aspect portrait"}));
}

void TestVideoFullScreen::wideWindowAloneNeverEntersFullScreen()
{
    ViewVelisaVideos *feed = open(videoPost({{"youtube", "aB3_x-9Qz1k"}}));
    QVERIFY(feed);
    // Full screen needs both a tap and a wide window. Here just the second is given, and five
    // periods pass without effect.
    turn(feed, kLandscape);
    m_clock.advance(5 * ViewVelisaVideos::kMTimeMs);
    QVERIFY(!feed->todeWide());
    QVERIFY(feed->headerVisible());
    QCOMPARE(RecordingVideoPlayer::made().size(), 0);

    // A tap on an already wide window goes full screen at the tick, without asking to turn.
    feed->viraTela(0);
    QVERIFY(aspects().isEmpty());
    m_clock.advance(ViewVelisaVideos::kMTimeMs);
    QVERIFY(feed->todeWide());
    QCOMPARE(RecordingVideoPlayer::made().size(), 1);
}

void TestVideoFullScreen::defaultOrientationAsksForPortraitAgain()
{
    ViewVelisaVideos *feed = open(videoPost({{"youtube", "aB3_x-9Qz1k"}}));
    QVERIFY(feed);
    // With this flag set on the device, the tick asks for portrait again and makes no player, even
    // though the window is wide. The second turn and tick then settle the feed as upright.
    m_device.defaultOrientation = true;
    feed->viraTela(0);
    turn(feed, kLandscape);
    m_clock.advance(ViewVelisaVideos::kMTimeMs);
    QCOMPARE(aspects(), (QStringList{"aspect landscape", "aspect portrait"}));
    QCOMPARE(RecordingVideoPlayer::made().size(), 0);
    turn(feed, kPortrait);
    m_clock.advance(ViewVelisaVideos::kMTimeMs);
    QVERIFY(!feed->todeWide());
    QVERIFY(feed->headerVisible());
    QVERIFY(!m_app->popupWaiting());
}

void TestVideoFullScreen::backKeyInLandscapeRestoresThePortraitFeed_data()
{
    QTest::addColumn<QByteArray>("temFoto");
    // The two values change together from row to row: the photo buttons have to follow tem_foto
    // and the share button the switch, and neither may come back just because full screen ended.
    QTest::addColumn<bool>("shareSwitch");
    QTest::newRow("photos, share on") << QByteArray("1") << true;
    QTest::newRow("no photos, share off") << QByteArray("0") << false;
}

void TestVideoFullScreen::backKeyInLandscapeRestoresThePortraitFeed()
{
    QFETCH(QByteArray, temFoto);
    QFETCH(bool, shareSwitch);
    // Set before fullScreen(), because open() reads it while it prepares the server.
    m_share = shareSwitch;
    ViewVelisaVideos *feed = fullScreen(videoPost({{"youtube", "aB3_x-9Qz1k"}}, temFoto));
    QVERIFY(feed);
    // A QPointer becomes null when its object is deleted, so the check after back() shows that the
    // player is really destroyed and not merely let go by the feed.
    QPointer<RecordingVideoPlayer> player = RecordingVideoPlayer::made().value(0);
    QVERIFY(player);
    player->becomeReady();
    QVERIFY(!feed->shareVisible());
    // Taken before the key press to show that the back key ends full screen and does not also pop
    // the feed.
    const int stackLength = m_app->mainvn()->length();

    back();
    QVERIFY(!player);
    QCOMPARE(RecordingVideoPlayer::alive(), 0);
    QVERIFY(!feed->holderVideo());
    QCOMPARE(aspects().last(), QStringLiteral("aspect portrait"));
    // Of the three holds with a YouTube player, the player's and the full screen's are given back
    // and the application's own remains.
    QCOMPARE(m_device.keepAwakeHolds(), 1);
    m_clock.advance(ViewVelisaVideos::kMTimeMs);

    QCOMPARE(m_app->mainvn()->activeView(), feed);
    QCOMPARE(m_app->mainvn()->length(), stackLength);
    QVERIFY(!feed->todeWide());
    QCOMPARE(feed->headerHeight(), 96.0);
    QVERIFY(feed->headerVisible());
    QVERIFY(feed->footerVisible());
    QCOMPARE(feed->shareVisible(), shareSwitch);
    QCOMPARE(feed->goOtherVisible(), temFoto == "1");
    QCOMPARE(feed->mostraBtnFotos(), temFoto == "1");
    QVERIFY(feed->btnMenu()->isVisible());
    QVERIFY(!feed->btnQuitVid()->isVisible());
    QVERIFY(!m_app->popupWaiting());
}

void TestVideoFullScreen::leavingTheScreenEndsTheFullScreen_data()
{
    QTest::addColumn<QByteArray>("tipo");
    QTest::addColumn<QByteArray>("idvideo");
    QTest::newRow("youtube") << QByteArray("youtube") << QByteArray("aB3_x-9Qz1k");
    QTest::newRow("vimeo") << QByteArray("vimeo") << QByteArray("76979871");
}

void TestVideoFullScreen::leavingTheScreenEndsTheFullScreen()
{
    QFETCH(QByteArray, tipo);
    QFETCH(QByteArray, idvideo);
    ViewVelisaVideos *feed = fullScreen(videoPost({{tipo, idvideo}}));
    QVERIFY(feed);
    QPointer<RecordingVideoPlayer> player = RecordingVideoPlayer::made().value(0);
    QVERIFY(player);
    player->becomeReady();

    // The logo stays in the action bar in full screen and leads home.
    feed->logoDoHeader()->tap();
    flush();
    QVERIFY(m_app->mainvn()->activeView() != feed);
    QVERIFY(!player);
    QCOMPARE(RecordingVideoPlayer::alive(), 0);
    QCOMPARE(aspects().last(), QStringLiteral("aspect portrait"));
    QCOMPARE(m_device.keepAwakeHolds(), 1);
    // A settle timer left running after the feed is gone from the screen would show here as a
    // second player.
    m_clock.advance(10 * ViewVelisaVideos::kMTimeMs);
    // made() still counts the player that has been deleted, while alive() no longer does, so 1
    // here means that no further one was made.
    QCOMPARE(RecordingVideoPlayer::made().size(), 1);
}

void TestVideoFullScreen::aNewTickReplacesThePlayer()
{
    ViewVelisaVideos *feed = fullScreen(videoPost({{"youtube", "aB3_x-9Qz1k"}}));
    QVERIFY(feed);
    QPointer<RecordingVideoPlayer> first = RecordingVideoPlayer::made().value(0);
    QVERIFY(first);
    // Another resize in full screen (the window's size changes again) settles into a new player.
    feed->contemvideo_resizeHandler(900, 500);
    m_clock.advance(ViewVelisaVideos::kMTimeMs);
    flush();
    QVERIFY(!first);
    QCOMPARE(RecordingVideoPlayer::alive(), 1);
    // The replaced player keeps index 0 in the record, so the new one is at index 1.
    QCOMPARE(feed->holderVideo(), RecordingVideoPlayer::made().value(1));
    // Three again and not five: the old player and its full screen have given their holds back
    // before the new ones were taken.
    QCOMPARE(m_device.keepAwakeHolds(), 3);
}

void TestVideoFullScreen::pageDecisionsAreDroppedWhileWide()
{
    ViewVelisaVideos *feed = fullScreen(videoPost({{"youtube", "aB3_x-9Qz1k"}}));
    QVERIFY(feed);
    FeedPager *pager = feed->paidaimagem();
    QSignalSpy middle(pager, &FeedPager::scrollToMiddle);
    // Plays a drag to the page below, at 2 * 600 = 1200, and then asks for the next post directly.
    // In full screen both must leave post 9 in place and send the scroller back to the middle.
    pager->paidaimagem_mouseDownHandler();
    pager->bindScrolVerticalPosition(2 * pager->viewHeight());
    pager->validarScroll();
    pager->vaiProSeguinte();
    QCOMPARE(pager->index(), 0);
    QCOMPARE(feed->itemAtual()->id, QStringLiteral("9"));
    // More than one of the calls above may ask for the middle, so the exact count is left open.
    QVERIFY(middle.count() >= 1);
}

void TestVideoFullScreen::focusLossPausesThePlayer_data()
{
    QTest::addColumn<bool>("readyFirst");
    QTest::newRow("playing player") << true;
    QTest::newRow("player not ready yet") << false;
}

void TestVideoFullScreen::focusLossPausesThePlayer()
{
    QFETCH(bool, readyFirst);
    ViewVelisaVideos *feed = fullScreen(videoPost({{"youtube", "aB3_x-9Qz1k"}}));
    QVERIFY(feed);
    RecordingVideoPlayer *player = RecordingVideoPlayer::made().value(0);
    QVERIFY(player);
    if (readyFirst)
        player->becomeReady();
    // In the second row the focus is lost before the player can take commands. The pause has to be
    // remembered and carried out once the player is ready.
    feed->applicationDeactivated();
    if (!readyFirst)
        player->becomeReady();
    QCOMPARE(player->calls.last(), QStringLiteral("pause"));
    // Together with the check above this shows that play was sent and then followed by pause, not
    // left out.
    QVERIFY(player->calls.contains(QStringLiteral("play")));
}

void TestVideoFullScreen::ownActionBarParts()
{
    ViewVelisaVideos *feed = open(videoPost({{"youtube", "aB3_x-9Qz1k"}}));
    QVERIFY(feed);
    const QList<QObject *> navigation = m_app->mainvn()->navigationContent();
    // The menu and quit buttons both stay in the bar in this order, and full screen just swaps
    // which of them is visible.
    QCOMPARE(navigation, (QList<QObject *>{feed->btnMenu(), feed->btnQuitVid()}));
    QCOMPARE(m_app->mainvn()->titleContent(), QList<QObject *>{feed->logoDoHeader()});
    QCOMPARE(m_app->mainvn()->actionContent(), QList<QObject *>{feed->btnVoltar()});
    QVERIFY(!feed->btnQuitVid()->isVisible());
    feed->btnMenu()->tap();
    QVERIFY(m_app->menuIsOpened());
    feed->btnMenu()->tap();
    QVERIFY(!m_app->menuIsOpened());

    feed->viraTela(0);
    turn(feed, kLandscape);
    m_clock.advance(ViewVelisaVideos::kMTimeMs);
    QVERIFY(feed->holderVideo());
    feed->btnMenu()->tap(); // hidden in full screen: takes no tap
    QVERIFY(!m_app->menuIsOpened());
    // The quit button takes the same way out as the back key: the player goes at once and portrait
    // is asked for.
    feed->btnQuitVid()->tap();
    QVERIFY(!feed->holderVideo());
    QCOMPARE(aspects().last(), QStringLiteral("aspect portrait"));
}

void TestVideoFullScreen::leavingEndsAtTheTickWhenTheWindowStaysWide()
{
    ViewVelisaVideos *feed = open(videoPost({{"youtube", "aB3_x-9Qz1k"}}));
    QVERIFY(feed);
    // Requests no longer change the size, so the window stays as the next line leaves it for the
    // rest of the case.
    m_turns = false;
    turn(feed, kLandscape); // a wide window, before any tap
    feed->viraTela(0);
    m_clock.advance(ViewVelisaVideos::kMTimeMs);
    QVERIFY(feed->todeWide());
    QVERIFY(feed->holderVideo());

    // Portrait is asked for, but the window stays wide: the tick ends the leaving all the same.
    feed->btnQuitVid()->tap();
    // Leaving has two steps: the player goes with the tap, and the layout is restored by the tick.
    QVERIFY(!feed->holderVideo());
    m_clock.advance(ViewVelisaVideos::kMTimeMs);
    QVERIFY(!feed->todeWide());
    QVERIFY(feed->headerVisible());
    QVERIFY(feed->btnMenu()->isVisible());
    QCOMPARE(RecordingVideoPlayer::made().size(), 1);
    // The window is still wide and the timer could run on, so five more periods check that full
    // screen does not start again without a tap.
    m_clock.advance(5 * ViewVelisaVideos::kMTimeMs);
    QVERIFY(!feed->todeWide());

    // And the next tap plays again.
    feed->viraTela(0);
    m_clock.advance(ViewVelisaVideos::kMTimeMs);
    QVERIFY(feed->todeWide());
    QCOMPARE(RecordingVideoPlayer::made().size(), 2);
    QVERIFY(feed->holderVideo());
}

void TestVideoFullScreen::aPortraitTickInFullScreenRemovesThePlayer()
{
    ViewVelisaVideos *feed = fullScreen(videoPost({{"youtube", "aB3_x-9Qz1k"}}));
    QVERIFY(feed);
    QPointer<RecordingVideoPlayer> player = RecordingVideoPlayer::made().value(0);
    QVERIFY(player);
    player->becomeReady();

    // The device turns back on its own: the portrait feed returns without a player behind it.
    turn(feed, kPortrait);
    m_clock.advance(ViewVelisaVideos::kMTimeMs);
    // Runs the deferred deletions, without which the QPointer below could still point to a player
    // waiting to be deleted.
    flush();
    QVERIFY(!feed->todeWide());
    QVERIFY(!feed->holderVideo());
    QVERIFY(!player);
    QCOMPARE(RecordingVideoPlayer::alive(), 0);
    QCOMPARE(m_device.keepAwakeHolds(), 1);
    QCOMPARE(feed->headerHeight(), 96.0);
    QVERIFY(feed->lista()->isVisible());
}

void TestVideoFullScreen::aCoveredFeedLeavesAnotherScreensWaitingOn()
{
    ViewVelisaVideos *feed = open(videoPost({{"youtube", "aB3_x-9Qz1k"}}));
    QVERIFY(feed);
    feed->viraTela(0);
    QVERIFY(m_app->popupWaiting());

    // Another screen covers the feed while it turns, and shows its own waiting overlay.
    feed->logoDoHeader()->tap();
    flush();
    QVERIFY(m_app->mainvn()->activeView() != feed);
    // The waiting flag belongs to the whole application. The feed's tick falls due while another
    // screen has set it, and clearing it then would take away an overlay that is not the feed's.
    m_app->setPopupWaiting(true);
    m_clock.advance(ViewVelisaVideos::kMTimeMs);
    QVERIFY(m_app->popupWaiting());
    QCOMPARE(RecordingVideoPlayer::made().size(), 0);
    m_app->setPopupWaiting(false);
}

void TestVideoFullScreen::theHeaderTakesItsPortraitSizeBack()
{
    ViewVelisaVideos *feed = open(videoPost({{"youtube", "aB3_x-9Qz1k"}}));
    QVERIFY(feed);
    headerVelisaDurvane *header = feed->header();
    // The unit depends on the row's width and on the application's size: 470 gives one value in
    // portrait and, further down, another while the application is still wide.
    header->hgroup1_resizeHandler(470);
    const int portraitUnit = header->unit();
    feed->viraTela(0);
    turn(feed, kLandscape);
    m_clock.advance(ViewVelisaVideos::kMTimeMs);
    QVERIFY(feed->todeWide());

    // The header's row takes its portrait width before the application has its portrait size.
    m_turns = false;
    // With the turn switched off, the portrait request leaves the application at 800 by 480, which
    // creates the moment between the two sizes that this case is about.
    back();
    header->hgroup1_resizeHandler(470);
    QVERIFY(header->unit() != portraitUnit);
    feed->setAlturaheader(120); // a header laid out for the landscape size is not noted
    turn(feed, kPortrait);
    m_clock.advance(ViewVelisaVideos::kMTimeMs);

    QVERIFY(!feed->todeWide());
    // The row is not laid out again after the turn, so the unit must have been worked out anew
    // from the noted width once the application had its portrait size.
    QCOMPARE(header->unit(), portraitUnit);
    QCOMPARE(feed->headerHeight(), 96.0);
    // Laid out again, the header's own height is the one the feed keeps.
    feed->setAlturaheader(90);
    // In portrait again, a new header height is taken at once, in place of the 96 kept through
    // full screen.
    QCOMPARE(feed->headerHeight(), 90.0);
    QCOMPARE(feed->alturaheader(), 90.0);
}

QUELVO_TEST_MAIN(TestVideoFullScreen)
#include "tst_videofullscreen.moc"
