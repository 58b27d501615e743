// Decoding a large grid answer: XmlAnswerDecoder against a bare QXmlStreamReader
// pass over the same bytes (the floor) and against QDomDocument.
//
// QDomDocument lives in Qt Xml, which the app does not link; it is loaded at run
// time so that this benchmark needs nothing beyond the app's own libraries. The
// DOM case is skipped when the library is not there.

#include "platform/answerreaders.h"
#include "platform/xmlanswerdecoder.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <dlfcn.h>
#include <vector>

namespace {

constexpr int PostCount = 200;
constexpr int ItemsPerPost = 10;

QByteArray gridAnswer()
{
    QByteArray body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html><body><pre><xml>\n<griddata>\n";
    body += "  <verify><temVideo>1</temVideo></verify>\n";
    const QByteArray description = QByteArray("Descrição do post com acentuação &amp; texto corrido. ").repeated(45);
    for (int p = 0; p < PostCount; ++p) {
        const QByteArray id = QByteArray::number(100000 + p);
        body += "  <post>\n";
        body += "    <id>" + id + "</id>\n";
        body += "    <titulo>Título do post número " + id + "</titulo>\n";
        body += "    <descricao>" + description + "</descricao>\n";
        body += "    <curtidas>" + QByteArray::number(p * 7 % 1000) + "</curtidas>\n";
        body += "    <comentarios>" + QByteArray::number(p * 3 % 200) + "</comentarios>\n";
        body += "    <id_blogueira>0" + QByteArray::number(p % 40) + "</id_blogueira>\n";
        body += "    <data>2024-05-" + QByteArray::number(10 + p % 18) + " 12:30:00</data>\n";
        for (int i = 0; i < ItemsPerPost; ++i) {
            const QByteArray media = id + "_" + QByteArray::number(i);
            body += "    <item>\n";
            body +=
                "      <imagem>https://conteudo.example.test/imagens/2024/05/post_" + media + "_grande.jpg</imagem>\n";
            body += "      <media_id>" + media + "</media_id>\n";
            body += "      <tipo>" + QByteArray(i % 3 ? "foto" : "video") + "</tipo>\n";
            body += "      <idvideo>" + QByteArray(i % 3 ? "" : "dQw4w9WgXcQ") + "</idvideo>\n";
            body += "    </item>\n";
        }
        body += "  </post>\n";
    }
    body += "</griddata>\n</xml></pre></body></html>\n";
    return body;
}

const QByteArray &answerBody()
{
    static const QByteArray body = gridAnswer();
    return body;
}

void decoder(benchmark::State &state)
{
    const QByteArray &body = answerBody();
    const QVariant grid = answerreaders::gridData(XmlAnswerDecoder::decode(body).delivered());
    if (answerreaders::asList(answerreaders::child(grid, "post")).size() != PostCount) {
        state.SkipWithError("the decoder lost posts");
        return;
    }
    for (auto _ : state) {
        const DecodedAnswer decoded = XmlAnswerDecoder::decode(body);
        benchmark::DoNotOptimize(decoded.root);
    }
    state.counters["body_KiB"] = double(body.size()) / 1024;
}

// What any decoder built on QXmlStreamReader pays at least: every token read,
// every name and text looked at.
void streamReaderFloor(benchmark::State &state)
{
    const QByteArray &body = answerBody();
    for (auto _ : state) {
        QXmlStreamReader reader(body);
        reader.setNamespaceProcessing(state.range(0) != 0);
        qsizetype seen = 0;
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                seen += reader.name().size();
                break;
            case QXmlStreamReader::Characters:
                seen += reader.text().size();
                break;
            default:
                break;
            }
        }
        if (reader.hasError())
            state.SkipWithError("not well-formed");
        benchmark::DoNotOptimize(seen);
    }
}

// QDomDocument through its exported symbols (Itanium ABI: a member function
// takes the object as its first argument; a QDomDocument is one pointer).
struct DomApi
{
    using Construct = void (*)(void *);
    using Destroy = void (*)(void *);
    using SetContent = bool (*)(void *, const QByteArray &, QString *, int *, int *);
    Construct construct = nullptr;
    Destroy destroy = nullptr;
    SetContent setContent = nullptr;

    static const DomApi &get()
    {
        static const DomApi api = [] {
            DomApi a;
            void *lib = dlopen("libQt6Xml.so.6", RTLD_NOW | RTLD_LOCAL);
            if (!lib)
                return a;
            a.construct = reinterpret_cast<Construct>(dlsym(lib, "_ZN12QDomDocumentC1Ev"));
            a.destroy = reinterpret_cast<Destroy>(dlsym(lib, "_ZN12QDomDocumentD1Ev"));
            a.setContent =
                reinterpret_cast<SetContent>(dlsym(lib, "_ZN12QDomDocument10setContentERK10QByteArrayP7QStringPiS5_"));
            return a;
        }();
        return api;
    }
    bool available() const { return construct && destroy && setContent; }
};

void domDocument(benchmark::State &state)
{
    const DomApi &dom = DomApi::get();
    if (!dom.available()) {
        state.SkipWithError("Qt Xml not found");
        return;
    }
    const QByteArray &body = answerBody();
    for (auto _ : state) {
        void *document = nullptr;
        dom.construct(&document);
        const bool ok = dom.setContent(&document, body, nullptr, nullptr, nullptr);
        dom.destroy(&document);
        if (!ok)
            state.SkipWithError("not well-formed");
    }
}

// The machine's speed drifts during a run; the fastest of interleaved
// repetitions compares the cases best.
void measured(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)
        ->Repetitions(10)
        ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(decoder)->Apply(measured);
// Namespace processing off is what the decoder uses; on is the reader's default.
BENCHMARK(streamReaderFloor)->Arg(0)->Arg(1)->ArgName("namespaces")->Apply(measured);
BENCHMARK(domDocument)->Apply(measured);

int main(int argc, char **argv)
{
    // Interleave the repetitions of all cases unless the command line says otherwise.
    std::vector<char *> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
