/*
 * Runs the post screen against a local HTTP server with a real web view, and checks both what the
 * server received and what the view ended up showing. init() builds a fresh app, logs a user in
 * and shows an empty window; openPost() then pushes the screen and hands it a holder made by hand.
 * The cases act on the page by running script in it, and read the outcome from the view's title
 * and url, the server's request log and the recording browser. Server and browser are shared by
 * the cases, so init() clears their records, and cleanup() takes the holder down before the app
 * and window it depends on.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "postpageaction.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/webpaneuicomponent.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "platform/systembrowser.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "views/viewnames.h"
#include "views/viewvelisahtmlrenderer.h"
#include "webengine/webenginewebpane.h"

#include <QQuickItem>
#include <QQuickWindow>

// The post page in a real web view, offscreen, against the local content server: the page and its
// bridge, the recording system browser, the link rule, the side menu's snapshot and a failed load.
class TestWebEnginePostPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageBridgeLinksAndMenu();
    void missingPageShowsOneMessage();

private:
    static constexpr int kWaitMs = 30000;
    ViewVelisaHtmlRenderer *openPost(const QString &id);
    // The cast is unchecked: it relies on the holder's pane being a WebEngineWebPane, and on
    // openPost() having set m_holder.
    QQuickItem *webView() const { return static_cast<WebEngineWebPane *>(m_holder->webPane())->view(); }

    ContentServer *m_server = nullptr;
    RecordingDeviceServices m_device;
    RecordingSystemBrowser m_browser;
    std::unique_ptr<quelvo> m_app;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<WebPaneUIComponent> m_holder;
};

void TestWebEnginePostPage::initTestCase()
{
    WebEngineWebPane::install();
    m_server = new ContentServer(this);
    // init() reads the base address for each case, so the server has to be listening by then. A
    // QVERIFY that fails in initTestCase() also keeps the cases from running.
    QVERIFY(m_server->listen());
    SystemBrowser::setCurrent(&m_browser);
}

void TestWebEnginePostPage::init()
{
    quelvotest::freshAppState();
    JoomlaUtils::configure(m_server->baseUrl());
    m_server->clearLog();
    m_server->postPage().reset();
    m_browser.opened.clear();
    m_browser.refusedAddresses.clear();
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    m_app->start();
    // Delivers the calls queued for mainvn() now, instead of at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall);
    // Both values break a query that is put together without encoding: "ana&x=1" would arrive as
    // username "ana" plus a pair x=1, and the plus sign in "h+1" would be read as a space.
    JoomlaUtils::setUsernameJoomla(QStringLiteral("ana&x=1"));
    JoomlaUtils::setPasswordJoomla(QStringLiteral("h+1"));
    JoomlaUtils::setIsUserLogged(true);
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(480, 800);
    m_window->show();
}

void TestWebEnginePostPage::cleanup()
{
    // The holder goes first, while the app whose events it listens to and the window it sits in
    // still exist.
    m_holder.reset();
    PopupManager::instance()->reset();
    m_app.reset();
    m_window.reset();
    // Objects given to deleteLater() would otherwise wait for the event loop and could live on
    // into the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns null, with m_holder untouched, when the pushed view did not become the active one; the
// caller has to check.
ViewVelisaHtmlRenderer *TestWebEnginePostPage::openPost(const QString &id)
{
    m_app->mainvn()->pushView(
        QString(ViewNames::kViewVelisaHtmlRenderer),
        QVariantMap{{QStringLiteral("id_elemento"), id}, {QStringLiteral("titulo"), QStringLiteral("Look")}});
    QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall);
    auto *screen = qobject_cast<ViewVelisaHtmlRenderer *>(m_app->mainvn()->activeView());
    if (!screen)
        return nullptr;
    m_holder = std::make_unique<WebPaneUIComponent>();
    m_holder->setParentItem(m_window->contentItem());
    m_holder->setY(90);
    m_holder->setSize({480, 600});
    // No url is set on the holder in this method, so it has to be handed to the screen before the
    // tick that starts the load.
    screen->setMeuIframe(m_holder.get());
    // The relayout delay has passed.
    m_holder->relayoutTick();
    return screen;
}

void TestWebEnginePostPage::pageBridgeLinksAndMenu()
{
    ViewVelisaHtmlRenderer *screen = openPost(QStringLiteral("123"));
    QVERIFY(screen);
    // The event loop has not run since the load began, so a spy made this late still sees its
    // outcome.
    QSignalSpy complete(m_holder.get(), &WebPaneUIComponent::complete);
    QSignalSpy failed(m_holder.get(), &WebPaneUIComponent::loadError);
    QVERIFY(complete.wait(kWaitMs));
    QVERIFY(webView()->isVisible());
    QVERIFY(screen->footerVisible());

    // The server read the post and the credentials as they are.
    const QList<ContentRequest> pages = m_server->requests(QStringLiteral("html_post2"));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().value(QStringLiteral("id_elemento")), QStringLiteral("123"));
    QCOMPARE(pages.first().value(QStringLiteral("username")), QStringLiteral("ana&x=1"));
    QCOMPARE(pages.first().value(QStringLiteral("password")), QStringLiteral("h+1"));
    // values() lists every value given for the key, so an action sent twice would show up here as
    // two entries.
    QCOMPARE(pages.first().values(QStringLiteral("action")), QStringList{QStringLiteral("html_post2")});

    // The page's button: the browser opens the address and the page gets it back. The frame's
    // call, made when the frame loaded, opened nothing.
    const QString outside = QString::fromUtf8(PostPageAction::kOutsideAddress);
    m_holder->webPane()->runScript(QStringLiteral("document.getElementById('abrir').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(webView()->property("title").toString(), QStringLiteral("aberto: ") + outside, kWaitMs);
    QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(outside)});

    // A file address opens nothing and gets no answer.
    m_holder->webPane()->runScript(QStringLiteral("document.getElementById('arquivo').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(m_browser.refusedAddresses, QList<QUrl>{QUrl(QStringLiteral("file:///etc/passwd"))},
                              kWaitMs);

    // A link to another host goes to the browser; the view stays on the post.
    const QUrl pageUrl = webView()->property("url").toUrl();
    m_holder->webPane()->runScript(QStringLiteral("document.getElementById('fora').click()"));
    // The button's address is the first entry, so the link's is the second and last.
    QTRY_COMPARE_WITH_TIMEOUT(m_browser.opened.size(), 2, kWaitMs);
    QCOMPARE(m_browser.opened.last().host(), QStringLiteral("localhost"));
    // A hit on this path would mean that the view had followed the link itself.
    QCOMPARE(m_server->hitCount(QString::fromLatin1(PostPageAction::kOutsidePath)), 0);
    QCOMPARE(webView()->property("url").toUrl(), pageUrl);

    // The side menu: a picture in the holder's place, the view out of sight, then back without a reload.
    m_app->showVerticalMenu();
    QVERIFY(m_holder->hasSnapshot());
    QVERIFY(!webView()->isVisible());
    m_app->showVerticalMenu();
    // Closing the menu only starts the timer; the view returns with the tick, which is called by
    // hand to skip the delay.
    QVERIFY(m_holder->timer.isActive());
    m_holder->relayoutTick();
    QVERIFY(webView()->isVisible());
    QCOMPARE(m_server->requestCount(QStringLiteral("html_post2")), 1);
    QCOMPARE(m_server->postPage().servedCount(QStringLiteral("123")), 1);
    // The navigations stopped above must not be reported as failed loads, nor put up a message.
    QCOMPARE(failed.size(), 0);
    QCOMPARE(PopupManager::instance()->openCount(), 0);
}

void TestWebEnginePostPage::missingPageShowsOneMessage()
{
    ViewVelisaHtmlRenderer *screen = openPost(QStringLiteral("404"));
    QVERIFY(screen);
    QSignalSpy failed(m_holder.get(), &WebPaneUIComponent::loadError);
    QVERIFY(failed.wait(kWaitMs));
    // The size is compared before first() is used, which must not be called on an empty list.
    const QList<Alert *> messages = PopupManager::instance()->open<Alert>();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first()->message(), QString::fromUtf8(ViewVelisaHtmlRenderer::kLoadErrorMessage));
    QVERIFY(!screen->engreVisible());
    QVERIFY(!webView()->isVisible());
}

int main(int argc, char **argv)
{
    // Web engine setup has to come before the application object is built, and the test object
    // after it, since its members are Qt objects that need a running application.
    quelvotest::isolateEnvironment();
    WebEngineWebPane::prepareBeforeApplication();
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("QuelvoTest"));
    app.setApplicationName(QStringLiteral("TestWebEnginePostPage"));
    TestWebEnginePostPage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_webengine_postpage.moc"
