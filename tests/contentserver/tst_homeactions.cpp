/*
 * Drives HomeActions directly, with no listening server in between: a query text becomes a
 * ContentRequest, the action's answer body is decoded by XmlAnswerDecoder, and the checks read
 * fields out of the decoded tree. The free helpers form that path, and column() flattens the
 * noticia elements into one string list per field so that rows can be compared by position.
 * Favourites and searches are state of the HomeActions object, so each test makes its own and the
 * order of calls inside a test matters.
 */
#include "quelvotest.h"
#include "contentserver.h"
#include "platform/answerreaders.h"
#include "platform/xmlanswerdecoder.h"

using namespace answerreaders;

namespace {

// The query goes in percent-encoded, as in an address, and is split and unescaped by
// contentquery::decode, so a row can send blanks and accents.
ContentRequest request(const QString &query)
{
    ContentRequest r;
    r.pairs = contentquery::decode(query.toUtf8());
    return r;
}

QVariant root(const ContentAnswer &answer)
{
    return recordRoot(XmlAnswerDecoder::decode(answer.body).delivered());
}

// Each noticia's field, in order.
QStringList column(const ContentAnswer &answer, const QString &field)
{
    QStringList values;
    // One value is added per noticia, so the same index in two columns means the same row. An
    // answer without noticia elements gives an empty list, which the "nobody" search relies on.
    for (const QVariant &noticia : asList(child(child(root(answer), "noticias"), "noticia")))
        values << recordValue(noticia, field);
    return values;
}

} // namespace

// The home grid, the bloggers list with favourites kept per user, and the tutorial of the local
// content server.
class TestHomeActions : public QObject
{
    Q_OBJECT
private slots:
    void favouritesAreKeptPerUser();
    void everyTileHasOneOfTheBloggers();
    void searchesKeepTheirTextAndMatchNames_data();
    void searchesKeepTheirTextAndMatchNames();
    void tutorialPicturesFollowEditionAndLanguage_data();
    void tutorialPicturesFollowEditionAndLanguage();
};

void TestHomeActions::favouritesAreKeptPerUser()
{
    HomeActions home;
    // Captures home by reference, so successive calls toggle the same kept state; the result is
    // the state after the toggle.
    auto favourite = [&home](const QString &query) {
        return recordValue(root(home.favoritar(request(query))), "favoritada");
    };
    QCOMPARE(favourite("username=ana&idBlogueira=6&tipo=bloguer&img_blog=501"), "1");
    // Position 1 has to be blogger 6, here and in the grid below; a change to the seeded order
    // breaks these checks.
    QCOMPARE(column(home.listarBlogueiras(request("username=ana")), "favoritada").at(1), "1");
    QCOMPARE(column(home.listarBlogueiras(request("username=bia")), "favoritada").at(1), "0");
    // The grid marks the user's bloggers only while the request says the user is logged in.
    QCOMPARE(column(home.listarNoticias(request("userLogged=1&username=ana&isVideo=0")), "favoritada").at(1), "1");
    QCOMPARE(column(home.listarNoticias(request("userLogged=0&username=ana&isVideo=0")), "favoritada").at(1), "0");
    // The same user and blogger a second time takes the favourite back: "1" on the first call, "0"
    // now. Leaving out tipo and img_blog still finds the same entry.
    QCOMPARE(favourite("username=ana&idBlogueira=6"), "0");
    QVERIFY(!home.isFavourite("ana", "6"));
    // Nobody logged in: nothing kept.
    const QVariant anonymous = root(home.favoritar(request("username=&idBlogueira=6")));
    QCOMPARE(recordValue(anonymous, "success"), "0");
    QVERIFY(!home.isFavourite("", "6"));
    QCOMPARE(column(home.listarNoticias(request("userLogged=0&isVideo=0")), "id").size(), 20);
}

void TestHomeActions::everyTileHasOneOfTheBloggers()
{
    HomeActions home;
    // An empty query carries no search text, so this is the full list of bloggers that the tiles
    // are checked against.
    const QStringList bloggers = column(home.listarBlogueiras(request({})), "id");
    const ContentAnswer grid = home.listarNoticias(request("userLogged=0&isVideo=0"));
    const QStringList ids = column(grid, "id_blogueira");
    const QStringList names = column(grid, "nomeDaBlogueira");
    QCOMPARE(ids.size(), 20);
    for (int i = 0; i < ids.size(); ++i) {
        // The message holds the tile's index, since the failing line alone would not tell which
        // tile it was.
        QVERIFY2(bloggers.contains(ids.at(i)), qPrintable(QString::number(i)));
        QVERIFY(!names.at(i).trimmed().isEmpty());
    }
    // Asking with isVideo=0 does not filter the videos out: 3 of the 20 tiles are marked as video.
    QCOMPARE(column(grid, "isVideo").count("1"), 3);
}

void TestHomeActions::searchesKeepTheirTextAndMatchNames_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("ids");
    // The kept text and the compared text differ: " bia " is recorded with its blanks, yet still
    // finds blogger 6.
    QTest::newRow("blanks kept as sent") << "search=%20bia%20"
                                         << " bia " << QStringList{"6"};
    // %C3%81 is the UTF-8 form of Á, so the search text is FLÁV.
    QTest::newRow("any case, accents") << "search=FL%C3%81V" << QString::fromUtf8("FLÁV") << QStringList{"10"};
    QTest::newRow("nobody") << "search=zzz"
                            << "zzz" << QStringList{};
}

void TestHomeActions::searchesKeepTheirTextAndMatchNames()
{
    QFETCH(QString, query);
    QFETCH(QString, kept);
    QFETCH(QStringList, ids);
    HomeActions home;
    const ContentAnswer answer = home.listarBlogueiras(request("username=&" + query));
    // A fresh HomeActions has recorded no search, so the list holds exactly the one just sent,
    // even when it finds nobody.
    QCOMPARE(home.bloggerSearches(), QStringList{kept});
    QCOMPARE(column(answer, "id"), ids);
    QCOMPARE(recordValue(root(answer), "success"), ids.isEmpty() ? "0" : "1");
}

void TestHomeActions::tutorialPicturesFollowEditionAndLanguage_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("picture");
    // The expected name joins apptype and lang, then 1-1 for the first item of the first post.
    QTest::newRow("network, Portuguese") << "apptype=quelvo&lang=pt_BR"
                                         << "tutorial-quelvo-pt_BR-1-1";
    QTest::newRow("personality, English") << "apptype=velisadurvane&lang=en_US"
                                          << "tutorial-velisadurvane-en_US-1-1";
}

void TestHomeActions::tutorialPicturesFollowEditionAndLanguage()
{
    QFETCH(QString, query);
    QFETCH(QString, picture);
    HomeActions home;
    const QVariant griddata = gridData(XmlAnswerDecoder::decode(home.tutorial(request(query)).body).delivered());
    const QVariantList posts = asList(child(griddata, "post"));
    QCOMPARE(posts.size(), 3);
    QCOMPARE(asList(child(posts.at(0), "item")).size(), 3);
    QCOMPARE(asList(child(posts.at(2), "item")).size(), 1);
    // Comparing the end alone leaves open which address stands before img/.
    QVERIFY(textOf(child(first(child(posts.at(0), "item")), "imagem")).endsWith("img/" + picture + ".png"));
}

QUELVO_TEST_MAIN(TestHomeActions)
#include "tst_homeactions.moc"
