/*
 * Opens the post page's view in an app without its QML window and checks what it asks of a
 * recording web pane, the footer, the pop-ups and the system browser. init() and cleanup() rebuild
 * app, window and holder around each test, and open() does the shared setup: push the view, give
 * it a holder, place it and report the page as loaded. Time is driven by hand, with flush()
 * delivering queued calls and relayoutTick() standing in for the holder's timer. Whether the pane
 * is in sight is read from its x position, 0 when shown and kHiddenX when moved away.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentrequest.h"
#include "components/footer/footervelisadurvane.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/webpaneuicomponent.h"
#include "events/appevents.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "platform/systembrowser.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "views/viewnames.h"
#include "views/viewvelisahtmlrenderer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>

// The post page's screen with a recording web pane: its address, the page's call, the footer's
// taps, the app events it adds to the holder's and a failed load.
class TestViewVelisaHtmlRenderer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pageAddress_data();
    void pageAddress();
    void navigationDataFillsTheFooter();
    void pageCall_data();
    void pageCall();
    void loggedOutTapStepsAside_data();
    void loggedOutTapStepsAside();
    void anotherScreenHidesTheView();
    void loadErrorShowsOneMessage();

private:
    static constexpr const char *kBase = "http://127.0.0.1:8080/app_vd/";
    ViewVelisaHtmlRenderer *open(const QVariantMap &data);
    // Usable only after open() has created m_holder, and the cast relies on the holder's pane
    // being a RecordingWebPane.
    RecordingWebPane *pane() const { return static_cast<RecordingWebPane *>(m_holder->webPane()); }
    // Delivers only the queued calls for mainvn. The event loop does not turn, so no timer fires
    // in between and the order of steps stays fixed.
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    void logIn(const QString &user, const QString &hash)
    {
        JoomlaUtils::setUsernameJoomla(user);
        JoomlaUtils::setPasswordJoomla(hash);
        JoomlaUtils::setIsUserLogged(true);
    }
    // The query is taken still escaped and split by the decoder. Decoded too early, a %26 inside a
    // value would turn into a separator and one pair would look like two.
    static QueryPairs decoded(const QUrl &url)
    {
        return contentquery::decode(url.query(QUrl::FullyEncoded).toLatin1());
    }

    RecordingDeviceServices m_device;
    RecordingSystemBrowser m_browser;
    std::unique_ptr<quelvo> m_app;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<WebPaneUIComponent> m_holder;
};

void TestViewVelisaHtmlRenderer::init()
{
    quelvotest::freshAppState();
    JoomlaUtils::configure(QString::fromLatin1(kBase));
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    m_app->start();
    // Lets the views queued by the start settle, so that a later push is the only one pending.
    flush();
    // The browser recorder belongs to the test object and lives through all tests, so what an
    // earlier one recorded has to go.
    m_browser.opened.clear();
    m_browser.refusedAddresses.clear();
    SystemBrowser::setCurrent(&m_browser);
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(480, 800);
}

void TestViewVelisaHtmlRenderer::cleanup()
{
    // The holder goes while the screen that uses it and the window it is placed in still exist.
    // setParentItem() made the window its visual parent only, so the unique_ptr remains the owner.
    m_holder.reset();
    PopupManager::instance()->reset();
    m_app.reset();
    m_window.reset();
    SystemBrowser::setCurrent(nullptr);
    // Without a running event loop, objects given to deleteLater() would stay until a later test;
    // a null receiver delivers the deletions of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Pushed as the footer pushes it, with a holder as the layout hands it in, loaded and placed.
ViewVelisaHtmlRenderer *TestViewVelisaHtmlRenderer::open(const QVariantMap &data)
{
    m_app->mainvn()->pushView(QString(ViewNames::kViewVelisaHtmlRenderer), data);
    // The push is queued, so the new screen becomes the active view only after this.
    flush();
    auto *screen = qobject_cast<ViewVelisaHtmlRenderer *>(m_app->mainvn()->activeView());
    if (!screen)
        return nullptr;
    m_holder = std::make_unique<WebPaneUIComponent>();
    m_holder->setParentItem(m_window->contentItem());
    m_holder->setSize({480, 600});
    screen->setMeuIframe(m_holder.get());
    // The first tick, called directly instead of waiting for the timer, places the pane and loads
    // the address; only then can the load be reported as finished.
    m_holder->relayoutTick();
    pane()->finishLoad(true);
    return screen;
}

void TestViewVelisaHtmlRenderer::pageAddress_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("user");
    QTest::newRow("post 123, logged out") << "123" << QString();
    QTest::newRow("post 123, logged in") << "123"
                                         << "ana";
    // Both values contain "&" and "=". They must arrive whole, with the id read back as
    // "1&action=curtir" and not as the id "1" followed by a second action.
    QTest::newRow("id and name that would add keys") << "1&action=curtir"
                                                     << "ana&password=x";
}

// The frame, the post, the common suffix, the marker and the credentials, each value as given; the
// server reads exactly one action and the current credentials last.
void TestViewVelisaHtmlRenderer::pageAddress()
{
    QFETCH(QString, id);
    QFETCH(QString, user);
    // An empty name stands for the logged-out row. The "+" in the hash is there because form
    // decoding reads a bare plus as a space, so it must have been escaped to come back as given.
    if (!user.isEmpty())
        logIn(user, QStringLiteral("h+1"));
    ViewVelisaHtmlRenderer *screen = open({{QStringLiteral("id_elemento"), id}});
    QVERIFY(screen);

    // value(0) gives an empty address when nothing was loaded, so the size check below reports the
    // failure instead of an index error.
    const QUrl loaded = pane()->loads.value(0);
    QCOMPARE(pane()->loads.size(), 1);
    // The base already ends in a slash and the path begins with one, so a double slash is expected
    // here.
    QVERIFY(
        loaded.toString(QUrl::FullyEncoded).startsWith(QString::fromLatin1(kBase) + QStringLiteral("/index.php/en/?")));
    const QueryPairs pairs = decoded(loaded);
    const QueryPairs frame{{QStringLiteral("option"), QStringLiteral("com_xml_request")},
                           {QStringLiteral("view"), QStringLiteral("requesttables")},
                           {QStringLiteral("tmpl"), QStringLiteral("raw")},
                           {QStringLiteral("action"), QStringLiteral("html_post2")},
                           {QStringLiteral("id_elemento"), id}};
    QCOMPARE(pairs.mid(0, 5), frame);
    // The suffix is taken from the screen's own address by leaving out the five frame pairs; its
    // length may change without touching this test.
    const QueryPairs suffix = decoded(QUrl(screen->minhaUrl())).mid(5);
    QCOMPARE(suffix.first().first, QStringLiteral("versao"));
    QCOMPARE(pairs.mid(5, suffix.size()).first().first, QStringLiteral("versao"));
    const QueryPairs tail{{QStringLiteral("sbrubbles"), QStringLiteral("nada")},
                          {QStringLiteral("username"), user},
                          {QStringLiteral("password"), user.isEmpty() ? QString() : QStringLiteral("h+1")}};
    // Logged out, username and password are still present, with empty values.
    QCOMPARE(pairs.mid(pairs.size() - 3), tail);
    // Counted over decoded keys, so in the third row the "action=" inside the id belongs to a
    // value and the total stays 1.
    int actions = 0;
    for (const auto &p : pairs)
        actions += p.first == QLatin1String("action");
    QCOMPARE(actions, 1);
}

void TestViewVelisaHtmlRenderer::navigationDataFillsTheFooter()
{
    ViewVelisaHtmlRenderer *screen = open({{QStringLiteral("id_elemento"), QStringLiteral("7")},
                                           {QStringLiteral("curtidas"), 12},
                                           {QStringLiteral("comentarios"), 3},
                                           {QStringLiteral("eu_curti"), true},
                                           {QStringLiteral("eu_salvei"), true},
                                           {QStringLiteral("titulo"), QStringLiteral("Look do dia")},
                                           {QStringLiteral("nome_blog"), QStringLiteral("Blog da Ana")},
                                           {QStringLiteral("imgBlog"), QStringLiteral("http://127.0.0.1:8080/b.png")}});
    footerVelisaDurvane *footer = screen->footer();
    QCOMPARE(footer->id_elemento(), QStringLiteral("7"));
    QCOMPARE(footer->curtidas(), 12.0);
    QCOMPARE(footer->comentarios(), 3.0);
    // eu_comentei is absent from the data above, so this also shows that a missing flag reads as
    // false.
    QVERIFY(footer->eu_curti() && footer->eu_salvei() && !footer->eu_comentei());
    QCOMPARE(footer->titulo(), QStringLiteral("Look do dia"));
    QCOMPARE(footer->nome_blog(), QStringLiteral("Blog da Ana"));
    QCOMPARE(footer->imgBlog(), QStringLiteral("http://127.0.0.1:8080/b.png"));
    QCOMPARE(screen->postNome(), QStringLiteral("Look do dia"));
    // Shown once the page is in.
    QVERIFY(screen->footerVisible());
}

void TestViewVelisaHtmlRenderer::pageCall_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https address") << "https://example.org/a?b=c&d=\u00e9" << true;
    QTest::newRow("http address") << "http://example.org/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("custom scheme") << "intent://x#Intent;end" << false;
    // The scheme is accepted but there is no host; the next row has no scheme at all.
    QTest::newRow("no host") << "https:///path" << false;
    QTest::newRow("not an address") << "just text" << false;
}

// The page calls through its bridge; the system browser opens http(s) only, and only an opened
// address comes back to the page.
void TestViewVelisaHtmlRenderer::pageCall()
{
    QFETCH(QString, argument);
    QFETCH(bool, opens);
    QVERIFY(open({{QStringLiteral("id_elemento"), QStringLiteral("123")}}));
    const QJsonObject call{{QStringLiteral("method"), QStringLiteral("fnCalledFromJS")},
                           {QStringLiteral("arguments"), QJsonArray{argument}},
                           {QStringLiteral("callBack"), QStringLiteral("[SWVMethod]fnCalledFromJS")}};
    const QUrl url =
        QUrl::fromEncoded("tuoba:[SWVData]" + QJsonDocument(call).toJson(QJsonDocument::Compact).toBase64());
    // The pane is told not to follow the address whether or not the call in it succeeds, because a
    // bridge call is never a page to show. The page passed as the sender is the one first loaded.
    QVERIFY(!pane()->navigate({url, true, pane()->loads.first(), false}));

    QCOMPARE(m_browser.opened.size(), opens ? 1 : 0);
    // The call always carries a callBack, so the missing script in the refused rows comes from the
    // function giving no result.
    QCOMPARE(pane()->scripts.size(), opens ? 1 : 0);
    if (opens) {
        QCOMPARE(m_browser.opened.first(), QUrl(argument));
        QCOMPARE(pane()->scripts.first(),
                 PageCallBridge::pageScript(QStringLiteral("[SWVMethod]fnCalledFromJS"), {argument}));
    }
    // The screen stays, the page stays.
    QCOMPARE(m_app->mainvn()->activeView()->className(), QString(ViewNames::kViewVelisaHtmlRenderer));
    QCOMPARE(pane()->loads.size(), 1);
    QCOMPARE(PopupManager::instance()->openCount(), 0);
}

void TestViewVelisaHtmlRenderer::loggedOutTapStepsAside_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("logged out: login sheet, view out of sight") << false;
    QTest::newRow("logged in: only the footer") << true;
}

// The same tap on the heart button for both rows. Logged out, a native sheet has to be seen, so
// the web view is moved away and a snapshot is kept in the holder.
void TestViewVelisaHtmlRenderer::loggedOutTapStepsAside()
{
    QFETCH(bool, loggedIn);
    if (loggedIn)
        logIn(QStringLiteral("ana"), QStringLiteral("h"));
    ViewVelisaHtmlRenderer *screen = open({{QStringLiteral("id_elemento"), QStringLiteral("123")}});
    // The pane must start in sight, or finding it hidden after the tap would prove nothing.
    QCOMPARE(pane()->viewPort()->x(), 0);

    screen->footer()->btn_coracao()->click();
    flush();
    const QList<AlertCadastrar *> sheets = PopupManager::instance()->open<AlertCadastrar>();
    QCOMPARE(sheets.size(), loggedIn ? 0 : 1);
    QCOMPARE(m_holder->hasSnapshot(), !loggedIn);
    QCOMPARE(pane()->viewPort()->x(), loggedIn ? 0 : WebPaneUIComponent::kHiddenX);
    if (loggedIn)
        return;
    // The sheet's close icon: back 800 ms later, without a reload.
    m_app->events()->dispatchEvent(AppEvents::kAbreDenovoOiFrame);
    // Closing only starts the timer; the view comes back with the tick, which is called by hand
    // here to spare the wait.
    sheets.first()->close();
    QVERIFY(m_holder->timer.isActive());
    m_holder->relayoutTick();
    QCOMPARE(pane()->viewPort()->x(), 0);
    // Still the single load from open(), so the page keeps its state while the sheet is up.
    QCOMPARE(pane()->loads.size(), 1);
}

void TestViewVelisaHtmlRenderer::anotherScreenHidesTheView()
{
    QVERIFY(open({{QStringLiteral("id_elemento"), QStringLiteral("123")}}));
    // Pushed on top, so the post screen stays on the stack and its holder still gets relayout
    // ticks.
    m_app->mainvn()->pushView(QString(ViewNames::kComentarios), QVariantMap{});
    flush();
    QCOMPARE(pane()->viewPort()->x(), WebPaneUIComponent::kHiddenX);
    // A relayout while another screen is shown does not bring it back.
    m_holder->relayoutTick();
    QCOMPARE(pane()->viewPort()->x(), WebPaneUIComponent::kHiddenX);
}

void TestViewVelisaHtmlRenderer::loadErrorShowsOneMessage()
{
    ViewVelisaHtmlRenderer *screen =
        open({{QStringLiteral("id_elemento"), QStringLiteral("404")}, {QStringLiteral("curtidas"), 4}});
    // engreVisible is still true after the successful load in open(), so the change to false
    // further down is the work of the failed one.
    QVERIFY(screen->engreVisible());
    pane()->finishLoad(false);
    // Reported twice on purpose: the second failure must not put another message on top of the
    // first.
    pane()->finishLoad(false);
    const QList<Alert *> messages = PopupManager::instance()->open<Alert>();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first()->message(), QStringLiteral("Erro ao carregar os dados.\ntente novamente mais tarde."));
    QCOMPARE(messages.first()->state(), QStringLiteral("Information"));
    QVERIFY(!screen->engreVisible());
    QCOMPARE(pane()->viewPort()->x(), WebPaneUIComponent::kHiddenX);
    // The counts came with the navigation data and not from the page, so a failed load leaves them
    // alone.
    QCOMPARE(screen->footer()->curtidas(), 4.0);
    // A later relayout places the view again without reloading the same address.
    messages.first()->acknowledge();
    m_holder->relayoutTick();
    QCOMPARE(pane()->viewPort()->x(), 0);
    QCOMPARE(pane()->loads.size(), 1);
}

QUELVO_GUI_TEST_MAIN(TestViewVelisaHtmlRenderer)
#include "tst_viewvelisahtmlrenderer.moc"
