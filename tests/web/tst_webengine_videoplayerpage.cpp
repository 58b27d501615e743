/*
 * Checks that a WebVideoPlayer and the QML item that hosts it can talk to a player page in a real
 * web view, for two kinds of page address. Each data row gives a path and whether a video is cued
 * before playing. The test hands the player to the QML component, waits for the ready signal, then
 * sends calls and collects the states that the page reports back.
 */
#include "quelvotest.h"
#include "contentserver.h"
#include "platform/videoplayer.h"
#include "webengine/webenginewebpane.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The player page of the local content server in the real web view: its bridge says ready, and
// the calls reach the page, whose state changes come back.
class TestVideoPlayerPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pageAnswersThroughTheBridge_data();
    void pageAnswersThroughTheBridge();

private:
    ContentServer *m_server = nullptr;
};

void TestVideoPlayerPage::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

void TestVideoPlayerPage::pageAnswersThroughTheBridge_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("cueFirst");
    QTest::newRow("youtube-style page") << "/v/aB3_x-9Qz1k?version=3" << true;
    QTest::newRow("vimeo-style page") << "/video/76979871?key=k&width=800&height=396&version=10&api=2" << false;
}

void TestVideoPlayerPage::pageAnswersThroughTheBridge()
{
    QFETCH(QString, path);
    QFETCH(bool, cueFirst);
    const QUrl page(QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()) + path);
    WebVideoPlayer player(page);
    QSignalSpy ready(&player, &VideoPlayer::ready);
    QList<int> states;
    connect(&player, &VideoPlayer::stateChanged, this, [&states](int state) { states << state; });

    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/quelvo/webengine/VideoPlayerPage.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    QQuickWindow window;
    window.resize(400, 240);
    // Declared after the player, engine and window, so it is destroyed before them and never
    // outlives what it uses.
    std::unique_ptr<QObject> object(
        component.createWithInitialProperties({{QStringLiteral("player"), QVariant::fromValue(&player)}}));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    QVERIFY(item);
    item->setSize(QSizeF(400, 240));
    item->setParentItem(window.contentItem());
    window.show();

    QVERIFY(ready.wait(60000));
    QCOMPARE(ready.count(), 1);
    if (cueFirst)
        player.cue(QStringLiteral("aB3_x-9Qz1k"));
    player.play();
    // Looks for the state anywhere in the list, as a page may report others in between.
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(VideoPlayer::Playing), 20000);
    player.pause();
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(VideoPlayer::Paused), 20000);
    // Cueing has to be reported before anything else, so the list starts with Cued and Playing
    // comes later. It cannot be empty here, since the waits above found entries in it.
    if (cueFirst)
        QCOMPARE(states.first(), int(VideoPlayer::Cued));
}

int main(int argc, char **argv)
{
    quelvotest::isolateEnvironment();
    WebEngineWebPane::prepareBeforeApplication();
    QGuiApplication app(argc, argv);
    TestVideoPlayerPage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_webengine_videoplayerpage.moc"
