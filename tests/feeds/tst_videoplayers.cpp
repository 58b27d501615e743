/*
 * Checks page address building, script building and the order of player calls without loading a
 * real service page. The YouTube wrapper is driven through a RecordingVideoPlayer, which lists the
 * calls that reach it, and the web player through its bridge and its runScript signal. Both are
 * told about readiness by hand, so a test can act before and after that moment. The hosts come
 * from the process-wide AppSettings, which init() fills again before a test runs.
 */
#include "quelvotest.h"
#include "components/vd/videoservices.h"
#include "platform/appsettings.h"
#include "platform/deviceservices.h"
#include "platform/videoplayer.h"

// The two services' players over the player interface: their page addresses, the YouTube
// wrapper's ready, cue and dispose with its keep-awake hold, and the web player's script bridge.
class TestVideoPlayers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // QtTest pairs this slot with youtubePages() by the _data suffix and runs that test once per
    // row, with init() before each run. Renaming one of the two breaks the pairing.
    void youtubePages_data();
    void youtubePages();
    void vimeoPages_data();
    void vimeoPages();
    void youtubeWrapperLife();
    void webPlayerScripts_data();
    void webPlayerScripts();
    void webPlayerWaitsForTheBridge();
    void webPlayerNavigation_data();
    void webPlayerNavigation();
};

void TestVideoPlayers::init()
{
    // The factory, the recorder and the settings are static or shared and outlive a test, so they
    // are put back here. youtubePages() overwrites the YouTube host in its rows, while
    // vimeoPages() relies on the host set below.
    VideoPlayer::setFactory(nullptr);
    RecordingVideoPlayer::resetForTests();
    AppSettings::current().setValue(QStringLiteral("youtubePlayerHost"), QStringLiteral("https://yt.example/"));
    AppSettings::current().setValue(QStringLiteral("vimeoPlayerHost"), QStringLiteral("http://127.0.0.1:8080"));
}

void TestVideoPlayers::youtubePages_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("page"); // empty: none
    // The host ends in a slash here and the expected page still has a single one before "v".
    QTest::newRow("id") << "https://yt.example/"
                        << "aB3_x-9Qz1k"
                        << "https://yt.example/v/aB3_x-9Qz1k?version=3";
    QTest::newRow("host with a path") << "http://127.0.0.1:99/app/"
                                      << "Qm7-Lp2_rT0"
                                      << "http://127.0.0.1:99/app/v/Qm7-Lp2_rT0?version=3";
    // An id that holds more than an id gives no page at all. It is not escaped into the address,
    // unlike the Vimeo key further down.
    QTest::newRow("id with a path") << "https://yt.example"
                                    << "../../x"
                                    << "";
    QTest::newRow("id with a query") << "https://yt.example"
                                     << "a?b=1#c"
                                     << "";
    QTest::newRow("empty id") << "https://yt.example"
                              << ""
                              << "";
    // The rows that yield a page have an http or https host; another scheme gives none, even with
    // a plain id.
    QTest::newRow("script host") << "javascript:alert(1)"
                                 << "abc"
                                 << "";
    QTest::newRow("file host") << "file:///etc"
                               << "abc"
                               << "";
    QTest::newRow("no host") << ""
                             << "abc"
                             << "";
}

void TestVideoPlayers::youtubePages()
{
    QFETCH(QString, host);
    QFETCH(QString, id);
    QFETCH(QString, page);
    AppSettings::current().setValue(QStringLiteral("youtubePlayerHost"), host);
    const std::optional<QUrl> url = YoutubePlayer::pageUrl(id);
    // A missing url becomes the empty string, so one column covers both outcomes. FullyEncoded
    // keeps the percent escapes in the compared text.
    QCOMPARE(url ? url->toString(QUrl::FullyEncoded) : QString(), page);
}

void TestVideoPlayers::vimeoPages_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("clip");
    QTest::addColumn<QString>("page");
    QTest::newRow("clip") << "3a71b0c9f2e4a6083b15c7d9e2f04a61" << qint64(76979871)
                          << "http://127.0.0.1:8080/video/76979871?key=3a71b0c9f2e4a6083b15c7d9e2f04a61&width=800"
                             "&height=396&version=10&api=2";
    // A key is a value, never more query keys.
    QTest::newRow("key with query characters")
        << "a&api=9#x" << qint64(5)
        << "http://127.0.0.1:8080/video/5?key=a%26api%3D9%23x&width=800&height=396"
           "&version=10&api=2";
    // Clip numbers start at 1: 5 gives a page above, while 0 and -3 give none.
    QTest::newRow("clip 0") << "k" << qint64(0) << "";
    QTest::newRow("negative clip") << "k" << qint64(-3) << "";
}

void TestVideoPlayers::vimeoPages()
{
    QFETCH(QString, key);
    QFETCH(qint64, clip);
    QFETCH(QString, page);
    // The fixed 800, 396, "10" and 2 come back in the expected pages as width, height, version and
    // api, in that order.
    const std::optional<QUrl> url = VimeoPlayer::pageUrl(key, clip, 800, 396, QStringLiteral("10"), 2);
    QCOMPARE(url ? url->toString(QUrl::FullyEncoded) : QString(), page);
}

void TestVideoPlayers::youtubeWrapperLife()
{
    RecordingDeviceServices device;
    // A second hold beside the wrapper's makes the count 2, and it must drop to 1, not 0, when the
    // wrapper lets go of its own.
    DeviceServices::KeepAwakeHold other = device.keepAwake();
    auto *wrapper = new YoutubePlayer(800, 396, QStringLiteral("aB3_x-9Qz1k"), &device);
    QCOMPARE(device.keepAwakeHolds(), 2);
    QSignalSpy complete(wrapper, &YoutubePlayer::complete);
    auto *player = qobject_cast<RecordingVideoPlayer *>(wrapper->player());
    QVERIFY(player);
    QVERIFY(!wrapper->containerVisible());
    player->changeState(VideoPlayer::Playing); // before ready: the wrapper only notes it
    QVERIFY(wrapper->isPlaying());

    player->becomeReady();
    player->becomeReady(); // ready comes once
    QCOMPARE(complete.count(), 1);
    QVERIFY(wrapper->containerVisible());
    // The early Playing state sent nothing to the player. Size and cue wait for ready, come in
    // this order, and are not repeated by the second becomeReady().
    QCOMPARE(player->calls, (QStringList{"setSize 800x396", "cue aB3_x-9Qz1k"}));
    player->changeState(VideoPlayer::Ended);
    QVERIFY(wrapper->hasEnded());
    player->changeState(42); // no state of the service: dropped
    QVERIFY(wrapper->hasEnded());
    wrapper->play();
    wrapper->pause();

    // The QPointer turns null when the player is destroyed, which is how the end of the test sees
    // the deletion.
    QPointer<RecordingVideoPlayer> gone = player;
    wrapper->dispose();
    // mid(2) skips setSize and cue. Disposing stops the player before it disposes of it.
    QCOMPARE(player->calls.mid(2), (QStringList{"play", "pause", "stop", "dispose"}));
    QVERIFY(!wrapper->player());
    wrapper->play(); // nothing reaches a disposed player
    QCOMPARE(device.keepAwakeHolds(), 1);
    // Since the other hold is still open, the device was switched on once and not switched off.
    QCOMPARE(device.calls, QStringList{"keepAwake on"});
    delete wrapper;
    // Deletions posted with deleteLater wait for an event loop, which does not run here, so they
    // are delivered by hand before the player is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!gone);
    QCOMPARE(RecordingVideoPlayer::alive(), 0);
}

void TestVideoPlayers::webPlayerScripts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("script");
    // The name travels as the first element of a JSON array, read back with [0], so it gets the
    // same escaping as the arguments. The leading test makes the script do nothing while the page
    // has no quelvoPlayerCall.
    QTest::newRow("play") << "play" << QVariantList{}
                          << "window.quelvoPlayerCall && window.quelvoPlayerCall([\"play\"][0], []);";
    QTest::newRow("size") << "setSize" << QVariantList{800, 396}
                          << "window.quelvoPlayerCall && window.quelvoPlayerCall([\"setSize\"][0], [800,396]);";
    // A value is data in the page, never code.
    QTest::newRow("id with quotes") << "cue" << QVariantList{QStringLiteral("a\"]);alert(1);//</script>")}
                                    << "window.quelvoPlayerCall && window.quelvoPlayerCall([\"cue\"][0], "
                                       "[\"a\\\"]);alert(1);//</script>\"]);";
}

void TestVideoPlayers::webPlayerScripts()
{
    QFETCH(QString, name);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, script);
    QCOMPARE(WebVideoPlayer::scriptFor(name, arguments), script);
}

void TestVideoPlayers::webPlayerWaitsForTheBridge()
{
    WebVideoPlayer player(QUrl(QStringLiteral("http://127.0.0.1:8080/v/abc?version=3")));
    QSignalSpy scripts(&player, &WebVideoPlayer::runScript);
    QSignalSpy states(&player, &VideoPlayer::stateChanged);
    // Called before the page is ready, play is kept back and goes out as the first script once the
    // ready notice arrives.
    player.play();
    QCOMPARE(scripts.count(), 0);
    // Of these three notices just the first is passed on: 7 is no player state, and "navigate" is
    // not a notice the bridge knows. Hence one state change.
    player.bridge()->notice(QStringLiteral("state"), VideoPlayer::Cued);
    player.bridge()->notice(QStringLiteral("state"), 7);
    player.bridge()->notice(QStringLiteral("navigate"), 1);
    QCOMPARE(states.count(), 1);
    player.bridge()->notice(QStringLiteral("ready"), 0);
    QVERIFY(player.isReady());
    QCOMPARE(scripts.count(), 1);
    QVERIFY(scripts.at(0).at(0).toString().contains(QStringLiteral("\"play\"")));
    player.dispose();
    player.pause();
    player.bridge()->notice(QStringLiteral("state"), VideoPlayer::Playing);
    QCOMPARE(scripts.count(), 2); // the dispose, then nothing
    QCOMPARE(states.count(), 1);
    // Once disposed, the player refuses even its own page, which it allows while alive.
    QVERIFY(!player.allowsNavigation(player.pageUrl(), true));
}

void TestVideoPlayers::webPlayerNavigation_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("mainFrame");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("the page") << "http://127.0.0.1:8080/v/abc?version=3" << true << true;
    // A fragment does not change which page it is, but a different path or query does, as the rows
    // below show.
    QTest::newRow("the page with a fragment") << "http://127.0.0.1:8080/v/abc?version=3#t" << true << true;
    // Only the main frame may load the page; the same address in a frame is refused.
    QTest::newRow("the page in a frame") << "http://127.0.0.1:8080/v/abc?version=3" << false << false;
    QTest::newRow("another video") << "http://127.0.0.1:8080/v/xyz?version=3" << true << false;
    QTest::newRow("another query") << "http://127.0.0.1:8080/v/abc?version=4" << true << false;
    QTest::newRow("another site") << "https://example.com/" << true << false;
    QTest::newRow("a file") << "file:///etc/passwd" << true << false;
}

void TestVideoPlayers::webPlayerNavigation()
{
    QFETCH(QString, url);
    QFETCH(bool, mainFrame);
    QFETCH(bool, allowed);
    WebVideoPlayer player(QUrl(QStringLiteral("http://127.0.0.1:8080/v/abc?version=3")));
    QCOMPARE(player.allowsNavigation(QUrl(url), mainFrame), allowed);
}

QUELVO_TEST_MAIN(TestVideoPlayers)
#include "tst_videoplayers.moc"
