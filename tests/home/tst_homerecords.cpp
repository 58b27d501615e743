#include "quelvotest.h"
#include "components/home/homemodels.h"
#include "components/home/homerecords.h"
#include "platform/xmlanswerdecoder.h"
#include "renderers/rendererlistblogueiras.h"
#include "renderers/rendererlistblogueiraspost.h"
#include "utils/layoututils.h"

#include <QAbstractItemModelTester>

using namespace homerecords;

namespace {

QVariant decoded(const QByteArray &body)
{
    return XmlAnswerDecoder::decode(body).delivered();
}

QByteArray noticia(const QString &id, const QStringList &skip = {})
{
    QByteArray out = "<noticia>";
    const QList<std::pair<QString, QString>> fields = {{"id", id},
                                                       {"id_blogueira", "5"},
                                                       {"NoticiaPic", "n.png"},
                                                       {"BlogueiraPic", "b.png"},
                                                       {"nomeDaBlogueira", "Ana"},
                                                       {"favoritada", "0"},
                                                       {"data_inclusao", "2024-05-01"},
                                                       {"isVideo", "0"}};
    for (const auto &[name, value] : fields) {
        if (!skip.contains(name))
            out += "<" + name.toUtf8() + "><valor>" + value.toUtf8() + "</valor></" + name.toUtf8() + ">";
    }
    return out + "</noticia>";
}

QByteArray envelope(const QByteArray &success, const QByteArray &noticias)
{
    return "<xml><message><valor>ok</valor></message>" + success + noticias + "</xml>";
}

const QByteArray kSuccess1 = "<success><valor>1</valor></success>";

} // namespace

// The readers of the home grid, bloggers and favourite answers, the star rules and the list models.
class TestHomeRecords : public QObject
{
    Q_OBJECT
private slots:
    void tiles_data();
    void tiles();
    void tileFieldsAndVideoRule_data();
    void tileFieldsAndVideoRule();
    void bloggersNeedTheirFiveFields();
    void favourite_data();
    void favourite();
    void starRules_data();
    void starRules();
    void modelsUpdateRowsWithoutReset();
};

void TestHomeRecords::tiles_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("ids");

    QTest::newRow("empty answer") << QByteArray() << int(Outcome::Empty) << QStringList();
    QTest::newRow("success 0, no noticias")
        << envelope("<success><valor>0</valor></success>", {}) << int(Outcome::Read) << QStringList();
    QTest::newRow("success 0 ignores noticias")
        << envelope("<success><valor>0</valor></success>", "<noticias>" + noticia("1") + "</noticias>")
        << int(Outcome::Read) << QStringList();
    QTest::newRow("one noticia") << envelope(kSuccess1, "<noticias>" + noticia("12") + "</noticias>")
                                 << int(Outcome::Read) << QStringList{"12"};
    QTest::newRow("several, in order") << envelope(kSuccess1, "<noticias>" + noticia("3") + noticia("1") +
                                                                  noticia("2") + "</noticias>")
                                       << int(Outcome::Read) << QStringList{"3", "1", "2"};
    QTest::newRow("a noticia without isVideo")
        << envelope(kSuccess1, "<noticias>" + noticia("1") + noticia("2", {"isVideo"}) + "</noticias>")
        << int(Outcome::Unreadable) << QStringList();
    QTest::newRow("success 1 without noticia")
        << envelope(kSuccess1, "<noticias></noticias>") << int(Outcome::Unreadable) << QStringList();
    QTest::newRow("no success") << envelope({}, "<noticias>" + noticia("1") + "</noticias>") << int(Outcome::Unreadable)
                                << QStringList();
    QTest::newRow("no message") << QByteArray("<xml>" + kSuccess1 + "<noticias>" + noticia("1") + "</noticias></xml>")
                                << int(Outcome::Unreadable) << QStringList();
    QTest::newRow("another root") << QByteArray("<html><body/></html>") << int(Outcome::Unreadable) << QStringList();
    QTest::newRow("bare text") << QByteArray("error: db failure") << int(Outcome::Unreadable) << QStringList();
}

void TestHomeRecords::tiles()
{
    QFETCH(QByteArray, body);
    QFETCH(int, outcome);
    QFETCH(QStringList, ids);
    const ListAnswer<TileRecord> read = readTiles(decoded(body));
    QCOMPARE(int(read.outcome), outcome);
    QStringList got;
    for (const TileRecord &tile : read.records)
        got << tile.id;
    QCOMPARE(got, ids);
}

void TestHomeRecords::tileFieldsAndVideoRule_data()
{
    QTest::addColumn<QString>("isVideo");
    QTest::addColumn<bool>("video");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("1 with blanks") << " 1 " << true;
    QTest::newRow("1.0") << "1.0" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("text") << "sim" << false;
}

void TestHomeRecords::tileFieldsAndVideoRule()
{
    QFETCH(QString, isVideo);
    QFETCH(bool, video);
    const QByteArray body =
        "<xml><message><valor>ok</valor></message><success><valor>1</valor></success><noticias><noticia>"
        "<id><valor>007</valor></id><id_blogueira><valor>5</valor></id_blogueira>"
        "<NoticiaPic><valor>http://h/n.png</valor></NoticiaPic><BlogueiraPic><valor>http://h/b.png</valor></"
        "BlogueiraPic>"
        "<nomeDaBlogueira><valor>Ana &amp; Bia</valor></nomeDaBlogueira><favoritada><valor>2</valor></favoritada>"
        "<data_inclusao><valor>2024-05-01</valor></data_inclusao><isVideo><valor>" +
        isVideo.toUtf8() + "</valor></isVideo></noticia></noticias></xml>";
    const ListAnswer<TileRecord> read = readTiles(decoded(body));
    QCOMPARE(read.records.size(), 1);
    const TileRecord &tile = read.records.first();
    QCOMPARE(tile.id, "007");
    QCOMPARE(tile.id_blogueira, "5");
    QCOMPARE(tile.NoticiaPic, "http://h/n.png");
    QCOMPARE(tile.BlogueiraPic, "http://h/b.png");
    QCOMPARE(tile.nomeDaBlogueira, "Ana & Bia");
    QCOMPARE(tile.favoritada, "2");
    QCOMPARE(tile.dataPublicacao, "2024-05-01");
    QCOMPARE(tile.isVideoPost(), video);
}

void TestHomeRecords::bloggersNeedTheirFiveFields()
{
    const QByteArray row = "<noticia><id><valor>5</valor></id><BlogueiraPic><valor>b.png</valor></BlogueiraPic>"
                           "<nomeDaBlogueira><valor>Ana</valor></nomeDaBlogueira><favoritada><valor>1</valor>"
                           "</favoritada><dataCriacao><valor>2023-02-11</valor></dataCriacao></noticia>";
    const ListAnswer<BloggerRecord> read =
        readBloggers(decoded(envelope(kSuccess1, "<noticias>" + row + "</noticias>")));
    QCOMPARE(int(read.outcome), int(Outcome::Read));
    QCOMPARE(read.records.size(), 1);
    QCOMPARE(read.records.first().dataPublicacao, "2023-02-11");
    QCOMPARE(read.records.first().favoritada, "1");

    QByteArray withoutDate = row;
    withoutDate.replace("<dataCriacao><valor>2023-02-11</valor></dataCriacao>", "");
    QCOMPARE(int(readBloggers(decoded(envelope(kSuccess1, "<noticias>" + withoutDate + "</noticias>"))).outcome),
             int(Outcome::Unreadable));
    // A tile's inclusion date is no blogger's creation date.
    QByteArray tileDate = row;
    tileDate.replace("dataCriacao", "data_inclusao");
    QCOMPARE(int(readBloggers(decoded(envelope(kSuccess1, "<noticias>" + tileDate + "</noticias>"))).outcome),
             int(Outcome::Unreadable));
}

void TestHomeRecords::favourite_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("favoritada");
    const QByteArray head = "<message><valor>ok</valor></message>";
    QTest::newRow("favoured") << QByteArray("<xml>" + head + kSuccess1 +
                                            "<favoritada><valor>1</valor></favoritada></xml>")
                              << int(Outcome::Read) << "1";
    QTest::newRow("success 0 is not tested")
        << QByteArray("<xml>" + head +
                      "<success><valor>0</valor></success><favoritada><valor>2</valor></favoritada></xml>")
        << int(Outcome::Read) << "2";
    QTest::newRow("no favoritada") << QByteArray("<xml>" + head + kSuccess1 + "</xml>") << int(Outcome::Unreadable)
                                   << "";
    QTest::newRow("no success") << QByteArray("<xml>" + head + "<favoritada><valor>1</valor></favoritada></xml>")
                                << int(Outcome::Unreadable) << "1";
    QTest::newRow("empty") << QByteArray() << int(Outcome::Empty) << "";
}

void TestHomeRecords::favourite()
{
    QFETCH(QByteArray, body);
    QFETCH(int, outcome);
    QFETCH(QString, favoritada);
    const FavouriteAnswer read = readFavourite(decoded(body));
    QCOMPARE(int(read.outcome), outcome);
    QCOMPARE(read.favoritada, favoritada);
}

void TestHomeRecords::starRules_data()
{
    QTest::addColumn<QString>("favoritada");
    QTest::addColumn<bool>("tileStar");
    QTest::addColumn<bool>("rowStar");
    QTest::newRow("1") << "1" << true << true;
    QTest::newRow("2") << "2" << true << false;
    QTest::newRow("-1") << "-1" << true << false;
    QTest::newRow("1.7 is the integer 1") << "1.7" << true << true;
    QTest::newRow("0") << "0" << false << false;
    QTest::newRow("0.5 is the integer 0") << "0.5" << false << false;
    QTest::newRow("no integer") << "sim" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestHomeRecords::starRules()
{
    QFETCH(QString, favoritada);
    QFETCH(bool, tileStar);
    QFETCH(bool, rowStar);
    QCOMPARE(RendererListBlogueirasPost::isFavourite(favoritada), tileStar);
    QCOMPARE(RendererListBlogueiras::isFavourite(favoritada), rowStar);
    const QString on = LayoutUtils::getIconeBlogueiraFavoritada();
    const QString off = LayoutUtils::getIconeBlogueiraNFavoritada();
    QVERIFY(on != off);
    QCOMPARE(RendererListBlogueirasPost::getImageFavoritada(favoritada), tileStar ? on : off);
    QCOMPARE(RendererListBlogueiras::getImageFavoritada(favoritada), rowStar ? on : off);
}

void TestHomeRecords::modelsUpdateRowsWithoutReset()
{
    TileModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    auto tile = [](const QString &id, const QString &fav = "0") {
        TileRecord t;
        t.id = id;
        t.favoritada = fav;
        t.isVideo = "0";
        return t;
    };
    model.setTiles({tile("1"), tile("2"), tile("3")});
    QCOMPARE(inserted.size(), 1);
    model.setTiles({tile("1"), tile("2", "1")});
    QCOMPARE(removed.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.data(model.index(1), TileModel::FavoritaRole).toBool(), true);
    model.setFavoritada(0, "3");
    QCOMPARE(model.data(model.index(0), TileModel::FavoritaRole).toBool(), true);
    model.setTiles({});
    QCOMPARE(model.count(), 0);
    QCOMPARE(resets.size(), 0);
    const QHash<int, QByteArray> roles = model.roleNames();
    for (const char *name :
         {"id", "id_blogueira", "noticiaPic", "blogueiraPic", "nomeDaBlogueira", "favorita", "isVideo"})
        QVERIFY2(roles.values().contains(name), name);
}

QUELVO_TEST_MAIN(TestHomeRecords)
#include "tst_homerecords.moc"
