/*
 * Keeps likes, saves, comments and reports in memory, and builds comment threads and plain
 * coloured pictures from that state. Writing actions store what the request says and echo it;
 * abrirTelaComentarios() later joins the seeded and sent comments with the like and save sets, so
 * its counts are computed at each call. Likes and saves are filed under key(), which lets comments
 * and posts have equal ids without mixing. Seeded and sent comments draw ids from one counter, so
 * a sent reply can attach to a seeded comment. A post's ThreadPost should be set before
 * seedThread(), which copies values from it.
 */
#include "interactionactions.h"

#include "contentserver.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>

#include <algorithm>
#include <iterator>

namespace {

const QString kComentario = QStringLiteral("comentario");
const QString kComentarioFilho = QStringLiteral("comentarioFilho");

bool isComment(const QString &tipo)
{
    return tipo == kComentario || tipo == kComentarioFilho;
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString user(const ContentRequest &request)
{
    return request.value(QStringLiteral("username"));
}

// The same seed gives the same picture at each call, so nothing needs storing. Two seeds may still
// share a hue, since there are only 360 of them.
QByteArray solidPng(const QString &seed, int saturation)
{
    const QByteArray digest = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Md5);
    // Joins two digest bytes into 0 to 65535 and folds that into the 0 to 359 that fromHsv()
    // takes: bytes 0x12 and 0x34 make 4660, hue 340. The quint8 casts matter because char may be
    // signed, and a negative byte would spoil the sum.
    const int hue = ((quint8(digest.at(0)) << 8) | quint8(digest.at(1))) % 360;
    QImage image(InteractionActions::blogPictureSide, InteractionActions::blogPictureSide, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue, saturation, 200));
    QByteArray png;
    // The buffer writes straight into png, so the array must outlive it; declared in this order,
    // it does.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

InteractionActions::InteractionActions()
{
    reset();
}

// Each handler captures this, so the object must outlive the server's use of them and must not
// move.
void InteractionActions::install(ContentServer &server)
{
    server.setHandler(QStringLiteral("curtir"), [this](const ContentRequest &r) { return curtir(r); });
    server.setHandler(QStringLiteral("salvar"), [this](const ContentRequest &r) { return salvar(r); });
    server.setHandler(QStringLiteral("comentar"), [this](const ContentRequest &r) { return comentar(r); });
    server.setHandler(QStringLiteral("enviardenuncia"), [this](const ContentRequest &r) { return enviarDenuncia(r); });
    server.setHandler(QStringLiteral("abrir_tela_comentarios"),
                      [this](const ContentRequest &r) { return abrirTelaComentarios(r); });
    server.setHandler(QStringLiteral("img_blog"), [this](const ContentRequest &r) { return blogPicture(r); });
    // The prefix is escaped so that its characters match literally. The group takes a single path
    // segment, which may be empty, and captures.value(0) yields an empty id instead of failing
    // when there is no capture.
    server.addPathHandler(
        QRegularExpression::escape(QString::fromLatin1(fallbackPicturePrefix)) + QStringLiteral("([^/]*)\\.png"),
        [this](const ContentRequest &, const QStringList &captures) { return fallbackBlogPicture(captures.value(0)); });
}

// The counter starts again at 9001, so ids are handed out a second time. Likes, base likes and
// comments have to be cleared along with it, or a new comment would inherit the marks of an old
// one with the same id.
void InteractionActions::reset()
{
    m_baseLikes.clear();
    m_likes.clear();
    m_saves.clear();
    m_comments.clear();
    m_seeded.clear();
    m_threadPosts.clear();
    m_reports.clear();
    m_nextCommentId = 9001;
    m_reportsFail = false;
    m_missingBlogPictures.clear();
    m_missingFallbackPictures.clear();
}

// Comments and replies share the "c:" space, which works because one counter numbers both. Other
// kinds share "p:", so the exact post kind does not matter: ("501", "fotos") gives "p:501" and
// ("9001", "comentarioFilho") gives "c:9001".
QString InteractionActions::key(const QString &id, const QString &tipo)
{
    return (isComment(tipo) ? QStringLiteral("c:") : QStringLiteral("p:")) + id;
}

ContentAnswer InteractionActions::resposta(const Fields &fields)
{
    return answer::grid({answer::plainRecord(QStringLiteral("resposta"), fields)});
}

ContentAnswer InteractionActions::curtir(const ContentRequest &request)
{
    const QString id = request.value(QStringLiteral("action_id"));
    const QString tipo = request.value(QStringLiteral("elemento_tipo"));
    // operator[] creates the set at the first like, and inserting a user who is already there
    // changes nothing, so a repeated request leaves the count as it was.
    m_likes[key(id, tipo)].insert(user(request));
    return resposta({{QStringLiteral("id"), id}, {QStringLiteral("tipo"), tipo}});
}

ContentAnswer InteractionActions::salvar(const ContentRequest &request)
{
    const QString id = request.value(QStringLiteral("action_id"));
    const QString tipo = request.value(QStringLiteral("elemento_tipo"));
    m_saves[key(id, tipo)].insert(user(request));
    return resposta({{QStringLiteral("id"), id}, {QStringLiteral("tipo"), tipo}});
}

ContentAnswer InteractionActions::comentar(const ContentRequest &request)
{
    Comment comment;
    // Takes the current number and then advances it, so the id is used up even if the comment
    // never shows in a thread.
    comment.id = QString::number(m_nextCommentId++);
    comment.idPai = request.value(QStringLiteral("elemento_id"));
    comment.tipoPai = request.value(QStringLiteral("elemento_tipo"));
    // The kind follows from the parent: "fotos" gives "comentario", while a comment or a reply as
    // parent gives "comentarioFilho". The fields not set here keep their defaults, such as "agora"
    // for tempo.
    comment.tipo = isComment(comment.tipoPai) ? kComentarioFilho : kComentario;
    comment.text = request.value(QStringLiteral("comentario"));
    comment.user = user(request);
    comment.idBlogueira = request.value(QStringLiteral("id_blogueira"));
    m_comments << comment;
    return resposta({{QStringLiteral("id"), comment.id},
                     {QStringLiteral("tipo"), comment.tipo},
                     {QStringLiteral("idPai"), comment.idPai},
                     {QStringLiteral("tipo_pai"), comment.tipoPai}});
}

ContentAnswer InteractionActions::enviarDenuncia(const ContentRequest &request)
{
    // The values are listed in the order of Report's members. They are all strings, so a swapped
    // pair would still compile.
    Report report{user(request),
                  request.value(QStringLiteral("mensagem")),
                  request.value(QStringLiteral("idelemento")),
                  request.value(QStringLiteral("tipoelemento")),
                  request.value(QStringLiteral("idpost")),
                  request.value(QStringLiteral("idpai"))};
    // Stored before the outcome is chosen, so reports() also holds those answered as failed.
    m_reports << report;
    if (report.tipoElemento != QLatin1String("subcomentario"))
        return resposta({{QStringLiteral("sucesso"), m_reportsFail ? QStringLiteral("0") : QStringLiteral("1")}});
    // The reply form has no success field: the number of rows carries the outcome, and each row
    // says ok 1 even when reports are set to fail.
    const XmlElement row = answer::plainRecord(QStringLiteral("data"), {{QStringLiteral("ok"), QStringLiteral("1")}});
    return answer::grid(m_reportsFail ? QList<XmlElement>{row} : QList<XmlElement>{row, row});
}

ContentAnswer InteractionActions::blogPicture(const ContentRequest &request) const
{
    const QString id = request.value(QStringLiteral("id_post"));
    if (m_missingBlogPictures.contains(id))
        return ContentAnswer::status404();
    // The words "post " and "blogger " keep the seeds apart, so post 5 and blogger 5 hash
    // differently; the blogger pictures are also paler, with saturation 90 against 150.
    return {200, "image/png", solidPng(QStringLiteral("post ") + id, 150)};
}

ContentAnswer InteractionActions::fallbackBlogPicture(const QString &idBlogueira) const
{
    if (m_missingFallbackPictures.contains(idBlogueira))
        return ContentAnswer::status404();
    return {200, "image/png", solidPng(QStringLiteral("blogger ") + idBlogueira, 90)};
}

// Replaces an earlier base and leaves the users' likes alone, so likeCount() changes by the
// difference.
void InteractionActions::setBaseLikes(const QString &id, const QString &tipo, int likes)
{
    m_baseLikes.insert(key(id, tipo), likes);
}

// Base likes plus one per user in the set: a base of 7 and two users give 9. An element never seen
// counts 0, and looking it up adds no entry.
int InteractionActions::likeCount(const QString &id, const QString &tipo) const
{
    const QString k = key(id, tipo);
    return m_baseLikes.value(k) + int(m_likes.value(k).size());
}

bool InteractionActions::liked(const QString &user, const QString &id, const QString &tipo) const
{
    return m_likes.value(key(id, tipo)).contains(user);
}

bool InteractionActions::saved(const QString &user, const QString &id, const QString &tipo) const
{
    return m_saves.value(key(id, tipo)).contains(user);
}

// Compares keys and not kinds, so comments sent about a post are found under whichever post kind
// the caller names. Replies to a reply can be found here too, by that reply's id.
QList<InteractionActions::Comment> InteractionActions::comments(const QString &idPai, const QString &tipoPai) const
{
    QList<Comment> found;
    for (const Comment &comment : m_comments) {
        if (key(comment.idPai, comment.tipoPai) == key(idPai, tipoPai))
            found << comment;
    }
    return found;
}

void InteractionActions::setBlogPictureMissing(const QString &idPost, bool missing)
{
    if (missing)
        m_missingBlogPictures.insert(idPost);
    else
        m_missingBlogPictures.remove(idPost);
}

void InteractionActions::setFallbackPictureMissing(const QString &idBlogueira, bool missing)
{
    if (missing)
        m_missingFallbackPictures.insert(idBlogueira);
    else
        m_missingFallbackPictures.remove(idBlogueira);
}

// Replaces what was set before. Replies already seeded keep the blogger id they were given,
// because seedThread() copies it.
void InteractionActions::setThreadPost(const QString &idPost, const ThreadPost &post)
{
    m_threadPosts.insert(idPost, post);
}

void InteractionActions::seedThread(const QString &idPost, int comments, int replies)
{
    static const char *const authors[] = {"Ana Souza", "Bia Lima", "Clara Reis", "Duda Alves", "Elisa Prado"};
    // The bracketed pair of literals is one saying, so there are six, as many as the times,
    // against five authors. Text and time therefore move together, and the same author meets the
    // same text again after 30 comments.
    static const char *const sayings[] = {
        "Amei esse look!",
        "Onde você comprou essa bolsa? Procurei em todo lugar e não achei nada parecido.",
        "Que cores lindas.",
        ("Usei algo assim no fim de semana e recebi muitos elogios. Obrigada pela dica de combinar com o tênis "
         "branco, ficou leve e confortável para o dia inteiro."),
        "Quero ver mais posts assim!",
        "Perfeito para o trabalho."};
    static const char *const times[] = {"5 min", "20 min", "1 h", "3 h", "1 dia", "2 dias"};
    // The reference stays valid through the loops because nothing else is added to m_seeded
    // meanwhile. Zero comments leaves the post with an empty thread.
    QList<Comment> &thread = m_seeded[idPost];
    thread.clear();
    const ThreadPost post = m_threadPosts.value(idPost);
    for (int c = 0; c < comments; ++c) {
        Comment comment;
        // Each comment is numbered just before its own replies: from 9001, two comments with two
        // replies each give comment 9001 with 9002 and 9003, then comment 9004 with 9005 and 9006.
        comment.id = QString::number(m_nextCommentId++);
        comment.tipo = kComentario;
        comment.idPai = idPost;
        comment.tipoPai = post.tipo;
        comment.text = QString::fromUtf8(sayings[c % std::size(sayings)]);
        comment.user = QString::fromUtf8(authors[c % std::size(authors)]);
        comment.tempo = QString::fromUtf8(times[c % std::size(times)]);
        // Marks the comments at positions 3, 10, 17 and so on, counting from 0.
        comment.isBlogueira = c % 7 == 3;
        // Spreads the base likes over 0 to 12: the first four comments get 0, 7, 1 and 8.
        m_baseLikes.insert(key(comment.id, comment.tipo), (c * 7) % 13);
        thread << comment;
        for (int r = 0; r < replies; ++r) {
            // Copying the comment gives the reply the same tempo; what must differ is overwritten
            // below.
            Comment reply = comment;
            reply.id = QString::number(m_nextCommentId++);
            reply.tipo = kComentarioFilho;
            reply.idPai = comment.id;
            reply.tipoPai = kComentario;
            // The offsets keep a reply from echoing its comment at once: for c = 0, r = 0 it is
            // the third saying by the second author. The comment's own author comes round again at
            // r = 4.
            reply.text = QString::fromUtf8(sayings[(c + r + 2) % std::size(sayings)]);
            reply.user = QString::fromUtf8(authors[(c + r + 1) % std::size(authors)]);
            reply.idBlogueira = post.idBlogueira;
            reply.isBlogueira = false;
            m_baseLikes.insert(key(reply.id, reply.tipo), r % 3);
            thread << reply;
        }
    }
}

ContentAnswer InteractionActions::abrirTelaComentarios(const ContentRequest &request) const
{
    const QString idPost = request.value(QStringLiteral("id_elemento"));
    const QString me = user(request);
    const ThreadPost post = m_threadPosts.value(idPost);
    const QString postKey = key(idPost, post.tipo);

    // The thread in order: the seeded comments, then the sent ones; replies under their comment.
    QList<const Comment *> top;
    // Gathers replies from all posts, since a reply names just its comment. Those of other threads
    // are never looked up below, because comment ids are not shared between posts.
    QHash<QString, QList<const Comment *>> repliesOf;
    // This local copy keeps the seeded comments alive for the pointers in top and repliesOf. The
    // others point into m_comments, which must not change until the answer is built.
    const QList<Comment> seeded = m_seeded.value(idPost);
    for (const QList<Comment> *source : {&seeded, &m_comments}) {
        for (const Comment &comment : *source) {
            // A comment counts as the post's own whatever post kind it was sent with, as key()
            // ignores the difference. The second branch takes replies made directly to a comment.
            if (comment.tipo == kComentario && key(comment.idPai, comment.tipoPai) == postKey)
                top << &comment;
            else if (comment.tipo == kComentarioFilho && comment.tipoPai == kComentario)
                repliesOf[comment.idPai] << &comment;
        }
    }

    // Looks at top-level comments alone: a user who has only replied gets 0 here and 1 on the
    // comment replied to. An empty user name gets no marks of its own anywhere in the answer.
    const bool commented =
        !me.isEmpty() && std::any_of(top.cbegin(), top.cend(), [&me](const Comment *c) { return c->user == me; });
    QList<XmlElement> fields{
        {QStringLiteral("tipo_elemento"), post.tipo},
        {QStringLiteral("id_blogueira"), post.idBlogueira},
        {QStringLiteral("eu_curti"), flag(!me.isEmpty() && liked(me, idPost, post.tipo))},
        {QStringLiteral("eu_comentei"), flag(commented)},
        {QStringLiteral("eu_salvei"), flag(!me.isEmpty() && saved(me, idPost, post.tipo))},
        {QStringLiteral("nro_curtidas"), QString::number(likeCount(idPost, post.tipo))},
        {QStringLiteral("nro_comentarios"), QString::number(top.size())},
        {QStringLiteral("idPost"), idPost},
    };
    for (const Comment *comment : top) {
        // value() gives an empty list for a comment without replies, so its count is 0 and no
        // nested rows follow.
        const QList<const Comment *> replies = repliesOf.value(comment->id);
        const bool replied = !me.isEmpty() && std::any_of(replies.cbegin(), replies.cend(),
                                                          [&me](const Comment *r) { return r->user == me; });
        QList<XmlElement> item{
            {QStringLiteral("comentarios"), QString::number(replies.size())},
            {QStringLiteral("eu_comentei"), flag(replied)},
            {QStringLiteral("eu_curti"), flag(!me.isEmpty() && liked(me, comment->id, kComentario))},
            {QStringLiteral("nome"), comment->user},
            {QStringLiteral("mensagem"), comment->text},
            {QStringLiteral("tempo"), comment->tempo},
            {QStringLiteral("likes"), QString::number(likeCount(comment->id, kComentario))},
            {QStringLiteral("idPost"), idPost},
            {QStringLiteral("meuID"), comment->id},
            {QStringLiteral("isBlogueira"), flag(comment->isBlogueira)},
            {QStringLiteral("tipo_elemento"), kComentario},
        };
        for (const Comment *reply : replies) {
            // The nested rows use the same element name as the comments, "data", so depth is what
            // tells a reply from a comment.
            item << answer::plainRecord(
                QStringLiteral("data"),
                {{QStringLiteral("idelemento"), reply->id},
                 {QStringLiteral("idPost"), idPost},
                 {QStringLiteral("idPai"), comment->id},
                 {QStringLiteral("id_blogueira"), reply->idBlogueira},
                 {QStringLiteral("eu_curti"), flag(!me.isEmpty() && liked(me, reply->id, kComentarioFilho))},
                 {QStringLiteral("likes"), QString::number(likeCount(reply->id, kComentarioFilho))},
                 {QStringLiteral("nome"), reply->user},
                 {QStringLiteral("tempo"), reply->tempo},
                 {QStringLiteral("mensagem"), reply->text}});
        }
        fields << XmlElement(QStringLiteral("data"), item);
    }
    return answer::grid(fields);
}
