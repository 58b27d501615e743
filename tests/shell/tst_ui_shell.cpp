#include "quelvotest.h"
#include "contentserver.h"
#include "mainwindow.h"

#include "components/kesto/dialog/alert.h"
#include "components/renderelemento.h"
#include "events/appevents.h"
#include "platform/credentialstore.h"
#include "platform/localstore.h"
#include "platform/popup.h"
#include "platform/resourcebundle.h"
#include "platform/deviceservices.h"
#include "platform/viewregistry.h"
#include "quelvo.h"
#include "utils/pushmanager.h"
#include "utils/sessioncookieutils.h"
#include "views/viewmenulateral.h"
#include "views/viewnames.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

using namespace AppEvents;
using namespace ViewNames;

namespace {

// An item that takes every press and counts them.
class PressProbe : public QQuickItem
{
public:
    PressProbe() { setAcceptedMouseButtons(Qt::LeftButton); }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

} // namespace

// The main window offscreen: it starts, shows the active view, the overlay and the splash, and
// every registered view class has a layout bound to it.
class TestUiShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // First: the splash is still up.
    void overlayAndSplash();
    void windowShowsTheActiveView();
    void firstRequestReportsTheWindow();
    void splashCountsFromTheFirstFrame();
    void splashStaysItsMinimumTime();
    void everyViewClassHasItsLayout();
    void sideMenuOnScreen();
    // Last: the lid stays until the end.
    void exitQuestionAndLidOnScreen();
    void startupWritesWaitForTheFirstFrame();

private:
    void startShell();
    QQuickItem *item(const char *name) const { return m_window->findChild<QQuickItem *>(QLatin1String(name)); }
    QQuickItem *shownItem() const { return item("mainvn")->property("currentItem").value<QQuickItem *>(); }

    ContentServer m_server;
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

void TestUiShell::initTestCase()
{
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    SessionCookieUtils::setCookieVal(QStringLiteral("_first"), QStringLiteral("0"));
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR")});
    QVERIFY(m_server.listen());
    JoomlaUtils::configure(m_server.baseUrl());
    startShell();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// Makes the application object and the window and starts the app on it (no event is handled yet).
void TestUiShell::startShell()
{
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    // As in a real start: creation complete sends the device check.
    connect(m_app.get(), &quelvo::deviceCheckRequested, this, [] { RenderElemento::init(); });
    m_window = quelvotest::loadMainWindow(m_engine);
    QVERIFY(m_window);
    m_app->start(m_window);
}

void TestUiShell::cleanupTestCase()
{
    m_engine.reset();
    m_app.reset();
}

void TestUiShell::windowShowsTheActiveView()
{
    QTRY_VERIFY(shownItem());
    QCOMPARE(shownItem()->property("view").value<View *>(), m_app->mainvn()->activeView());
    QCOMPARE(m_app->mainvn()->activeView()->className(), kViewQuelvoHome);
    QVERIFY(!item("btnVoltar")->isVisible());
    QVERIFY(item("btnMenu")->isVisible());
    QCOMPARE(m_app->mainvn()->width(), m_window->width());
    QCOMPARE(m_device.calls, QStringList({"keepAwake on", "lockPortrait"}));
    QVERIFY(PushManager::registerDeviceService()); // prepared once the window is on screen
    QVERIFY(JoomlaUtils::getLogStuff().contains(
        QStringLiteral("&width_cel=480&height_cel=800&dpi_app=240&dpi_runtime=240")));

    QPointer<QQuickItem> homeItem = shownItem();
    m_app->mainvn()->pushView(kViewVelisaTutorial);
    QTRY_COMPARE(shownItem()->property("view").value<View *>()->className(), kViewVelisaTutorial);
    QTRY_VERIFY(item("btnVoltar")->isVisible());
    QPointer<QQuickItem> tutorialItem = shownItem();
    m_app->mainvn()->pushView(kViewSobre);
    QTRY_COMPARE(shownItem()->property("view").value<View *>()->className(), kViewSobre);
    QTRY_VERIFY(tutorialItem.isNull()); // a covered screen's layout goes once its transition has ended
    QVERIFY(!homeItem.isNull());        // the home screen is kept under the others

    m_app->btnVoltar_clickHandler();
    QTRY_COMPARE(shownItem()->property("view").value<View *>()->className(), kViewVelisaTutorial);
    m_app->btnVoltar_clickHandler();
    QTRY_COMPARE(shownItem(), homeItem.data());
    QTRY_VERIFY(!item("btnVoltar")->isVisible());
}

// The run's first requests (the first screen's load and the device check of creation complete)
// carry, like every later one, the whole common suffix, screen and locale keys included.
void TestUiShell::firstRequestReportsTheWindow()
{
    QVERIFY(m_server.waitForRequest(QStringLiteral("checarDispositivo")));
    for (const ContentRequest &first :
         {m_server.requests().first(), m_server.requests(QStringLiteral("checarDispositivo")).first()}) {
        QVERIFY2(first.suffixProblem.isEmpty(), qPrintable(first.suffixProblem));
        const QStringList keys = first.keys();
        const QStringList screen = {"width_cel", "height_cel",      "dpi_app",  "dpi_runtime",
                                    "dpiapp",    "estou_no_velisa", "meuidioma"};
        const qsizetype at = keys.indexOf(QStringLiteral("width_cel"));
        QVERIFY(at > 0);
        QCOMPARE(keys.mid(at, screen.size()), screen);
        QCOMPARE(first.value("width_cel"), QStringLiteral("480"));
        QCOMPARE(first.value("height_cel"), QStringLiteral("800"));
        QCOMPARE(first.value("meuidioma"), QStringLiteral("pt_BR"));
    }
}

void TestUiShell::overlayAndSplash()
{
    QVERIFY(item("splashScreen")->isVisible());
    // A probe beneath the splash, above the screens, counts the taps that get through.
    PressProbe probe;
    probe.setParentItem(m_window->contentItem());
    probe.setSize(m_window->size());
    probe.setZ(item("popupLayer")->z());
    const QPoint middle(m_window->width() / 2, m_window->height() / 2);
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(probe.presses, 0); // the splash takes the tap while it is up

    m_app->splashScreen()->minimumTimeElapsed();
    // No frame has gone by: the splash is still fading out over the screen, yet lets the tap through.
    QVERIFY(item("splashScreen")->isVisible());
    QVERIFY(item("splashScreen")->opacity() > 0.5);
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(probe.presses, 1);
    probe.setParentItem(nullptr);
    QTRY_VERIFY(!item("splashScreen")->isVisible());

    QVERIFY(!item("processandoGroup")->isVisible());
    m_app->setPopupWaiting(true);
    QVERIFY(item("processandoGroup")->isVisible());
    QVERIFY(item("processandoIcon")->property("item").value<QQuickItem *>());
    m_app->setPopupWaiting(false);
    QVERIFY(!item("processandoGroup")->isVisible());
}

// The splash's minimum time runs from the first frame on the screen, not from the start of a
// window that has drawn nothing yet; its end hides the splash.
void TestUiShell::splashCountsFromTheFirstFrame()
{
    SplashScreenLoader splash;
    QQuickWindow window;
    window.resize(120, 200);
    splash.show(&window);
    QCoreApplication::processEvents();
    QVERIFY(splash.isVisible());
    QVERIFY(!splash.minimumTimer().isActive()); // nothing drawn yet

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(splash.minimumTimer().isActive());
    QCOMPARE(splash.minimumTimer().interval(), SplashScreenLoader::kMinimumDisplayMs);
    QCOMPARE(SplashScreenLoader::kMinimumDisplayMs, 1000);
    QVERIFY(splash.minimumTimer().isSingleShot());
    QVERIFY(splash.isVisible());

    QSignalSpy hidden(&splash, &SplashScreenLoader::visibleChanged);
    splash.minimumTimeElapsed(); // the timer's tick
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.minimumTimer().isActive());

    // Without a window (behaviour tests) it counts at once.
    splash.show();
    QVERIFY(splash.isVisible() && splash.minimumTimer().isActive());
}

// Measured: from the window's first frame to the splash's end is at least the minimum time, also
// when the window comes up a while after the splash was asked for.
void TestUiShell::splashStaysItsMinimumTime()
{
    SplashScreenLoader splash;
    QQuickWindow window;
    window.resize(120, 200);
    QElapsedTimer sinceFirstFrame;
    connect(
        &window, &QQuickWindow::frameSwapped, this, [&sinceFirstFrame] { sinceFirstFrame.start(); },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    QSignalSpy hidden(&splash, &SplashScreenLoader::visibleChanged);
    splash.show(&window);
    QTest::qWait(400); // a window slow to come up
    window.show();
    QVERIFY(hidden.wait(10000));
    QVERIFY(sinceFirstFrame.isValid());
    const qint64 shown = sinceFirstFrame.elapsed();
    QVERIFY2(shown >= SplashScreenLoader::kMinimumDisplayMs, qPrintable(QString::number(shown)));
    QVERIFY(!splash.isVisible());
}

void TestUiShell::everyViewClassHasItsLayout()
{
    const ViewRegistry &registry = ViewRegistry::instance();
    QVERIFY(registry.classNames().size() >= 3);
    for (const QString &name : registry.classNames()) {
        QQmlComponent component(m_engine.get(), registry.layoutUrl(name));
        QVERIFY2(component.isReady(), qPrintable(name + QLatin1Char(' ') + component.errorString()));
        std::unique_ptr<View> view(registry.create(name));
        std::unique_ptr<QObject> layout(
            component.createWithInitialProperties({{QStringLiteral("view"), QVariant::fromValue(view.get())}}));
        QVERIFY2(layout, qPrintable(name));
        QCOMPARE(layout->property("view").value<View *>(), view.get()); // null when the types do not pair
    }
}

// The exit question over the home screen, then the version lid, as a user sees them. With
// QUELVO_SCREENSHOTS=<folder> each is saved as a picture to look at.
void TestUiShell::exitQuestionAndLidOnScreen()
{
    const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS");
    auto save = [&](const char *name) {
        if (!folder.isEmpty()) {
            QTest::qWait(400); // let transitions and fades finish for the picture
            m_window->grabWindow().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
        }
    };
    m_app->splashScreen()->minimumTimeElapsed();
    QTRY_VERIFY(!item("splashScreen")->isVisible());
    if (m_app->menuIsOpened())
        m_app->showVerticalMenu();
    m_app->mainvn()->popToFirstView();
    QTRY_COMPARE(shownItem()->property("view").value<View *>()->className(), QStringLiteral("ViewQuelvoHome"));
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    save("app-home");

    m_app->appBackKeyHandler(); // the first view: the exit question
    QTRY_COMPARE(PopupManager::instance()->open<Alert>().size(), 1);
    Alert *question = PopupManager::instance()->open<Alert>().first();
    QCOMPARE(question->state(), QStringLiteral("Confirmation"));
    save("app-exit-question");
    question->cancel();
    QVERIFY(!m_device.calls.contains(QStringLiteral("leave")));

    m_app->mainvn()->pushView(kViewTampa, QString());
    QTRY_COMPARE(shownItem()->property("view").value<View *>()->className(), kViewTampa);
    QTRY_VERIFY(!item("actionBar")->isVisible());
    save("app-version-lid");
}

// The side menu of the personality edition slid in, with the language row open on its two flag
// rows. With QUELVO_SCREENSHOTS=<folder> it is saved as a picture to look at.
void TestUiShell::sideMenuOnScreen()
{
    // Delegates are visual children only, so the search walks the item tree.
    const std::function<bool(const QQuickItem *, const QString &)> shows = [&shows](const QQuickItem *i,
                                                                                    const QString &text) {
        if (!i->isVisible())
            return false;
        if (i->property("text").toString() == text)
            return true;
        const QList<QQuickItem *> children = i->childItems();
        return std::any_of(children.begin(), children.end(), [&](const QQuickItem *c) { return shows(c, text); });
    };
    const auto shownText = [&](const QString &text) { return shows(item("viewMenu"), text); };
    quelvo::setIsVelisaForTests(true);
    m_app->events()->dispatchEvent(kConstroiMenu);
    QCOMPARE(item("viewMenuLayout")->property("view").value<ViewMenuLateral *>(), m_app->viewMenu());
    m_app->showVerticalMenu();
    QTRY_COMPARE(m_app->viewMenuX(), 0.0);
    QVERIFY(shownText(QStringLiteral("Idioma")));
    QVERIFY(!shownText(QStringLiteral("English")));

    m_app->viewMenu()->rows().at(1)->menuitem_clickHandler(); // the language row
    QTRY_VERIFY(shownText(QStringLiteral("English")));
    QVERIFY(m_app->menuIsOpened());
    if (const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS"); !folder.isEmpty()) {
        QTest::qWait(400); // let the row's fade finish for the picture
        m_window->grabWindow().save(folder + QStringLiteral("/app-side-menu.png"));
    }

    // A rebuild with the same items keeps the rows' layouts and closes the language row.
    const std::function<QQuickItem *(QQuickItem *, const QString &)> textItem = [&textItem](QQuickItem *i,
                                                                                            const QString &text) {
        if (i->property("text").toString() == text)
            return i;
        for (QQuickItem *c : i->childItems()) {
            if (QQuickItem *found = textItem(c, text))
                return found;
        }
        return static_cast<QQuickItem *>(nullptr);
    };
    QPointer<QQuickItem> languageLabel = textItem(item("viewMenu"), QStringLiteral("Idioma"));
    QVERIFY(languageLabel);
    m_app->events()->dispatchEvent(kConstroiMenu);
    QTRY_VERIFY(!shownText(QStringLiteral("English")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(languageLabel);
    quelvo::setIsVelisaForTests(std::nullopt);
}

// No sync on the way to the first frame: what a very first start writes reaches the disk after it.
void TestUiShell::startupWritesWaitForTheFirstFrame()
{
    m_engine.reset();
    m_app.reset();
    SessionCookieUtils::reopen();
    const QString path = SessionCookieUtils::myLocalSO().filePath();
    QFile::remove(path);
    SessionCookieUtils::reopen();

    startShell();
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_first")).toString(), QStringLiteral("0"));
    QVERIFY(!QFile::exists(path));
    QSignalSpy frames(m_window, &QQuickWindow::frameSwapped); // after the app's own connection
    QTRY_VERIFY(frames.count() > 0);
    QCoreApplication::processEvents();
    const QFileInfo file(path);
    QCOMPARE(LocalStore(file.completeBaseName(), file.absolutePath()).value(QStringLiteral("_first")).toString(),
             QStringLiteral("0"));
}

QUELVO_GUI_TEST_MAIN(TestUiShell)
#include "tst_ui_shell.moc"
