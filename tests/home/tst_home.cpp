#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "homeanswers.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "platform/adclient.h"
#include "platform/appsettings.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "views/viewnames.h"
#include "views/viewquelvohome.h"

using namespace ViewNames;

namespace {

// One tile's row; a null isVideo leaves the field out.
XmlElement noticia(const QString &id, const QString &isVideo = "0")
{
    Fields fields = {{"id", id},
                     {"id_blogueira", "6"},
                     {"NoticiaPic", "n.png"},
                     {"BlogueiraPic", "b.png"},
                     {"nomeDaBlogueira", "Bia"},
                     {"favoritada", "0"},
                     {"data_inclusao", "2024-05-01"}};
    if (!isVideo.isNull())
        fields.append(QPair<QString, QString>("isVideo", isVideo));
    return answer::valorRecord("noticia", fields);
}

} // namespace

// The home screen with the real application object, the local content server and a scriptable ad
// client: the grid request and its answers, the tile taps, the stars, the banner and the back button.
class TestHome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requestCarriesTheLoginState_data();
    void requestCarriesTheLoginState();
    void answers_data();
    void answers();
    void emptyGridMessageGoesWhenTilesArrive();
    void tileTapOpensTheFeedOfItsKind_data();
    void tileTapOpensTheFeedOfItsKind();
    void starLoggedOutOpensTheSheetOnly();
    void starLoggedIn_data();
    void starLoggedIn();
    void unsupportedAdsStayQuiet();
    void adsAreInitialisedOncePerRun();
    void bannerFollowsActivationWithoutReloadingTheGrid();
    void failedBannerCallsLeaveTheFlag();
    void backButtonNeedsThreeViews_data();
    void backButtonNeedsThreeViews();
    void registrationSetsTheBarSkinToo();

private:
    void startWithStack(const QStringList &stack);
    // Counts the grid answers of the active home screen from now on.
    void countGridAnswers();
    ViewQuelvoHome *home() const { return qobject_cast<ViewQuelvoHome *>(m_app->mainvn()->activeView()); }
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    // Waits until the home's grid request has been answered count times.
    void waitForGridAnswers(int count);
    QStringList messages() const
    {
        QStringList texts;
        for (const Alert *alert : PopupManager::instance()->open<Alert>())
            texts << alert->message();
        return texts;
    }
    QStringList tileIds() const
    {
        QStringList ids;
        for (const TileRecord &tile : home()->listaDeUltimosPosts()->tiles())
            ids << tile.id;
        return ids;
    }
    void login()
    {
        m_app->doLogin({{"usernameJoomla", "ana"}, {"passwordJoomla", "h4sh-ana"}, {"nomeCompleto", "Ana Lima"}});
    }

    ContentServer *m_server = nullptr;
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    std::unique_ptr<FakeAdClient> m_ads;
    int m_gridAnswers = 0;
    // Every home screen's grid service, so that no request of a test is still on its way at the next.
    QList<QSharedPointer<HTTPServiceOrvani>> m_gridServices;
};

void TestHome::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

void TestHome::init()
{
    // A first run starts on the tutorial, so that every home screen is the test's own.
    quelvotest::freshAppState(false);
    JoomlaUtils::configure(m_server->baseUrl());
    AppSettings::current().setValue("adUnitId", "unit-7");
    m_server->resetScripts();
    m_server->clearLog();
    m_server->home().reset();
    m_ads = std::make_unique<FakeAdClient>(true);
    AdClient::setInstance(m_ads.get());
    m_gridAnswers = 0;
}

void TestHome::cleanup()
{
    for (const auto &service : std::as_const(m_gridServices))
        QTRY_COMPARE_WITH_TIMEOUT(service->requestsUnderWay(), 0, 10000);
    m_gridServices.clear();
    PopupManager::instance()->reset();
    m_app.reset();
    AdClient::setInstance(nullptr);
    m_ads.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestHome::startWithStack(const QStringList &stack)
{
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    connect(m_app->mainvn(), &ViewNavigator::viewAdded, this, [this](View *view) {
        if (auto *screen = qobject_cast<ViewQuelvoHome *>(view))
            m_gridServices << screen->ListarNoticias()->sharedFromThis();
    });
    m_app->start();
    flush();
    m_app->mainvn()->replaceView(stack.first());
    for (const QString &name : stack.mid(1))
        m_app->mainvn()->pushView(name);
    flush();
    QCOMPARE(m_app->mainvn()->stackClassNames(), stack);
    countGridAnswers();
}

void TestHome::countGridAnswers()
{
    m_gridAnswers = 0;
    if (home())
        home()->ListarNoticias()->onResult(home(), [this](const QVariant &) { ++m_gridAnswers; });
}

void TestHome::waitForGridAnswers(int count)
{
    QTRY_VERIFY_WITH_TIMEOUT(m_gridAnswers >= count, 10000);
}

void TestHome::requestCarriesTheLoginState_data()
{
    QTest::addColumn<bool>("logged");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("nobody logged in") << false << QStringList{"userLogged=0", "isVideo=0", "versao"};
    QTest::newRow("a user") << true
                            << QStringList{"userLogged=1", "username=ana", "password=h4sh-ana", "isVideo=0", "versao"};
}

void TestHome::requestCarriesTheLoginState()
{
    QFETCH(bool, logged);
    QFETCH(QStringList, keys);
    if (logged) {
        JoomlaUtils::setUsernameJoomla("ana");
        JoomlaUtils::setPasswordJoomla("h4sh-ana");
        JoomlaUtils::setIsUserLogged(true);
    }
    startWithStack({kViewQuelvoHome});
    QVERIFY(m_app->popupWaiting());
    waitForGridAnswers(1);
    QVERIFY(!m_app->popupWaiting());
    const QList<ContentRequest> sent = m_server->requests("ListarNoticiasBlogueiras");
    QCOMPARE(sent.size(), 1);
    QStringList got;
    bool afterAction = false;
    for (const auto &[key, value] : sent.first().pairs) {
        if (key == "versao") {
            got << key;
            break;
        }
        if (afterAction)
            got << key + "=" + value;
        afterAction = afterAction || key == "action";
    }
    QCOMPARE(got, keys);
    QVERIFY2(sent.first().suffixProblem.isEmpty(), qPrintable(sent.first().suffixProblem));
    QCOMPARE(home()->listaDeUltimosPosts()->count(), 20);
    QCOMPARE(home()->listaDeUltimosPosts()->tiles().first().favoritada, "0");
}

void TestHome::answers_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<int>("tiles");       // -1: the grid as it was
    QTest::addColumn<QString>("message"); // the dialog's text key, or none
    QTest::addColumn<bool>("label");

    QTest::newRow("empty answer") << Behaviour::empty() << -1 << "ERRO_BUSCA2" << false;
    QTest::newRow("success 0") << Behaviour::rawBody(listBody("0")) << 0 << "" << true;
    QTest::newRow("one tile") << Behaviour::rawBody(listBody("1", {noticia("77")})) << 1 << "" << false;
    QTest::newRow("a tile without isVideo")
        << Behaviour::rawBody(listBody("1", {noticia("77"), noticia("78", QString())})) << -1 << "ERRO_BUSCA1" << false;
    QTest::newRow("bare error text") << Behaviour::bareText() << -1 << "ERRO_BUSCA1" << false;
}

void TestHome::answers()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(int, tiles);
    QFETCH(QString, message);
    QFETCH(bool, label);
    startWithStack({kViewQuelvoHome});
    waitForGridAnswers(1);
    const QStringList before = tileIds();
    QCOMPARE(before.size(), 20);
    m_server->enqueue("ListarNoticiasBlogueiras", behaviour);
    home()->refreshListOfBloguers();
    waitForGridAnswers(2);
    QVERIFY(!m_app->popupWaiting());
    if (tiles < 0)
        QCOMPARE(tileIds(), before);
    else
        QCOMPARE(home()->listaDeUltimosPosts()->count(), tiles);
    QCOMPARE(messages(), message.isEmpty() ? QStringList() : QStringList{qtTrId(message.toLatin1()).toLower()});
    QCOMPARE(home()->lblMensagem2Visible(), label);
    QCOMPARE(home()->lblMensagem2(), label ? qtTrId("MSG_VAZIA") : QString());
}

void TestHome::emptyGridMessageGoesWhenTilesArrive()
{
    m_server->enqueue("ListarNoticiasBlogueiras", Behaviour::rawBody(listBody("0")));
    startWithStack({kViewQuelvoHome});
    waitForGridAnswers(1);
    QVERIFY(home()->lblMensagem2Visible());
    home()->refreshListOfBloguers();
    waitForGridAnswers(2);
    QCOMPARE(home()->listaDeUltimosPosts()->count(), 20);
    QVERIFY(!home()->lblMensagem2Visible());
    QVERIFY(home()->lblMensagem2().isEmpty());
}

void TestHome::tileTapOpensTheFeedOfItsKind_data()
{
    QTest::addColumn<QString>("isVideo");
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QString>("tipo");
    QTest::newRow("video") << "1" << QString(kViewVelisaVideos) << "video";
    QTest::newRow("photo") << "0" << QString(kViewVelisaFotos) << "imagem";
    QTest::newRow("any other value") << "2" << QString(kViewVelisaFotos) << "imagem";
}

void TestHome::tileTapOpensTheFeedOfItsKind()
{
    QFETCH(QString, isVideo);
    QFETCH(QString, feed);
    QFETCH(QString, tipo);
    m_server->enqueue("ListarNoticiasBlogueiras", Behaviour::rawBody(listBody("1", {noticia("77", isVideo)})));
    startWithStack({kViewVelisaTutorial, kViewQuelvoHome});
    waitForGridAnswers(1);
    home()->tile_clickHandler(0);
    flush();
    QCOMPARE(m_app->mainvn()->stackClassNames(), QStringList({kViewVelisaTutorial, kViewQuelvoHome, feed}));
    const QVariantMap expected{
        {"id_elemento", "77"}, {"id_blogueira", "6"}, {"view_origem", "listaHome"}, {"tipo_elemento", tipo}};
    QCOMPARE(m_app->mainvn()->activeView()->data().toMap(), expected);
}

void TestHome::starLoggedOutOpensTheSheetOnly()
{
    startWithStack({kViewQuelvoHome});
    waitForGridAnswers(1);
    home()->imgEstrela_clickHandler(0);
    QCOMPARE(PopupManager::instance()->open<AlertCadastrar>().size(), 1);
    QVERIFY(!m_app->popupWaiting());
    login();
    flush();
    // The login leads to a new home screen; once its set-up's request and a later one have been
    // answered, a favourite would have reached the server first.
    countGridAnswers();
    home()->refreshListOfBloguers();
    waitForGridAnswers(2);
    QCOMPARE(m_server->requestCount("FavoritarBlogueiras"), 0);
}

void TestHome::starLoggedIn_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<bool>("star");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("reload");
    auto favourite = [](const QByteArray &value) {
        return Behaviour::rawBody("<xml><message><valor>ok</valor></message><success><valor>1</valor></success>" +
                                  value + "</xml>");
    };
    QTest::newRow("server toggles it on") << Behaviour::normal() << true << "" << true;
    QTest::newRow("favoritada 2") << favourite("<favoritada><valor>2</valor></favoritada>") << true << "" << true;
    QTest::newRow("favoritada 0") << favourite("<favoritada><valor>0</valor></favoritada>") << false << "" << true;
    QTest::newRow("no favoritada") << favourite({}) << false << "ERRO_CODIGO_1" << false;
    QTest::newRow("empty") << Behaviour::empty() << false << "ERRO_CODIGO_2" << false;
    QTest::newRow("a fault") << Behaviour::http500() << false << "FALHA_CONEXAO" << false;
}

void TestHome::starLoggedIn()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(bool, star);
    QFETCH(QString, message);
    QFETCH(bool, reload);
    JoomlaUtils::setUsernameJoomla("ana");
    JoomlaUtils::setPasswordJoomla("h4sh-ana");
    JoomlaUtils::setIsUserLogged(true);
    m_server->script("ListarNoticiasBlogueiras", Behaviour::rawBody(listBody("1", {noticia("77.9"), noticia("78")})));
    m_server->script("FavoritarBlogueiras", behaviour);
    startWithStack({kViewQuelvoHome});
    waitForGridAnswers(1);
    QList<bool> stars;
    connect(home()->listaDeUltimosPosts(), &QAbstractItemModel::dataChanged, this,
            [&stars](const QModelIndex &first, const QModelIndex &, const QList<int> &roles) {
                if (roles == QList<int>{TileModel::FavoritaRole} && first.row() == 0)
                    stars << first.data(TileModel::FavoritaRole).toBool();
            });
    home()->imgEstrela_clickHandler(0);
    QVERIFY(m_app->popupWaiting());
    QVERIFY(m_server->waitForRequest("FavoritarBlogueiras"));
    const ContentRequest sent = m_server->requests("FavoritarBlogueiras").first();
    QCOMPARE(sent.value("username"), "ana");
    QCOMPARE(sent.value("password"), "h4sh-ana");
    QCOMPARE(sent.value("idBlogueira"), "6");
    QCOMPARE(sent.value("tipo"), "bloguer");
    QCOMPARE(sent.value("img_blog"), "77");
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->popupWaiting() && (reload ? m_gridAnswers >= 2 : !messages().isEmpty()), 10000);
    QCOMPARE(messages(), message.isEmpty() ? QStringList() : QStringList{qtTrId(message.toLatin1()).toLower()});
    if (reload) {
        QCOMPARE(m_server->requestCount("ListarNoticiasBlogueiras"), 2);
    } else {
        // Nothing reloads: a later grid answer is the second one.
        home()->refreshListOfBloguers();
        waitForGridAnswers(2);
        QCOMPARE(m_server->requestCount("ListarNoticiasBlogueiras"), 2);
    }
    // The star shows what the favourite answer said (until the reload's answer replaces the row).
    QCOMPARE(stars, star ? QList<bool>{true} : QList<bool>{});
    QCOMPARE(m_server->home().isFavourite("ana", "6"), behaviour.kind == Behaviour::Normal);
}

void TestHome::unsupportedAdsStayQuiet()
{
    m_ads->supported = false;
    startWithStack({kViewQuelvoHome});
    waitForGridAnswers(1);
    QCOMPARE(m_ads->count(FakeAdClient::Initialize), 0);
    QVERIFY(!JoomlaUtils::AdMobActive());
    QVERIFY(!home()->meucontroleAdMobActive());
    QCOMPARE(home()->getAdCoenficiente(), 0.0);
    QVERIFY(messages().isEmpty());
}

void TestHome::adsAreInitialisedOncePerRun()
{
    startWithStack({kViewQuelvoHome});
    QCOMPARE(m_ads->adUnitIds, QStringList{"unit-7"});
    QVERIFY(JoomlaUtils::AdMobActive());
    // The banner is shown by the set-up, then made visible with a new ad at the first display.
    QCOMPARE(m_ads->calls, QList<FakeAdClient::Call>({FakeAdClient::Initialize, FakeAdClient::ShowSmartBanner,
                                                      FakeAdClient::SetVisibility, FakeAdClient::Refresh}));
    QVERIFY(home()->meucontroleAdMobActive());
    QCOMPARE(home()->getAdCoenficiente(), 0.9 * 75 / home()->densityRatio());
    m_app->mainvn()->pushView(kViewQuelvoHome);
    flush();
    QCOMPARE(m_app->mainvn()->length(), 2);
    QCOMPARE(m_ads->count(FakeAdClient::Initialize), 1);
    QCOMPARE(m_ads->count(FakeAdClient::ShowSmartBanner), 2);
}

void TestHome::bannerFollowsActivationWithoutReloadingTheGrid()
{
    startWithStack({kViewQuelvoHome});
    waitForGridAnswers(1);
    ViewQuelvoHome *screen = home();
    m_app->mainvn()->pushView(kViewVelisaFotos, QVariantMap{{"id_elemento", "1"}});
    flush();
    QCOMPARE(m_ads->visibilities.last(), false);
    QVERIFY(!screen->meucontroleAdMobActive());
    QCOMPARE(screen->getAdCoenficiente(), 0.0);
    const int refreshes = m_ads->count(FakeAdClient::Refresh);
    m_app->mainvn()->popView();
    flush();
    QCOMPARE(home(), screen);
    QCOMPARE(m_ads->visibilities.last(), true);
    QCOMPARE(m_ads->count(FakeAdClient::Refresh), refreshes + 1);
    QVERIFY(screen->meucontroleAdMobActive());
    QCOMPARE(screen->ListarNoticias()->requestsUnderWay(), 0);
    QCOMPARE(m_gridAnswers, 1);
}

void TestHome::failedBannerCallsLeaveTheFlag()
{
    startWithStack({kViewQuelvoHome});
    QVERIFY(home()->meucontroleAdMobActive());
    ViewQuelvoHome *screen = home();
    m_ads->failing = {FakeAdClient::SetVisibility};
    m_app->mainvn()->pushView(kViewVelisaFotos);
    flush();
    QVERIFY(screen->meucontroleAdMobActive());
    m_ads->failing = {};
    m_app->mainvn()->popView();
    flush();
    m_ads->failing = {FakeAdClient::Refresh};
    m_app->mainvn()->pushView(kViewVelisaFotos);
    flush();
    QVERIFY(!screen->meucontroleAdMobActive());
    m_app->mainvn()->popView();
    flush();
    QVERIFY(!screen->meucontroleAdMobActive());
    QVERIFY(messages().isEmpty());
}

void TestHome::backButtonNeedsThreeViews_data()
{
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<bool>("shown");
    QTest::newRow("home alone") << QStringList{kViewQuelvoHome} << false;
    QTest::newRow("over the tutorial") << QStringList{kViewVelisaTutorial, kViewQuelvoHome} << false;
    QTest::newRow("three views") << QStringList{kViewVelisaTutorial, kViewVelisaFotos, kViewQuelvoHome} << true;
}

void TestHome::backButtonNeedsThreeViews()
{
    QFETCH(QStringList, stack);
    QFETCH(bool, shown);
    startWithStack(stack);
    QCOMPARE(m_app->btnVoltar()->isVisible(), shown);
    QCOMPARE(m_app->btnVoltar()->isEnabled(), shown);
    QCOMPARE(m_app->btnVoltar()->includeInLayout(), stack.size() > 1);
    QCOMPARE(m_app->mainvn()->actionBarSkinClass(), "SkinActionBarDefault");
    // The skin stays for the screens that follow.
    m_app->mainvn()->pushView(kViewVelisaFotos);
    flush();
    QCOMPARE(m_app->mainvn()->actionBarSkinClass(), "SkinActionBarDefault");
}

void TestHome::registrationSetsTheBarSkinToo()
{
    startWithStack({kViewVelisaTutorial});
    QCOMPARE(m_app->mainvn()->actionBarSkinClass(), QString());
    m_app->mainvn()->pushView(kViewUsuarioCadastro);
    flush();
    QCOMPARE(m_app->mainvn()->actionBarSkinClass(), "SkinActionBarDefault");
    m_app->mainvn()->popView();
    flush();
    QCOMPARE(m_app->mainvn()->actionBarSkinClass(), "SkinActionBarDefault");
}

QUELVO_GUI_TEST_MAIN(TestHome)
#include "tst_home.moc"
