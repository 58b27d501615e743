#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "mainwindow.h"

#include "components/kesto/dialog/alert.h"
#include "events/appevents.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "quelvo.h"
#include "utils/layoututils.h"
#include "views/viewnames.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QPainter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace ViewNames;

namespace {

// A point of an item (a fraction of its size, then a shift in pixels) and the colour the picture
// must show there.
struct Sample
{
    QQuickItem *item = nullptr;
    QPointF fraction;
    QPointF shift;
    QColor expected;
    const char *what = "";
};

QColor profileColour(quint32 rgb)
{
    return LayoutUtils::toColor(int(rgb));
}

} // namespace

// The main screens of both editions as a user sees them: home, the side menu slid in, a message
// and the version lid. Each picture shows the theme profile's colours where the layouts put them;
// with QUELVO_SCREENSHOTS=<folder> the pictures are saved there to look at.
class TestUiScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void mainScreensShowTheProfilesColours_data();
    void mainScreensShowTheProfilesColours();

private:
    void startShell(bool velisa);
    // Searches the item tree: the pop-up layer's items are visual children only.
    QQuickItem *item(const char *name) const { return findItem(m_window->contentItem(), QLatin1String(name)); }
    static QQuickItem *findItem(QQuickItem *in, QLatin1String name);
    // A picture of the window as it stands.
    QImage picture() const;
    // Mismatches between the window's picture and the samples; empty when every one matches.
    QString mismatches(const QList<Sample> &samples) const;
    // Waits for the screen to settle into the samples' colours, then saves its picture.
    void expectScreen(const QString &name, const QList<Sample> &samples);
    QQuickItem *menuRow(bool selected) const;

    ContentServer m_server;
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QString m_edition;
};

void TestUiScreens::initTestCase()
{
    QVERIFY(m_server.listen());
}

void TestUiScreens::startShell(bool velisa)
{
    quelvotest::freshAppState();
    quelvo::setIsVelisaForTests(velisa);
    JoomlaUtils::configure(m_server.baseUrl());
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_window = quelvotest::loadMainWindow(m_engine);
    QVERIFY(m_window);
    m_app->start(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    m_app->splashScreen()->minimumTimeElapsed();
    QTRY_VERIFY(!item("splashScreen")->isVisible());
}

void TestUiScreens::cleanup()
{
    PopupManager::instance()->reset();
    m_engine.reset();
    m_app.reset();
    m_window = nullptr;
    quelvo::setIsVelisaForTests(std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickItem *TestUiScreens::findItem(QQuickItem *in, QLatin1String name)
{
    if (in->objectName() == name)
        return in;
    for (QQuickItem *child : in->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QImage TestUiScreens::picture() const
{
    // Rendered afresh from the item tree over the window's colour. The window's own frames come
    // from the software renderer's incremental repaints, which under load can keep an item's
    // opacity from a frame before its fade ended (one colour step off for good).
    const QSharedPointer<QQuickItemGrabResult> grab = m_window->contentItem()->grabToImage();
    if (!grab)
        return {};
    QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
    if (!ready.wait(5000))
        return {};
    QImage picture(grab->image().size(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(grab->image().devicePixelRatio());
    picture.fill(m_window->color());
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0), grab->image());
    return picture;
}

QString TestUiScreens::mismatches(const QList<Sample> &samples) const
{
    const QImage picture = this->picture();
    QStringList found;
    for (const Sample &s : samples) {
        const QPointF local(s.fraction.x() * s.item->width() + s.shift.x(),
                            s.fraction.y() * s.item->height() + s.shift.y());
        const QPoint point = (s.item->mapToScene(local) * picture.devicePixelRatio()).toPoint();
        const QColor seen = picture.pixelColor(point);
        if (seen.rgb() != s.expected.rgb()) {
            found << QStringLiteral("%1 at (%2, %3): %4, expected %5")
                         .arg(QLatin1String(s.what))
                         .arg(point.x())
                         .arg(point.y())
                         .arg(seen.name(), s.expected.name());
        }
    }
    return found.join(QStringLiteral("; "));
}

void TestUiScreens::expectScreen(const QString &name, const QList<Sample> &samples)
{
    for (const Sample &s : samples)
        QVERIFY2(s.item && s.item->isVisible(), s.what);
    // Slides and fades settle first: wait for the colours rather than for a time.
    QTRY_VERIFY2(mismatches(samples).isEmpty(), qPrintable(name + QStringLiteral(": ") + mismatches(samples)));
    const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(m_window->grabWindow().save(folder + QLatin1Char('/') + m_edition + QLatin1Char('-') + name +
                                            QStringLiteral(".png")));
    }
}

// A row of the side menu, the selected one or another.
QQuickItem *TestUiScreens::menuRow(bool selected) const
{
    const std::function<QQuickItem *(QQuickItem *)> search = [&](QQuickItem *i) -> QQuickItem * {
        auto *row = i->property("row").value<QObject *>();
        if (row && i->isVisible() && row->property("selected").toBool() == selected)
            return i;
        for (QQuickItem *c : i->childItems()) {
            if (QQuickItem *found = search(c))
                return found;
        }
        return nullptr;
    };
    return search(item("viewMenuLayout"));
}

void TestUiScreens::mainScreensShowTheProfilesColours_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QColor>("lid");
    // The network's home gives the action bar its default skin and has a page colour of its own; the
    // personality's photo feed keeps the bar of the style sheet and the profile's page colour.
    QTest::addColumn<bool>("skinned");
    QTest::newRow("network") << false << QString(kViewQuelvoHome) << QColor(0xFFFFFF) << true;
    QTest::newRow("personality") << true << QString(kViewVelisaFotos) << QColor(0xF1EEE7) << false;
}

void TestUiScreens::mainScreensShowTheProfilesColours()
{
    QFETCH(bool, velisa);
    QFETCH(QString, home);
    QFETCH(QColor, lid);
    QFETCH(bool, skinned);
    m_edition = QString::fromLatin1(QTest::currentDataTag());
    startShell(velisa);
    QTRY_COMPARE(m_app->mainvn()->activeView()->className(), home);
    // Both editions wear the network profile, whose accent is gold.
    QCOMPARE(profileColour(LayoutUtils::getRendererMenuBackgroundColor()), QColor(0xAA832D));

    const QColor page = profileColour(LayoutUtils::getAppBackgroundColor());
    QQuickItem *shown = item("mainvn")->property("currentItem").value<QQuickItem *>();
    QTRY_VERIFY(shown);
    const QColor bar = skinned ? profileColour(LayoutUtils::getActionBarBackgroundDefaultColor()) : page;
    const QColor homePage = skinned ? QColor(0xAA832D) : page;
    expectScreen(QStringLiteral("home"), {
                                             {item("actionBar"), {0.25, 0.5}, {}, bar, "action bar"},
                                             {shown, {0, 0.97}, {8, 0}, homePage, "page"},
                                         });
    if (QTest::currentTestFailed())
        return; // the later waits would not wait

    m_app->events()->dispatchEvent(AppEvents::kConstroiMenu);
    m_app->showVerticalMenu();
    QTRY_COMPARE(m_app->viewMenuX(), 0.0);
    QTRY_VERIFY(menuRow(true) && menuRow(false));
    const QColor band = profileColour(LayoutUtils::getViewMenuBackgroundColor());
    const QColor row = profileColour(LayoutUtils::getRendererMenuBackgroundColor());
    const QColor selected = profileColour(LayoutUtils::getVerticalMenuBackgroundSelectedColor());
    expectScreen(QStringLiteral("side-menu"), {
                                                  {item("HGrupolaranjaMenu"), {0.9, 0.5}, {}, band, "menu band"},
                                                  {menuRow(false), {0.97, 0.2}, {}, row, "menu row"},
                                                  {menuRow(true), {0.97, 0.2}, {}, selected, "selected menu row"},
                                              });
    if (QTest::currentTestFailed())
        return; // the later waits would not wait
    m_app->showVerticalMenu();
    QTRY_VERIFY(!m_app->menuIsOpened());

    Alert *message = Alert::showMessage(QStringLiteral("Sua sessão expirou. Entre de novo para continuar."));
    QTRY_VERIFY(item("alertCard"));
    QQuickItem *card = item("alertCard");
    const QColor dialog = profileColour(LayoutUtils::getAlertBackgroundDefaultColor());
    const QColor shadow = profileColour(LayoutUtils::getAlertShadowBackgroundDefaulColor());
    const QColor button = profileColour(LayoutUtils::getButtonBackgroundDefaultColor());
    expectScreen(QStringLiteral("message"), {
                                                {card, {0, 0.5}, {10, 0}, dialog, "dialog"},
                                                {card, {0.5, 1}, {0, 2}, shadow, "dialog shadow"},
                                                {item("ok"), {0, 0.5}, {30, 0}, button, "dialog button"},
                                            });
    if (QTest::currentTestFailed())
        return; // the later waits would not wait
    message->acknowledge();
    QTRY_VERIFY(!item("alertCard"));

    m_app->mainvn()->pushView(kViewTampa, QString());
    QTRY_COMPARE(m_app->mainvn()->activeView()->className(), kViewTampa);
    QTRY_VERIFY(!item("actionBar")->isVisible());
    QTRY_VERIFY(item("mainvn")->property("currentItem").value<QQuickItem *>()->property("view").value<View *>() ==
                m_app->mainvn()->activeView());
    shown = item("mainvn")->property("currentItem").value<QQuickItem *>();
    expectScreen(QStringLiteral("version-lid"), {
                                                    {shown, {0, 0}, {10, 10}, lid, "lid"},
                                                    {shown, {0.95, 0.95}, {}, lid, "lid"},
                                                });
}

QUELVO_GUI_TEST_MAIN(TestUiScreens)
#include "tst_ui_screens.moc"
