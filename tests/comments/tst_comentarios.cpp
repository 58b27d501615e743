/*
 * Drives the comment screen through the real application object against a local scripted server,
 * so a test can compare what was sent, what the models then hold and what the footers count. The
 * server lives for the whole run, while init() and cleanup() build and take down the application
 * around every data row. A typical test logs in, scripts an answer, opens the screen, acts on it
 * or on an item from its list, waits with answered() and then compares. A script has to be set
 * before the action that sends its request. Held answers show the state while a request is still
 * under way.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "components/comentarios.h"
#include "components/comentarioslistskin.h"
#include "components/comentariosmodel.h"
#include "components/controls/controle_de_interacao.h"
#include "components/filhoscomentarioslistskin.h"
#include "components/footer/footervelisadurvane.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/textinput/textarearestrictvelisadurvane.h"
#include "components/textinput/textinputrestrictvelisadurvane.h"
#include "components/threaditem.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/sessionmanagerutils.h"
#include "views/viewnames.h"

#include <QSignalSpy>

using namespace ViewNames;

namespace {

// The handwritten answers all get this nesting, so a row only spells out the griddata part that it
// is about.
QByteArray grid(const QByteArray &inside)
{
    return "<html><body><pre><xml>" + inside + "</xml></pre></body></html>";
}

// A griddata of post 101 with the given comment elements.
QByteArray threadAnswer(const QByteArray &comments, const QByteArray &post = "101")
{
    // The values differ on purpose from those of navigation(): type videos against fotos, 12 likes
    // against 10, blogueira 7 against 5. A test can so tell which source the screen used. The
    // comment count is 2 however many comment elements are passed in, so footer checks start from
    // 2 and not from the number of rows.
    return grid("<griddata><tipo_elemento>videos</tipo_elemento><id_blogueira>7</id_blogueira><eu_curti>1</eu_curti>"
                "<eu_comentei>0</eu_comentei><eu_salvei>1</eu_salvei><nro_curtidas>12</nro_curtidas>"
                "<nro_comentarios>2</nro_comentarios><idPost>" +
                post + "</idPost>" + comments + "</griddata>");
}

// The count is written apart from the replies, so a row can claim 3 replies and carry none, or
// leave the number empty. Replies go inside the comment's own data element, after its fields.
// There is no id_blogueira here, unlike in reply(), and the like test relies on that.
QByteArray comment(const QByteArray &id, const QByteArray &mensagem, const QByteArray &replies = {},
                   const QByteArray &count = "0", const QByteArray &likes = "4", const QByteArray &liked = "0")
{
    return "<data><comentarios>" + count + "</comentarios><eu_comentei>0</eu_comentei><eu_curti>" + liked +
           "</eu_curti><nome>Bia</nome><mensagem>" + mensagem + "</mensagem><tempo>2 h</tempo><likes>" + likes +
           "</likes><idPost>101</idPost><meuID>" + id +
           "</meuID><isBlogueira>0</isBlogueira><tipo_elemento>comentario</tipo_elemento>" + replies + "</data>";
}

// The parent id is fixed to 9001, so a reply built here belongs inside a comment made with that
// id. Likes are empty by default, which covers counting up from a missing number.
QByteArray reply(const QByteArray &id, const QByteArray &likes = "", const QByteArray &liked = "0")
{
    return "<data><idelemento>" + id +
           "</idelemento><idPost>101</idPost><idPai>9001</idPai><id_blogueira>7"
           "</id_blogueira><eu_curti>" +
           liked + "</eu_curti><likes>" + likes +
           "</likes><nome>Clara</nome><tempo>1 h</tempo><mensagem>oi</mensagem></data>";
}

// What the view that opens the screen would pass along. The types are mixed on purpose: counts are
// doubles, two flags are booleans, and eu_salvei and the ids are strings.
QVariantMap navigation(const QString &id, const QString &tipo)
{
    return {{"id_elemento", id},       {"tipo_elemento", tipo}, {"id_blogueira", "5"}, {"comentarios", 2.0},
            {"curtidas", 10.0},        {"eu_comentei", false},  {"eu_curti", false},   {"eu_salvei", "1"},
            {"titulo", "Look do dia"}, {"txt_tempo", "2 h"}};
}

} // namespace

// The comment screen with the real application object and the local content server: the thread,
// comments and replies with their confirmations, likes and reports of both items.
class TestComentarios : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void threadFillsTheListAndTheFooter_data();
    void threadFillsTheListAndTheFooter();
    void confirmationAppendsTheSentTextAndFootersCountOnce_data();
    void confirmationAppendsTheSentTextAndFootersCountOnce();
    void answerWithoutANewIdKeepsTheBox_data();
    void answerWithoutANewIdKeepsTheBox();
    void blankTextsAreRefusedAndLongOnesCut_data();
    void blankTextsAreRefusedAndLongOnesCut();
    void resumedCommentAppearsOnce();
    void laterThreadAnswerReplacesTheList();
    void replyCountAndReplies_data();
    void replyCountAndReplies();
    void likesCountOnceAndStayWithTheRow_data();
    void likesCountOnceAndStayWithTheRow();
    void reports_data();
    void reports();

private:
    // Stores the login directly, without a login screen or request. It has to run before the
    // action under test: resumedCommentAppearsOnce() leaves it out, and there the send opens a
    // sheet instead of reaching the server.
    void logIn()
    {
        JoomlaUtils::setUsernameJoomla(QStringLiteral("ana"));
        JoomlaUtils::setPasswordJoomla(QStringLiteral("h-ana-1"));
        JoomlaUtils::setIsUserLogged(true);
    }
    // Delivers the calls queued to the navigator at once, without running the event loop. Posted
    // events of other objects, deferred deletes among them, stay pending, which is why some places
    // send those separately.
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    // Pushes the comment screen of a post and waits for its thread.
    Comentarios *open(const QString &id = QStringLiteral("101"), const QString &tipo = QStringLiteral("fotos"));
    // Null when there is no active view or when it is of another type, so it also serves to check
    // that the comment screen has gone.
    Comentarios *active() const { return qobject_cast<Comentarios *>(m_app->mainvn()->activeView()); }
    footerVelisaDurvane *feedFooter(const QString &id);
    // True as soon as the service has nothing under way, false when that takes longer than the
    // wait's default limit. It returns at once if nothing was sent, so rows that expect no request
    // can call it too.
    bool answered(HTTPServiceOrvani *service)
    {
        return QTest::qWaitFor([service] { return service->requestsUnderWay() == 0; });
    }
    // Texts of the alerts open at this moment. Tests compare the whole list, so an additional
    // alert fails them just as a missing one does.
    QStringList messages() const
    {
        QStringList texts;
        for (Alert *alert : PopupManager::instance()->open<Alert>())
            texts << alert->message();
        return texts;
    }

    ContentServer *m_server = nullptr;
    // The application is given this object's address. Members are destroyed in reverse order, so
    // standing before m_app keeps it alive longer than the application even without cleanup().
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    // Owned here: feedFooter() creates them and cleanup() deletes them.
    QList<footerVelisaDurvane *> m_footers;
};

// One server serves all rows. It must be listening before init() asks for its base URL, and init()
// wipes its scripts, log and interactions so that request counts start at zero.
void TestComentarios::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

// The stored state and the server address are set before the application is created, and the host
// of the HTTP services before it starts. The last push puts a photo view in place first, so the
// comment screen opens on top of another view as it does in use.
void TestComentarios::init()
{
    quelvotest::freshAppState();
    JoomlaUtils::configure(m_server->baseUrl());
    m_server->resetScripts();
    m_server->clearLog();
    m_server->interactions().reset();
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    m_app->start();
    flush();
    m_app->mainvn()->pushView(QString(kViewVelisaFotos));
    flush();
}

// Qt Test calls this after a failed check as well, so nothing of a broken row reaches the next
// one. Popups are reset while the application still exists, and the session state once it is gone.
void TestComentarios::cleanup()
{
    qDeleteAll(m_footers);
    m_footers.clear();
    PopupManager::instance()->reset();
    m_app.reset();
    SessionManagerUtils::resetForTests();
    // A null receiver means all objects. Anything given up with deleteLater() during the row is
    // destroyed here and not in the middle of the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Null when the push did not end on a comment screen. The result of the wait is not handed on, so
// a caller notices a missing thread by its own comparisons. Tests that need the screen before its
// thread arrives push the view themselves.
Comentarios *TestComentarios::open(const QString &id, const QString &tipo)
{
    m_app->mainvn()->pushView(QString(kComentarios), navigation(id, tipo));
    // Completes the push, so that active() sees the new view.
    flush();
    Comentarios *screen = active();
    if (screen)
        answered(screen->dataSourceCob());
    return screen;
}

// Stands for the same post shown in a feed elsewhere in the application. No view holds it, so
// creationComplete() is called by hand, and no screen is told of it: a change of its count can
// only come through an application-wide notice matched by post. It starts at 2, so 3 means counted
// once and 4 would mean twice.
footerVelisaDurvane *TestComentarios::feedFooter(const QString &id)
{
    auto *f = new footerVelisaDurvane;
    m_footers << f;
    f->creationComplete();
    f->setComentarios(2);
    f->setId_elemento(id);
    f->setTipo_elemento(QStringLiteral("fotos"));
    return f;
}

void TestComentarios::threadFillsTheListAndTheFooter_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("replies"); // of the first comment
    QTest::addColumn<QString>("replyCount");

    QTest::newRow("no comments") << threadAnswer({}) << QStringList() << 0 << "";
    QTest::newRow("one comment with one reply")
        << threadAnswer(comment("9001", "Amei", reply("9002"), "1")) << QStringList{"Amei"} << 1 << "1";
    // The tags are escaped in the answer and must come out as plain text, not as formatting.
    // Comment x of the second griddata must not show up, nor may post id 999 replace 101. This
    // griddata has no type or counts, so the row also covers the values kept from navigation.
    QTest::newRow("markup shown as written, second griddata ignored")
        << grid("<griddata><idPost>101</idPost>" + comment("9001", "&lt;b&gt;oi&lt;/b&gt;") + comment("9003", "b") +
                "</griddata><griddata><idPost>999</idPost>" + comment("1", "x") + "</griddata>")
        << QStringList{"<b>oi</b>", "b"} << 0 << "";
    // The word error inside a message must not be taken for a failed request. The count 3 with no
    // reply elements shows that the label comes from the comentarios field and not from the size
    // of the reply list.
    QTest::newRow("a comment saying error")
        << threadAnswer(comment("9001", "error: nada", {}, "3")) << QStringList{"error: nada"} << 0 << "3";
}

void TestComentarios::threadFillsTheListAndTheFooter()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, messages);
    QFETCH(int, replies);
    QFETCH(QString, replyCount);
    logIn();
    m_server->script("abrir_tela_comentarios", Behaviour::rawBody(body));
    // Connected before the screen opens, so a retry dialog asked for during the load is counted
    // too.
    QSignalSpy retry(m_app.get(), &quelvo::retryDialogRequested);

    Comentarios *screen = open();
    QVERIFY(screen);
    const QList<ContentRequest> sent = m_server->requests("abrir_tela_comentarios");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().value("id_elemento"), QStringLiteral("101"));
    // The field occurs twice in the request, and both occurrences must carry the name of the
    // logged-in user.
    QCOMPARE(sent.first().values("username"), QStringList({"ana", "ana"}));

    ComentariosModel *list = screen->lista();
    QStringList shown;
    for (int row = 0; row < list->rowCount(); ++row)
        shown << list->index(row).data(ComentariosModel::MensagemRole).toString();
    QCOMPARE(shown, messages);
    if (!messages.isEmpty()) {
        QCOMPARE(list->recordAt(0).filhos.size(), replies);
        QCOMPARE(list->index(0).data(ComentariosModel::ReplyCountRole).toString(), replyCount);
        QCOMPARE(list->recordAt(0).idPost, QStringLiteral("101"));
    }
    QCOMPARE(screen->postId(), QStringLiteral("101"));
    // Only the bodies built by threadAnswer() contain this word, so it tells full answers from the
    // reduced one. With a full answer, 12 likes replace the 10 from navigation.
    if (body.contains("videos")) {
        QCOMPARE(screen->postTipo(), QStringLiteral("videos"));
        QCOMPARE(screen->postBlogueira(), QStringLiteral("7"));
        QCOMPARE(screen->footer()->curtidas(), 12.0);
        QCOMPARE(screen->footer()->comentarios(), 2.0);
        QVERIFY(screen->footer()->eu_curti());
        QVERIFY(screen->footer()->eu_salvei());
    } else {
        // Fields the answer lacks keep the navigation data's values.
        QCOMPARE(screen->postTipo(), QStringLiteral("fotos"));
        QCOMPARE(screen->footer()->curtidas(), 10.0);
    }
    QCOMPARE(screen->footer()->titulo(), QStringLiteral("Look do dia"));
    QVERIFY(!screen->footer()->imgBloggVisible());
    // Gives queued signals a turn before the spy is read; otherwise a late request for the dialog
    // would go unnoticed.
    QTest::qWait(0);
    QCOMPARE(retry.size(), 0);
}

void TestComentarios::confirmationAppendsTheSentTextAndFootersCountOnce_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::newRow("photo post") << "fotos";
    QTest::newRow("video post") << "videos";
}

// Follows one comment from the tap to the confirmation, with a second tap in between. Server
// thread, screen footer and feed footer all start at 2, so each place that should count the
// comment must end at exactly 3.
void TestComentarios::confirmationAppendsTheSentTextAndFootersCountOnce()
{
    QFETCH(QString, tipo);
    logIn();
    footerVelisaDurvane *feed = feedFooter("101");
    footerVelisaDurvane *other = feedFooter("102");
    // The server is told the same post type that navigation passes, so that both sides agree on
    // which post is being commented.
    m_server->interactions().setThreadPost("101", {tipo, QStringLiteral("5")});
    m_server->interactions().seedThread("101", 2, 0);
    Comentarios *screen = open("101", tipo);
    QCOMPARE(screen->footer()->comentarios(), 2.0);

    // The answer is kept back until release(), which leaves time to check enviando() and to change
    // the text in between.
    m_server->script("comentar", Behaviour::held());
    screen->mensagem()->setText(QStringLiteral("Lindo e leve"));
    screen->btnEnviar_clickHandler();
    // The first request has reached the server before the box is changed, so the text compared
    // below is certainly the one sent by the first tap.
    QVERIFY(m_server->waitForRequest("comentar"));
    QVERIFY(screen->enviando());
    // Typed while the send is under way: a second tap sends nothing, and the new text stays.
    screen->mensagem()->setText(QStringLiteral("Outro"));
    screen->btnEnviar_clickHandler();
    m_server->release("comentar");
    QVERIFY(answered(screen->meuControle_de_interacao()->dataSourceComentar()));

    QCOMPARE(m_server->requestCount("comentar"), 1);
    const ContentRequest sent = m_server->requests("comentar").first();
    QCOMPARE(sent.value("comentario"), QStringLiteral("Lindo e leve"));
    QCOMPARE(sent.value("elemento_id"), QStringLiteral("101"));
    QCOMPARE(sent.value("elemento_tipo"), tipo);
    QCOMPARE(screen->lista()->rowCount(), 3);
    // Two seeded rows come first, so the new one has index 2. It is put together on this side from
    // the sent text, the username and a fixed time word, while the id has to be a real one from
    // the answer.
    const CommentRecord added = screen->lista()->recordAt(2);
    QCOMPARE(added.mensagem, QStringLiteral("Lindo e leve"));
    QCOMPARE(added.nome, QStringLiteral("ana"));
    QCOMPARE(added.tempo, QStringLiteral("agora"));
    QCOMPARE(added.idPost, QStringLiteral("101"));
    QVERIFY(threaditem::isRealId(added.meuID));
    // The row got the text that was sent, and the box keeps what was typed since. Clearing the box
    // without comparing would lose the second text.
    QCOMPARE(screen->mensagem()->text(), QStringLiteral("Outro"));
    QVERIFY(screen->euComentei());
    QCOMPARE(feed->comentarios(), 3.0);
    QVERIFY(feed->eu_comentei());
    QCOMPARE(screen->footer()->comentarios(), 3.0);
    // The footer of post 102 got the same notice but must leave its count alone.
    QCOMPARE(other->comentarios(), 2.0);
}

// All three answers are readable but give no usable id for the new comment: no resposta at all,
// one without an id, and one whose id is -1.
void TestComentarios::answerWithoutANewIdKeepsTheBox_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("no resposta") << grid("<griddata><ok>1</ok></griddata>");
    QTest::newRow("resposta without id") << grid("<griddata><resposta><tipo>comentario</tipo></resposta></griddata>");
    QTest::newRow("id -1") << grid("<griddata><resposta><id>-1</id><idPai>101</idPai></resposta></griddata>");
}

// Without a real id the comment counts as not sent: no row is added to the two seeded ones, no
// counter moves from 2, and the text stays in the box for another try. Exactly one alert tells the
// user.
void TestComentarios::answerWithoutANewIdKeepsTheBox()
{
    QFETCH(QByteArray, body);
    logIn();
    footerVelisaDurvane *feed = feedFooter("101");
    m_server->interactions().seedThread("101", 2, 0);
    Comentarios *screen = open();
    m_server->script("comentar", Behaviour::rawBody(body));
    screen->mensagem()->setText(QStringLiteral("Não perca"));
    screen->btnEnviar_clickHandler();
    QVERIFY(answered(screen->meuControle_de_interacao()->dataSourceComentar()));
    QCOMPARE(screen->lista()->rowCount(), 2);
    QCOMPARE(screen->mensagem()->text(), QStringLiteral("Não perca"));
    QCOMPARE(messages(), QStringList{qtTrId("COMENTARIO_NAO_ENVIADO")});
    QVERIFY(!screen->euComentei());
    QCOMPARE(feed->comentarios(), 2.0);
    QCOMPARE(screen->footer()->comentarios(), 2.0);
}

// Texts of nothing but white space send no request. The limit lies at 1000 characters: a text of
// that length passes whole, and one of 1500 arrives as its first 1000 rather than being refused.
void TestComentarios::blankTextsAreRefusedAndLongOnesCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sent"); // characters that reach the server; -1: no request
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("blanks") << "   " << -1;
    QTest::newRow("line breaks") << "\n\n" << -1;
    QTest::newRow("1000 characters") << QString(1000, QLatin1Char('a')) << 1000;
    QTest::newRow("1500 characters") << QString(1500, QLatin1Char('b')) << 1000;
}

// Sends the text once from the screen's box and once from a reply box, since both must keep the
// same rules. The thread is scripted with one comment because a reply box needs a row to belong
// to.
void TestComentarios::blankTextsAreRefusedAndLongOnesCut()
{
    QFETCH(QString, text);
    QFETCH(int, sent);
    logIn();
    m_server->script("abrir_tela_comentarios", Behaviour::rawBody(threadAnswer(comment("9001", "a"))));
    Comentarios *screen = open();
    screen->mensagem()->setText(text);
    screen->btnEnviar_clickHandler();
    // The same text in a comment's reply box.
    ComentariosModel *list = screen->lista();
    // Still one row: the answer to the first send needs the event loop, which has not run since
    // the tap, so the new comment cannot have been appended yet.
    QCOMPARE(list->rowCount(), 1);
    ComentariosListSkin *item = list->itemAt(0);
    item->setAberto(true);
    item->mensagem()->setText(text);
    item->enviarResposta();
    QVERIFY(answered(screen->meuControle_de_interacao()->dataSourceComentar()));
    // The item sends through its own interaction object, so waiting for the screen's service alone
    // would not cover the reply.
    QVERIFY(answered(item->meuControle_de_interacao()->dataSourceComentar()));
    const QList<ContentRequest> requests = m_server->requests("comentar");
    // Either both boxes sent or neither did. For -1 the list is empty and the loop below has
    // nothing to compare.
    QCOMPARE(requests.size(), sent < 0 ? 0 : 2);
    for (const ContentRequest &r : requests)
        QCOMPARE(r.value("comentario").size(), sent);
}

// A comment sent while logged out waits for the login and is then sent without the screen it was
// typed on. The new screen loads a thread that already contains it, so a local append on top of
// that would show it twice.
void TestComentarios::resumedCommentAppearsOnce()
{
    footerVelisaDurvane *feed = feedFooter("101");
    Comentarios *first = open();
    first->mensagem()->setText(QStringLiteral("Depois do login"));
    first->btnEnviar_clickHandler();
    const auto sheets = PopupManager::instance()->open<AlertCadastrar>();
    QCOMPARE(sheets.size(), 1);
    QCOMPARE(m_server->requestCount("comentar"), 0);

    sheets.first()->btnEntrar_clickHandler(); // the login screen covers the comment screen
    flush();
    // Runs pending deletes, so a screen object given up by the change of view is really gone
    // before the login resumes the comment. The pointer first must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!active());
    m_app->doLogin({{"usernameJoomla", "ana"}, {"passwordJoomla", "h-ana-1"}, {"nomeCompleto", "Ana Souza"}});
    QVERIFY(m_server->waitForRequest("comentar"));
    // No comment screen is active whose service could be waited on, so the feed footer is watched
    // instead: 2 plus the resumed comment gives 3.
    QTRY_COMPARE(feed->comentarios(), 3.0);
    SessionManagerUtils::voltarPraView();
    flush();
    Comentarios *again = active();
    QVERIFY(again);
    QVERIFY(answered(again->dataSourceCob()));
    QCOMPARE(again->lista()->rowCount(), 1);
    QCOMPARE(again->lista()->recordAt(0).mensagem, QStringLiteral("Depois do login"));
    // The server's thread held nothing before, so its count is 1. The feed's 3 comes from the 2
    // set by hand in feedFooter() and must not move again when the thread is loaded.
    QCOMPARE(again->footer()->comentarios(), 1.0);
    QCOMPARE(m_server->requestCount("comentar"), 1);
    QCOMPARE(feed->comentarios(), 3.0);
}

// A comment can be confirmed while the thread is still loading. The thread answer then has to
// replace the early row instead of adding to it, or the comment would appear twice.
void TestComentarios::laterThreadAnswerReplacesTheList()
{
    logIn();
    m_server->interactions().seedThread("101", 3, 1);
    m_server->script("abrir_tela_comentarios", Behaviour::held());
    // Pushed by hand because open() would wait for the very answer that is held back here.
    m_app->mainvn()->pushView(QString(kComentarios), navigation("101", "fotos"));
    flush();
    Comentarios *screen = active();
    QVERIFY(m_server->waitForRequest("abrir_tela_comentarios"));
    ComentariosModel *list = screen->lista();
    QSignalSpy resets(list, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(list, &QAbstractItemModel::rowsInserted);

    // Confirmed before the thread answer: appended to the list as it stands.
    screen->mensagem()->setText(QStringLiteral("Primeiro"));
    screen->btnEnviar_clickHandler();
    QVERIFY(answered(screen->meuControle_de_interacao()->dataSourceComentar()));
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(inserts.size(), 1);
    ComentariosListSkin *mine = list->itemAt(0);

    m_server->release("abrir_tela_comentarios");
    QVERIFY(answered(screen->dataSourceCob()));
    QCOMPARE(list->rowCount(), 4); // the server's three comments and the new one
    QCOMPARE(list->recordAt(3).mensagem, QStringLiteral("Primeiro"));
    QCOMPARE(list->recordAt(0).filhos.size(), 1);
    QCOMPARE(resets.size(), 0);
    // One insertion for the early comment and one for the whole thread. Views follow row changes
    // and never see a model reset.
    QCOMPARE(inserts.size(), 2);
    // The first row now shows another comment, so it has a new item.
    QVERIFY(list->itemAt(0) != mine);
}

// A count of 0 and a missing count both give an empty label, and the first reply turns either into
// 1. With three replies the label goes from 3 to 4.
void TestComentarios::replyCountAndReplies_data()
{
    QTest::addColumn<QByteArray>("element"); // empty: the user's own new comment
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("afterReply");
    QTest::newRow("no replies") << comment("9001", "a", {}, "0") << ""
                                << "1";
    QTest::newRow("three replies") << comment("9001", "a", reply("9002") + reply("9003") + reply("9004"), "3") << "3"
                                   << "4";
    QTest::newRow("count missing") << comment("9001", "a", {}, "") << ""
                                   << "1";
    QTest::newRow("own new comment") << QByteArray() << ""
                                     << "1";
}

// A reply must work the same on a comment that came with the thread and on one the user has just
// written, whose id is known only from the confirmation. In the second case the thread is empty
// and the user's own comment becomes row 0.
void TestComentarios::replyCountAndReplies()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, label);
    QFETCH(QString, afterReply);
    logIn();
    m_server->script("abrir_tela_comentarios", Behaviour::rawBody(threadAnswer(element)));
    Comentarios *screen = open();
    ComentariosModel *list = screen->lista();
    if (element.isEmpty()) {
        screen->mensagem()->setText(QStringLiteral("Meu"));
        screen->btnEnviar_clickHandler();
        QVERIFY(answered(screen->meuControle_de_interacao()->dataSourceComentar()));
    }
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->index(0).data(ComentariosModel::ReplyCountRole).toString(), label);
    const int before = int(list->recordAt(0).filhos.size());

    ComentariosListSkin *item = list->itemAt(0);
    QCOMPARE(item->state(), QStringLiteral("fechado"));
    // The reply model does not exist until the comment is opened for the first time, so code that
    // reads it has to open the item first.
    QVERIFY(!item->respostas());
    item->toggle();
    QCOMPARE(item->state(), QStringLiteral("aberto"));
    QCOMPARE(item->respostas()->rowCount(), before);
    item->mensagem()->setText(QStringLiteral("Obrigada!"));
    item->mensagem()->enter(); // the enter key sends as the button does
    QVERIFY(answered(item->meuControle_de_interacao()->dataSourceComentar()));

    // The last request, because the row with the user's own comment has already sent one for the
    // comment itself.
    const ContentRequest sent = m_server->requests("comentar").last();
    QCOMPARE(sent.value("elemento_id"), list->recordAt(0).meuID);
    QCOMPARE(sent.value("elemento_tipo"), QStringLiteral("comentario"));
    QCOMPARE(list->index(0).data(ComentariosModel::ReplyCountRole).toString(), afterReply);
    QVERIFY(list->index(0).data(ComentariosModel::EuComenteiRole).toBool());
    QCOMPARE(item->respostas()->rowCount(), before + 1);
    const ReplyRecord added = list->recordAt(0).filhos.last();
    QCOMPARE(added.mensagem, QStringLiteral("Obrigada!"));
    QCOMPARE(added.nome, QStringLiteral("ana"));
    QCOMPARE(added.idPai, list->recordAt(0).meuID);
    QCOMPARE(added.idPost, list->recordAt(0).idPost);
    QVERIFY(threaditem::isRealId(added.idelemento));
    QCOMPARE(item->mensagem()->text(), QString());
    // No app event for a reply: the footer keeps its count.
    QCOMPARE(screen->footer()->comentarios(), element.isEmpty() ? 3.0 : 2.0);
}

// A heart that is already full does not count again, and a second tap does not take the like back:
// 4 stays 4. A missing number counts as zero, so the first like gives 1.
void TestComentarios::likesCountOnceAndStayWithTheRow_data()
{
    QTest::addColumn<bool>("onReply");
    QTest::addColumn<QByteArray>("likes");
    QTest::addColumn<QByteArray>("liked");
    QTest::addColumn<QString>("after");
    QTest::newRow("comment, not liked") << false << QByteArray("4") << QByteArray("0") << "5";
    QTest::newRow("comment, no count") << false << QByteArray() << QByteArray("0") << "1";
    QTest::newRow("comment, liked") << false << QByteArray("4") << QByteArray("1") << "4";
    QTest::newRow("reply, not liked") << true << QByteArray() << QByteArray("0") << "1";
    QTest::newRow("reply, liked") << true << QByteArray("2") << QByteArray("1") << "2";
}

void TestComentarios::likesCountOnceAndStayWithTheRow()
{
    QFETCH(bool, onReply);
    QFETCH(QByteArray, likes);
    QFETCH(QByteArray, liked);
    QFETCH(QString, after);
    logIn();
    const QByteArray element =
        onReply ? comment("9001", "a", reply("9002", likes, liked), "1") : comment("9001", "a", {}, "0", likes, liked);
    m_server->script("abrir_tela_comentarios", Behaviour::rawBody(threadAnswer(element)));
    Comentarios *screen = open();
    ComentariosModel *list = screen->lista();
    ComentariosListSkin *item = list->itemAt(0);
    item->setAberto(true);
    // Comments and replies have different item classes, so the shared checks go through their
    // common base. The reply item is reachable only because the comment was opened just before.
    ThreadItem *liker = onReply ? static_cast<ThreadItem *>(item->respostas()->itemAt(0)) : item;
    QCOMPARE(liker->coracaoVD()->cheio(), liked == "1");

    // Two taps before the answers: two requests, one more like at most.
    for (int i = 0; i < 2; ++i) {
        if (onReply)
            item->respostas()->itemAt(0)->coracaoClicked();
        else
            item->coracaoClicked();
    }
    // Both taps send a request, but the count may rise only once, from 4 to 5 and not to 6.
    // Requests arrive through the event loop, hence the retrying comparison.
    QTRY_COMPARE(m_server->requestCount("curtir"), 2);
    QVERIFY(answered(liker->meuControle_de_interacao()->dataSourceCurtir()));
    const ContentRequest sent = m_server->requests("curtir").first();
    QCOMPARE(sent.value("action_id"), QString::fromLatin1(onReply ? "9002" : "9001"));
    QCOMPARE(sent.value("elemento_tipo"), QString::fromLatin1(onReply ? "comentarioFilho" : "comentario"));
    // A reply passes on the 7 of its own element. The comment element has no such field, so the
    // value is sent empty.
    QCOMPARE(sent.value("id_blogueira"), QString::fromLatin1(onReply ? "7" : ""));
    QVERIFY(liker->coracaoVD()->cheio());

    // Kept in the rows: a view showing them again reads the same.
    if (onReply) {
        QCOMPARE(list->recordAt(0).filhos.first().likes, after);
        QCOMPARE(item->respostas()->index(0).data(RespostasModel::LikesRole).toString(), after);
        QVERIFY(item->respostas()->index(0).data(RespostasModel::EuCurtiRole).toBool());
    } else {
        QCOMPARE(list->index(0).data(ComentariosModel::LikesRole).toString(), after);
        QVERIFY(list->index(0).data(ComentariosModel::EuCurtiRole).toBool());
    }
    // The row still hands out the same item: the like changed the record in place and did not
    // rebuild the row.
    QCOMPARE(list->index(0).data(ComentariosModel::ItemRole).value<ComentariosListSkin *>(), item);
}

// The two items read the answer differently. A comment's report fails on two data elements, while
// a reply's succeeds on exactly that and fails on one. The reasons with & and = check that the
// text survives the encoding of the request and does not split into further fields.
void TestComentarios::reports_data()
{
    QTest::addColumn<bool>("onReply");
    QTest::addColumn<bool>("commit");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArray>("answer"); // empty: the server's own
    QTest::addColumn<QStringList>("shown");

    const QString ok = qtTrId("DENUNCIA_SUCESSO");
    const QString bad = qtTrId("DENUNCIA_ERRO");
    const QString sent = QString::fromUtf8(FilhosComentariosListSkin::kDenunciaEnviada);
    const QString notSent = QString::fromUtf8(FilhosComentariosListSkin::kDenunciaNaoEnviada);
    const QByteArray oneData = grid("<griddata><data><ok>1</ok></data></griddata>");
    const QByteArray twoData = grid("<griddata><data><ok>1</ok></data><data><ok>1</ok></data></griddata>");
    const QByteArray sucesso0 = grid("<griddata><resposta><sucesso>0</sucesso></resposta></griddata>");
    QTest::newRow("comment, sent") << false << true << "spam & ódio" << QByteArray() << QStringList{ok};
    QTest::newRow("comment, refused") << false << true << "spam" << sucesso0 << QStringList{bad};
    QTest::newRow("comment, unreadable") << false << true << "spam" << twoData << QStringList{bad};
    // The single blank is a marker that reports() turns into a truly empty answer, as an empty
    // array already selects the server's own. No alert is expected then, neither of success nor of
    // failure.
    QTest::newRow("comment, empty answer") << false << true << "spam" << QByteArray(" ") << QStringList();
    QTest::newRow("comment, cancelled") << false << false << "spam" << QByteArray() << QStringList();
    QTest::newRow("comment, long reason")
        << false << true << QString(700, QLatin1Char('x')) << QByteArray() << QStringList{ok};
    QTest::newRow("reply, sent") << true << true << "a=b&c" << twoData << QStringList{sent};
    QTest::newRow("reply, one data") << true << true << "spam" << oneData << QStringList{notSent};
    QTest::newRow("reply, cancelled") << true << false << "spam" << QByteArray() << QStringList();
}

// Goes through the report form as a user would: open it, fill it in, then send or cancel. Both
// buttons must close the form, so reportForm() is null afterwards in every row.
void TestComentarios::reports()
{
    QFETCH(bool, onReply);
    QFETCH(bool, commit);
    QFETCH(QString, reason);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, shown);
    logIn();
    m_server->script("abrir_tela_comentarios",
                     Behaviour::rawBody(threadAnswer(comment("9001", "a", reply("9002"), "1"))));
    Comentarios *screen = open();
    ComentariosListSkin *item = screen->lista()->itemAt(0);
    item->setAberto(true);
    ThreadItem *reported = onReply ? static_cast<ThreadItem *>(item->respostas()->itemAt(0)) : item;
    if (answer == " ")
        m_server->script("enviardenuncia", Behaviour::empty());
    else if (!answer.isEmpty())
        m_server->script("enviardenuncia", Behaviour::rawBody(answer));

    reported->denunciaVD()->click();
    Alert *form = reported->reportForm();
    QVERIFY(form);
    QCOMPARE(form->state(), QStringLiteral("cad_denunciaConteudoTexto"));
    QCOMPARE(form->message(), QStringLiteral("0"));
    form->setTextareaDentexto(reason);
    if (commit)
        form->caddentexto_clickHandler();
    else
        form->caddentexto_cancelar_clickHandler();
    QVERIFY(!reported->reportForm());
    if (!commit) {
        // Lets a request that was wrongly started go out before the log is read. The return is
        // needed because the code below waits for a request that a cancelled form never sends.
        QTest::qWait(0);
        QCOMPARE(m_server->requestCount("enviardenuncia"), 0);
        QVERIFY(messages().isEmpty());
        return;
    }
    QVERIFY(m_server->waitForRequest("enviardenuncia"));
    QVERIFY(answered(reported->dataSourceDenunciar()));
    const ContentRequest r = m_server->requests("enviardenuncia").first();
    // Longer reasons are cut, not refused, so the expected text is cut in the same way.
    QCOMPARE(r.value("mensagem"), reason.left(ThreadItem::kMaxReasonLength));
    QCOMPARE(r.value("idelemento"), QString::fromLatin1(onReply ? "9002" : "9001"));
    // Reports call a reply subcomentario, whereas likes call it comentarioFilho. The two names are
    // not interchangeable.
    QCOMPARE(r.value("tipoelemento"), QString::fromLatin1(onReply ? "subcomentario" : "comentario"));
    QCOMPARE(r.value("idpost"), QStringLiteral("101"));
    // Only a reply names its parent. For a comment the field must be absent altogether, which the
    // empty list stands for.
    QCOMPARE(r.values("idpai"), onReply ? QStringList{"9001"} : QStringList());
    // The comment form names the user itself; both carry the common suffix's credentials.
    QCOMPARE(r.values("username"), onReply ? QStringList{"ana"} : QStringList({"ana", "ana"}));
    QCOMPARE(r.suffixProblem, QString());
    QCOMPARE(messages(), shown);
}

QUELVO_GUI_TEST_MAIN(TestComentarios)
#include "tst_comentarios.moc"
