#include "quelvotest.h"
#include "contentserver.h"
#include "mainwindow.h"

#include "components/footer/footervelisadurvane.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/renderelemento.h"
#include "components/webpaneuicomponent.h"
#include "events/appevents.h"
#include "platform/credentialstore.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "platform/resourcebundle.h"
#include "platform/systembrowser.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"
#include "views/viewnames.h"
#include "views/viewvelisahtmlrenderer.h"
#include "webengine/webenginewebpane.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The post page in the whole app's window with the real web view, offscreen, against the local
// content server: the layout's holder shows the page between the header and the footer, the side
// menu puts a still picture in its place and the page comes back without a new request, and going
// back releases the web view and every listener of the screen and its holder.
class TestWebEngineUiPostPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void pageInTheScreenAndReleasedWithIt();

private:
    static constexpr int kWaitMs = 30000;
    ViewVelisaHtmlRenderer *postScreen() const
    {
        return qobject_cast<ViewVelisaHtmlRenderer *>(m_app->mainvn()->activeView());
    }

    ContentServer m_server;
    RecordingDeviceServices m_device;
    RecordingSystemBrowser m_browser;
    std::unique_ptr<quelvo> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

void TestWebEngineUiPostPage::initTestCase()
{
    WebEngineWebPane::install();
    SystemBrowser::setCurrent(&m_browser);
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    SessionCookieUtils::setCookieVal(QStringLiteral("_first"), QStringLiteral("0"));
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR")});
    QVERIFY(m_server.listen());
    JoomlaUtils::configure(m_server.baseUrl());
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    connect(m_app.get(), &quelvo::deviceCheckRequested, this, [] { RenderElemento::init(); });
    m_window = quelvotest::loadMainWindow(m_engine);
    QVERIFY(m_window);
    m_app->start(m_window);
    m_app->splashScreen()->minimumTimeElapsed();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTRY_VERIFY_WITH_TIMEOUT(m_app->mainvn()->activeView() && PopupManager::instance()->openCount() == 0, kWaitMs);
}

void TestWebEngineUiPostPage::cleanupTestCase()
{
    m_engine.reset();
    m_app.reset();
    SystemBrowser::setCurrent(nullptr);
}

void TestWebEngineUiPostPage::pageInTheScreenAndReleasedWithIt()
{
    EventDispatcher *events = m_app->events();
    const QList<QLatin1String> names{AppEvents::kMenuAbrindo, AppEvents::kMenuFechando, AppEvents::kVouMudarDeView,
                                     AppEvents::kAbreDenovoOiFrame};
    QList<int> before;
    for (const QLatin1String &name : names)
        before << events->listenerCount(name);

    // As the footer's see-post button pushes it.
    m_app->mainvn()->pushView(QString(ViewNames::kViewVelisaHtmlRenderer),
                              QVariantMap{{QStringLiteral("id_elemento"), QStringLiteral("123")},
                                          {QStringLiteral("titulo"), QStringLiteral("Look do dia")},
                                          {QStringLiteral("curtidas"), 5}});
    QTRY_VERIFY_WITH_TIMEOUT(postScreen() && postScreen()->meuIframe(), kWaitMs);
    ViewVelisaHtmlRenderer *screen = postScreen();
    QPointer<WebPaneUIComponent> holder = screen->meuIframe();
    QVERIFY(screen->engreVisible());
    QVERIFY(!screen->footerVisible());
    QSignalSpy complete(holder.data(), &WebPaneUIComponent::complete);
    QVERIFY(complete.wait(kWaitMs));
    QPointer<QQuickItem> web = static_cast<WebEngineWebPane *>(holder->webPane())->view();
    QVERIFY(web);
    QTRY_VERIFY(screen->footerVisible());
    QVERIFY(web->isVisible());
    QCOMPARE(m_server.requestCount(QStringLiteral("html_post2")), 1);

    // The page fills the holder, which ends where the footer begins.
    QCOMPARE(web->parentItem(), holder.data());
    QCOMPARE(web->size(), holder->size());
    QVERIFY(holder->height() > 0);
    QQuickItem *layout = holder->parentItem();
    QQuickItem *footer = nullptr;
    for (QQuickItem *child : layout->childItems())
        if (child->property("controller").value<footerVelisaDurvane *>() == screen->footer())
            footer = child;
    QVERIFY(footer && footer->isVisible());
    QCOMPARE(holder->y() + holder->height(), footer->y());

    // The side menu: a still picture of the page in the holder, the view out of sight; closed, the
    // page comes back after the relayout, with no new request.
    m_app->showVerticalMenu();
    QVERIFY(m_app->menuIsOpened());
    QVERIFY(holder->hasSnapshot());
    QVERIFY(!web->isVisible());
    m_app->showVerticalMenu();
    QVERIFY(!m_app->menuIsOpened());
    QVERIFY(holder->timer.isActive());
    holder->relayoutTick();
    QVERIFY(web->isVisible());
    QCOMPARE(m_server.requestCount(QStringLiteral("html_post2")), 1);

    // Back: the layout goes with its holder and web view, and no listener stays behind.
    m_app->btnVoltar_clickHandler();
    QTRY_VERIFY_WITH_TIMEOUT(holder.isNull() && !postScreen(), kWaitMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(web.isNull());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(events->listenerCount(names[i]), before[i]);
    m_app->showVerticalMenu();
    m_app->showVerticalMenu();
    QVERIFY(m_browser.opened.isEmpty());
}

int main(int argc, char **argv)
{
    quelvotest::isolateEnvironment();
    WebEngineWebPane::prepareBeforeApplication();
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("QuelvoTest"));
    app.setApplicationName(QStringLiteral("TestWebEngineUiPostPage"));
    TestWebEngineUiPostPage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_webengine_ui_postpage.moc"
