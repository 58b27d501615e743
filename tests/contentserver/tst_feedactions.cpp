/*
 * Calls the feed and interaction handlers of a content server directly, without sending HTTP, and
 * reads their answers with the app's own decoder and post reader. A query text becomes a
 * ContentRequest, the handler returns an answer, and its body is turned into post records whose
 * ids, order and fields are compared. Each test run creates its own server, so likes, saves and
 * comments made in one do not show up in another.
 */
#include "quelvotest.h"
#include "components/vd/postrecord.h"
#include "contentserver.h"
#include "platform/answerreaders.h"
#include "platform/xmlanswerdecoder.h"

namespace {

// Sets only the pairs; method, path and action keep their defaults, which is enough when a handler
// is called directly. The query has to be encoded as in an address, so casa+clara arrives with a
// space.
ContentRequest request(const QString &query)
{
    ContentRequest r;
    r.pairs = contentquery::decode(query.toUtf8());
    return r;
}

QVariant decoded(const ContentAnswer &answer)
{
    return XmlAnswerDecoder::decode(answer.body).delivered();
}

// The posts of an answer as the app reads them.
QList<PostRecord> posts(const ContentAnswer &answer)
{
    return feedrecords::readPosts(decoded(answer));
}

QStringList ids(const QList<PostRecord> &records)
{
    QStringList list;
    for (const PostRecord &r : records)
        list << r.id;
    return list;
}

// Both ends are included: 101 to 124 gives 24 ids.
QStringList range(int first, int last)
{
    QStringList list;
    for (int n = first; n <= last; ++n)
        list << QString::number(n);
    return list;
}

// "temVideo" of the first verify element; "absent" without one.
QString temVideo(const ContentAnswer &answer)
{
    using namespace answerreaders;
    // Reads three cases apart: "1", "0" and no verify element at all, which the video feed rows
    // expect.
    const QVariant verify = first(child(gridData(decoded(answer)), QStringLiteral("verify")));
    return verify.isValid() ? textOf(child(verify, QStringLiteral("temVideo"))) : QStringLiteral("absent");
}

} // namespace

// The two feed actions of the local content server: which posts they answer, in which order, with
// which fields, and counts that follow the interactions.
class TestFeedActions : public QObject
{
    Q_OBJECT
private slots:
    void selection_data();
    void selection();
    void postFields();
    void countsFollowTheInteractions();
};

void TestFeedActions::selection_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("temVideo");

    // Ids 125 to 127 lie outside the photo range 101 to 124, so these posts appear in the video
    // feed only.
    const QStringList withVideos = {"101", "104", "105", "108", "111", "113", "116",
                                    "118", "121", "124", "125", "126", "127"};
    QTest::newRow("photos, all") << "fotos2"
                                 << "visao_salvo=inicio" << range(101, 124) << "1";
    QTest::newRow("photos, search in any case") << "fotos2"
                                                << "busca=VESTIDO" << QStringList{"102", "109", "118"} << "1";
    // Finds the same three posts as VESTIDO above: the search covers the Portuguese and the
    // English text, and the escaped spaces around the word are ignored.
    QTest::newRow("photos, search in English, trimmed")
        << "fotos2"
        << "busca=%20dress%20" << QStringList{"102", "109", "118"} << "1";
    QTest::newRow("photos, search by blog name")
        << "fotos2"
        << "busca=casa+clara" << QStringList{"103", "107", "111", "115", "119", "123"} << "1";
    QTest::newRow("photos, nothing found") << "fotos2"
                                           << "busca=zzz" << QStringList() << "1";
    QTest::newRow("photos, one blogger") << "fotos2"
                                         << "id_blogueira=7" << QStringList{"103", "107", "111", "115", "119", "123"}
                                         << "1";
    // temVideo is 0 here but stays 1 for the search that finds nothing, so it does not simply
    // follow whether the list is empty.
    QTest::newRow("photos, a blogger without posts") << "fotos2"
                                                     << "id_blogueira=99" << QStringList() << "0";
    // id_elemento does not filter. Element 513 belongs to post 113, which moves to the front while
    // the others keep their order.
    QStringList first = range(101, 124);
    first.move(first.indexOf("113"), 0);
    QTest::newRow("photos, the element first") << "fotos2"
                                               << "id_elemento=513" << first << "1";
    QTest::newRow("videos, all") << "videos"
                                 << "" << withVideos << "absent";
    QTest::newRow("videos, one blogger") << "videos"
                                         << "id_blogueira=6" << QStringList{"118", "126"} << "absent";
    QStringList videoFirst = withVideos;
    videoFirst.move(videoFirst.indexOf("126"), 0);
    QTest::newRow("videos, the element first") << "videos"
                                               << "id_elemento=526" << videoFirst << "absent";
    QTest::newRow("videos, search") << "videos"
                                    << "busca=jeans" << QStringList{"108"} << "absent";
}

void TestFeedActions::selection()
{
    QFETCH(QString, action);
    QFETCH(QString, query);
    QFETCH(QStringList, ids);
    QFETCH(QString, temVideo);
    // The server does not listen here, because the handlers work without a port.
    ContentServer server;
    QVERIFY(server.hasHandler(action));
    FeedActions &feeds = server.feeds();
    const ContentAnswer answer =
        action == QLatin1String("fotos2") ? feeds.fotos2(request(query)) : feeds.videos(request(query));
    // The leading :: picks the helper functions, since the fetched columns declare local variables
    // with the same names.
    QCOMPARE(::ids(posts(answer)), ids);
    QCOMPARE(::temVideo(answer), temVideo);
    QVERIFY(!answer.body.contains("error"));
}

void TestFeedActions::postFields()
{
    ContentServer server;
    // Post and picture addresses start with the base address, which contains the port, so the
    // server has to listen before they are compared.
    QVERIFY(server.listen());
    const QString base = server.baseUrl();
    FeedActions &feeds = server.feeds();

    // Asking for element 508 puts post 108 first, so first() is the wanted post, and the rest of
    // the list remains for the check on picture counts.
    const QList<PostRecord> photos = posts(feeds.fotos2(request("id_elemento=508")));
    // A reference into the list above, which therefore has to stay alive and unchanged while it is
    // used.
    const PostRecord &p = photos.first();
    QCOMPARE(p.id, QStringLiteral("108"));
    QCOMPARE(p.id_elemento, QStringLiteral("508"));
    QCOMPARE(p.id_blogueira, QStringLiteral("8"));
    QCOMPARE(p.tipo_elemento, QStringLiteral("fotos"));
    QCOMPARE(p.titulo, QStringLiteral("Jeans do jeito certo"));
    QCOMPARE(p.title, QStringLiteral("Jeans the right way"));
    QCOMPARE(p.txt_tempo, QStringLiteral("1 dia"));
    QCOMPARE(p.nome_blog, QString::fromUtf8("Diário da Duda"));
    QCOMPARE(p.tem_video, QStringLiteral("1"));
    QCOMPARE(p.tem_foto, QStringLiteral("1"));
    QCOMPARE(p.url, base + QStringLiteral("post/108"));
    QCOMPARE(p.filhos.size(), 2);
    // Picture names count from 1 while the list counts from 0, so the child at index 1 of post 108
    // is p108_2.png. In the video feed the same place is v108_2.png.
    QCOMPARE(p.filhos.at(1).getImageURL(), base + QStringLiteral("img/p108_2.png"));
    QCOMPARE(p.filhos.at(1).media_conteudo, QStringLiteral("108"));
    QVERIFY(p.filhos.at(1).tipo.isEmpty());
    // Every photo post has one to five pictures.
    for (const PostRecord &r : photos)
        QVERIFY2(r.filhos.size() >= 1 && r.filhos.size() <= 5, qPrintable(r.id));

    const QList<PostRecord> videos = posts(feeds.videos(request("id_elemento=508")));
    const PostRecord &v = videos.first();
    QCOMPARE(v.id_elemento, QStringLiteral("508"));
    QCOMPARE(v.tipo_elemento, QStringLiteral("videos"));
    // The video feed leaves the post address empty, although the photo feed fills it for the same
    // post.
    QVERIFY(v.url.isEmpty());
    QCOMPARE(v.filhos.size(), 2);
    QCOMPARE(v.filhos.at(0).tipo, QStringLiteral("youtube"));
    QCOMPARE(v.filhos.at(0).idvideo, QStringLiteral("Zt0_hW4-nPe"));
    QCOMPARE(v.filhos.at(1).tipo, QStringLiteral("vimeo"));
    QCOMPARE(v.filhos.at(1).idvideo, QStringLiteral("123456"));
    QCOMPARE(v.filhos.at(1).getImageURL(), base + QStringLiteral("img/v108_2.png"));
    // A post with videos only has no photos.
    const PostRecord only = posts(feeds.videos(request("id_elemento=525"))).first();
    QCOMPARE(only.tem_foto, QStringLiteral("0"));
    // Another kind of video is served too.
    const PostRecord other = posts(feeds.videos(request("id_elemento=516"))).first();
    QCOMPARE(other.filhos.first().tipo, QStringLiteral("mp4"));
}

void TestFeedActions::countsFollowTheInteractions()
{
    ContentServer server;
    InteractionActions &interactions = server.interactions();
    FeedActions &feeds = server.feeds();
    // Likes and saves name the element as action_id, comments as elemento_id; all three calls mean
    // element 501.
    interactions.curtir(request("action_id=501&elemento_tipo=fotos&username=ana"));
    interactions.salvar(request("action_id=501&elemento_tipo=fotos&username=ana"));
    interactions.comentar(request("elemento_id=501&elemento_tipo=fotos&comentario=lindo&username=ana"));

    // The username in a feed request decides whose marks curti, salvei and comentei show.
    const PostRecord ana = posts(feeds.fotos2(request("id_elemento=501&username=ana"))).first();
    QCOMPARE(ana.curtidas, QStringLiteral("11"));
    QCOMPARE(ana.comentarios, QStringLiteral("4"));
    QCOMPARE(ana.curti, QStringLiteral("1"));
    QCOMPARE(ana.salvei, QStringLiteral("1"));
    QCOMPARE(ana.comentei, QStringLiteral("1"));

    // The like count is shared, so bia sees the same 11, but the marks are ana's own and are 0 for
    // her.
    const PostRecord bia = posts(feeds.fotos2(request("id_elemento=501&username=bia"))).first();
    QCOMPARE(bia.curtidas, QStringLiteral("11"));
    QCOMPARE(bia.curti, QStringLiteral("0"));
    QCOMPARE(bia.salvei, QStringLiteral("0"));
    QCOMPARE(bia.comentei, QStringLiteral("0"));

    // The same post in the video feed: a like is of the post, whichever feed sent it.
    const PostRecord video = posts(feeds.videos(request("id_elemento=501&username=ana"))).first();
    QCOMPARE(video.curtidas, QStringLiteral("11"));
    QCOMPARE(video.curti, QStringLiteral("1"));
}

QUELVO_TEST_MAIN(TestFeedActions)
#include "tst_feedactions.moc"
