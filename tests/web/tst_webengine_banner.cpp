#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "components/banner/bannerlayer.h"
#include "components/banner/webpaneuicomponentbannerandroid.h"
#include "events/appevents.h"
#include "platform/appsettings.h"
#include "platform/eventdispatcher.h"
#include "platform/systembrowser.h"
#include "utils/joomlautils.h"
#include "webengine/webenginewebpane.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>

using Banner = WebPaneUIComponentBannerAndroid;

// The interstitial banner in a real web view, offscreen, against the local ad server: the ad call,
// the ad's page shown over the window, the impression, the page's own script navigation kept in
// the view, a tap on the ad and a link the user clicks.
class TestWebEngineBanner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void adShownCountedAndTapped();
    void aLinkTheUserClicks();

private:
    static constexpr int kWaitMs = 30000;
    void startBanner();
    QQuickItem *view() const
    {
        return m_banner ? static_cast<WebEngineWebPane *>(m_banner->webView())->view() : nullptr;
    }
    QString viewUrl() const { return view() ? view()->property("url").toUrl().toString() : QString(); }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()); }
    // The centre of an element of the page, in the window; a null point when it cannot be read.
    QPoint centreOf(const QString &id);

    ContentServer *m_server = nullptr;
    RecordingSystemBrowser m_browser;
    EventDispatcher m_appEvents;
    std::unique_ptr<QQuickWindow> m_window;
    BannerLayer *m_layer = nullptr;
    std::unique_ptr<Banner> m_banner;
};

void TestWebEngineBanner::initTestCase()
{
    WebEngineWebPane::install();
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
    SystemBrowser::setCurrent(&m_browser);
}

void TestWebEngineBanner::init()
{
    quelvotest::freshAppState();
    JoomlaUtils::setIsVelisaForTests(false);
    JoomlaUtils::configure(m_server->baseUrl());
    AppSettings &settings = AppSettings::current();
    settings.setValue(QStringLiteral("adServerUrl"), QString());
    settings.setValue(QStringLiteral("adSiteId"), QStringLiteral("101"));
    settings.setValue(QStringLiteral("adPageId"), QStringLiteral("202"));
    settings.setValue(QStringLiteral("adFormatId"), QStringLiteral("303"));
    m_server->clearLog();
    m_server->ads().reset();
    m_browser.opened.clear();
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(480, 800);
    m_layer = new BannerLayer(m_window->contentItem());
    m_layer->setSize({480, 800});
    m_window->show();
}

void TestWebEngineBanner::cleanup()
{
    m_banner.reset();
    m_window.reset();
    WebEngineWebPane::setUserGestureWindow(WebEngineWebPane::kUserGestureMs);
    JoomlaUtils::setIsVelisaForTests(std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWebEngineBanner::startBanner()
{
    m_banner = std::make_unique<Banner>(&m_appEvents);
    Banner::Environment &env = m_banner->environment();
    env.photoFeedIsActive = [] { return true; };
    env.covered = [] { return false; };
    env.scale = [] { return qreal(1); };
    env.stage = [this]() -> QQuickItem * { return m_layer; };
    m_banner->setIs_intersitial(true);
    m_banner->setWidth(480);
    m_banner->setHeight(800);
    m_banner->addedToStage();
}

QPoint TestWebEngineBanner::centreOf(const QString &id)
{
    m_banner->webView()->runScript(QStringLiteral("(function(){var r=document.getElementById('%1')"
                                                  ".getBoundingClientRect();document.title='at '+"
                                                  "Math.round(r.left+r.width/2)+' '+Math.round(r.top+r.height/2);})()")
                                       .arg(id));
    if (!QTest::qWaitFor([this] { return view()->property("title").toString().startsWith(QLatin1String("at ")); },
                         kWaitMs))
        return {};
    const QStringList parts = view()->property("title").toString().split(QLatin1Char(' '));
    const QPointF inView(parts.value(1).toDouble(), parts.value(2).toDouble());
    return view()->mapToScene(inView).toPoint();
}

void TestWebEngineBanner::adShownCountedAndTapped()
{
    startBanner();
    QSignalSpy complete(m_banner.get(), &Banner::complete);
    QVERIFY(complete.wait(kWaitMs));
    QVERIFY(m_banner->onScreen());
    QVERIFY(view()->isVisible());
    QCOMPARE(view()->size(), QSizeF(480, 800));
    QCOMPARE(viewUrl(), origin() + QStringLiteral("/ad/page1.html"));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->ads().impressions(), 1, kWaitMs);
    QCOMPARE(m_server->ads().calls().size(), 1);
    QCOMPARE(m_server->ads().calls().first().idSegment, QStringLiteral("id=0"));

    // The page's own script takes it to its second page, inside the view: no browser, no click.
    QTRY_COMPARE_WITH_TIMEOUT(viewUrl(), origin() + QString::fromLatin1(AdActions::kPage2Path), kWaitMs);
    QVERIFY(m_browser.opened.isEmpty());
    QCOMPARE(m_server->ads().clicks(), 0);

    // A tap on the ad: the landing address to the browser, one click counted, a new ad asked for.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(240, 700));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->ads().clicks(), 1, kWaitMs);
    QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(origin() + QStringLiteral("/ad/landing?ad=1"))});
    QTRY_COMPARE_WITH_TIMEOUT(m_server->ads().calls().size(), 2, kWaitMs);

    // The hide timer takes the ad away; the view is not drawn.
    m_banner->removeBannerTick();
    QVERIFY(!m_banner->onScreen());
    QVERIFY(!view()->isVisible());
}

void TestWebEngineBanner::aLinkTheUserClicks()
{
    // In about a third of the runs the offscreen engine never turns the synthesized click on the
    // page's link into a navigation, also with the click repeated and the run alone, so the case
    // cannot pass or fail on its merits. The link rule it exercises is tested on the recording
    // pane (tst_banner's navigation verdicts).
    QSKIP("the offscreen web engine does not reliably take a synthesized click on a page link");
    QJsonObject ad = m_server->ads().defaultAd();
    ad.remove(QStringLiteral("clickUrl"));
    m_server->ads().enqueueAd(ad);
    // The page's own script redirect would race with the click on a busy machine: a navigation
    // that soon after the press counts as the user's. That redirect has its own case above.
    m_server->ads().setPageRedirects(false);
    WebEngineWebPane::setUserGestureWindow(kWaitMs);
    startBanner();
    QSignalSpy complete(m_banner.get(), &Banner::complete);
    QVERIFY(complete.wait(kWaitMs));
    const QPoint link = centreOf(QStringLiteral("http"));
    QVERIFY(!link.isNull());
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, link);
    const QUrl landing(origin() + QStringLiteral("/ad/landing?from=link"));
    QTRY_COMPARE_WITH_TIMEOUT(m_browser.opened, QList<QUrl>{landing}, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->ads().clicks(), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->ads().calls().size(), 2, kWaitMs);
    // The link was not followed in the view.
    QCOMPARE(m_server->hitCount(QStringLiteral("/ad/landing")), 0);
}

int main(int argc, char **argv)
{
    quelvotest::isolateEnvironment();
    WebEngineWebPane::prepareBeforeApplication();
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("QuelvoTest"));
    app.setApplicationName(QStringLiteral("TestWebEngineBanner"));
    TestWebEngineBanner tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_webengine_banner.moc"
