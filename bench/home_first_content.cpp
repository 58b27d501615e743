// Time and memory to the home grid's first content: from process start to the first frame that
// draws the grid's tiles with the pictures of a 20-tile answer from the local content server, next
// to a bare Qt Quick window that shows the same 20 pictures at the same size in a plain grid of
// Image delegates (the floor). Also: how long a 200-tile answer takes to become the grid's model.
// Run by hand, in a Release build:
//
//   QT_QPA_PLATFORM=offscreen ./bench_home_first_content [--repeat N]
//
// The content server runs in this process; each run is a fresh child process (the app's own start:
// settings, application object, main window, the home screen as first view; or the floor), timed
// from the moment it is started to the frame in which every tile in view shows its picture. The
// app's splash (at least 1000 ms, over everything) is still up at that frame; the figure "splash
// gone" is the first frame after it has faded.

#include "components/cache/imagecache.h"
#include "components/home/homemodels.h"
#include "components/home/homerecords.h"
#include "components/imageorvani_01.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/renderelemento.h"
#include "platform/adclient.h"
#include "platform/appsettings.h"
#include "platform/credentialstore.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "platform/resourcebundle.h"
#include "platform/xmlanswerdecoder.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionkeys.h"
#include "webengine/webenginewebpane.h"

#include "contentserver.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

qint64 peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Milliseconds on the monotonic clock that parent and child share.
qint64 monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The shown items of that name in the visual tree under an item (delegates have no object parent).
void collect(QQuickItem *under, const QString &name, QList<QQuickItem *> *found)
{
    const QList<QQuickItem *> children = under->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found->append(child);
        collect(child, name, found);
    }
}

// Whether every picture item named `name` under root that lies in the window's area is ready.
bool picturesInViewReady(QQuickItem *root, const QString &name, int *count)
{
    QList<QQuickItem *> items;
    collect(root, name, &items);
    const QRectF area(0, 0, root->window()->width(), root->window()->height());
    int ready = 0;
    for (QQuickItem *item : items) {
        if (!item->isVisible() || !area.intersects(item->mapRectToScene(item->boundingRect())))
            continue;
        bool done = false;
        if (auto *image = qobject_cast<ImageOrvani_01 *>(item))
            done = image->loadState() == ImageOrvani_01::LoadState::Ready;
        else
            done = item->property("status").toInt() == 1; // Image.Ready
        if (!done)
            return false;
        ++ready;
    }
    *count = ready;
    return ready > 0;
}

// Prints RESULT <first content ms since epoch of the monotonic clock> <peak KiB> <tiles in view>
// [<splash gone ms>] once the window's frames show what was asked for.
void reportWhenShown(QQuickWindow *window, const QString &pictureName, std::function<bool()> dataIn,
                     std::function<bool()> splashGone)
{
    auto *state = new std::pair<qint64, int>(-1, 0);
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [=] {
        // Runs before the frame is drawn: checks what this frame will show.
        int tiles = 0;
        if (state->first < 0 && dataIn() && picturesInViewReady(window->contentItem(), pictureName, &tiles))
            state->second = tiles;
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [=] {
        if (state->second > 0 && state->first < 0) {
            state->first = monotonicMs();
            if (!splashGone) {
                std::printf("RESULT %lld %lld %d\n", state->first, peakResidentKiB(), state->second);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
        }
        if (state->first >= 0 && splashGone && splashGone()) {
            std::printf("RESULT %lld %lld %d %lld\n", state->first, peakResidentKiB(), state->second, monotonicMs());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
    });
}

int runApp(int argc, char **argv, const QString &base)
{
    WebEngineWebPane::prepareBeforeApplication();
    QGuiApplication app(argc, argv);
    WebEngineWebPane::install();
    app.setOrganizationName(QStringLiteral("Quelvo"));
    app.setApplicationName(QStringLiteral("quelvo"));
    QString error;
    if (!AppSettings::current().load({QStringLiteral("quelvo"), QStringLiteral("--server"), base}, &error))
        return 2;
    JoomlaUtils::configure(AppSettings::current().serverUrl());
    ImageCache::setBaseUrl(QUrl(JoomlaUtils::joomlaUrlBase()));
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    SessionCookieUtils::setCookieVal(SessionKeys::kFirst, QStringLiteral("0")); // not the first run: home
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR")});

    DesktopDeviceServices device;
    DesktopAdClient ads;
    AdClient::setInstance(&ads);
    quelvo application(&device);
    HTTPServiceOrvani::setHost(&application);
    PopupManager::instance()->setBackKeyRouter(&application.backKeyRouter());
    ImageOrvani_01::setViewNavigator(application.mainvn());
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Quelvo/Ui/Main.qml")));
    auto *window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(&application, &quelvo::deviceCheckRequested, &application, [] { RenderElemento::init(); });
    reportWhenShown(
        window, QStringLiteral("imgPost"),
        [window] {
            auto *grid = window->findChild<QQuickItem *>(QStringLiteral("listaDeUltimosPosts"));
            return grid && grid->property("count").toInt() == 20;
        },
        [window] {
            auto *splash = window->findChild<QQuickItem *>(QStringLiteral("splashScreen"));
            return !splash || !splash->isVisible();
        });
    application.start(window);
    return app.exec();
}

const char *const floorQml = R"(
import QtQuick
import QtQuick.Window

Window {
    width: 480
    height: 800
    visible: true
    property string base

    GridView {
        objectName: "grid"
        anchors.fill: parent
        anchors.topMargin: 84
        cellWidth: 240
        cellHeight: 240 + 70
        model: 20
        delegate: Item {
            width: 240
            height: 310
            required property int index
            Image {
                objectName: "picture"
                x: 6; y: 6
                width: 228
                height: 228
                sourceSize: Qt.size(228, 228)
                source: base + "img/home-" + (501 + (index < 17 ? index : index + 7)) + ".png"
            }
            Text { x: 20; y: 240; text: "Blogueira " + index; font.pixelSize: 21 }
        }
    }
}
)";

int runFloor(int argc, char **argv, const QString &base)
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(floorQml, QUrl());
    if (!component.isReady())
        return 1;
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{QStringLiteral("base"), base}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window)
        return 1;
    reportWhenShown(
        window, QStringLiteral("picture"),
        [window] { return window->findChild<QQuickItem *>(QStringLiteral("grid")) != nullptr; }, nullptr);
    return app.exec();
}

struct ChildResult
{
    double firstContentMs = -1;
    qint64 peakKiB = 0;
    int tiles = 0;
    double splashGoneMs = -1;
};

ChildResult runChild(const QString &mode, const QString &base, const QString &home)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    QDir().mkpath(home + QStringLiteral("/run"));
    QFile::setPermissions(home + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    child.setProcessEnvironment(env);
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    const qint64 started = monotonicMs();
    child.start(QCoreApplication::applicationFilePath(), {mode, base});
    loop.exec(); // the content server answers from this loop
    ChildResult result;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("RESULT "))
            continue;
        const QList<QByteArray> f = line.mid(7).split(' ');
        result.firstContentMs = double(f.value(0).toLongLong() - started);
        result.peakKiB = f.value(1).toLongLong();
        result.tiles = f.value(2).toInt();
        if (f.size() > 3)
            result.splashGoneMs = double(f.value(3).toLongLong() - started);
    }
    return result;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

QByteArray fetch(const QUrl &url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

// The median time, over runs, from a 200-tile answer's bytes to the grid's model holding its tiles.
double bigAnswerToModelMs(ContentServer &server, int runs)
{
    server.home().setTileCount(200);
    const QByteArray body =
        fetch(QUrl(server.baseUrl() + QStringLiteral("index.php?option=com_xml_request&view=requesttables&tmpl=raw"
                                                     "&action=ListarNoticiasBlogueiras&userLogged=0&isVideo=0")));
    server.home().reset();
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        TileModel model;
        QElapsedTimer timer;
        timer.start();
        const QVariant answer = XmlAnswerDecoder::decode(body).delivered();
        const homerecords::ListAnswer<TileRecord> read = homerecords::readTiles(answer);
        model.setTiles(read.records);
        times << timer.nsecsElapsed() / 1e6;
        if (model.count() != 200)
            return -1;
    }
    return median(times);
}

int orchestrate(int argc, char **argv, int repeat)
{
    QGuiApplication app(argc, argv);
    ContentServer server;
    if (!server.listen())
        return 1;
    const QString base = server.baseUrl();
    QTextStream out(stdout);
    out << "home grid's first content: 20 tiles from the local content server, median of " << repeat
        << " runs, app and floor alternating (peak memory: the highest)\n\n";
    QList<double> appTimes, floorTimes, splashTimes;
    qint64 appPeak = 0, floorPeak = 0;
    int appTiles = 0, floorTiles = 0;
    for (int run = 0; run < repeat; ++run) {
        QTemporaryDir home;
        const ChildResult floor = runChild(QStringLiteral("--floor"), base, home.path() + QStringLiteral("/f"));
        const ChildResult shown = runChild(QStringLiteral("--app"), base, home.path() + QStringLiteral("/a"));
        if (floor.firstContentMs < 0 || shown.firstContentMs < 0) {
            out << "a run did not report\n";
            return 1;
        }
        floorTimes << floor.firstContentMs;
        appTimes << shown.firstContentMs;
        splashTimes << shown.splashGoneMs;
        floorPeak = std::max(floorPeak, floor.peakKiB);
        appPeak = std::max(appPeak, shown.peakKiB);
        floorTiles = floor.tiles;
        appTiles = shown.tiles;
    }
    const double appMs = median(appTimes), floorMs = median(floorTimes);
    out << QStringLiteral("%1 %2 %3 %4\n").arg("", -22).arg("first content ms", 17).arg("peak MiB", 9).arg("tiles", 6);
    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg("floor (bare window)", -22)
               .arg(floorMs, 17, 'f', 0)
               .arg(floorPeak / 1024.0, 9, 'f', 1)
               .arg(floorTiles, 6);
    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg("app", -22)
               .arg(appMs, 17, 'f', 0)
               .arg(appPeak / 1024.0, 9, 'f', 1)
               .arg(appTiles, 6);
    out << QStringLiteral("\napp / floor: time %1x (target 1.5x), peak memory %2x (target 1.5x)\n")
               .arg(appMs / floorMs, 0, 'f', 2)
               .arg(double(appPeak) / floorPeak, 0, 'f', 2);
    out << QStringLiteral("app: splash gone after %1 ms (it stays at least 1000 ms)\n")
               .arg(median(splashTimes), 0, 'f', 0);
    out << QStringLiteral("200-tile answer to the grid's model: %1 ms (target under 10 ms)\n")
               .arg(bigAnswerToModelMs(server, 21), 0, 'f', 2);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString base = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == QLatin1String("--app"))
        return runApp(argc, argv, base);
    if (mode == QLatin1String("--floor"))
        return runFloor(argc, argv, base);
    int repeat = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QLatin1String(argv[i]) == QLatin1String("--repeat"))
            repeat = std::max(1, QString::fromLocal8Bit(argv[i + 1]).toInt());
    }
    return orchestrate(argc, argv, repeat);
}
