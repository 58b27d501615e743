// Per-request work of the request service that does not wait on the network: building the
// outgoing address with its suffix, encoding it for the wire, and decoding a typical
// record answer.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "components/kesto/http_request/httpserviceorvani.h"
#include "platform/resourcebundle.h"
#include "platform/xmlanswerdecoder.h"
#include "platform/answerreaders.h"
#include "utils/joomlautils.h"

// Puts fixed values into the state that JoomlaUtils and ResourceBundle keep for the whole process.
// Call it before typicalRequest(), which takes its frame and credentials from JoomlaUtils. The
// metrics are constants, so the address does not depend on the machine's display.
static void setUpSession()
{
    JoomlaUtils::configure(QStringLiteral("https://content.example/app_vd/"));
    JoomlaUtils::setMetricsProvider([] { return ApplicationMetrics{480, 800, 240, 240}; });
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR")});
    JoomlaUtils::setUsernameJoomla(QStringLiteral("ana.lima"));
    JoomlaUtils::setPasswordJoomla(QStringLiteral("5f933566e6a228758725650790720349"));
}

// The search text has a space and an accented letter, so that encoding for the wire has something
// to escape.
static RequestUrl typicalRequest()
{
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("fotos2"));
    url.add({{QStringLiteral("id_elemento"), QStringLiteral("1234")},
             {QStringLiteral("id_blogueira"), QStringLiteral("56")},
             {QStringLiteral("search"), QStringLiteral("vestido de verão")}});
    url.add(JoomlaUtils::getUserCredentialPairs());
    return url;
}

static void BM_BuildOutgoingAddress(benchmark::State &state)
{
    setUpSession();
    const RequestUrl url = typicalRequest();
    // Session and request are prepared once outside the loop; the timing covers outgoing() and the
    // conversion to QUrl, starting from the same unchanged request in each round.
    for (auto _ : state) {
        const QUrl wire = HTTPServiceOrvani::outgoing(url).toQUrl();
        benchmark::DoNotOptimize(wire);
    }
}
BENCHMARK(BM_BuildOutgoingAddress);

static QByteArray loginAnswer()
{
    return "<xml><message><valor>ok</valor></message><success><valor>1</valor></success>"
           "<username><valor>ana.lima</valor></username><pwdHash><valor>5f933566e6a228758725650790720349</valor>"
           "</pwdHash><fullname><valor>Ana Lima</valor></fullname></xml>";
}

// Times the whole path from bytes to one field: decoding, finding the record root and looking up a
// value. The body is built beforehand and not timed.
static void BM_DecodeLoginAnswer(benchmark::State &state)
{
    const QByteArray body = loginAnswer();
    for (auto _ : state) {
        const QVariant delivered = XmlAnswerDecoder::decode(body).delivered();
        const QVariant record = answerreaders::recordRoot(delivered);
        benchmark::DoNotOptimize(answerreaders::recordValue(record, QStringLiteral("pwdHash")));
    }
}
BENCHMARK(BM_DecodeLoginAnswer);

// A list answer of 20 posts, the largest record answer the app reads often.
static QByteArray typicalRecordAnswer()
{
    QByteArray body = "<xml><message><valor>ok</valor></message><success><valor>1</valor></success><noticias>";
    // Ids run from 100 to 119 and picture names from n0 to n19, so those values differ between
    // posts while the remaining fields repeat.
    for (int i = 0; i < 20; ++i) {
        body += "<noticia><id><valor>" + QByteArray::number(100 + i) +
                "</valor></id><id_blogueira><valor>5</valor></id_blogueira>"
                "<NoticiaPic><valor>https://content.example/app_vd/img/n" +
                QByteArray::number(i) +
                ".png</valor></NoticiaPic><BlogueiraPic><valor>https://content.example/app_vd/img/b5.png</valor>"
                "</BlogueiraPic><nomeDaBlogueira><valor>Ana</valor></nomeDaBlogueira><favoritada><valor>0</valor>"
                "</favoritada><data_inclusao><valor>2024-05-01</valor></data_inclusao><isVideo><valor>0</valor>"
                "</isVideo></noticia>";
    }
    return body + "</noticias></xml>";
}

// Reads just the success field, which stands outside the list, so the extra cost over the login
// answer comes mainly from decoding the 20 posts.
static void BM_DecodeListAnswer(benchmark::State &state)
{
    const QByteArray body = typicalRecordAnswer();
    for (auto _ : state) {
        const QVariant delivered = XmlAnswerDecoder::decode(body).delivered();
        const QVariant record = answerreaders::recordRoot(delivered);
        benchmark::DoNotOptimize(answerreaders::recordValue(record, QStringLiteral("success")));
    }
    // Adds a bytes-per-second figure, which stays comparable when the size of the answer changes.
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_DecodeListAnswer);

int main(int argc, char **argv)
{
    // Lives until the benchmarks are done, so Qt code they call finds an application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
