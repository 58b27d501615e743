// One post change of the photo feed: a drag settles on the page below, the settle tick decides the
// page and the feed shows the next of 100 posts of five pictures each (carousel items, footer,
// header, the media-view log's note of the new list's first item). The layouts are not loaded, so
// this is the controllers' share of the work on the GUI thread.
//
// Reports the time per post change (mean, median and spread over the repetitions).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "components/vd/feedpager.h"
#include "platform/xmlanswerdecoder.h"
#include "views/viewvelisafotos.h"

namespace {

QByteArray hundredPosts()
{
    QByteArray xml = "<html><body><pre><xml><griddata><verify><temVideo>1</temVideo></verify>";
    for (int p = 1; p <= 100; ++p) {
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
            xml += "<item><imagem>http://127.0.0.1/app_vd/img/p" + id + "_" + QByteArray::number(k) +
                   ".png</imagem><media_id>" + QByteArray::number(p * 10 + k) + "</media_id><media_conteudo>" + id +
                   "</media_conteudo></item>";
        xml += "</post>";
    }
    return xml + "</griddata></xml></pre></body></html>";
}

} // namespace

static void BM_PostChange(benchmark::State &state)
{
    ViewVelisaFotos feed;
    feed.paidaimagem()->setViewHeight(716);
    feed.xml_resultHandler(XmlAnswerDecoder::decode(hundredPosts()).delivered());
    FeedPager *pager = feed.paidaimagem();
    for (auto _ : state) {
        pager->paidaimagem_mouseDownHandler();
        pager->bindScrolVerticalPosition(2 * 716);
        pager->validarScroll();
    }
}
BENCHMARK(BM_PostChange)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    // The media-view log's store lives on the disk of the current folder (the build folder).
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-feed-paging-XXXXXX"));
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_feed_paging"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
