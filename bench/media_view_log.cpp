// One noted view of the media-view log: the append to the batch in the local store, committed to
// disk (synced). Every twelfth view also moves the batch to the pending ones. No server is set, so
// batches stay pending (at most ten), the log's heaviest steady state.
//
// Reports the time per view (mean, median and spread over the repetitions) and the store's commits
// per view.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "components/vd/mediaviewlog.h"
#include "platform/localstore.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"

static void BM_MediaView(benchmark::State &state)
{
    JoomlaUtils::setUsernameJoomla(QStringLiteral("ana.lima"));
    MediaViewLog log;
    LocalStore &store = SessionCookieUtils::myLocalSO();
    const quint64 commitsBefore = store.commitCount();
    qint64 media = 9000;
    for (auto _ : state)
        log.logCookie(++media, 101);
    state.counters["commits_per_view"] =
        benchmark::Counter(double(store.commitCount() - commitsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MediaView)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    // The store lives on the disk of the current folder (the build folder), not on a RAM disk.
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-media-view-log-XXXXXX"));
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_media_view_log"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
