// The post page in the whole app (main window, real web view, offscreen) against the local content
// server in this process. Run by hand, from a Release build:
//
//   QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 ./bench_post_page
//
// BM_PushToLoadFinished   from pushing the post screen to the holder's load-complete notice, with
//                         the holder's 800 ms relayout delay in it (target: under 1.5 s); then back.
// BM_SnapshotAndHide      the side menu's step aside on a loaded page: the still picture of the
//                         view and the hide (target: under 50 ms).
// BM_OpenAndLeaveMemory   ten cycles of opening a post page and going back; the resident memory
//                         after the tenth against after the first, of the app's process and of the
//                         app with the web engine's helper processes (target: under 30 MB).
//
// The first page of the run also starts the web engine's processes; it is loaded before any
// figure is taken.
#include <benchmark/benchmark.h>

#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/renderelemento.h"
#include "components/webpaneuicomponent.h"
#include "contentserver.h"
#include "platform/credentialstore.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "platform/resourcebundle.h"
#include "platform/viewnavigator.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"
#include "views/viewnames.h"
#include "views/viewvelisahtmlrenderer.h"
#include "webengine/webenginewebpane.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 30000;
constexpr int kCycles = 10;

struct App
{
    ContentServer server;
    RecordingDeviceServices device;
    std::unique_ptr<quelvo> app;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    int nextPost = 100;
};
App *s_app = nullptr;

// Runs the event loop until `done` holds or the wait is over; whether it holds.
template <typename Condition> bool waitFor(Condition done)
{
    QDeadlineTimer deadline(kWaitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

qint64 residentKiB(pid_t pid)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// This process and every process below it (the web engine's helpers).
qint64 treeResidentKiB()
{
    QHash<pid_t, QList<pid_t>> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isPid = false;
        const pid_t pid = pid_t(entry.toInt(&isPid));
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The fields after the name in parentheses: state, then the parent's id.
        const QList<QByteArray> rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1)
            children[pid_t(rest[1].toInt())].append(pid);
    }
    qint64 total = 0;
    QList<pid_t> queue{getpid()};
    while (!queue.isEmpty()) {
        const pid_t pid = queue.takeFirst();
        total += residentKiB(pid);
        queue += children.value(pid);
    }
    return total;
}

ViewVelisaHtmlRenderer *activePostScreen()
{
    return qobject_cast<ViewVelisaHtmlRenderer *>(s_app->app->mainvn()->activeView());
}

// Pushes a post screen as the footer does; its holder once the page has loaded, else nullptr.
WebPaneUIComponent *openPost(QElapsedTimer *clock = nullptr)
{
    const QVariantMap data{{QStringLiteral("id_elemento"), QString::number(++s_app->nextPost)},
                           {QStringLiteral("titulo"), QStringLiteral("Look do dia")},
                           {QStringLiteral("nome_blog"), QStringLiteral("Blog da Ana")},
                           {QStringLiteral("curtidas"), 3},
                           {QStringLiteral("comentarios"), 1}};
    if (clock)
        clock->start();
    s_app->app->mainvn()->pushView(QString(ViewNames::kViewVelisaHtmlRenderer), data);
    if (!waitFor([] { return activePostScreen() && activePostScreen()->meuIframe(); }))
        return nullptr;
    WebPaneUIComponent *holder = activePostScreen()->meuIframe();
    QSignalSpy complete(holder, &WebPaneUIComponent::complete);
    if (!complete.wait(kWaitMs))
        return nullptr;
    return holder;
}

// Back to the screen below; true once the post screen's layout, and with it its web view, has gone.
bool leavePost(WebPaneUIComponent *holder)
{
    QPointer<WebPaneUIComponent> watched(holder);
    s_app->app->btnVoltar_clickHandler();
    const bool gone = waitFor([&watched] { return watched.isNull() && !activePostScreen(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return gone;
}

} // namespace

static void BM_PushToLoadFinished(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        WebPaneUIComponent *holder = openPost(&clock);
        const qint64 ns = clock.nsecsElapsed();
        if (!holder) {
            state.SkipWithError("the post page did not load");
            return;
        }
        state.SetIterationTime(double(ns) / 1e9);
        if (!leavePost(holder)) {
            state.SkipWithError("the post screen did not go");
            return;
        }
    }
}
BENCHMARK(BM_PushToLoadFinished)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_SnapshotAndHide(benchmark::State &state)
{
    WebPaneUIComponent *holder = openPost();
    if (!holder) {
        state.SkipWithError("the post page did not load");
        return;
    }
    for (auto _ : state) {
        // Placed again as the relayout places it: no cover, a hidden view.
        holder->show();
        if (holder->webPane()->viewPort()->x() != 0) {
            state.SkipWithError("the view was not placed");
            return;
        }
        // The grab draws the window's next frame.
        holder->window()->requestUpdate();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        holder->moveSaida();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(holder->snapshot().constBits());
    }
    state.counters["snapshot_px"] = double(holder->snapshot().width()) * holder->snapshot().height();
    leavePost(holder);
}
BENCHMARK(BM_SnapshotAndHide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

static void BM_OpenAndLeaveMemory(benchmark::State &state)
{
    for (auto _ : state) {
        qint64 appAfterFirst = 0, treeAfterFirst = 0;
        for (int cycle = 1; cycle <= kCycles; ++cycle) {
            WebPaneUIComponent *holder = openPost();
            if (!holder || !leavePost(holder)) {
                state.SkipWithError("a post page did not open and go");
                return;
            }
            // Let the engine's helpers settle after the view went.
            QElapsedTimer settle;
            settle.start();
            waitFor([&settle] { return settle.elapsed() > 500; });
            if (cycle == 1) {
                appAfterFirst = residentKiB(getpid());
                treeAfterFirst = treeResidentKiB();
            }
        }
        state.counters["app_growth_MB"] = double(residentKiB(getpid()) - appAfterFirst) / 1024;
        state.counters["with_engine_growth_MB"] = double(treeResidentKiB() - treeAfterFirst) / 1024;
        state.counters["app_after_first_MB"] = double(appAfterFirst) / 1024;
        state.counters["with_engine_after_first_MB"] = double(treeAfterFirst) / 1024;
    }
}
BENCHMARK(BM_OpenAndLeaveMemory)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit() + "/data");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit() + "/config");
    qputenv("XDG_CACHE_HOME", home.path().toLocal8Bit() + "/cache");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    WebEngineWebPane::prepareBeforeApplication();
    QGuiApplication application(argc, argv);
    WebEngineWebPane::install();
    application.setOrganizationName(QStringLiteral("QuelvoBench"));
    application.setApplicationName(QStringLiteral("bench_post_page"));
    benchmark::Initialize(&argc, argv);

    App app;
    s_app = &app;
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    // Past the tutorial of a first start.
    SessionCookieUtils::setCookieVal(QStringLiteral("_first"), QStringLiteral("0"));
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR")});
    if (!app.server.listen()) {
        std::fputs("bench_post_page: the content server did not start\n", stderr);
        return 1;
    }
    JoomlaUtils::configure(app.server.baseUrl());
    app.app = std::make_unique<quelvo>(&app.device);
    HTTPServiceOrvani::setHost(app.app.get());
    QObject::connect(app.app.get(), &quelvo::deviceCheckRequested, app.app.get(), [] { RenderElemento::init(); });
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    app.engine = std::make_unique<QQmlApplicationEngine>();
    app.engine->addImportPath(QStringLiteral("qrc:/"));
    app.engine->load(QUrl(QStringLiteral("qrc:/Quelvo/Ui/Main.qml")));
    app.window =
        app.engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(app.engine->rootObjects().first());
    if (!app.window) {
        std::fputs("bench_post_page: the main window did not load\n", stderr);
        return 1;
    }
    app.app->start(app.window);
    app.app->splashScreen()->minimumTimeElapsed();
    // The first screen is up, nothing covers it, and the web engine has started with a first page.
    WebPaneUIComponent *first = nullptr;
    if (!waitFor([&app] { return app.app->mainvn()->activeView() && PopupManager::instance()->openCount() == 0; }) ||
        !(first = openPost()) || !leavePost(first)) {
        std::fputs("bench_post_page: the first post page did not load\n", stderr);
        return 1;
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.engine.reset();
    app.app.reset();
    return 0;
}
