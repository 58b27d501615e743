// One post change of the photo feed among posts of five pictures each, run by hand on a Release build:
//
//   ./bench_feed_paging            (offscreen unless QT_QPA_PLATFORM says otherwise)
//
// BM_PostChange: the controllers alone (no layout): a drag settles on the page below, the settle tick
//   decides the page and the feed shows the next of 100 posts (carousel items, footer, header, the
//   media-view log's note of the new list's first item).
// BM_PostChangeOnScreen: the same with the photo feed's layout in a window, every picture already in
//   the picture cache (60 posts, whose first pictures all fit in it): the drag moves the scroller, the
//   change runs and the window draws its next frame. Its time runs from the drag to the end of the
//   frame's synchronisation, the GUI thread's share of a frame where the scene is drawn on a thread
//   of its own; the counters give the thread's processor time of the change alone (changeCpuMs) and
//   up to the synchronisation (toSyncCpuMs), the time with the drawing (withDrawingMs, here on the GUI
//   thread), and the share of changes whose new post showed its first picture in that very frame
//   (sameFrame). BM_FrameWithoutChange draws a frame with nothing changed.
// BM_Paging100: pages through 100 posts four times, each time until every picture in view is shown,
//   and reports the resident memory before, after the first pass and at the end, next to what the
//   picture cache holds.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <ctime>
#include <malloc.h>

#include "components/cache/imagecache.h"
#include "components/imageorvani_01.h"
#include "components/vd/feedpager.h"
#include "components/vd/postlistmodel.h"
#include "contentserver.h"
#include "residentmemory.h"
#include "platform/xmlanswerdecoder.h"
#include "views/viewvelisafotos.h"

namespace {

constexpr int kViewHeight = 716;

QByteArray posts(int count, const QString &pictureBase)
{
    QByteArray xml = "<html><body><pre><xml><griddata><verify><temVideo>1</temVideo></verify>";
    for (int p = 1; p <= count; ++p) {
        const QByteArray id = QByteArray::number(p);
        xml += "<post><comentarios>3</comentarios><comentei>0</comentei><curti>1</curti><curtidas>10</curtidas>"
               "<salvei>0</salvei><id>" +
               id + "</id><titulo>Post " + id +
               "</titulo><tem_video>1</tem_video>"
               "<id_elemento>" +
               id +
               "</id_elemento><id_blogueira>5</id_blogueira>"
               "<tipo_elemento>fotos</tipo_elemento><tempo_publicado>2 h</tempo_publicado>"
               "<nome_blog>Blog</nome_blog>";
        for (int k = 1; k <= 5; ++k)
            xml += "<item><imagem>" + pictureBase.toUtf8() + "p" + id + "_" + QByteArray::number(k) +
                   ".png</imagem><media_id>" + QByteArray::number(p * 10 + k) + "</media_id><media_conteudo>" + id +
                   "</media_conteudo></item>";
        xml += "</post>";
    }
    return xml + "</griddata></xml></pre></body></html>";
}

qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The photo feed's layout in a window, with the posts of one answer.
class FeedOnScreen
{
public:
    explicit FeedOnScreen(int count)
    {
        m_server.listen();
        m_feed.paidaimagem()->setViewHeight(kViewHeight);
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_view = std::make_unique<QQuickView>(&m_engine, nullptr);
        m_view->setInitialProperties({{QStringLiteral("view"), QVariant::fromValue(&m_feed)}});
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(480, kViewHeight);
        m_view->setSource(QUrl(QStringLiteral("qrc:/Quelvo/Ui/ViewVelisaFotos.qml")));
        m_view->show();
        m_feed.xml_resultHandler(
            XmlAnswerDecoder::decode(posts(count, m_server.baseUrl() + QStringLiteral("img/"))).delivered());
        m_scroller = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("paidaimagem"));
        m_carousel = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("lista"));
        // The end of the scene's synchronisation, the last step in which the GUI thread takes part
        // when the scene is drawn on a thread of its own.
        QObject::connect(
            m_view.get(), &QQuickWindow::afterSynchronizing, m_view.get(),
            [this] {
                m_synchronised = m_clock.nsecsElapsed();
                m_synchronisedCpu = threadCpuNs();
            },
            Qt::DirectConnection);
    }
    bool ready() const { return m_view->status() == QQuickView::Ready && m_scroller && m_carousel; }

    // A drag that rests on the page below, and its settle tick.
    void next()
    {
        FeedPager *pager = m_feed.paidaimagem();
        pager->paidaimagem_mouseDownHandler();
        m_scroller->setProperty("contentY", 2.0 * kViewHeight);
        if (pager->meuTimer().isActive())
            pager->validarScroll();
    }
    // A post change and the window's next frame, drawn now; gives the time from the drag to the
    // end of the frame's synchronisation and to the end of its drawing, in seconds.
    struct Times
    {
        double synchronised; // wall, seconds
        double drawn;
        double changeCpu; // the thread's processor time of the change alone, and to the synchronisation
        double synchronisedCpu;
    };
    Times nextAndFrame()
    {
        m_synchronised = -1;
        m_clock.start();
        const qint64 cpu = threadCpuNs();
        next();
        const qint64 changed = threadCpuNs();
        benchmark::DoNotOptimize(m_view->grabWindow());
        const double drawn = double(m_clock.nsecsElapsed()) / 1e9;
        if (m_synchronised < 0)
            return {drawn, drawn, double(changed - cpu) / 1e9, double(threadCpuNs() - cpu) / 1e9};
        return {double(m_synchronised) / 1e9, drawn, double(changed - cpu) / 1e9,
                double(m_synchronisedCpu - cpu) / 1e9};
    }
    void frame() { benchmark::DoNotOptimize(m_view->grabWindow()); }
    QString graphics() const
    {
        switch (m_view->rendererInterface()->graphicsApi()) {
        case QSGRendererInterface::Software:
            return QStringLiteral("software renderer");
        case QSGRendererInterface::OpenGL:
            return QStringLiteral("OpenGL");
        default:
            return QStringLiteral("another renderer");
        }
    }
    // Whether the carousel's page in view shows its picture. The list's pages are items of the
    // scene, not children of the layout's objects.
    bool firstPictureShown() const
    {
        QList<QQuickItem *> items{m_carousel};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeLast();
            if (item->objectName() == QLatin1String("page") && item->isVisible() &&
                item->property("index").toInt() == 0) {
                const auto *image = item->findChild<ImageOrvani_01 *>(QStringLiteral("imagem"));
                return image && !image->image().isNull();
            }
            items << item->childItems();
        }
        return false;
    }
    // Runs the event loop until every picture in view is shown: the post's and its neighbours'
    // (downloaded, and decoded off the GUI thread).
    void waitForPictures()
    {
        QElapsedTimer clock;
        clock.start();
        while (loading() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    bool loading() const
    {
        QList<QQuickItem *> items{m_view->rootObject()};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeLast();
            if (!item->isVisible())
                continue;
            if (const auto *image = qobject_cast<ImageOrvani_01 *>(item); image && image->skinState() == "loading")
                return true;
            items << item->childItems();
        }
        return false;
    }
    int count() const { return m_feed.meuArrayComTodoXML()->count(); }
    void clearServerLog() { m_server.clearLog(); }

private:
    ContentServer m_server;
    ViewVelisaFotos m_feed;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickView> m_view;
    QQuickItem *m_scroller = nullptr;
    QQuickItem *m_carousel = nullptr;
    QElapsedTimer m_clock;
    qint64 m_synchronised = -1;
    qint64 m_synchronisedCpu = 0;
};

} // namespace

static void BM_PostChange(benchmark::State &state)
{
    ViewVelisaFotos feed;
    feed.paidaimagem()->setViewHeight(kViewHeight);
    feed.xml_resultHandler(
        XmlAnswerDecoder::decode(posts(100, QStringLiteral("http://127.0.0.1/app_vd/img/"))).delivered());
    FeedPager *pager = feed.paidaimagem();
    const qint64 before = residentKiB();
    qint64 n = 0;
    for (auto _ : state) {
        pager->paidaimagem_mouseDownHandler();
        pager->bindScrolVerticalPosition(2 * kViewHeight);
        pager->validarScroll();
        ++n;
    }
    state.counters["kibPerChange"] = double(residentKiB() - before) / n;
}
BENCHMARK(BM_PostChange)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

static void BM_PostChangeOnScreen(benchmark::State &state)
{
    FeedOnScreen screen(60);
    if (!screen.ready()) {
        state.SkipWithError("the feed's layout did not load");
        return;
    }
    // Every post once, so that every picture is cached and the neighbours are decoded.
    for (int k = 0; k < screen.count(); ++k) {
        screen.waitForPictures();
        screen.next();
    }
    screen.waitForPictures();
    int shown = 0;
    int changes = 0;
    double drawing = 0;
    double changeCpu = 0;
    double synchronisedCpu = 0;
    for (auto _ : state) {
        const FeedOnScreen::Times times = screen.nextAndFrame();
        state.SetIterationTime(times.synchronised);
        drawing += times.drawn;
        changeCpu += times.changeCpu;
        synchronisedCpu += times.synchronisedCpu;
        ++changes;
        shown += screen.firstPictureShown() ? 1 : 0;
        // The page below decodes its new picture off the GUI thread before the next drag.
        screen.waitForPictures();
    }
    state.counters["sameFrame"] = changes ? double(shown) / changes : 0;
    state.counters["withDrawingMs"] = changes ? drawing * 1000 / changes : 0;
    state.counters["changeCpuMs"] = changes ? changeCpu * 1000 / changes : 0;
    state.counters["toSyncCpuMs"] = changes ? synchronisedCpu * 1000 / changes : 0;
    state.SetLabel(screen.graphics().toStdString());
}
BENCHMARK(BM_PostChangeOnScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(120)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

static void BM_FrameWithoutChange(benchmark::State &state)
{
    FeedOnScreen screen(60);
    if (!screen.ready()) {
        state.SkipWithError("the feed's layout did not load");
        return;
    }
    screen.waitForPictures();
    for (auto _ : state) {
        screen.frame();
    }
}
BENCHMARK(BM_FrameWithoutChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_Paging100(benchmark::State &state)
{
    FeedOnScreen screen(100);
    if (!screen.ready()) {
        state.SkipWithError("the feed's layout did not load");
        return;
    }
    screen.waitForPictures();
    const qint64 before = residentKiB();
    qint64 afterFirst = 0;
    for (auto _ : state) {
        for (int k = 0; k < screen.count(); ++k) {
            screen.next();
            screen.waitForPictures();
        }
        // The server in this process keeps a log of what it served: it is not the app's memory.
        screen.clearServerLog();
        if (afterFirst == 0)
            afterFirst = residentKiB();
    }
    const ContentCache *cache = ImageCache::getInstance()->cache();
    state.counters["rssStartMiB"] = double(before) / 1024;
    state.counters["rssFirstPassMiB"] = double(afterFirst) / 1024;
    state.counters["rssEndMiB"] = double(residentKiB()) / 1024;
    state.counters["cacheEntries"] = cache->count();
    state.counters["cacheMiB"] = double(cache->totalBytes()) / (1024 * 1024);
    state.counters["cacheCapMiB"] = double(cache->maxBytes()) / (1024 * 1024);
    state.counters["decodedKept"] = ImageCache::getInstance()->decodedCount();
}
BENCHMARK(BM_Paging100)->Unit(benchmark::kMillisecond)->Iterations(4);

int main(int argc, char **argv)
{
    // Pictures are freed back to the system at once, so that resident memory shows what is alive
    // rather than what the allocator keeps for later.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The media-view log's store lives on the disk of the current folder (the build folder).
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-feed-paging-XXXXXX"));
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_feed_paging"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
