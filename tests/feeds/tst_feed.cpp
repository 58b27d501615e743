/*
 * Pushes feed views onto the application's navigator, feeds them scripted XML answers and checks
 * the requests sent, the records read and what is shown. Tests that need a view call start() to
 * build the application and then open() to push the view and wait for its answer; init() must have
 * run first, because it resets the shared state and installs the factory that yields the fake
 * Facebook client. drag() calls the pager's handlers directly, so paging needs no real scrolling.
 * The pager, link and desktop preview tests work on their classes without an application.
 * cleanup() takes popups and application down before it clears the remaining globals.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "recordingdialog.h"
#include "contentserver.h"
#include "drawnbutton.h"
#include "components/currentmediaindicator.h"
#include "components/footer/footervelisadurvane.h"
#include "components/header/headervelisadurvane.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/renderelemento.h"
#include "components/vd/carrosseldestaques.h"
#include "components/vd/feedpager.h"
#include "components/vd/postlistmodel.h"
#include "events/appevents.h"
#include "platform/appsettings.h"
#include "platform/deviceservices.h"
#include "platform/facebookclient.h"
#include "platform/popup.h"
#include "platform/resourcebundle.h"
#include "quelvo.h"
#include "utils/facebookmanagerutilsspreadium.h"
#include "utils/joomlautils.h"
#include "utils/sessionmanagerutils.h"
#include "views/postfeed.h"
#include "views/viewnames.h"

#include <QAbstractItemModelTester>

using namespace ViewNames;

namespace {

// Three posts: the first with three pictures and videos, the second with one item and no flags at
// all, the third with no item. `verify` as the row asks.
QByteArray threePosts(const QByteArray &verify = "<verify><temVideo>1</temVideo></verify>",
                      const QByteArray &url = "http://127.0.0.1/app_vd/post/1",
                      const QByteArray &imagem = "http://127.0.0.1/app_vd/img/a1.png")
{
    // The XML sits inside an HTML page, so the reader has to find it within html, body and pre.
    // Each id_elemento is 500 plus the post's id, and feedPaging() relies on that when it builds
    // the expected value as "50" plus the shown id. An empty `verify` leaves that element out
    // altogether.
    return "<html><body><pre><xml><griddata>" + verify +
           "<post><comentarios>3</comentarios><comentei>1</comentei><curti>0</curti><curtidas>10</curtidas>"
           "<salvei>1</salvei><id>1</id><id_video>0</id_video><titulo>Look do dia</titulo><title>Look</title>"
           "<url>" +
           url +
           "</url><tem_video>1</tem_video><tem_foto>1</tem_foto><id_elemento>501</id_elemento>"
           "<id_blogueira>5</id_blogueira><tipo_elemento>fotos</tipo_elemento><tempo_publicado>2 h</tempo_publicado>"
           "<nome_blog>Blog da Ana</nome_blog>"
           "<item><imagem>" +
           imagem +
           "</imagem><media_id>11</media_id><media_conteudo>1</media_conteudo>"
           "<tipo></tipo><idvideo></idvideo></item>"
           "<item><imagem>http://127.0.0.1/app_vd/img/a2.png</imagem><media_id>12</media_id></item>"
           "<item><imagem>http://127.0.0.1/app_vd/img/a3.png</imagem><media_id>13</media_id></item></post>"
           "<post><id>2</id><curtidas>7</curtidas><titulo>Segundo</titulo><id_elemento>502</id_elemento>"
           "<tipo_elemento>fotos</tipo_elemento>"
           "<item><imagem>http://127.0.0.1/app_vd/img/b1.png</imagem><media_id>21</media_id></item></post>"
           "<post><id>3</id><tem_video>0</tem_video><titulo>Terceiro</titulo><id_elemento>503</id_elemento></post>"
           "</griddata></xml></pre></body></html>";
}

// One video post without title, flags or url, so a share link for it can come only from `tipo` and
// `idvideo`. Both are pasted in unescaped and must not contain XML markup.
QByteArray onePost(const QByteArray &tipo, const QByteArray &idvideo)
{
    return "<html><body><pre><xml><griddata><post><id>9</id><tipo_elemento>videos</tipo_elemento>"
           "<comentarios>2</comentarios><curtidas>4</curtidas>"
           "<id_elemento>509</id_elemento><tem_foto>0</tem_foto><item><imagem>http://127.0.0.1/app_vd/img/v9.png"
           "</imagem><tipo>" +
           tipo + "</tipo><idvideo>" + idvideo +
           "</idvideo></item></post>"
           "</griddata></xml></pre></body></html>";
}

// A data row's << must be given the type of its column, so the view names are held as QString for
// the QString columns.
const QString kFotos(kViewVelisaFotos);
const QString kVideos(kViewVelisaVideos);

// A well-formed answer that simply has no post, as distinct from an empty body or a failed
// request.
const QByteArray kNoPosts = "<html><body><pre><xml><griddata></griddata></xml></pre></body></html>";

// The pairs a feed request carries between the action and the common suffix, "nada" shown as "*".
QStringList feedPairs(const ContentRequest &request)
{
    QStringList out;
    bool inFeed = false;
    for (const auto &[key, value] : request.pairs) {
        // The common suffix starts at this key. It is left out here because requests() checks it
        // separately through suffixProblem.
        if (key == QLatin1String("versao"))
            break;
        if (inFeed) {
            if (key == QLatin1String("nada")) {
                // The value of `nada` differs from request to request, so just its range is
                // checked. "0.37" becomes "nada=*", while "2" or "abc" keeps its text and shows up
                // in the failed comparison.
                bool ok = false;
                const double n = value.toDouble(&ok);
                out << (ok && n >= 0 && n <= 1 ? QStringLiteral("nada=*") : QStringLiteral("nada=") + value);
            } else {
                out << key + QLatin1Char('=') + value;
            }
        }
        // Set after the output step above, so the action pair itself stays out of the list and
        // collecting starts with the pair that follows it.
        if (key == QLatin1String("action"))
            inFeed = true;
    }
    return out;
}

} // namespace

// The photo and video feeds on the real application object against the local content server:
// their requests, reading an answer into posts, the pager, the post change, the surroundings, the
// switch between the feeds, the search and the share.
class TestFeed : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these three by name: the first runs once before everything, the other two
    // around each test function and, for a function with data, around each of its rows.
    void initTestCase();
    void init();
    void cleanup();

    // The suffix _data ties a slot to the test function of the same name. Its rows are built
    // first, then the test runs once per row.
    void requests_data();
    void requests();
    void answerIntoRecords_data();
    void answerIntoRecords();
    void pagerScript_data();
    void pagerScript();
    void feedPaging_data();
    void feedPaging();
    void emptyAnswerAfterPostsLeavesNothingToPage_data();
    void emptyAnswerAfterPostsLeavesNothingToPage();
    void tapHidesTheSurroundings();
    void switchOpensTheOtherFeedOnThePost_data();
    void switchOpensTheOtherFeedOnThePost();
    void emptySearchMessage_data();
    void emptySearchMessage();
    void shareLoggedIn_data();
    void shareLoggedIn();
    void videoLinks_data();
    void videoLinks();
    void shareLoggedOutResumesOnceAfterTheLogin();
    void keptAliveFeedComesBackAsItWas();
    void desktopShareShowsAPreview();

private:
    void start(bool velisa, bool logged);
    // Delivers the method calls queued for the navigator itself. Events of other kinds, or posted
    // to its children, stay in the queue. Without this step a view just pushed or popped could not
    // be relied on to be in place.
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    // Pushes a feed and waits for its first answer; with an answer, every later request of its action
    // gets that one.
    PostFeed *open(const QString &viewClass, const QVariant &data = QVariant(),
                   const QByteArray &answer = QByteArray());
    // Succeeds at once when no request is under way, so it has to be called after the request was
    // started. It runs the event loop meanwhile and gives up after ten seconds.
    bool waitForAnswer(PostFeed *feed) const
    {
        return QTest::qWaitFor([feed] { return feed->datasourceXML()->requestsUnderWay() == 0; }, 10000);
    }
    // One drag to an edge (2: next, 0: previous) and its settle tick.
    static void drag(PostFeed *feed, int edge)
    {
        // The touch-down comes first because the pager moves its index by at most one step per
        // touch. With a view height of 600, edge 2 is position 1200 and edge 0 is position 0; the
        // resting place in the middle is 600.
        FeedPager *pager = feed->paidaimagem();
        pager->paidaimagem_mouseDownHandler();
        pager->bindScrolVerticalPosition(edge * pager->viewHeight());
        // Calls the settle tick by hand rather than waiting for it, and only if the position
        // started the timer. On the video feed the post may still be unchanged afterwards, until
        // the pager's change delay has run out.
        if (pager->meuTimer().isActive())
            pager->validarScroll();
    }
    // The device check's answer with the share switch on.
    bool shareSwitchOn()
    {
        // Tests that expect the share button call this after start() and before open(). The switch
        // is read from the device check's answer, so it is not there right after init().
        RenderElemento::init();
        return QTest::qWaitFor([] { return RenderElemento::switchValue(RenderElemento::Share) == 1; }, 10000);
    }
    // Empty when there is no current post, so a comparison fails cleanly where a direct access
    // would dereference null.
    QString shownId(const PostFeed *feed) const { return feed->itemAtual() ? feed->itemAtual()->id : QString(); }

    // Lives as long as the test object, which is its parent. init() clears its scripts and log, so
    // one row's answers and request counts do not reach the next.
    ContentServer *m_server = nullptr;
    // The application gets pointers to this and to the dialog. Both are declared before m_app and
    // therefore outlive it when the members are destroyed in reverse order.
    RecordingDeviceServices m_device;
    RecordingDialog m_dialog;
    std::unique_ptr<quelvo> m_app;
    // Points to the client the factory made last, without owning it. It stays null until something
    // asks for a client, so tests check it before use.
    FakeFacebookClient *m_fake = nullptr;
    FakeFacebookClient::Config m_facebook;
};

void TestFeed::initTestCase()
{
    // The server has to be listening before init() asks it for its base address. If listening
    // fails, Qt Test does not go on to the test functions.
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

void TestFeed::init()
{
    quelvotest::freshAppState();
    JoomlaUtils::configure(m_server->baseUrl());
    m_server->resetScripts();
    m_server->clearLog();
    m_server->deviceCheck().resetSwitches();
    // Fixes the language, because the share texts expected in shareLoggedIn_data() are written out
    // in Portuguese.
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR")});
    FacebookManagerUtilsSpreadium::resetForTests();
    m_fake = nullptr;
    m_facebook = {};
    // The raw pointer is noted before ownership goes to the caller, which lets a test inspect the
    // client that the application uses. A further creation would make m_fake point to the newer
    // one.
    FacebookClient::setFactory([this]() -> std::unique_ptr<FacebookClient> {
        auto client = std::make_unique<FakeFacebookClient>(m_facebook);
        m_fake = client.get();
        return client;
    });
}

void TestFeed::cleanup()
{
    // Popups go first, while the application whose back key router the popup manager was given in
    // start() still exists.
    PopupManager::instance()->reset();
    m_app.reset();
    // An empty optional takes back the variant that start() forced.
    quelvo::setIsVelisaForTests(std::nullopt);
    FacebookManagerUtilsSpreadium::resetForTests();
    // The factory captures this test object and writes to its members, so it is removed once the
    // test is over.
    FacebookClient::setFactory(nullptr);
    SessionManagerUtils::resetForTests();
    // Objects released with deleteLater() are destroyed here and now, so they do not linger into
    // the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFeed::start(bool velisa, bool logged)
{
    // The variant and the login must be in place before the application is built and started, so
    // that it comes up with them from the beginning.
    quelvo::setIsVelisaForTests(velisa);
    if (logged) {
        JoomlaUtils::setUsernameJoomla(QStringLiteral("ana"));
        JoomlaUtils::setPasswordJoomla(QStringLiteral("h4sh"));
        JoomlaUtils::setIsUserLogged(true);
    }
    m_app = std::make_unique<quelvo>(&m_device);
    // Host, size, dialog and back key router are all set before m_app->start(), so whatever the
    // start sets off already finds them.
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    m_app->setConfirmationDialog(&m_dialog);
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    m_app->start();
    // Delivers the navigator calls that the start may have queued, so that they do not run after
    // the test has pushed a view of its own.
    flush();
    m_app->mainvn()->setWidth(480);
    m_app->mainvn()->setHeight(716);
}

// Returns null when the view on top is not a feed or the answer does not come in time, so callers
// check the result before using it. An empty `answer` leaves the server to reply in its own way.
PostFeed *TestFeed::open(const QString &viewClass, const QVariant &data, const QByteArray &answer)
{
    const QString action = viewClass == kViewVelisaVideos ? QStringLiteral("videos") : QStringLiteral("fotos2");
    // The answer has to be scripted before the push, because the view sends its first request
    // without further prompting once it is shown.
    if (!answer.isEmpty())
        m_server->script(action, Behaviour::rawBody(answer));
    m_app->mainvn()->pushView(viewClass, data);
    flush();
    auto *feed = qobject_cast<PostFeed *>(m_app->mainvn()->activeView());
    if (!feed)
        return nullptr;
    // The height that drag() multiplies into positions. tapHidesTheSurroundings() also counts on
    // it when it computes where the dots belong.
    feed->paidaimagem()->setViewHeight(600);
    if (!waitForAnswer(feed))
        return nullptr;
    return feed;
}

void TestFeed::requests_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QVariant>("reload"); // the term of a reload after the first answer; none when invalid
    QTest::addColumn<QStringList>("pairs");

    // The tile's own tipo_elemento, "imagem", must not reach the server: the rows below expect
    // "fotos" or "videos" according to the feed that was opened. The numeric ids arrive as text.
    const QVariantMap tile{
        {"id_elemento", 12}, {"id_blogueira", 5}, {"view_origem", "listaHome"}, {"tipo_elemento", "imagem"}};
    const QStringList credentials{"username=ana", "password=h4sh"};
    // The tile has no visao_salvo, yet the key is still sent, with an empty value. The position of
    // each pair counts too, since whole lists are compared.
    QTest::newRow("photos from a home tile") << kFotos << true << QVariant(tile) << QVariant()
                                             << (QStringList{"visao_salvo=", "id_elemento=12", "id_blogueira=5",
                                                             "view_origem=listaHome", "tipo_elemento=fotos", "nada=*"} +
                                                 credentials);
    // Without a login the credentials are sent as empty values instead of being dropped.
    QTest::newRow("photos from the side menu, logged out")
        << kFotos << false << QVariant(QVariantMap{{"visao_salvo", "inicio"}}) << QVariant()
        << QStringList{"visao_salvo=inicio",  "id_elemento=", "id_blogueira=", "view_origem=",
                       "tipo_elemento=fotos", "nada=*",       "username=",     "password="};
    // No data at all is told apart from data without visao_salvo: the first sends "chegouNull",
    // the second an empty value.
    QTest::newRow("photos without data") << kFotos << true << QVariant() << QVariant()
                                         << (QStringList{"visao_salvo=chegouNull", "id_elemento=", "id_blogueira=",
                                                         "view_origem=", "tipo_elemento=fotos", "nada=*"} +
                                             credentials);
    QTest::newRow("videos from a home tile")
        << kVideos << true << QVariant(tile) << QVariant()
        << (QStringList{"visao_salvo=", "id_elemento=12", "id_blogueira=5", "view_origem=listaHome",
                        "tipo_elemento=videos", "nada=*"} +
            credentials);
    // This word is an origin and not a search term, so it replaces visao_salvo while busca stays
    // empty. A reload also adds busca and refresh=1 after the credentials.
    QTest::newRow("reload from the side menu")
        << kFotos << true << QVariant(tile) << QVariant("vimDoMenu")
        << (QStringList{"visao_salvo=vimDoMenu", "id_elemento=12", "id_blogueira=5", "view_origem=listaHome",
                        "tipo_elemento=fotos", "nada=*"} +
            credentials + QStringList{"busca=", "refresh=1"});
    // Here the word changes nothing: visao_salvo keeps the "inicio" it was opened with, and busca
    // stays empty.
    QTest::newRow("reload with the default origin word")
        << kFotos << true << QVariant(QVariantMap{{"visao_salvo", "inicio"}}) << QVariant("origemPadrao")
        << (QStringList{"visao_salvo=inicio", "id_elemento=", "id_blogueira=", "view_origem=", "tipo_elemento=fotos",
                        "nada=*"} +
            credentials + QStringList{"busca=", "refresh=1"});
    // Typed text reaches the server exactly, whatever it holds.
    QTest::newRow("search with query characters")
        << kVideos << true << QVariant(QVariantMap{{"visao_salvo", "vimDoHeadear"}})
        << QVariant("vestido & busca=x+y #1")
        << (QStringList{"visao_salvo=vimDoHeadear",
                        "id_elemento=", "id_blogueira=", "view_origem=", "tipo_elemento=videos", "nada=*"} +
            credentials + QStringList{"busca=vestido & busca=x+y #1", "refresh=1"});
}

void TestFeed::requests()
{
    QFETCH(QString, viewClass);
    QFETCH(bool, logged);
    QFETCH(QVariant, data);
    QFETCH(QVariant, reload);
    QFETCH(QStringList, pairs);
    start(false, logged);
    PostFeed *feed = open(viewClass, data);
    QVERIFY(feed);
    const QString action = viewClass == kViewVelisaVideos ? QStringLiteral("videos") : QStringLiteral("fotos2");
    // A valid `reload` means that the second request is the one compared. The count of two ensures
    // that last() below is the reload and not the opening request.
    if (reload.isValid()) {
        QVERIFY(feed->atualiza(reload.toString()));
        QVERIFY(waitForAnswer(feed));
        QCOMPARE(m_server->requestCount(action), 2);
    }
    const ContentRequest sent = m_server->requests(action).last();
    QCOMPARE(feedPairs(sent), pairs);
    QVERIFY2(sent.suffixProblem.isEmpty(), qPrintable(sent.suffixProblem));
}

void TestFeed::answerIntoRecords_data()
{
    QTest::addColumn<QByteArray>("verify");
    QTest::addColumn<bool>("tabBefore"); // the header's videos tab before the answer
    QTest::addColumn<bool>("btnVideos"); // and after it

    // In the first two rows the tab starts opposite to the expected result, so the answer has to
    // move it. The third leaves out the element and expects the tab to stay as it was.
    QTest::newRow("temVideo 1") << QByteArray("<verify><temVideo>1</temVideo></verify>") << false << true;
    QTest::newRow("temVideo 0") << QByteArray("<verify><temVideo>0</temVideo></verify>") << true << false;
    QTest::newRow("no verify: unchanged") << QByteArray() << false << false;
}

void TestFeed::answerIntoRecords()
{
    QFETCH(QByteArray, verify);
    QFETCH(bool, tabBefore);
    QFETCH(bool, btnVideos);
    start(false, true);
    QVERIFY(shareSwitchOn());
    PostFeed *feed = open(kViewVelisaFotos, QVariant(), threePosts(verify));
    QVERIFY(feed);
    // Once more, from the tab state of the row.
    feed->header()->setBtnVideosVisible(tabBefore);
    // The first answer has already set the tab, so a second one is needed to start from the row's
    // state. The same script serves it, and the count of three below shows that posts are replaced
    // and not added to.
    QVERIFY(feed->atualiza(QString()));
    QVERIFY(waitForAnswer(feed));
    // Watches the model until the end of the test and fails it if the model's signals or indexes
    // contradict each other while posts are paged and changed.
    QAbstractItemModelTester tester(feed->meuArrayComTodoXML());

    QCOMPARE(feed->meuArrayComTodoXML()->count(), 3);
    QCOMPARE(feed->paidaimagem()->count(), 3);
    QCOMPARE(feed->header()->btnVideosVisible(), btnVideos);

    // The footer takes the first post: counts as numbers, flags set by "1".
    const footerVelisaDurvane *footer = feed->footer();
    QCOMPARE(footer->comentarios(), 3.0);
    QVERIFY(footer->eu_comentei());
    QVERIFY(!footer->eu_curti());
    QVERIFY(footer->eu_salvei());
    QCOMPARE(footer->curtidas(), 10.0);
    QCOMPARE(footer->titulo(), QStringLiteral("Look do dia"));
    QCOMPARE(footer->txt_tempo(), QStringLiteral("2 h"));
    QCOMPARE(footer->nome_blog(), QStringLiteral("Blog da Ana"));
    QCOMPARE(footer->id_elemento(), QStringLiteral("501"));
    QCOMPARE(footer->tipo_elemento(), QStringLiteral("fotos"));
    QCOMPARE(footer->id_blogueira(), QStringLiteral("5"));
    QCOMPARE(feed->header()->id_elemento(), QStringLiteral("501"));
    QCOMPARE(feed->header()->id_blogueira(), QStringLiteral("5"));
    QCOMPARE(feed->lista()->lista()->count(), 3);
    // The first post has tem_video 1, so this photo feed offers the way to the videos. The second
    // post has no such element, and the button goes again below.
    QVERIFY(feed->goOtherVisible());
    QVERIFY(feed->shareVisible());
    QVERIFY(feed->footerVisible());
    QVERIFY(!m_app->popupWaiting());

    // A post of one item, without flags: everything cleared.
    drag(feed, 2);
    QCOMPARE(shownId(feed), QStringLiteral("2"));
    QCOMPARE(feed->footer()->curtidas(), 7.0);
    // The first post had this flag set, so an absent element has to clear it and not leave the
    // earlier value standing.
    QVERIFY(!feed->footer()->eu_salvei());
    QCOMPARE(feed->lista()->lista()->count(), 1);
    QVERIFY(!feed->goOtherVisible());
    // A post without items empties the carousel.
    drag(feed, 2);
    QCOMPARE(shownId(feed), QStringLiteral("3"));
    QCOMPARE(feed->lista()->lista()->count(), 0);
    // The neighbours wrap like the paging does. From the third and last post, the next picture
    // belongs to the first post and the previous one to the second.
    QCOMPARE(feed->imagemSeguinte(), QStringLiteral("http://127.0.0.1/app_vd/img/a1.png"));
    QCOMPARE(feed->imagemAnterior(), QStringLiteral("http://127.0.0.1/app_vd/img/b1.png"));

    // A like made in the footer stays with its post when the user pages away and back.
    drag(feed, 2);
    QCOMPARE(shownId(feed), QStringLiteral("1"));
    // These values differ from the answer's 0 and 10, so seeing them again after paging to the
    // second post and back shows that they were written to the record and not just held in the
    // footer.
    feed->footer()->setEu_curti(true);
    feed->footer()->setCurtidas(11);
    drag(feed, 2);
    QCOMPARE(feed->footer()->curtidas(), 7.0);
    QVERIFY(!feed->footer()->eu_curti());
    drag(feed, 0);
    QCOMPARE(shownId(feed), QStringLiteral("1"));
    QCOMPARE(feed->footer()->curtidas(), 11.0);
    QVERIFY(feed->footer()->eu_curti());
    // The record keeps the flag as text, in the same form in which the answer delivers it.
    QCOMPARE(feed->meuArrayComTodoXML()->at(0)->curti, QStringLiteral("1"));
}

void TestFeed::pagerScript_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("script"); // d: touch-down; 0, 1, 2: position in view heights; t: settle tick
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("changes"); // post changes due
    QTest::addColumn<int>("middles"); // scroller sent back to the middle by the pager itself

    QTest::newRow("next") << false << 3 << 0 << "d2t" << 1 << 1 << 0;
    QTest::newRow("previous") << false << 3 << 2 << "d0t" << 1 << 1 << 0;
    // The blank in the script is skipped. The first "2t" moves the index from 0 to 1; the second,
    // without a new touch, announces another change but leaves the index at 1.
    QTest::newRow("one step per touch") << false << 3 << 0 << "d2t1 2t" << 1 << 2 << 0;
    // The same path with a touch-down in between: the index goes from 0 to 1 and then to 2.
    QTest::newRow("a new touch steps again") << false << 4 << 0 << "d2t1d2t" << 2 << 2 << 0;
    QTest::newRow("next on the last wraps") << false << 3 << 2 << "d2t" << 0 << 1 << 0;
    QTest::newRow("previous on the first wraps") << false << 3 << 0 << "d0t" << 2 << 1 << 0;
    // With a single post both directions wrap from 0 to 0, and each still announces a change.
    QTest::newRow("one post") << false << 1 << 0 << "d2td0t" << 0 << 2 << 0;
    // Nothing to step through, yet the change is announced and the index stays at 0 without
    // leaving its range.
    QTest::newRow("no posts") << false << 0 << 0 << "d2t" << 0 << 1 << 0;
    // Coming back to the middle before the tick cancels the step, so the "t" finds no running
    // timer and does nothing.
    QTest::newRow("middle stops the timer") << false << 3 << 0 << "d21t" << 0 << 0 << 0;
    // The video policy does not wrap backwards. The pager announces no change and asks for the
    // middle itself, which no other row expects. Forwards it wraps just like the photos, as the
    // next row shows.
    QTest::newRow("video previous on the first springs back") << true << 3 << 0 << "d0t" << 0 << 0 << 1;
    QTest::newRow("video next on the last wraps") << true << 3 << 2 << "d2t" << 0 << 1 << 0;
    QTest::newRow("video previous") << true << 3 << 2 << "d0t" << 1 << 1 << 0;
}

void TestFeed::pagerScript()
{
    QFETCH(bool, video);
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(QString, script);
    QFETCH(int, index);
    QFETCH(int, changes);
    QFETCH(int, middles);

    FeedPager pager(video ? FeedPager::videoPolicy() : FeedPager::photoPolicy());
    QCOMPARE(pager.meuTimer().interval(), 10);
    QCOMPARE(pager.timerVaiProSeguinte().interval(), 200);
    pager.setViewHeight(600);
    pager.setCount(count);
    pager.setIndex(start);
    // No event loop runs in this test, so the pager's timers cannot fire by themselves. Everything
    // the spies record comes from the handlers that the script calls.
    QSignalSpy change(&pager, &FeedPager::mudaItemAtual);
    QSignalSpy middle(&pager, &FeedPager::scrollToMiddle);

    // Before the first answer with posts, positions are not looked at.
    pager.bindScrolVerticalPosition(1200);
    QVERIFY(!pager.meuTimer().isActive());
    pager.setCarregouTudo();

    for (const QChar c : script) {
        if (c == u'd') {
            pager.paidaimagem_mouseDownHandler();
        } else if (c == u't') {
            // Like a real timer, a stopped one has no tick. Scripts can therefore contain a "t"
            // that must have no effect.
            if (pager.meuTimer().isActive())
                pager.validarScroll();
            // The video feed changes the post only at the change delay tick.
            if (video) {
                // The change belongs to vaiProSeguinte() alone: the count stays put until that
                // call, rises by exactly one, and the delay timer is left stopped.
                const int before = int(change.size());
                if (pager.timerVaiProSeguinte().isActive()) {
                    QCOMPARE(int(change.size()), before);
                    pager.vaiProSeguinte();
                    QCOMPARE(int(change.size()), before + 1);
                    QVERIFY(!pager.timerVaiProSeguinte().isActive());
                }
            }
        } else if (c.isDigit()) {
            pager.bindScrolVerticalPosition(c.digitValue() * 600.0);
            // Both edges keep the settle timer running and the middle stops it. This holds for an
            // empty pager and for a second edge within the same touch as well.
            QCOMPARE(pager.meuTimer().isActive(), c != u'1');
        }
    }
    QCOMPARE(pager.index(), index);
    QCOMPARE(int(change.size()), changes);
    QCOMPARE(int(middle.size()), middles);
}

void TestFeed::feedPaging_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<int>("edge");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("delayed");

    // The two feeds differ at the first post: photos wrap round to the third post, videos stay on
    // the first.
    QTest::newRow("photos, previous on the first shows the last") << kFotos << 0 << "3" << false;
    QTest::newRow("photos, next") << kFotos << 2 << "2" << false;
    QTest::newRow("videos, previous on the first stays") << kVideos << 0 << "1" << false;
    QTest::newRow("videos, next waits for the delay") << kVideos << 2 << "2" << true;
}

void TestFeed::feedPaging()
{
    QFETCH(QString, viewClass);
    QFETCH(int, edge);
    QFETCH(QString, shown);
    QFETCH(bool, delayed);
    start(false, true);
    PostFeed *feed = open(viewClass, QVariant(), threePosts());
    QVERIFY(feed);
    QCOMPARE(shownId(feed), QStringLiteral("1"));
    // The spies are attached after the first answer, so what they count comes from the drag and
    // not from the opening of the feed.
    QSignalSpy middle(feed->paidaimagem(), &FeedPager::scrollToMiddle);
    QSignalSpy neighbours(feed, &PostFeed::neighboursChanged);
    // One event is expected in each row, including the one whose post stays where it is.
    int scrolled = 0;
    m_app->events()->addEventListener(AppEvents::kScrollVertical, feed, [&scrolled](AppEvent &) { ++scrolled; });

    drag(feed, edge);
    QCOMPARE(feed->paidaimagem()->timerVaiProSeguinte().isActive(), delayed);
    // The old post has to be shown until the pager's 200 ms delay ends. Unlike pagerScript(), this
    // lets the real timer run out while the event loop turns.
    if (delayed) {
        QCOMPARE(shownId(feed), QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(shownId(feed), shown, 10000);
    }
    QCOMPARE(shownId(feed), shown);
    // Expected once in each row. Where the post changes, the request for the middle comes from the
    // feed, since the pager alone makes none in pagerScript().
    QCOMPARE(int(middle.size()), 1);
    QCOMPARE(feed->header()->id_elemento(), QStringLiteral("50") + shown);
    // The pages above and below are told of their new pictures once, when the post moves.
    QCOMPARE(int(neighbours.size()), shown == QLatin1String("1") ? 0 : 1);
    // The hints are not done: the feed says that it changed its post.
    QCOMPARE(scrolled, 1);
}

void TestFeed::emptyAnswerAfterPostsLeavesNothingToPage_data()
{
    // An answer without posts, one without content and a failed request must all leave the feed in
    // the same empty state.
    QTest::addColumn<Behaviour>("second");
    QTest::newRow("no posts") << Behaviour::rawBody(kNoPosts);
    QTest::newRow("empty body") << Behaviour::empty();
    QTest::newRow("request fault") << Behaviour::http500();
}

void TestFeed::emptyAnswerAfterPostsLeavesNothingToPage()
{
    QFETCH(Behaviour, second);
    start(false, true);
    PostFeed *feed = open(kViewVelisaFotos, QVariant(), threePosts());
    QVERIFY(feed);
    QCOMPARE(feed->meuArrayComTodoXML()->count(), 3);
    // Set up before the reload, so it also watches the model while its three posts are taken away.
    QAbstractItemModelTester tester(feed->meuArrayComTodoXML());

    m_server->script(QStringLiteral("fotos2"), second);
    QVERIFY(feed->atualiza(QStringLiteral("vimDoMenu")));
    QVERIFY(waitForAnswer(feed));
    QCOMPARE(feed->meuArrayComTodoXML()->count(), 0);
    QVERIFY(!feed->hasPost());
    // The header stays, while everything that depends on a current post is hidden.
    QVERIFY(feed->headerVisible());
    QVERIFY(!feed->footerVisible());
    QVERIFY(!feed->shareVisible());
    QVERIFY(!feed->goOtherVisible());
    QVERIFY(!feed->lista()->isVisible());
    QVERIFY(!m_app->popupWaiting());

    // Even with nothing to page, each drag must end with the scroller sent back to the middle, or
    // it would rest at an edge. Two drags therefore give two signals.
    QSignalSpy middle(feed->paidaimagem(), &FeedPager::scrollToMiddle);
    drag(feed, 2);
    drag(feed, 0);
    QVERIFY(!feed->hasPost());
    QCOMPARE(feed->lista()->lista()->count(), 0);
    QCOMPARE(int(middle.size()), 2);
    PopupManager::instance()->reset();
}

void TestFeed::tapHidesTheSurroundings()
{
    start(false, true);
    QVERIFY(shareSwitchOn());
    PostFeed *feed = open(kViewVelisaFotos, QVariant(), threePosts());
    QVERIFY(feed);
    currentMediaIndicator *dots = feed->lista()->compBolinhas();
    // The dots sit at 61.2 while the surroundings are shown and move up to 18 when they are
    // hidden.
    QCOMPARE(dots->top(), 600 * 0.102);

    // The tap goes in through the carousel and must reach the feed. Further down the feed's own
    // handler is called, which brings the hidden parts back.
    feed->lista()->lista_clickHandler(0);
    QVERIFY(!feed->footerVisible());
    QVERIFY(!feed->headerVisible());
    QVERIFY(!feed->shareVisible());
    QVERIFY(!feed->goOtherVisible());
    QCOMPARE(dots->top(), 600 * 0.03);
    // The share switch shows the share button alone.
    m_app->events()->dispatchEvent(AppEvents::kAtualizaVisibleShare);
    QVERIFY(feed->shareVisible());
    QVERIFY(!feed->footerVisible());

    feed->lista_clickHandler();
    QVERIFY(feed->footerVisible());
    QVERIFY(feed->headerVisible());
    QVERIFY(feed->shareVisible());
    QVERIFY(feed->goOtherVisible());
    QCOMPARE(dots->top(), 600 * 0.102);

    // The video feed's tap on the post does nothing.
    PostFeed *videos = open(kViewVelisaVideos, QVariant(), threePosts());
    QVERIFY(videos);
    videos->lista_clickHandler();
    QVERIFY(videos->footerVisible());
}

void TestFeed::switchOpensTheOtherFeedOnThePost_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("to");

    // The answer is scripted for the starting feed's action alone. The feed that opens second gets
    // whatever the server replies by itself, and that has to contain a post.
    QTest::newRow("photos to videos") << kFotos << threePosts() << kVideos;
    QTest::newRow("videos to photos") << kVideos << onePost("youtube", "abc") << kFotos;
}

void TestFeed::switchOpensTheOtherFeedOnThePost()
{
    QFETCH(QString, from);
    QFETCH(QByteArray, answer);
    QFETCH(QString, to);
    start(false, true);
    PostFeed *feed = open(from, QVariant(), answer);
    QVERIFY(feed);
    // Taken before the click, as the values the other feed must be opened with.
    const QVariantMap footer = feed->footer()->navigationData();

    m_server->clearLog();
    feed->trocarFotos()->click();
    flush();
    QCOMPARE(m_app->mainvn()->stackClassNames().last(), to);
    auto *other = qobject_cast<PostFeed *>(m_app->mainvn()->activeView());
    QVERIFY(other && other != feed);
    // The first feed stays on the stack beneath the new one, so its current post can still be read
    // for the comparison.
    QCOMPARE(other->data().toMap(), footer);
    QCOMPARE(footer.value("id_elemento").toString(), feed->itemAtual()->id_elemento);
    // The other feed opens with the post's values and asks for the post first.
    QCOMPARE(other->footer()->navigationData(), footer);
    // The wait comes after the footer check because an answer fills the footer with its own first
    // post, which would hide whether the pushed values had been used.
    QVERIFY(waitForAnswer(other));
    const QString action = to == kViewVelisaVideos ? QStringLiteral("videos") : QStringLiteral("fotos2");
    const QString id = footer.value("id_elemento").toString();
    QCOMPARE(m_server->requests(action).last().value(QStringLiteral("id_elemento")), id);
    QVERIFY(other->hasPost());
}

void TestFeed::emptySearchMessage_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("message");

    // A typed term that finds nothing brings the message in both feeds. The side menu's word
    // brings it only in the video feed, and neither the empty term nor the default origin word
    // does.
    QTest::newRow("videos from the side menu") << kVideos << "vimDoMenu" << true;
    QTest::newRow("videos from the logo") << kVideos << "" << false;
    QTest::newRow("videos, a search") << kVideos << "nada disso" << true;
    QTest::newRow("photos, a search") << kFotos << "nada disso" << true;
    QTest::newRow("photos from the side menu") << kFotos << "vimDoMenu" << false;
    QTest::newRow("photos with the default origin word") << kFotos << "origemPadrao" << false;
}

void TestFeed::emptySearchMessage()
{
    QFETCH(QString, viewClass);
    QFETCH(QString, term);
    QFETCH(bool, message);
    start(false, true);
    // The feed opens with posts, so any alert counted below comes from the reload that finds none.
    PostFeed *feed = open(viewClass, QVariant(), threePosts());
    QVERIFY(feed);
    m_server->script(viewClass == kViewVelisaVideos ? QStringLiteral("videos") : QStringLiteral("fotos2"),
                     Behaviour::rawBody(kNoPosts));
    QVERIFY(feed->atualiza(term));
    QVERIFY(waitForAnswer(feed));
    const QList<Alert *> alerts = PopupManager::instance()->open<Alert>();
    QCOMPARE(alerts.size(), message ? 1 : 0);
    if (message)
        QCOMPARE(alerts.first()->message(), qtTrId("RESULTA_DA_BUSCA_VAZIA"));
    QVERIFY(feed->headerVisible());
}

void TestFeed::shareLoggedIn_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<QByteArray>("answer");
    // In the order in which the client receives them: title, text, caption, link, picture.
    QTest::addColumn<QStringList>("values");

    const QString photo = QStringLiteral("http://127.0.0.1/app_vd/img/a1.png");
    QTest::newRow("photo, network") << false << kFotos << threePosts()
                                    << QStringList{"Compartilhado por Quelvo",
                                                   "ana compartilhou uma foto do aplicativo Quelvo",
                                                   "Baixe agora o Quelvo", "http://127.0.0.1/app_vd/post/1", photo};
    // The variant replaces the application's name in all three texts, while link and picture stay
    // the same.
    QTest::newRow("photo, personality") << true << kFotos << threePosts()
                                        << QStringList{"Compartilhado por Velisa Durvane",
                                                       "ana compartilhou uma foto do aplicativo Velisa Durvane",
                                                       "Baixe agora o Velisa Durvane", "http://127.0.0.1/app_vd/post/1",
                                                       photo};
    // Only web addresses are passed on.
    QTest::newRow("photo, link and picture not web addresses")
        << false << kFotos << threePosts("", "javascript:alert(1)", "file:///etc/passwd")
        << QStringList{"Compartilhado por Quelvo", "ana compartilhou uma foto do aplicativo Quelvo",
                       "Baixe agora o Quelvo", "", ""};
    QTest::newRow("youtube video") << false << kVideos << onePost("youtube", "aB3_x-9")
                                   << QStringList{"Compartilhado por Quelvo",
                                                  "ana compartilhou um vídeo do aplicativo Quelvo",
                                                  "Baixe agora o Quelvo", "https://yt.example/watch?v=aB3_x-9",
                                                  "http://127.0.0.1/app_vd/img/v9.png"};
    // A kind without a link of its own is still shared, with an empty link and with its picture.
    QTest::newRow("video of another kind")
        << false << kVideos << onePost("mp4", "clip")
        << QStringList{"Compartilhado por Quelvo", "ana compartilhou um vídeo do aplicativo Quelvo",
                       "Baixe agora o Quelvo", "", "http://127.0.0.1/app_vd/img/v9.png"};
}

void TestFeed::shareLoggedIn()
{
    QFETCH(bool, velisa);
    QFETCH(QString, viewClass);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, values);
    AppSettings::current().setValue(QStringLiteral("youtubeHost"), QStringLiteral("https://yt.example/"));
    AppSettings::current().setValue(QStringLiteral("facebookAppId"), QStringLiteral("fb-app"));
    start(velisa, true);
    PostFeed *feed = open(viewClass, QVariant(), answer);
    QVERIFY(feed);

    feed->botaoShare()->click();
    QVERIFY(m_fake);
    // Comparing whole lists also checks the counts: one click means one initialisation, one
    // authentication and one share.
    QCOMPARE(m_fake->inits, (QList<QPair<QString, QString>>{{"fb-app", ""}}));
    QCOMPARE(m_fake->authentications, QStringList{FacebookManagerUtilsSpreadium::kPermissions});
    QCOMPARE(m_fake->shares, QList<QStringList>{values});
    // The registration sheet is for users who are logged out and must not appear here.
    QVERIFY(PopupManager::instance()->open<AlertCadastrar>().isEmpty());

    // Without Facebook nothing is shared.
    m_fake->config().supported = false;
    feed->btn_share_foto_clickHandler();
    QCOMPARE(m_fake->shares.size(), 1);
}

void TestFeed::videoLinks_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("idvideo");
    QTest::addColumn<QString>("link"); // "" for none

    QTest::newRow("youtube") << "youtube"
                             << "aB3_x-9Qz1k"
                             << "https://yt.example/watch?v=aB3_x-9Qz1k";
    // The longest id accepted. The next row adds one character and gets no link, which fixes the
    // limit between 64 and 65.
    QTest::newRow("youtube, 64 characters")
        << "youtube" << QString(64, u'a') << "https://yt.example/watch?v=" + QString(64, u'a');
    QTest::newRow("youtube, 65 characters") << "youtube" << QString(65, u'a') << "";
    // An id that would add a parameter to the address gives no link at all, instead of being
    // escaped or cut short.
    QTest::newRow("youtube, query characters") << "youtube"
                                               << "abc&list=x"
                                               << "";
    QTest::newRow("youtube, a path") << "youtube"
                                     << "../x"
                                     << "";
    QTest::newRow("youtube, empty") << "youtube"
                                    << ""
                                    << "";
    // Ids of this kind have to be plain positive numbers. The rows that follow refuse zero, a
    // sign, letters and path characters.
    QTest::newRow("vimeo") << "vimeo"
                           << "123456"
                           << "https://vm.example/123456";
    QTest::newRow("vimeo, zero") << "vimeo"
                                 << "0"
                                 << "";
    QTest::newRow("vimeo, not a number") << "vimeo"
                                         << "12a"
                                         << "";
    QTest::newRow("vimeo, negative") << "vimeo"
                                     << "-5"
                                     << "";
    QTest::newRow("vimeo, a path") << "vimeo"
                                   << "1/../2"
                                   << "";
    QTest::newRow("another kind") << "mp4"
                                  << "123"
                                  << "";
}

void TestFeed::videoLinks()
{
    QFETCH(QString, tipo);
    QFETCH(QString, idvideo);
    QFETCH(QString, link);
    // One host is given without a closing slash and the other with one, and each must yield
    // exactly one slash before the rest of the link.
    AppSettings::current().setValue(QStringLiteral("youtubeHost"), QStringLiteral("https://yt.example"));
    AppSettings::current().setValue(QStringLiteral("vimeoHost"), QStringLiteral("https://vm.example/"));
    MediaItemRecord item;
    item.tipo = tipo;
    item.idvideo = idvideo;
    // An absent link is turned into an empty string, which is how the rows write "none".
    QCOMPARE(PostFeed::videoLink(item).value_or(QString()), link);
}

void TestFeed::shareLoggedOutResumesOnceAfterTheLogin()
{
    start(false, false);
    // Two feeds of the same kind are stacked, so that a resumed share could reach both of them.
    PostFeed *below = open(kViewVelisaFotos, QVariant(), threePosts());
    PostFeed *feed = open(kViewVelisaFotos, QVariant(), threePosts());
    QVERIFY(below && feed && below != feed);

    feed->btn_share_foto_clickHandler();
    QCOMPARE(PopupManager::instance()->open<AlertCadastrar>().size(), 1);
    QVERIFY(!m_fake || m_fake->shares.isEmpty());
    // The share is remembered as the pending action, and voltarPraView() further down carries it
    // out.
    QCOMPARE(SessionManagerUtils::novaView(), std::optional<QString>(QStringLiteral("Share")));
    PopupManager::instance()->reset();

    // The login's walk back ends on the feed, which shares once: the feed below stays quiet.
    JoomlaUtils::setUsernameJoomla(QStringLiteral("ana"));
    JoomlaUtils::setIsUserLogged(true);
    SessionManagerUtils::voltarPraView();
    QVERIFY(m_fake);
    QCOMPARE(m_fake->shares.size(), 1);

    // The video feed opens the sheet and remembers nothing.
    JoomlaUtils::setIsUserLogged(false);
    // The earlier sheet was closed by the reset above, so the one counted below was opened by this
    // feed.
    PostFeed *videos = open(kViewVelisaVideos, QVariant(), onePost("youtube", "abc"));
    QVERIFY(videos);
    videos->btn_share_foto_clickHandler();
    QCOMPARE(PopupManager::instance()->open<AlertCadastrar>().size(), 1);
    QVERIFY(!SessionManagerUtils::hasPendingAction());
    // Still the one share from before: a user who is logged out shares nothing from the video
    // feed.
    QCOMPARE(m_fake->shares.size(), 1);
}

void TestFeed::keptAliveFeedComesBackAsItWas()
{
    start(false, true);
    const QVariantMap tile{{"id_elemento", 12}, {"visao_salvo", "inicio"}};
    PostFeed *feed = open(kViewVelisaFotos, tile, threePosts());
    QVERIFY(feed);
    // Moves off the first post, so a feed that was built anew or reloaded would show up by being
    // back on post 1.
    drag(feed, 2);
    QCOMPARE(shownId(feed), QStringLiteral("2"));
    const int requests = m_server->requestCount(QStringLiteral("fotos2"));
    // Coming back hands the feed its data once more, which must be the same data and must not set
    // off another request.
    QSignalSpy given(feed, &View::dataChanged);

    m_app->mainvn()->pushView(kViewSobre);
    flush();
    m_app->mainvn()->popView();
    flush();
    // The same object has to return, not a new view of the same class.
    QCOMPARE(m_app->mainvn()->activeView(), feed);
    QCOMPARE(given.size(), 1);
    QCOMPARE(feed->data(), QVariant(tile));
    QCOMPARE(m_app->mainvn()->minhaUltimaAcaoDeNavegacao(), QStringLiteral("popView"));
    QCOMPARE(shownId(feed), QStringLiteral("2"));
    QCOMPARE(m_server->requestCount(QStringLiteral("fotos2")), requests);
}

void TestFeed::desktopShareShowsAPreview()
{
    QStringList shown;
    // The presenter holds a reference to the local list, so it has to be removed before this
    // function ends.
    DesktopFacebookClient::setPreviewPresenter([&shown](const QString &text) { shown << text; });
    const ShareContent content{"Compartilhado por Quelvo", "ana compartilhou uma foto", "Baixe agora",
                               "https://example.org/post/1", ""};

    // Without a configured user the client counts as unsupported: it offers a notice for the user,
    // and its dialog presents nothing.
    DesktopFacebookClient without{QString()};
    QVERIFY(!without.isSupported());
    QCOMPARE(without.unsupportedShareNotice(), qtTrId("COMPARTILHAR_INDISPONIVEL"));
    without.shareDialog(content);
    QVERIFY(shown.isEmpty());

    DesktopFacebookClient with{QStringLiteral(R"({"id": "1001", "name": "Ana"})")};
    QVERIFY(with.isSupported());
    QVERIFY(with.unsupportedShareNotice().isEmpty());
    with.shareDialog(content);
    // The heading is followed by one line per filled field. The picture is empty and adds no line,
    // not even a closing line break.
    QCOMPARE(shown, QStringList{qtTrId("COMPARTILHAR_PREVIA") +
                                "\nCompartilhado por Quelvo\nana compartilhou uma foto\nBaixe agora\n"
                                "https://example.org/post/1"});
    DesktopFacebookClient::setPreviewPresenter(nullptr);
}

// The class with Q_OBJECT is defined in a source file and not in a header, so its generated moc
// code has to be included below, after the class, for the program to link.
QUELVO_TEST_MAIN(TestFeed)
#include "tst_feed.moc"
