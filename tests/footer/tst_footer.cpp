/*
 * Drives footers inside a running application: a test makes them with footer(), taps their buttons
 * and then reads captions, flags, the server's log and the active view. Likes, saves and comments
 * pass between footers as events of the application, so footers must be created after init() has
 * built it. init() also opens the photo feed and waits until its requests are answered, then
 * empties the log, so that request counts start from zero. Server answers come asynchronously,
 * which is why checks after a tap poll, while view changes are delivered at once by flush().
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "components/cache/imagecache.h"
#include "components/comentarios.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/footer/footervelisadurvane.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/renderelemento.h"
#include "components/vd/postrecord.h"
#include "events/acabei_de_comentar_event.h"
#include "events/acabei_de_curtir_event.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/sessionmanagerutils.h"
#include "views/postfeed.h"
#include "views/viewnames.h"

#include <cmath>

using namespace ViewNames;

// The post footer with the real application object and the local content server: its counts and
// captions, the likes, comments and saves that every footer of a post follows, the screens its
// buttons open and the blog picture.
class TestFooter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void countsAndCaptions_data();
    void countsAndCaptions();
    void likeCountsOnceOnEveryFooterOfThePost();
    void likeOfAnotherKindFillsOnlyItsOwnHeart();
    void loggedOutLikeCountsAfterTheLogin();
    void saveSetsTheFlagOnEveryFooterOfThePost();
    void commentEventsCountOnTheirPostOnly();
    void buttonsOpenTheCommentScreenAndThePostPage();
    void blogPictureFallsBackOnce_data();
    void blogPictureFallsBackOnce();
    void personalityEditionHasNoBlogPicture();
    void postRecordAndNavigationData();
    void buttonSizeIsFixedOnce();

private:
    footerVelisaDurvane *footer(const QString &id, const QString &tipo = QStringLiteral("fotos"), double likes = 10);
    // Stores the login directly instead of going through doLogin(), so no login flow runs. Call it
    // before the tap that needs a user.
    void logIn()
    {
        JoomlaUtils::setUsernameJoomla(QStringLiteral("ana"));
        JoomlaUtils::setPasswordJoomla(QStringLiteral("h-ana-1"));
        JoomlaUtils::setIsUserLogged(true);
    }
    // Delivers the calls queued on the view navigator right away, without running the event loop
    // for anything else. Without it activeView() could still be the screen from before a push or a
    // tap.
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    bool waitForPicture(int hits);
    // The first open login sheet, or null when none is open.
    AlertCadastrar *sheet() const
    {
        const auto open = PopupManager::instance()->open<AlertCadastrar>();
        return open.isEmpty() ? nullptr : open.first();
    }

    ContentServer *m_server = nullptr;
    // Declared before m_app, so it is destroyed after the application that holds a pointer to it.
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    // The footers have no parent; cleanup() deletes whatever is listed here, so a test that makes
    // its own footer must add it.
    QList<footerVelisaDurvane *> m_footers;
};

void TestFooter::initTestCase()
{
    // One server serves the whole run; init() resets its scripts, log and interactions between
    // tests.
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

void TestFooter::init()
{
    quelvotest::freshAppState();
    // The base address must point at the local server before the application starts, because the
    // start and the feed already send requests.
    JoomlaUtils::configure(m_server->baseUrl());
    m_server->resetScripts();
    m_server->clearLog();
    m_server->interactions().reset();
    m_app = std::make_unique<quelvo>(&m_device);
    // The host is a plain pointer to the application, which is new for each test, so it has to be
    // set again here.
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    m_app->start();
    flush();
    m_app->mainvn()->pushView(QString(kViewVelisaFotos));
    flush();
    // The feed's own request, and the device check that its share button asks for, are answered
    // before a test looks at the server's log.
    auto *feed = qobject_cast<PostFeed *>(m_app->mainvn()->activeView());
    QVERIFY(feed);
    // The device check may not exist, and then only the feed's request is waited for. A request
    // still open here could land in the log after it is cleared and spoil a count.
    QVERIFY(QTest::qWaitFor(
        [feed] {
            const HTTPServiceOrvani *check = RenderElemento::dataSourceDispositivo();
            return feed->datasourceXML()->requestsUnderWay() == 0 && (!check || check->requestsUnderWay() == 0);
        },
        10000));
    m_server->clearLog();
}

void TestFooter::cleanup()
{
    // The footers go first, while the application whose events they follow still exists.
    qDeleteAll(m_footers);
    m_footers.clear();
    PopupManager::instance()->reset();
    m_app.reset();
    SessionManagerUtils::resetForTests();
    // Takes back the edition forced by personalityEditionHasNoBlogPicture(). It is done here
    // because a failed check leaves the test function early, whereas cleanup() still runs.
    quelvo::setIsVelisaForTests(std::nullopt);
    // Objects released with deleteLater during this test are destroyed now and do not reach into
    // the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Makes a completed footer of blogger 5 and hands its ownership to m_footers. The default of 10
// likes is what the like tests count up to 11 from. Setting the id can start a picture download,
// so tests that use this helper count requests by action or expect none at all.
footerVelisaDurvane *TestFooter::footer(const QString &id, const QString &tipo, double likes)
{
    auto *f = new footerVelisaDurvane;
    m_footers << f;
    f->creationComplete();
    f->setCurtidas(likes);
    f->setId_elemento(id);
    f->setTipo_elemento(tipo);
    f->setId_blogueira(QStringLiteral("5"));
    return f;
}

// Until the server saw that many requests and no picture download is left in flight, so that a
// further fallback would show as one more request.
bool TestFooter::waitForPicture(int hits)
{
    const ContentCache *cache = ImageCache::getInstance()->cache();
    // Accepting more requests than expected ends the wait on a surplus one too, and the caller's
    // comparison of paths then shows it.
    return QTest::qWaitFor([&] { return m_server->requests().size() >= hits && cache->downloadsInFlight() == 0; });
}

void TestFooter::countsAndCaptions_data()
{
    QTest::addColumn<double>("curtidas");
    QTest::addColumn<QString>("heart");
    QTest::addColumn<double>("curtidasRead");
    QTest::addColumn<double>("comentarios");
    QTest::addColumn<QString>("balloon");
    QTest::addColumn<bool>("balloonFilled");
    QTest::addColumn<bool>("comentariosIsNumber");
    const double nan = std::nan("");
    // Zero comments read back as not a number, whereas zero likes read back as 0.
    QTest::newRow("none") << 0.0 << "Curtir" << 0.0 << 0.0 << "Comentar" << false << false;
    QTest::newRow("some") << 12.0 << "12" << 12.0 << 3.0 << "3" << true << true;
    // Likes that are not a number turn into 0, while comments stay not a number; both buttons show
    // their prompt.
    QTest::newRow("not numbers") << nan << "Curtir" << 0.0 << nan << "Comentar" << false << false;
    // The two counts treat negatives differently: -2 likes are shown as they are, but -1 comments
    // bring back the prompt and an empty balloon.
    QTest::newRow("below zero") << -2.0 << "-2" << -2.0 << -1.0 << "Comentar" << false << false;
}

void TestFooter::countsAndCaptions()
{
    QFETCH(double, curtidas);
    QFETCH(QString, heart);
    QFETCH(double, curtidasRead);
    QFETCH(double, comentarios);
    QFETCH(QString, balloon);
    QFETCH(bool, balloonFilled);
    QFETCH(bool, comentariosIsNumber);
    footerVelisaDurvane *f = footer(QStringLiteral("101"));
    // Replaces the 10 likes that footer() has set.
    f->setCurtidas(curtidas);
    f->setComentarios(comentarios);
    QCOMPARE(f->btn_coracao()->texto(), heart);
    QCOMPARE(f->curtidas(), curtidasRead);
    QCOMPARE(f->btn_balao()->texto(), balloon);
    QCOMPARE(f->btn_balao()->cheio(), balloonFilled);
    // Only whether the comment count is a number is compared, as the prompt cases have no value to
    // compare.
    QCOMPARE(!std::isnan(f->comentarios()), comentariosIsNumber);
    // The captions of the start.
    QCOMPARE(f->btn_estrela()->texto(), QStringLiteral(" Salvar"));
    // The prompt keeps a leading space, although the heart shows "Curtir" without one when there
    // are no likes.
    QCOMPARE(f->btn_coracao()->prompt(), QStringLiteral(" Curtir"));
    QCOMPARE(f->btn_ver_post()->texto(), QStringLiteral("Ver post"));
}

// For a like, "fotos" and "videos" with the same id are one post: a tap on one footer fills both
// hearts and raises both counts from 10 to 11, with a single request. Post 202 keeps its flag and
// count.
void TestFooter::likeCountsOnceOnEveryFooterOfThePost()
{
    logIn();
    footerVelisaDurvane *photos = footer(QStringLiteral("101"), QStringLiteral("fotos"));
    footerVelisaDurvane *videos = footer(QStringLiteral("101"), QStringLiteral("videos"));
    footerVelisaDurvane *other = footer(QStringLiteral("202"), QStringLiteral("fotos"), 0);
    QCOMPARE(other->btn_coracao()->texto(), QStringLiteral("Curtir"));
    photos->btn_coracao()->click();
    // The flag is set only after the server has answered, hence the polling. By then the news has
    // reached the other footers too, and they can be checked directly.
    QTRY_VERIFY(photos->eu_curti());
    for (footerVelisaDurvane *f : {photos, videos}) {
        QVERIFY(f->eu_curti());
        QCOMPARE(f->curtidas(), 11.0);
        QCOMPARE(f->btn_coracao()->texto(), QStringLiteral("11"));
        QVERIFY(f->btn_coracao()->cheio());
    }
    QVERIFY(!other->eu_curti());
    QVERIFY(!other->btn_coracao()->cheio());
    QCOMPARE(other->btn_coracao()->texto(), QStringLiteral("0")); // re-shown from its kept text
    QCOMPARE(m_server->requestCount("curtir"), 1);
    // The server files the like under the kind of the tapped footer.
    QCOMPARE(m_server->interactions().likeCount("101", "fotos"), 1);

    // The same news again, from anywhere, and a tap on a liked heart, count nothing more.
    Acabei_De_Curtir_Event again;
    again.setId_elemento(QStringLiteral("101"));
    again.setTipo_elemento(QStringLiteral("videos"));
    again.dispatchOn(*m_app->events());
    videos->btn_coracao()->click();
    // Gives a request set off by the second tap the chance to go out before the count below.
    QCoreApplication::processEvents();
    QCOMPARE(photos->curtidas(), 11.0);
    QCOMPARE(videos->curtidas(), 11.0);
    QCOMPARE(m_server->requestCount("curtir"), 1);
}

// The kind "imagem" stands apart from "fotos" even with the same id. Its like fills the tapped
// heart without raising the count, and the photo footer keeps its 4 likes and its empty flag.
void TestFooter::likeOfAnotherKindFillsOnlyItsOwnHeart()
{
    logIn();
    footerVelisaDurvane *tile = footer(QStringLiteral("101"), QStringLiteral("imagem"), 0);
    footerVelisaDurvane *photos = footer(QStringLiteral("101"), QStringLiteral("fotos"), 4);
    tile->btn_coracao()->click();
    QTRY_VERIFY(tile->eu_curti());
    QVERIFY(tile->btn_coracao()->cheio());
    QCOMPARE(tile->curtidas(), 0.0);
    // The caption becomes the unchanged count with a leading space, not the prompt and not "1".
    QCOMPARE(tile->btn_coracao()->texto(), QStringLiteral(" 0"));
    QVERIFY(!photos->eu_curti());
    QCOMPARE(photos->curtidas(), 4.0);
}

// A tap without a login opens the login sheet and sends nothing. The like is remembered and goes
// out by itself after doLogin(), with no second tap, and raises 10 to 11.
void TestFooter::loggedOutLikeCountsAfterTheLogin()
{
    footerVelisaDurvane *f = footer(QStringLiteral("101"));
    f->btn_coracao()->click();
    QVERIFY(sheet());
    // Runs the event loop once, so that a like wrongly on its way would show in the count.
    QTest::qWait(0);
    QCOMPARE(m_server->requestCount("curtir"), 0);
    QVERIFY(!f->eu_curti());

    m_app->doLogin({{"usernameJoomla", "ana"}, {"passwordJoomla", "h-ana-1"}, {"nomeCompleto", "Ana Souza"}});
    QTRY_COMPARE(f->curtidas(), 11.0);
    QCOMPARE(f->btn_coracao()->texto(), QStringLiteral("11"));
    const QList<ContentRequest> sent = m_server->requests("curtir");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().value("action_id"), QStringLiteral("101"));
    // The request carries the username key twice, so both values are compared.
    QCOMPARE(sent.first().values("username"), QStringList({"ana", "ana"}));
}

void TestFooter::saveSetsTheFlagOnEveryFooterOfThePost()
{
    logIn();
    footerVelisaDurvane *saved = footer(QStringLiteral("101"));
    footerVelisaDurvane *other = footer(QStringLiteral("101"), QStringLiteral("videos"));
    saved->setEu_salvei(true);
    saved->btn_estrela()->click(); // a save of a saved post keeps it saved
    // The tapped footer was marked as saved beforehand and proves nothing about the answer; the
    // other footer changes only through the news of the save.
    QTRY_VERIFY(other->eu_salvei());
    QVERIFY(saved->eu_salvei());
    QVERIFY(saved->btn_estrela()->cheio());
    QVERIFY(other->btn_estrela()->cheio());
    // As with likes, the record is kept under the kind of the tapped footer.
    QVERIFY(m_server->interactions().saved("ana", "101", "fotos"));
}

void TestFooter::commentEventsCountOnTheirPostOnly()
{
    footerVelisaDurvane *f = footer(QStringLiteral("101"));
    // Zero is held as not a number, so the first comment has to start the count at 1 and cannot
    // simply add to what is stored.
    f->setComentarios(0);
    Acabei_De_Comentar_Event comment;
    comment.setId_elemento(QStringLiteral("101"));
    comment.setTipo_elemento(QStringLiteral("fotos"));
    comment.dispatchOn(*m_app->events());
    QCOMPARE(f->btn_balao()->texto(), QStringLiteral("1"));
    QVERIFY(f->btn_balao()->cheio());
    QVERIFY(f->eu_comentei());
    QCOMPARE(f->comentarios(), 1.0);

    footerVelisaDurvane *g = footer(QStringLiteral("202"));
    g->setComentarios(5); // filled by its count
    QVERIFY(g->btn_balao()->cheio());
    // The event is for post 101, so the footer of 202 keeps its text but loses a fill that came
    // from the count alone, as its user has not commented. The footer of 101 goes from 1 to 2:
    // unlike a like, a repeated comment event counts again.
    comment.dispatchOn(*m_app->events()); // about another post
    QVERIFY(!g->btn_balao()->cheio());
    QCOMPARE(g->btn_balao()->texto(), QStringLiteral("5"));
    QCOMPARE(f->comentarios(), 2.0);
}

void TestFooter::buttonsOpenTheCommentScreenAndThePostPage()
{
    footerVelisaDurvane *f = footer(QStringLiteral("101"), QStringLiteral("fotos"), 7);
    // The text "undefined" counts as no title and must arrive at the comment screen as an empty
    // string.
    f->setTitulo(QStringLiteral("undefined"));
    f->setNome_blog(QStringLiteral("Blog da Ana"));
    f->btn_balao()->click(); // no login needed
    flush();
    QCOMPARE(m_app->mainvn()->activeView()->className(), QString(kComentarios));
    // The comment screen loads its thread: it is answered before a later case counts requests.
    auto *screen = qobject_cast<Comentarios *>(m_app->mainvn()->activeView());
    QVERIFY(QTest::qWaitFor([screen] { return screen->dataSourceCob()->requestsUnderWay() == 0; }));
    const QVariantMap comment = m_app->mainvn()->activeView()->data().toMap();
    // QVariantMap sorts its keys, so the list is alphabetical. These are the keys of
    // navigationData() without nome_blog.
    QCOMPARE(comment.keys(), QStringList({"comentarios", "curtidas", "eu_comentei", "eu_curti", "eu_salvei",
                                          "id_blogueira", "id_elemento", "tipo_elemento", "titulo", "txt_tempo"}));
    QVERIFY(std::isnan(comment.value("comentarios").toDouble())); // the caption is kept
    QCOMPARE(comment.value("curtidas").toDouble(), 7.0);
    QCOMPARE(comment.value("titulo").toString(), QString());
    QVERIFY(!f->imgBloggVisible());
    f->btn_balao()->click(); // already on a comment screen
    flush();
    // The second tap adds no second comment screen: the length stays 3, and the post page opened
    // next makes it 4.
    QCOMPARE(m_app->mainvn()->length(), 3);

    f->btn_ver_post()->click();
    flush();
    QCOMPARE(m_app->mainvn()->activeView()->className(), QString(kViewVelisaHtmlRenderer));
    const QVariantMap page = m_app->mainvn()->activeView()->data().toMap();
    QCOMPARE(page.value("nome_blog").toString(), QStringLiteral("Blog da Ana"));
    QCOMPARE(page.value("imgBlog").toString(), f->getUrlDaFotoDaBlog());
    // Twelve fits the eleven keys of navigationData(), listed in postRecordAndNavigationData(),
    // plus imgBlog.
    QCOMPARE(page.size(), 12);
    f->btn_ver_post()->click(); // already on a post page
    flush();
    QCOMPARE(m_app->mainvn()->length(), 4);
    // Lets the downloads finish before cleanup() takes the application down.
    QVERIFY(QTest::qWaitFor([] { return ImageCache::getInstance()->cache()->downloadsInFlight() == 0; }));
}

void TestFooter::blogPictureFallsBackOnce_data()
{
    // Each row its own post, since the picture cache keeps what it fetched.
    QTest::addColumn<QString>("post");
    QTest::addColumn<QString>("blogger");
    QTest::addColumn<bool>("postPicture");
    QTest::addColumn<bool>("bloggerPicture");
    QTest::addColumn<QStringList>("paths"); // raw, in order
    // The path is the same for all posts because the post id travels in the query, as id_post.
    // Only the fallback path names the blogger.
    const QString post = QStringLiteral("/app_vd/index.php/pt/");
    const QString fallback = QStringLiteral("/app_vd/images/fotosDasBlogueirasNoFooter/blog-");
    QTest::newRow("the post's") << "301"
                                << "5" << true << true << QStringList{post};
    QTest::newRow("the blogger's") << "302"
                                   << "5" << false << true << QStringList{post, fallback + "5.png"};
    // With both pictures missing there are still just two requests: the fallback is tried once and
    // not repeated.
    QTest::newRow("none") << "303"
                          << "6" << false << false << QStringList{post, fallback + "6.png"};
    // Space and slashes of the id are escaped, so it stays a single file name and cannot climb to
    // another folder: "a b/../x" becomes "a%20b%2F..%2Fx.png".
    QTest::newRow("odd blogger id") << "304"
                                    << "a b/../x" << false << true
                                    << QStringList{post, fallback + "a%20b%2F..%2Fx.png"};
}

void TestFooter::blogPictureFallsBackOnce()
{
    QFETCH(QString, post);
    QFETCH(QString, blogger);
    QFETCH(bool, postPicture);
    QFETCH(bool, bloggerPicture);
    QFETCH(QStringList, paths);
    m_server->interactions().setBlogPictureMissing(post, !postPicture);
    m_server->interactions().setFallbackPictureMissing(blogger, !bloggerPicture);
    // Built without footer(), because that sets the blogger after the id. Here the blogger must be
    // known first, since setting the id starts the download and a failure leads on to the
    // blogger's picture.
    auto *f = new footerVelisaDurvane;
    m_footers << f;
    f->setId_blogueira(blogger);
    m_server->clearLog();
    f->setId_elemento(post);
    QVERIFY(waitForPicture(int(paths.size())));
    QStringList sent;
    for (const ContentRequest &r : m_server->requests())
        sent << r.path;
    QCOMPARE(sent, paths);
    const ContentRequest first = m_server->requests().first();
    QCOMPARE(first.value("action"), QStringLiteral("img_blog"));
    QCOMPARE(first.value("id_post"), post);
    QVERIFY(!first.hasKey("versao")); // no common suffix
    // The picture stays null only in the row where both are missing; one of the two is enough to
    // fill it.
    QCOMPARE(f->blogPicture().isNull(), !postPicture && !bloggerPicture);
    QCOMPARE(f->fallbackBlogPictureUrl().host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(f->fallbackBlogPictureUrl().port(), int(m_server->port()));
}

void TestFooter::personalityEditionHasNoBlogPicture()
{
    // The edition is switched before the footer is made, so the footer never sees the blog edition
    // and asks for no picture.
    quelvo::setIsVelisaForTests(true);
    footerVelisaDurvane *f = footer(QStringLiteral("101"));
    QCOMPARE(f->getUrlDaFotoDaBlog(), QString());
    QVERIFY(!f->footerQuelvoVisible());
    QVERIFY(!f->imgBloggVisible());
    f->btn_ver_post()->click();
    flush();
    // The post page opens as usual, but its data has no imgBlog key at all, rather than an empty
    // one.
    QVERIFY(!m_app->mainvn()->activeView()->data().toMap().contains("imgBlog"));
    QVERIFY(f->blogPictureUrl().isEmpty());
    QCOMPARE(ImageCache::getInstance()->cache()->downloadsInFlight(), 0);
    // The log was emptied at the end of init(), so zero covers both the footer and the post page.
    QCOMPARE(m_server->requests().size(), 0);
}

void TestFooter::postRecordAndNavigationData()
{
    PostRecord post;
    post.comentarios = QStringLiteral("3");
    post.comentei = QStringLiteral("1");
    post.curti = QStringLiteral("0");
    post.salvei = QStringLiteral("1");
    post.curtidas = QStringLiteral("12");
    post.titulo = QStringLiteral("Look do dia");
    post.txt_tempo = QStringLiteral("2 h");
    post.nome_blog = QStringLiteral("undefined");
    post.id_elemento = QStringLiteral("555");
    post.tipo_elemento = QStringLiteral("fotos");
    post.id_blogueira = QStringLiteral("5");
    footerVelisaDurvane *f = footer(QString());
    // The record holds text, which showPost() turns into values: "3" into 3.0, "1" and "0" into
    // true and false, and the blog name "undefined" into an empty string. It also replaces the
    // kind and blogger that footer() has set.
    f->showPost(post);
    const QVariantMap expected{{"comentarios", 3.0},       {"eu_comentei", true}, {"eu_curti", false},
                               {"eu_salvei", true},        {"curtidas", 12.0},    {"titulo", "Look do dia"},
                               {"txt_tempo", "2 h"},       {"nome_blog", ""},     {"id_elemento", "555"},
                               {"tipo_elemento", "fotos"}, {"id_blogueira", "5"}};
    QCOMPARE(f->navigationData(), expected);

    // The other feed opens from that data; flags also come as "1", and anything else clears them.
    footerVelisaDurvane *g = footer(QString());
    QVariantMap data = expected;
    // The three flags try a text "1", a text "0" and a missing key; only the first sets its flag.
    data["eu_curti"] = "1";
    data["eu_salvei"] = "0";
    data.remove("eu_comentei");
    g->readNavigationData(data);
    QVERIFY(g->eu_curti());
    QVERIFY(!g->eu_salvei());
    QVERIFY(!g->eu_comentei());
    QCOMPARE(g->id_elemento(), QStringLiteral("555"));
    QCOMPARE(g->btn_coracao()->texto(), QStringLiteral("12"));
    // The footer's interaction control must learn the id as well, not just the footer itself.
    QCOMPARE(g->meuControle_de_interacao()->id_elemento().toString(), QStringLiteral("555"));
}

void TestFooter::buttonSizeIsFixedOnce()
{
    footerVelisaDurvane *f = footer(QStringLiteral("101"));
    // 90 is the size before the icon row is completed; the first iconRowCompleted() replaces it
    // with 0.185 times a length, here 0.185 * 480 = 88.8.
    QCOMPARE(f->meuTamanho(), 90.0);
    f->iconRowCompleted(480);
    QCOMPARE(f->meuTamanho(), 0.185 * 480);
    m_app->setApplicationSize({800, 480}); // later sizes change nothing
    f->iconRowCompleted(800);
    QCOMPARE(f->meuTamanho(), 0.185 * 480);

    footerVelisaDurvane *wide = footer(QStringLiteral("101"));
    // The smaller of the row width 800 and the application height 480 is used, giving 88.8 where
    // the row width alone would give 148.
    wide->iconRowCompleted(800); // the application is lower than the row is wide
    QCOMPARE(wide->meuTamanho(), 0.185 * 480);
}

QUELVO_TEST_MAIN(TestFooter)
#include "tst_footer.moc"
