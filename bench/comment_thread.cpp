// A long comment thread, 1000 comments with 3 replies each (about 1.6 MB), from the answer's bytes
// to a new screen's comment list: decoding, reading the records and inserting the rows (never a
// reset). And one confirmed comment appended to that list: one inserted
// row, no reset.
//
// Reports the time per thread and per confirmation, and the model's resets and inserted rows per
// iteration.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "components/comentariorecord.h"
#include "components/comentariosmodel.h"
#include "contentrequest.h"
#include "interactionactions.h"
#include "platform/xmlanswerdecoder.h"

namespace {

QByteArray threadBody(int comments, int replies)
{
    InteractionActions actions;
    actions.seedThread(QStringLiteral("101"), comments, replies);
    ContentRequest request;
    request.pairs = contentquery::decode("id_elemento=101&username=ana");
    return actions.abrirTelaComentarios(request).body;
}

struct ModelCounts
{
    int resets = 0;
    int inserted = 0;
};

void count(ComentariosModel &model, ModelCounts &counts)
{
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&counts] { ++counts.resets; });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [&counts](const QModelIndex &, int first, int last) { counts.inserted += last - first + 1; });
}

} // namespace

static void BM_ThreadAnswerToModel(benchmark::State &state)
{
    const QByteArray body = threadBody(int(state.range(0)), int(state.range(1)));
    ModelCounts counts;
    for (auto _ : state) {
        ComentariosModel model; // a new screen's list
        count(model, counts);
        const std::optional<ThreadAnswer> thread =
            commentrecords::readThread(XmlAnswerDecoder::decode(body).delivered());
        model.replaceAll(thread->comments);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["answer_kb"] = double(body.size()) / 1024;
    state.counters["resets"] = benchmark::Counter(counts.resets, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ThreadAnswerToModel)
    ->Args({1000, 3})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

static void BM_ConfirmedCommentAppended(benchmark::State &state)
{
    const QByteArray body = threadBody(1000, 3);
    const std::optional<ThreadAnswer> thread = commentrecords::readThread(XmlAnswerDecoder::decode(body).delivered());
    ComentariosModel model;
    model.replaceAll(thread->comments);
    ModelCounts counts;
    count(model, counts);
    int id = 50000;
    for (auto _ : state) {
        CommentRecord record;
        record.nome = QStringLiteral("ana");
        record.mensagem = QStringLiteral("Lindo!");
        record.tempo = QStringLiteral("agora");
        record.meuID = QString::number(++id);
        if (model.rowOf(record.meuID) < 0)
            model.append(record);
    }
    state.counters["resets"] = benchmark::Counter(counts.resets, benchmark::Counter::kAvgIterations);
    state.counters["rows_inserted"] = benchmark::Counter(counts.inserted, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ConfirmedCommentAppended)->Unit(benchmark::kMicrosecond)->Iterations(200);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
