#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "homeanswers.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "platform/adclient.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "views/viewnames.h"
#include "views/viewquelvoblogueiras.h"

using namespace ViewNames;

namespace {

XmlElement noticia(const QString &id, bool withDate = true)
{
    Fields fields = {{"id", id}, {"BlogueiraPic", "b.png"}, {"nomeDaBlogueira", "Bia"}, {"favoritada", "0"}};
    if (withDate)
        fields.append(QPair<QString, QString>("dataCriacao", "2024-05-01"));
    return answer::valorRecord("noticia", fields);
}

} // namespace

// The bloggers list with the real application object and the local content server: the search and
// its length rule, the list answers, the row tap and the stars.
class TestBlogueiras : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setUpSkinsTheBarAndAsksWithoutSearch();
    void search_data();
    void search();
    void answers_data();
    void answers();
    void rowTapOpensTheBloggersPhotos();
    void star_data();
    void star();

private:
    void start();
    ViewQuelvoBlogueiras *screen() const { return qobject_cast<ViewQuelvoBlogueiras *>(m_app->mainvn()->activeView()); }
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    void waitForAnswers(int count) { QTRY_VERIFY_WITH_TIMEOUT(m_answers >= count, 10000); }
    QStringList messages() const
    {
        QStringList texts;
        for (const Alert *alert : PopupManager::instance()->open<Alert>())
            texts << alert->message();
        return texts;
    }
    QStringList rowIds() const
    {
        QStringList ids;
        for (const BloggerRecord &row : screen()->blogueirasList()->bloggers())
            ids << row.id;
        return ids;
    }

    ContentServer *m_server = nullptr;
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    FakeAdClient m_ads{false};
    int m_answers = 0;
    QList<QSharedPointer<HTTPServiceOrvani>> m_services;
};

void TestBlogueiras::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
    AdClient::setInstance(&m_ads);
}

void TestBlogueiras::init()
{
    quelvotest::freshAppState(true);
    JoomlaUtils::configure(m_server->baseUrl());
    JoomlaUtils::setUsernameJoomla("ana");
    JoomlaUtils::setPasswordJoomla("h4sh-ana");
    JoomlaUtils::setIsUserLogged(true);
    m_server->resetScripts();
    m_server->clearLog();
    m_server->home().reset();
    m_answers = 0;
}

void TestBlogueiras::cleanup()
{
    for (const auto &service : std::as_const(m_services))
        QTRY_COMPARE_WITH_TIMEOUT(service->requestsUnderWay(), 0, 10000);
    m_services.clear();
    PopupManager::instance()->reset();
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestBlogueiras::start()
{
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    m_app->start();
    flush();
    m_app->mainvn()->replaceView(kViewQuelvoBlogueiras);
    flush();
    QVERIFY(screen());
    m_services << screen()->ListarBlogueiras()->sharedFromThis();
    screen()->ListarBlogueiras()->onResult(screen(), [this](const QVariant &) { ++m_answers; });
    waitForAnswers(1);
}

void TestBlogueiras::setUpSkinsTheBarAndAsksWithoutSearch()
{
    start();
    QCOMPARE(m_app->mainvn()->actionBarSkinClass(), "SkinActionBarDefault");
    QVERIFY(!m_app->popupWaiting());
    const QList<ContentRequest> sent = m_server->requests("ListarBlogueiras");
    QCOMPARE(sent.size(), 1);
    QVERIFY(!sent.first().hasKey("search"));
    QCOMPARE(sent.first().value("username"), "ana");
    QCOMPARE(sent.first().value("password"), "h4sh-ana");
    QCOMPARE(screen()->blogueirasList()->count(), 8);
    QVERIFY(!screen()->lblMensagem2Visible());
}

void TestBlogueiras::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("sent");
    QTest::newRow("two letters") << "bi" << false;
    QTest::newRow("two letters in blanks") << "  bi  " << false;
    QTest::newRow("three letters in blanks") << " bia " << true;
    QTest::newRow("three letters") << "lim" << true;
}

void TestBlogueiras::search()
{
    QFETCH(QString, typed);
    QFETCH(bool, sent);
    start();
    screen()->setSearch(typed);
    screen()->btnBuscar_clickHandler();
    if (!sent) {
        QCOMPARE(messages(), QStringList{qtTrId("SEARCH_MIN_CHARS").toLower()});
        QVERIFY(!m_app->popupWaiting());
        QCOMPARE(screen()->ListarBlogueiras()->requestsUnderWay(), 0);
        QCOMPARE(m_server->requestCount("ListarBlogueiras"), 1);
        return;
    }
    QVERIFY(m_app->popupWaiting());
    waitForAnswers(2);
    QVERIFY(messages().isEmpty());
    // The server receives the text exactly as typed, blanks included.
    QCOMPARE(m_server->requests("ListarBlogueiras").last().value("search"), typed);
    QCOMPARE(rowIds(), QStringList{"6"});
}

void TestBlogueiras::answers_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<int>("rows");        // -1: the list as it was
    QTest::addColumn<QString>("message"); // the dialog's text key, or none
    QTest::addColumn<bool>("label");

    QTest::newRow("empty answer") << Behaviour::empty() << -1 << "ERRO_BUSCA2" << false;
    QTest::newRow("success 0") << Behaviour::rawBody(listBody("0")) << 0 << "" << true;
    QTest::newRow("one row") << Behaviour::rawBody(listBody("1", {noticia("6")})) << 1 << "" << false;
    QTest::newRow("a row without its date")
        << Behaviour::rawBody(listBody("1", {noticia("6"), noticia("7", false)})) << -1 << "ERRO_BUSCA1" << false;
    QTest::newRow("success 1 without rows") << Behaviour::rawBody(listBody("1")) << -1 << "ERRO_BUSCA1" << false;
}

void TestBlogueiras::answers()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(int, rows);
    QFETCH(QString, message);
    QFETCH(bool, label);
    start();
    const QStringList before = rowIds();
    m_server->enqueue("ListarBlogueiras", behaviour);
    screen()->updateListOfBloguers(false);
    waitForAnswers(2);
    QVERIFY(!m_app->popupWaiting());
    if (rows < 0)
        QCOMPARE(rowIds(), before);
    else
        QCOMPARE(screen()->blogueirasList()->count(), rows);
    QCOMPARE(messages(), message.isEmpty() ? QStringList() : QStringList{qtTrId(message.toLatin1()).toLower()});
    QCOMPARE(screen()->lblMensagem2Visible(), label);
    QCOMPARE(screen()->lblMensagem2(), label ? qtTrId("SEM_BLOGUEIRAS") : QString());
    if (label) {
        // The note follows the list: it goes when rows come back.
        screen()->updateListOfBloguers(false);
        waitForAnswers(3);
        QCOMPARE(screen()->blogueirasList()->count(), 8);
        QVERIFY(!screen()->lblMensagem2Visible());
    }
}

void TestBlogueiras::rowTapOpensTheBloggersPhotos()
{
    start();
    screen()->row_clickHandler(1);
    flush();
    QCOMPARE(m_app->mainvn()->activeView()->className(), kViewVelisaFotos);
    const QVariantMap expected{{"id_blogueira", "6"}, {"view_origem", "listaHome"}, {"tipo_elemento", "imagem"}};
    QCOMPARE(m_app->mainvn()->activeView()->data().toMap(), expected);
}

void TestBlogueiras::star_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<bool>("star");
    QTest::addColumn<QString>("message");
    auto favourite = [](const QByteArray &value) {
        return Behaviour::rawBody("<xml><message><valor>ok</valor></message><success><valor>1</valor></success>" +
                                  value + "</xml>");
    };
    QTest::newRow("server toggles it on") << Behaviour::normal() << true << "";
    QTest::newRow("favoritada 2") << favourite("<favoritada><valor>2</valor></favoritada>") << false << "";
    QTest::newRow("favoritada 1") << favourite("<favoritada><valor>1</valor></favoritada>") << true << "";
    QTest::newRow("no favoritada") << favourite({}) << false << "ERRO_CODIGO_1";
    QTest::newRow("empty") << Behaviour::empty() << false << "ERRO_CODIGO_2";
    QTest::newRow("a fault") << Behaviour::http500() << false << "FALHA_CONEXAO";
}

void TestBlogueiras::star()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(bool, star);
    QFETCH(QString, message);
    m_server->script("FavoritarBlogueiras", behaviour);
    start();
    QList<bool> stars;
    connect(screen()->blogueirasList(), &QAbstractItemModel::dataChanged, this,
            [&stars](const QModelIndex &first, const QModelIndex &, const QList<int> &roles) {
                if (roles == QList<int>{BloggerModel::FavoritaRole} && first.row() == 1)
                    stars << first.data(BloggerModel::FavoritaRole).toBool();
            });
    screen()->imagemDaEstrela_clickHandler(1);
    QVERIFY(m_app->popupWaiting());
    QVERIFY(m_server->waitForRequest("FavoritarBlogueiras"));
    const ContentRequest sent = m_server->requests("FavoritarBlogueiras").first();
    QCOMPARE(sent.value("username"), "ana");
    QCOMPARE(sent.value("idBlogueira"), "6");
    QVERIFY(!sent.hasKey("tipo") && !sent.hasKey("img_blog"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->popupWaiting() && !(message.isEmpty() ? stars.isEmpty() : messages().isEmpty()),
                             10000);
    QCOMPARE(messages(), message.isEmpty() ? QStringList() : QStringList{qtTrId(message.toLatin1()).toLower()});
    // An answer read shows its star (1 alone is a favourite here); a failure leaves the row alone.
    QCOMPARE(stars, message.isEmpty() ? QList<bool>{star} : QList<bool>{});
    // The list is not reloaded.
    QCOMPARE(m_server->requestCount("ListarBlogueiras"), 1);
}

QUELVO_GUI_TEST_MAIN(TestBlogueiras)
#include "tst_blogueiras.moc"
