/*
 * Checks how a feed answer in XML becomes a list of PostRecord, and how the text in a record is
 * turned into addresses and numbers. The answers are not built by hand: delivered() wraps a
 * fragment in the server's envelope and runs it through XmlAnswerDecoder, so decoder and reader
 * are tested together. fullPost and fullRecord() are the two sides of one example and have to
 * change together. Records keep their values as text; conversion happens in accessors such as
 * mediaId(), whose number rules wholeNumbers() covers on their own.
 */
#include "quelvotest.h"
#include "components/vd/postrecord.h"
#include "platform/xmlanswerdecoder.h"

using namespace Qt::StringLiterals;

// The expected lists travel from addColumn() to QFETCH as meta types.
Q_DECLARE_METATYPE(MediaItemRecord)
Q_DECLARE_METATYPE(PostRecord)
Q_DECLARE_METATYPE(QList<PostRecord>)

namespace {

// The fragment is pasted in unescaped, so it has to be well-formed XML by itself. The envelope has
// exactly one griddata; rows that need another shape call the decoder directly.
QVariant delivered(const QByteArray &inner)
{
    return XmlAnswerDecoder::decode("<html><body><pre><xml><griddata>" + inner +
                                    "</griddata></xml></pre></body></html>")
        .delivered();
}

// The two last fields default to a null QString, which compares equal to an empty one, so an
// expected item need not tell an absent element from an empty one.
MediaItemRecord item(const QString &imagem, const QString &mediaId, const QString &conteudo,
                     const QString &tipo = QString(), const QString &idvideo = QString())
{
    MediaItemRecord r;
    r.imagem = imagem;
    r.media_id = mediaId;
    r.media_conteudo = conteudo;
    r.tipo = tipo;
    r.idvideo = idvideo;
    return r;
}

// Two names change on the way into the record: tempo_publicado ends up in txt_tempo, and the item
// elements become the list filhos. The first item has empty tipo and idvideo elements, the second
// has both filled.
const QByteArray fullPost = R"(<post>
    <comentarios>3</comentarios><comentei>0</comentei><curti>1</curti>
    <curtidas>10</curtidas><salvei>0</salvei><id>101</id><id_video>0</id_video>
    <titulo>Look do dia</titulo><title>Look of the day</title><url>http://h/app_vd/post/101</url>
    <tem_video>1</tem_video><tem_foto>1</tem_foto><id_elemento>555</id_elemento>
    <id_blogueira>5</id_blogueira><tipo_elemento>fotos</tipo_elemento>
    <tempo_publicado>2 h</tempo_publicado><nome_blog>Blog da Ana</nome_blog>
    <item><imagem>http://h/img/p1.png</imagem><media_id>9001</media_id><media_conteudo>101</media_conteudo>
          <tipo></tipo><idvideo></idvideo></item>
    <item><imagem>http://h/img/p2.png</imagem><media_id>9002</media_id><media_conteudo>101</media_conteudo>
          <tipo>youtube</tipo><idvideo>aB3_x-9</idvideo></item>
  </post>)";

PostRecord fullRecord()
{
    PostRecord r;
    r.comentarios = u"3"_s;
    r.comentei = u"0"_s;
    r.curti = u"1"_s;
    r.curtidas = u"10"_s;
    r.salvei = u"0"_s;
    r.id = u"101"_s;
    r.id_video = u"0"_s;
    r.titulo = u"Look do dia"_s;
    r.title = u"Look of the day"_s;
    r.url = u"http://h/app_vd/post/101"_s;
    r.tem_video = u"1"_s;
    r.tem_foto = u"1"_s;
    r.id_elemento = u"555"_s;
    r.id_blogueira = u"5"_s;
    r.tipo_elemento = u"fotos"_s;
    r.txt_tempo = u"2 h"_s;
    r.nome_blog = u"Blog da Ana"_s;
    r.filhos = {item(u"http://h/img/p1.png"_s, u"9001"_s, u"101"_s, u""_s, u""_s),
                item(u"http://h/img/p2.png"_s, u"9002"_s, u"101"_s, u"youtube"_s, u"aB3_x-9"_s)};
    return r;
}

} // namespace

// The feed answer readers: each post element becomes one record, read once.
class TestFeedRecords : public QObject
{
    Q_OBJECT
private slots:
    void readsPosts_data();
    void readsPosts();
    void mediaItems_data();
    void mediaItems();
    void wholeNumbers_data();
    void wholeNumbers();
};

void TestFeedRecords::readsPosts_data()
{
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QList<PostRecord>>("posts");

    PostRecord second;
    second.id = u"102"_s;
    // Kept as written: read as a number, "007" would become 7, and the media_id "12e4" below would
    // become 120000.
    second.titulo = u"007"_s;
    second.filhos = {item(u"http://h/img/q.png"_s, u"12e4"_s, u"102"_s)};
    // Untouched fields and no filhos: what a post element without known content has to equal.
    PostRecord bare;

    QTest::newRow("every field, two items") << delivered(fullPost) << QList<PostRecord>{fullRecord()};
    QTest::newRow("several posts in order, values stay text, one item is a list of one")
        << delivered(fullPost + "<post><id>102</id><titulo>007</titulo><item><imagem>http://h/img/q.png</imagem>"
                                "<media_id>12e4</media_id><media_conteudo>102</media_conteudo></item></post>")
        << QList<PostRecord>{fullRecord(), second};
    QTest::newRow("the verify element beside the posts is no post")
        << delivered("<verify><temVideo>1</temVideo></verify>" + fullPost) << QList<PostRecord>{fullRecord()};
    QTest::newRow("a post without item and without fields")
        << delivered("<post><nada>x</nada></post>") << QList<PostRecord>{bare};
    // The element itself makes the record, so the list has one entry here and not none.
    QTest::newRow("an empty post element") << delivered("<post></post>") << QList<PostRecord>{bare};
    // Post 9 sits in a second griddata and must not turn up in the list.
    QTest::newRow("only the first griddata counts")
        << XmlAnswerDecoder::decode("<html><body><pre><xml><griddata>" + fullPost +
                                    "</griddata><griddata><post><id>9</id></post></griddata></xml></pre></body></html>")
               .delivered()
        << QList<PostRecord>{fullRecord()};
    QTest::newRow("no post") << delivered("<verify><temVideo>0</temVideo></verify>") << QList<PostRecord>{};
    // Here the post stands directly under xml with no griddata around it, so it is not read.
    QTest::newRow("a record answer") << XmlAnswerDecoder::decode("<xml><post><id>1</id></post></xml>").delivered()
                                     << QList<PostRecord>{};
    QTest::newRow("bare text") << XmlAnswerDecoder::decode("error: db failure").delivered() << QList<PostRecord>{};
    QTest::newRow("empty answer") << QVariant(QString()) << QList<PostRecord>{};
    // The reader takes the whole decoded document as well as the delivered part of it; both give
    // the same list.
    QTest::newRow("the document delivered alone")
        << XmlAnswerDecoder::decode("<html><body><pre><xml><griddata>" + fullPost +
                                    "</griddata></xml></pre></body></html>")
               .document()
        << QList<PostRecord>{fullRecord()};
}

void TestFeedRecords::readsPosts()
{
    QFETCH(QVariant, answer);
    QFETCH(QList<PostRecord>, posts);
    const QList<PostRecord> read = feedrecords::readPosts(answer);
    // The sizes come first, as the loop indexes posts by the positions of read. The item counts
    // are compared before the whole record to give a clearer message than "differs".
    QCOMPARE(read.size(), posts.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        QCOMPARE(read[i].filhos.size(), posts[i].filhos.size());
        QVERIFY2(read[i] == posts[i], qPrintable(u"post %1 differs"_s.arg(i)));
    }
}

void TestFeedRecords::mediaItems_data()
{
    QTest::addColumn<QByteArray>("itemXml");
    QTest::addColumn<QString>("imageUrl");
    QTest::addColumn<qint64>("mediaId");
    QTest::addColumn<qint64>("postId");

    QTest::newRow("complete") << QByteArray("<item><imagem>http://h/a.png</imagem><media_id>9001</media_id>"
                                            "<media_conteudo>101</media_conteudo></item>")
                              << u"http://h/a.png"_s << qint64(9001) << qint64(101);
    // An absent imagem gives the text "undefined" as address, while the row below shows that a
    // present but empty one gives an empty address.
    QTest::newRow("no imagem loads the failing address, no ids are 0")
        << QByteArray("<item><tipo>vimeo</tipo></item>") << u"undefined"_s << qint64(0) << qint64(0);
    // Covers both id rules at once: "abc" is no number and gives 0, "7.9" loses its fraction and
    // gives 7.
    QTest::newRow("an empty imagem stays empty") << QByteArray("<item><imagem></imagem><media_id>abc</media_id>"
                                                               "<media_conteudo>7.9</media_conteudo></item>")
                                                 << u""_s << qint64(0) << qint64(7);
    QTest::newRow("an item with nothing inside") << QByteArray("<item/>") << u"undefined"_s << qint64(0) << qint64(0);
}

void TestFeedRecords::mediaItems()
{
    QFETCH(QByteArray, itemXml);
    QFETCH(QString, imageUrl);
    QFETCH(qint64, mediaId);
    QFETCH(qint64, postId);
    // One item inside one post, so both sizes must be 1 before the item is picked out.
    const QList<PostRecord> posts = feedrecords::readPosts(delivered("<post>" + itemXml + "</post>"));
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts[0].filhos.size(), 1);
    const MediaItemRecord &r = posts[0].filhos[0];
    QCOMPARE(r.getImageURL(), imageUrl);
    QCOMPARE(r.mediaId(), mediaId);
    QCOMPARE(r.postId(), postId);
}

// The text must be a number as a whole, apart from blanks around it: "12abc" gives 0, not 12.
// Fractions are cut toward zero, so "-3.5" gives -3 where rounding down would give -4.
void TestFeedRecords::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("number");

    QTest::newRow("integer") << u"9001"_s << qint64(9001);
    QTest::newRow("fraction cut") << u"12.9"_s << qint64(12);
    QTest::newRow("negative fraction cut toward zero") << u"-3.5"_s << qint64(-3);
    QTest::newRow("exponent") << u"12e4"_s << qint64(120000);
    QTest::newRow("blanks around") << u" 42 "_s << qint64(42);
    QTest::newRow("leading zeros") << u"007"_s << qint64(7);
    QTest::newRow("empty") << u""_s << qint64(0);
    QTest::newRow("word") << u"abc"_s << qint64(0);
    QTest::newRow("digits then a word") << u"12abc"_s << qint64(0);
    // A valid number, but far above the largest qint64 (about 9.2e18), so it counts as 0 and is
    // not clipped to the limit.
    QTest::newRow("beyond the range") << u"1e30"_s << qint64(0);
    // This is 2 to the power of 53, up to which a double holds every whole number exactly.
    QTest::newRow("largest exact") << u"9007199254740992"_s << qint64(9007199254740992LL);
}

void TestFeedRecords::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(qint64, number);
    QCOMPARE(feedrecords::wholeNumber(text), number);
}

QUELVO_TEST_MAIN(TestFeedRecords)
#include "tst_feedrecords.moc"
