/*
 * Tests the web-view holder without a web engine: a recording pane notes the loads and the
 * placement asked of it, and the tests play the engine's part by calling finishLoad() and
 * navigate(). Time is under the tests' control too, as they call relayoutTick() themselves instead
 * of waiting for the holder's timer. A view counts as hidden when its viewport sits at kHiddenX,
 * and as placed when x is 0. init() builds an app for each case because the holder listens to that
 * app's events, and cleanup() destroys the holder before the app for the same reason.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentrequest.h"
#include "components/kesto/dialog/alert.h"
#include "components/webpaneuicomponent.h"
#include "events/appevents.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "platform/systembrowser.h"
#include "quelvo.h"
#include "utils/joomlautils.h"

#include <QQuickWindow>

// The web-view holder with a recording web pane in an offscreen window: the address it loads, when
// it loads, how it hides behind a snapshot and comes back, what guards its placement, the link
// rule and what it leaves behind.
class TestWebPaneUIComponent : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pageAddress_data();
    void pageAddress();
    void loadsOnlyWhenTheAddressChanges();
    void relayoutIsDebouncedAndNeedsAFirstSize();
    void menuHidesBehindOneSnapshotAndComesBackWithoutAReload();
    void snapshotPicture_data();
    void snapshotPicture();
    void placementWaitsForTheCoverToGo_data();
    void placementWaitsForTheCoverToGo();
    void linkRule_data();
    void linkRule();
    void navigationsFollowTheLinkRule_data();
    void navigationsFollowTheLinkRule();
    void loadNotificationsArePassedOn();
    void destroyedHolderLeavesNothingBehind();

private:
    // The address already has a query of its own, so whatever the holder adds has to join it
    // without a second "?".
    static constexpr const char *kPage =
        "http://127.0.0.1:8080/app_vd//index.php/en/?action=html_post2&id_elemento=123";
    // A holder in the window, sized, its page loaded and placed.
    WebPaneUIComponent *loadedHolder();
    RecordingWebPane *paneOf(WebPaneUIComponent *holder) { return static_cast<RecordingWebPane *>(holder->webPane()); }
    // This state is global, not part of the holder. A holder that exists already picks it up at
    // its next show(), and init() has to reset it, or the logged-out row would see the user of an
    // earlier case.
    void logIn(const QString &user, const QString &hash)
    {
        JoomlaUtils::setUsernameJoomla(user);
        JoomlaUtils::setPasswordJoomla(hash);
        JoomlaUtils::setIsUserLogged(true);
    }

    RecordingDeviceServices m_device;
    RecordingSystemBrowser m_browser;
    std::unique_ptr<quelvo> m_app;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<WebPaneUIComponent> m_holder;
};

void TestWebPaneUIComponent::init()
{
    quelvotest::freshAppState();
    m_app = std::make_unique<quelvo>(&m_device);
    m_app->setApplicationSize({480, 800});
    m_browser.opened.clear();
    m_browser.refusedAddresses.clear();
    SystemBrowser::setCurrent(&m_browser);
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(480, 800);
}

void TestWebPaneUIComponent::cleanup()
{
    m_holder.reset();
    PopupManager::instance()->reset();
    m_window.reset();
    m_app.reset();
    SystemBrowser::setCurrent(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Takes the holder through the whole sequence: address, window, size, one tick that loads the
// page, and a finished load. The size has to be set before the tick, which does nothing for a
// holder that never had one. The view ends up at (0, 90) with 480 by 600. m_holder keeps ownership
// of the returned pointer.
WebPaneUIComponent *TestWebPaneUIComponent::loadedHolder()
{
    m_holder = std::make_unique<WebPaneUIComponent>();
    m_holder->setUrl(QString::fromLatin1(kPage));
    m_holder->setParentItem(m_window->contentItem());
    m_holder->setY(90);
    m_holder->setSize({480, 600});
    m_holder->relayoutTick();
    paneOf(m_holder.get())->finishLoad(true);
    return m_holder.get();
}

void TestWebPaneUIComponent::pageAddress_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("hash");

    QTest::newRow("logged out") << QString::fromLatin1(kPage) << QString() << QString();
    QTest::newRow("logged in") << QString::fromLatin1(kPage) << "ana"
                               << "h-1";
    // Unencoded, the name would add a second id_elemento pair with the value 9, the plus sign
    // would be read as a space, and "#z" would be cut off as a fragment.
    QTest::newRow("name and hash that would add keys") << QString::fromLatin1(kPage) << "ana&id_elemento=9"
                                                       << "h+1?x=y#z";
    // The values decode to "a&b=c" and "+1". Encoding them a second time would turn %26 into
    // %2526, and the server would then read a literal "a%26b%3Dc".
    QTest::newRow("value already encoded") << "http://127.0.0.1:8080/p?titulo=a%26b%3Dc&n=%2B1"
                                           << "ana"
                                           << "h";
}

// One "?" and each value exactly as given, whatever the credentials hold; the page's own pairs
// stay first.
void TestWebPaneUIComponent::pageAddress()
{
    QFETCH(QString, page);
    QFETCH(QString, user);
    QFETCH(QString, hash);
    if (!user.isEmpty())
        logIn(user, hash);
    WebPaneUIComponent holder;
    holder.setUrl(page);

    const QUrl address = holder.pageAddress();
    // A "?" is legal inside a query and QUrl leaves it alone, so the one in the hash "h+1?x=y#z"
    // stays out of this count only if the holder has encoded it as %3F.
    QCOMPARE(address.toString(QUrl::FullyEncoded).count(QLatin1Char('?')), 1);
    const QueryPairs given = contentquery::decode(QUrl(page).query(QUrl::FullyEncoded).toLatin1());
    // The pairs are compared in order. For the "logged in" row that is action, id_elemento,
    // sbrubbles=nada, username=ana, password=h-1. Logged out, the last two are still sent, with
    // empty values.
    QueryPairs expected = given;
    expected << std::pair(QStringLiteral("sbrubbles"), QStringLiteral("nada"))
             << std::pair(QStringLiteral("username"), user) << std::pair(QStringLiteral("password"), hash);
    QCOMPARE(contentquery::decode(address.query(QUrl::FullyEncoded).toLatin1()), expected);
    // Without the query the address must be unchanged, down to the double slash in the path of
    // kPage.
    QCOMPARE(address.adjusted(QUrl::RemoveQuery), QUrl(page).adjusted(QUrl::RemoveQuery));
}

void TestWebPaneUIComponent::loadsOnlyWhenTheAddressChanges()
{
    WebPaneUIComponent *holder = loadedHolder();
    RecordingWebPane *pane = paneOf(holder);
    QCOMPARE(pane->loads.size(), 1);
    QCOMPARE(holder->ultimaUrlQuePassouPeloShow(), pane->loads.first().toString(QUrl::FullyEncoded));

    // Neither call loads anything: the page's address is the one loaded last, and "about:blank"
    // given as an argument does not replace it.
    holder->show();
    holder->show(QStringLiteral("about:blank"));
    QCOMPARE(pane->loads.size(), 1);

    // The url set on the holder stays the same, but the credentials are part of the address, so
    // logging in is enough to make the next show() load again.
    logIn(QStringLiteral("ana"), QStringLiteral("h-1"));
    holder->show();
    QCOMPARE(pane->loads.size(), 2);
    // The password is the last pair of the address, so last().second is the hash.
    QCOMPARE(contentquery::decode(pane->loads.last().query(QUrl::FullyEncoded).toLatin1()).last().second,
             QStringLiteral("h-1"));
    holder->show();
    QCOMPARE(pane->loads.size(), 2);
}

void TestWebPaneUIComponent::relayoutIsDebouncedAndNeedsAFirstSize()
{
    m_holder = std::make_unique<WebPaneUIComponent>();
    m_holder->setUrl(QString::fromLatin1(kPage));
    m_holder->setParentItem(m_window->contentItem());
    RecordingWebPane *pane = paneOf(m_holder.get());

    // Before the first size change the timer has nothing to do.
    m_app->events()->dispatchEvent(AppEvents::kMenuFechando);
    // The menu's closing event starts the timer even for a holder without a size; it is the tick
    // that then decides to load nothing.
    QVERIFY(m_holder->timer.isActive());
    m_holder->relayoutTick();
    QVERIFY(!m_holder->timer.isActive());
    QVERIFY(pane->loads.isEmpty());

    // Three size changes restart it each time; one tick shows once.
    for (int i = 1; i <= 3; ++i) {
        // The heights are 501, 502 and 503. Only the last may reach the view, which is why the
        // placement below is 503 high.
        m_holder->setSize({480, 500.0 + i});
        QVERIFY(m_holder->timer.isActive());
        QCOMPARE(pane->viewPort()->x(), WebPaneUIComponent::kHiddenX);
    }
    // The tick is called by hand, so the length of the delay is checked on its own.
    QCOMPARE(m_holder->timer.interval(), WebPaneUIComponent::kRelayoutMs);
    QVERIFY(pane->loads.isEmpty());
    m_holder->relayoutTick();
    QVERIFY(!m_holder->timer.isActive());
    QCOMPARE(pane->loads.size(), 1);
    // A hidden view is placed by show() itself, below the holder's top, at the holder's size.
    QCOMPARE(*pane->viewPort(), QRect(0, 0, 480, 503));
}

void TestWebPaneUIComponent::menuHidesBehindOneSnapshotAndComesBackWithoutAReload()
{
    WebPaneUIComponent *holder = loadedHolder();
    RecordingWebPane *pane = paneOf(holder);
    // The y of 90 is the holder's own position in the window, carried over to the view.
    QCOMPARE(*pane->viewPort(), QRect(0, 90, 480, 600));
    QVERIFY(!holder->hasSnapshot());

    m_app->showVerticalMenu();
    QVERIFY(holder->hasSnapshot());
    QCOMPARE(holder->snapshotsTaken(), 1);
    QCOMPARE(pane->viewPort()->x(), WebPaneUIComponent::kHiddenX);
    // Hidden already: no new picture.
    m_app->events()->dispatchEvent(AppEvents::kMenuAbrindo);
    m_app->events()->dispatchEvent(AppEvents::kVouMudarDeView);
    QCOMPARE(holder->snapshotsTaken(), 1);
    // While the menu is open the timer places nothing.
    holder->relayoutTick();
    QCOMPARE(pane->viewPort()->x(), WebPaneUIComponent::kHiddenX);

    // The same call opens and closes the menu. Closing it only starts the timer, and the view
    // stays hidden until the tick.
    m_app->showVerticalMenu();
    QVERIFY(holder->timer.isActive());
    holder->relayoutTick();
    QCOMPARE(*pane->viewPort(), QRect(0, 90, 480, 600));
    // Still the load made by loadedHolder(): coming back places the view again but does not fetch
    // the page.
    QCOMPARE(pane->loads.size(), 1);

    // moveEntrada restarts the timer only for a hidden view.
    holder->moveEntrada();
    QVERIFY(!holder->timer.isActive());
    holder->hide();
    holder->moveEntrada();
    QVERIFY(holder->timer.isActive());
}

void TestWebPaneUIComponent::snapshotPicture_data()
{
    QTest::addColumn<QSizeF>("holderSize");
    QTest::addColumn<bool>("drawingFails");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<int>("alpha");

    // The third row has no height to draw in, so the picture takes the 480 by 800 given to
    // setApplicationSize() in init().
    QTest::newRow("drawn") << QSizeF(480, 600) << false << QSize(480, 600) << 255;
    QTest::newRow("drawing fails: transparent") << QSizeF(480, 600) << true << QSize(480, 600) << 0;
    QTest::newRow("no height: the application's size") << QSizeF(480, 0) << false << QSize(480, 800) << 255;
}

void TestWebPaneUIComponent::snapshotPicture()
{
    QFETCH(QSizeF, holderSize);
    QFETCH(bool, drawingFails);
    QFETCH(QSize, pictureSize);
    QFETCH(int, alpha);
    WebPaneUIComponent *holder = loadedHolder();
    RecordingWebPane *pane = paneOf(holder);
    holder->setSize(holderSize);
    holder->show();
    if (!drawingFails) {
        // Left null when the drawing is meant to fail. Otherwise it is only 10 by 10, much smaller
        // than any expected snapshot.
        pane->picture = QImage(10, 10, QImage::Format_ARGB32);
        pane->picture.fill(Qt::red);
    }
    // A picture is taken when a visible view goes out of sight, so the view is put on screen by
    // hand, whatever the new size did to it.
    pane->setViewPort(QRect(0, 90, 480, 600));

    holder->moveSaida();
    QCOMPARE(holder->snapshot().size(), pictureSize);
    // The far corner, (479, 599) in the first row, lies well outside a 10 by 10 picture, so it is
    // red only if the picture was stretched over the whole snapshot.
    const QColor corner = holder->snapshot().pixelColor(pictureSize.width() - 1, pictureSize.height() - 1);
    QCOMPARE(corner.alpha(), alpha);
    // A transparent pixel has no colour worth comparing.
    if (alpha)
        QCOMPARE(corner.rgb(), QColor(Qt::red).rgb());
    QCOMPARE(pane->viewPort()->x(), WebPaneUIComponent::kHiddenX);
}

void TestWebPaneUIComponent::placementWaitsForTheCoverToGo_data()
{
    QTest::addColumn<QString>("cover");
    QTest::newRow("nothing covers") << QString();
    QTest::newRow("side menu open") << "menu";
    QTest::newRow("pop-up open") << "popup";
    QTest::newRow("screen not active") << "inactive";
    QTest::newRow("off the window") << "offstage";
}

// A load that finishes, or a relayout that comes, under a cover leaves the view hidden; once the
// cover has gone the relayout places it, without a reload.
void TestWebPaneUIComponent::placementWaitsForTheCoverToGo()
{
    QFETCH(QString, cover);
    m_holder = std::make_unique<WebPaneUIComponent>();
    m_holder->setUrl(QString::fromLatin1(kPage));
    m_holder->setParentItem(m_window->contentItem());
    m_holder->setSize({480, 600});
    RecordingWebPane *pane = paneOf(m_holder.get());
    // Before any placement the view is out of sight.
    QCOMPARE(pane->viewPort()->x(), WebPaneUIComponent::kHiddenX);

    // Set only in the pop-up row, which is also the only one that uses it later.
    Alert *alert = nullptr;
    if (cover == QLatin1String("menu"))
        m_app->showVerticalMenu();
    else if (cover == QLatin1String("popup"))
        alert = Alert::showMessage(QStringLiteral("..."));
    else if (cover == QLatin1String("inactive"))
        m_holder->setScreenActive(false);
    else if (cover == QLatin1String("offstage"))
        m_holder->setParentItem(nullptr);

    m_holder->relayoutTick();
    pane->finishLoad(true);
    // A cover holds back the placement, not the load: the page is requested once in every row.
    QCOMPARE(pane->loads.size(), 1);
    // With nothing in the way the view is placed at once, and there is no cover to take off.
    if (cover.isEmpty()) {
        QCOMPARE(pane->viewPort()->x(), 0);
        return;
    }
    QCOMPARE(pane->viewPort()->x(), WebPaneUIComponent::kHiddenX);

    if (cover == QLatin1String("menu"))
        m_app->showVerticalMenu();
    else if (cover == QLatin1String("popup"))
        alert->acknowledge();
    else if (cover == QLatin1String("inactive"))
        m_holder->setScreenActive(true);
    else if (cover == QLatin1String("offstage"))
        m_holder->setParentItem(m_window->contentItem());
    // The other three covers must restart the timer themselves when they go. The row off the
    // window is left out of this check and relies on the tick below.
    if (cover != QLatin1String("offstage"))
        QVERIFY(m_holder->timer.isActive());
    m_holder->relayoutTick();
    QCOMPARE(pane->viewPort()->x(), 0);
    // The page loaded under the cover is the one shown now.
    QCOMPARE(pane->loads.size(), 1);
}

// For the page itself and for new windows, the same scheme, host and port means load, another web
// address means browser, and the rest is dropped. Frames inside the page are not held to its
// origin, but a file address is dropped there too.
void TestWebPaneUIComponent::linkRule_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("mainFrame");
    QTest::addColumn<bool>("newWindow");
    QTest::addColumn<int>("verdict");
    // Test columns hold the verdicts as int, so that a failed comparison can print them.
    const int load = int(WebLinkVerdict::Load), browser = int(WebLinkVerdict::Browser),
              drop = int(WebLinkVerdict::Drop);

    QTest::newRow("same origin") << "http://127.0.0.1:8080/app_vd/x" << true << false << load;
    QTest::newRow("same origin, host in capitals") << "http://LOCALHOST:8080/y" << true << false << load;
    // The page is on port 8080, so 9090 on the same host already counts as another origin.
    QTest::newRow("other port") << "http://127.0.0.1:9090/app_vd/x" << true << false << browser;
    QTest::newRow("other scheme, same host") << "https://127.0.0.1:8080/x" << true << false << browser;
    QTest::newRow("other host") << "https://example.org/a" << true << false << browser;
    QTest::newRow("file") << "file:///etc/passwd" << true << false << drop;
    QTest::newRow("javascript") << "javascript:alert(1)" << true << false << drop;
    QTest::newRow("data") << "data:text/html,hi" << true << false << drop;
    QTest::newRow("custom scheme") << "intent://x" << true << false << drop;
    // Parses as scheme http with the path "relative" and an empty host, so the scheme alone is not
    // enough for the browser.
    QTest::newRow("http without host") << "http:relative" << true << false << drop;
    // The same host in the main frame goes to the browser, as in the "other host" row.
    QTest::newRow("frame on another host") << "https://example.org/frame" << false << false << load;
    QTest::newRow("frame about:blank") << "about:blank" << false << false << load;
    QTest::newRow("frame file") << "file:///etc/passwd" << false << false << drop;
    QTest::newRow("new window, same origin") << "http://127.0.0.1:8080/z" << false << true << load;
    // mainFrame is false here as in the frame rows, yet the verdict is the browser: the new-window
    // flag brings the origin rule back.
    QTest::newRow("new window, other host") << "https://example.org/w" << false << true << browser;
    QTest::newRow("new window, file") << "file:///tmp/x" << true << true << drop;
}

void TestWebPaneUIComponent::linkRule()
{
    QFETCH(QString, url);
    QFETCH(bool, mainFrame);
    QFETCH(bool, newWindow);
    QFETCH(int, verdict);
    // The row with the host in capitals needs a page on localhost to share its origin; the other
    // rows use 127.0.0.1.
    const QUrl origin(url.contains(QLatin1String("LOCALHOST")) ? QStringLiteral("http://localhost:8080/app_vd/")
                                                               : QStringLiteral("http://127.0.0.1:8080/app_vd/"));
    WebPane::Navigation navigation{QUrl(url), mainFrame, origin, newWindow};
    QCOMPARE(int(webLinkVerdict(navigation, origin)), verdict);
}

void TestWebPaneUIComponent::navigationsFollowTheLinkRule_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("toBrowser");
    QTest::newRow("link on the page's host") << "http://127.0.0.1:8080/app_vd/other" << true << false;
    QTest::newRow("link to another host") << "https://example.org/a?b=c" << false << true;
    QTest::newRow("file link") << "file:///etc/passwd" << false << false;
}

void TestWebPaneUIComponent::navigationsFollowTheLinkRule()
{
    QFETCH(QString, url);
    QFETCH(bool, goesOn);
    QFETCH(bool, toBrowser);
    WebPaneUIComponent *holder = loadedHolder();
    RecordingWebPane *pane = paneOf(holder);
    // navigate() returns whether the pane may go on. A link to another host returns false and is
    // opened in the browser instead.
    QCOMPARE(pane->navigate({QUrl(url), true, pane->loads.first(), false}), goesOn);
    QCOMPARE(m_browser.opened, toBrowser ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
    // Empty for the file link as well: the holder drops it before the browser is ever asked, so
    // there is nothing to refuse.
    QVERIFY(m_browser.refusedAddresses.isEmpty());
    QCOMPARE(pane->loads.size(), 1);
}

void TestWebPaneUIComponent::loadNotificationsArePassedOn()
{
    m_holder = std::make_unique<WebPaneUIComponent>();
    QSignalSpy complete(m_holder.get(), &WebPaneUIComponent::complete);
    QSignalSpy failed(m_holder.get(), &WebPaneUIComponent::loadError);
    // The pane exists as soon as the holder is built, so a load can end before the holder is in a
    // window.
    RecordingWebPane *pane = paneOf(m_holder.get());
    // Not yet in a window: nothing passed on.
    pane->finishLoad(true);
    QCOMPARE(complete.size(), 0);

    m_holder->setParentItem(m_window->contentItem());
    pane->finishLoad(true);
    pane->finishLoad(false);
    // Exactly one: the load that ended outside the window is not delivered late once the holder
    // has a window.
    QCOMPARE(complete.size(), 1);
    QCOMPARE(failed.size(), 1);
}

// Every app-event listener and the web view go with the holder; dispose() releases the view early.
void TestWebPaneUIComponent::destroyedHolderLeavesNothingBehind()
{
    EventDispatcher *events = m_app->events();
    const QList<QLatin1String> names{AppEvents::kMenuAbrindo, AppEvents::kMenuFechando, AppEvents::kVouMudarDeView};
    // The app may have listeners of its own for these events, so the counts are compared with what
    // was there before the holder, not with zero. The number of living panes is treated the same
    // way.
    QList<int> before;
    for (const QLatin1String &name : names)
        before << events->listenerCount(name);
    const int panes = RecordingWebPane::alive();

    auto holder = std::make_unique<WebPaneUIComponent>();
    holder->setParentItem(m_window->contentItem());
    // The holder creates its pane by itself, and adds exactly one listener for each of the three
    // events.
    QCOMPARE(RecordingWebPane::alive(), panes + 1);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(events->listenerCount(names[i]), before[i] + 1);

    holder.reset();
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(events->listenerCount(names[i]), before[i]);
    QCOMPARE(RecordingWebPane::alive(), panes);
    // Events after it went reach nobody (no crash).
    events->dispatchEvent(AppEvents::kMenuAbrindo);

    // This holder never enters a window, and dispose() takes its pane away while the object lives
    // on.
    WebPaneUIComponent disposed;
    disposed.dispose();
    QVERIFY(!disposed.webPane());
    QCOMPARE(RecordingWebPane::alive(), panes);
    // Nothing is compared after these calls. Each one runs on a holder whose webPane() is null,
    // and the case passes if they return without touching it.
    disposed.show();
    disposed.moveSaida();
    disposed.moveEntrada();
}

QUELVO_GUI_TEST_MAIN(TestWebPaneUIComponent)
#include "tst_webpaneuicomponent.moc"
