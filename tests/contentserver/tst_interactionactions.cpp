/*
 * Exercises InteractionActions through query texts and decoded answers, partly on its own and
 * partly as the member of a ContentServer that is never told to listen. An action is called with a
 * request, its answer is read back through griddata() and respostaText(), and the state it left
 * behind is checked through plain getters such as likeCount() and comments(). Likes, saves,
 * comments and reports pile up in the object, so the numbers expected late in a test are sums over
 * the calls before them.
 */
#include "quelvotest.h"
#include "contentserver.h"
#include "platform/answerreaders.h"
#include "platform/xmlanswerdecoder.h"

namespace {

ContentRequest request(const QString &query)
{
    ContentRequest r;
    r.pairs = contentquery::decode(query.toUtf8());
    return r;
}

// The griddata of a grid answer, decoded as the app decodes it.
QVariant griddata(const ContentAnswer &answer)
{
    return answerreaders::gridData(XmlAnswerDecoder::decode(answer.body).delivered());
}

// A field that is absent reads as an empty text, which is how the reply rows of reports() state
// that there is no sucesso.
QString respostaText(const ContentAnswer &answer, const QString &field)
{
    using namespace answerreaders;
    return textOf(child(child(griddata(answer), QStringLiteral("resposta")), field));
}

} // namespace

// The interactions of the local content server: likes and saves kept per user, comments with their
// parents, and the two forms of the report action.
class TestInteractionActions : public QObject
{
    Q_OBJECT
private slots:
    void likesAndSavesCountOncePerUser();
    void commentsNameTheirParent_data();
    void commentsNameTheirParent();
    void reports_data();
    void reports();
    void threadServesSeededAndSentComments();
};

void TestInteractionActions::likesAndSavesCountOncePerUser()
{
    ContentServer server;
    // A reference into the server, valid as long as the server lives; a copy would leave the
    // server's own state untouched.
    InteractionActions &actions = server.interactions();
    for (const char *name : {"curtir", "salvar", "comentar", "enviardenuncia", "img_blog"})
        QVERIFY(server.hasHandler(QString::fromLatin1(name)));
    // Likes are counted per user, id and kind, where fotos and videos are one kind. From a base of
    // 10, ana makes 11, ana again as videos leaves 11, bia makes 12, and ana's like of a comment
    // with the same id leaves the post at 12.
    actions.setBaseLikes("101", "fotos", 10);

    const ContentAnswer like = actions.curtir(request("action_id=101&elemento_tipo=fotos&username=ana"));
    QCOMPARE(respostaText(like, "id"), QStringLiteral("101"));
    QCOMPARE(respostaText(like, "tipo"), QStringLiteral("fotos"));
    // Searches the raw body, so the word may appear neither as an element name nor inside a text.
    QVERIFY(!like.body.contains("error"));
    QCOMPARE(actions.likeCount("101", "fotos"), 11);
    actions.curtir(request("action_id=101&elemento_tipo=videos&username=ana")); // the same post
    QCOMPARE(actions.likeCount("101", "fotos"), 11);
    actions.curtir(request("action_id=101&elemento_tipo=fotos&username=bia"));
    // The base was set under fotos and is read here under videos: both names lead to the same
    // count.
    QCOMPARE(actions.likeCount("101", "videos"), 12);
    // A comment with the post's id is another element.
    actions.curtir(request("action_id=101&elemento_tipo=comentario&username=ana"));
    QCOMPARE(actions.likeCount("101", "fotos"), 12);
    // No base was set for the comment, so it starts from 0.
    QCOMPARE(actions.likeCount("101", "comentario"), 1);
    QVERIFY(actions.liked("ana", "101", "comentario"));
    QVERIFY(!actions.liked("bia", "101", "comentario"));

    // A save sets the flag; saving again keeps it.
    for (int i = 0; i < 2; ++i) {
        const ContentAnswer save = actions.salvar(request("action_id=101&elemento_tipo=fotos&username=ana"));
        QCOMPARE(respostaText(save, "id"), QStringLiteral("101"));
        QVERIFY(actions.saved("ana", "101", "fotos"));
    }
    QVERIFY(!actions.saved("bia", "101", "fotos"));

    actions.reset();
    // The base of 10 goes with the likes; had reset() dropped the likes alone, this would be 10.
    QCOMPARE(actions.likeCount("101", "fotos"), 0);
    QVERIFY(!actions.saved("ana", "101", "fotos"));
}

void TestInteractionActions::commentsNameTheirParent_data()
{
    QTest::addColumn<QString>("parentType");
    QTest::addColumn<QString>("type");
    QTest::newRow("on a photo post") << "fotos"
                                     << "comentario";
    QTest::newRow("on a video post") << "videos"
                                     << "comentario";
    // The type of the new comment follows from its parent: a comment under a comment is a
    // comentarioFilho, one under a post is a comentario.
    QTest::newRow("on a comment") << "comentario"
                                  << "comentarioFilho";
}

void TestInteractionActions::commentsNameTheirParent()
{
    QFETCH(QString, parentType);
    QFETCH(QString, type);
    InteractionActions actions;
    // The text holds the characters that separate pairs, so it is escaped: "a b&c=d+é" travels as
    // a%20b%26c%3Dd%2B%C3%A9. Unescaped, the & would end the comment after "a b".
    const QString query = "elemento_id=77&elemento_tipo=" + parentType +
                          "&comentario=" + QUrl::toPercentEncoding(QString::fromUtf8("a b&c=d+é")) +
                          "&id_blogueira=5&username=ana";
    const ContentAnswer first = actions.comentar(request(query));
    // Sending the same query twice keeps two comments with different ids, unlike a like, which
    // counts once.
    const ContentAnswer second = actions.comentar(request(query));
    QCOMPARE(respostaText(first, "tipo"), type);
    QCOMPARE(respostaText(first, "idPai"), QStringLiteral("77"));
    QCOMPARE(respostaText(first, "tipo_pai"), parentType);
    QVERIFY(respostaText(first, "id") != respostaText(second, "id"));
    // Kept comments are found by parent id and parent type, in the order they were sent, so the
    // first one belongs to the first answer.
    const QList<InteractionActions::Comment> kept = actions.comments("77", parentType);
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.first().id, respostaText(first, "id"));
    QCOMPARE(kept.first().text, QString::fromUtf8("a b&c=d+é"));
    QCOMPARE(kept.first().user, QStringLiteral("ana"));
}

void TestInteractionActions::reports_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QString>("sucesso"); // comment form
    QTest::addColumn<int>("rows");        // reply form: <data> rows

    const QString comment = "mensagem=spam&idelemento=9&tipoelemento=comentario&idpost=77&username=ana";
    const QString reply = "mensagem=spam&idelemento=12&tipoelemento=subcomentario&idpost=77&idpai=9";
    QTest::newRow("comment") << comment << false << "1" << 0;
    QTest::newRow("comment, failing") << comment << true << "0" << 0;
    // The reply form tells its outcome by the number of data rows, 2 when accepted and 1 when
    // failing, and has no sucesso. The comment form is the reverse: sucesso is 1 or 0 and there
    // are no data rows.
    QTest::newRow("reply") << reply << false << "" << 2;
    QTest::newRow("reply, failing") << reply << true << "" << 1;
}

void TestInteractionActions::reports()
{
    QFETCH(QString, query);
    QFETCH(bool, fail);
    QFETCH(QString, sucesso);
    QFETCH(int, rows);
    InteractionActions actions;
    actions.setReportsFail(fail);
    const ContentAnswer answer = actions.enviarDenuncia(request(query));
    QCOMPARE(respostaText(answer, "sucesso"), sucesso);
    QCOMPARE(answerreaders::asList(answerreaders::child(griddata(answer), QStringLiteral("data"))).size(), rows);
    // The report is kept in the failing rows too: setReportsFail() changes the answer, not the
    // recording.
    QCOMPARE(actions.reports().size(), 1);
    QCOMPARE(actions.reports().first().message, QStringLiteral("spam"));
}

void TestInteractionActions::threadServesSeededAndSentComments()
{
    using namespace answerreaders;
    ContentServer server;
    QVERIFY(server.hasHandler("abrir_tela_comentarios"));
    InteractionActions &actions = server.interactions();
    // Sets the post's kind and its blogger, which come back in the thread as tipo_elemento and
    // id_blogueira.
    actions.setThreadPost("101", {QStringLiteral("videos"), QStringLiteral("7")});
    actions.setBaseLikes("101", "videos", 12);
    // Two comments with three replies below the first; the five of post 102 must not leak into
    // this thread, which would make the size 7.
    actions.seedThread("101", 2, 3);
    actions.seedThread("102", 5, 0); // another post's thread
    const QVariant before = griddata(actions.abrirTelaComentarios(request("id_elemento=101&username=ana")));
    const QVariantList seeded = asList(child(before, "data"));
    QCOMPARE(seeded.size(), 2);
    QCOMPARE(asList(child(seeded.first(), "data")).size(), 3);
    // The id is read from the answer rather than assumed, because the reply and the like below
    // have to address this very comment.
    const QString firstId = textOf(child(seeded.first(), "meuID"));

    // A comment on the post and a reply to its first comment, by ana; a like of that comment.
    actions.comentar(request("elemento_id=101&elemento_tipo=videos&comentario=novo&username=ana"));
    // With the parent type comentario the text lands among the replies of that comment, not beside
    // it on the post.
    actions.comentar(request("elemento_id=" + firstId + "&elemento_tipo=comentario&comentario=re&username=ana"));
    actions.curtir(request("action_id=" + firstId + "&elemento_tipo=comentario&username=ana"));
    const ContentAnswer answer = actions.abrirTelaComentarios(request("id_elemento=101&username=ana"));
    QVERIFY(!answer.body.contains("error"));
    const QVariant grid = griddata(answer);
    QCOMPARE(textOf(child(grid, "tipo_elemento")), QStringLiteral("videos"));
    QCOMPARE(textOf(child(grid, "id_blogueira")), QStringLiteral("7"));
    // Still the base of 12: ana's like went to the comment, and the post's own count ignores it.
    QCOMPARE(textOf(child(grid, "nro_curtidas")), QStringLiteral("12"));
    // 2 seeded comments and 1 sent make 3; replies are not part of the post's count.
    QCOMPARE(textOf(child(grid, "nro_comentarios")), QStringLiteral("3"));
    QCOMPARE(textOf(child(grid, "eu_comentei")), QStringLiteral("1"));
    QCOMPARE(textOf(child(grid, "idPost")), QStringLiteral("101"));
    const QVariantList comments = asList(child(grid, "data"));
    QCOMPARE(comments.size(), 3);
    const QVariant first = comments.first();
    // 3 seeded replies and the one sent make 4.
    QCOMPARE(textOf(child(first, "comentarios")), QStringLiteral("4"));
    // Set because ana replied to this comment; its author is somebody else's seeded entry.
    QCOMPARE(textOf(child(first, "eu_comentei")), QStringLiteral("1"));
    QCOMPARE(textOf(child(first, "eu_curti")), QStringLiteral("1"));
    const QVariantList replies = asList(child(first, "data"));
    QCOMPARE(replies.size(), 4);
    // Sent entries come after the seeded ones, so last() finds them among the replies and among
    // the comments.
    QCOMPARE(textOf(child(replies.last(), "mensagem")), QStringLiteral("re"));
    QCOMPARE(textOf(child(replies.last(), "idPai")), firstId);
    QCOMPARE(textOf(child(comments.last(), "mensagem")), QStringLiteral("novo"));
    QCOMPARE(textOf(child(comments.last(), "nome")), QStringLiteral("ana"));
    QCOMPARE(textOf(child(comments.last(), "tipo_elemento")), QStringLiteral("comentario"));
    // Another user sees the counts without ana's flags.
    const QVariant bia = griddata(actions.abrirTelaComentarios(request("id_elemento=101&username=bia")));
    QCOMPARE(textOf(child(bia, "eu_comentei")), QStringLiteral("0"));
    // The two users' counts are compared with each other, so the seeded comment's own number of
    // likes stays open; what must match is that bia's view includes ana's like.
    QCOMPARE(textOf(child(first, "likes")).toInt(), textOf(child(asList(child(bia, "data")).first(), "likes")).toInt());
    // The feeds count sent comments only.
    QCOMPARE(actions.comments("101", "videos").size(), 1);
}

QUELVO_TEST_MAIN(TestInteractionActions)
#include "tst_interactionactions.moc"
