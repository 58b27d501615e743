#pragma once
// The interactions of a logged-in user with posts and comments, kept per user so that counts follow:
//
// "curtir" (action_id, elemento_tipo, id_blogueira, sem_pre_nao, username) likes an element once per user and
// answers <griddata><resposta><id>{action_id}</id><tipo>{elemento_tipo}</tipo></resposta></griddata>.
// "salvar" (the same keys) marks the element saved for the user (a save sets, it never toggles) and answers the
// same shape.
// "comentar" (elemento_id, elemento_tipo, comentario, id_blogueira, sem_pre_nao, username) keeps a new comment and
// answers resposta with the new id, tipo "comentario" (on a post) or "comentarioFilho" (on a comment: elemento_tipo
// "comentario" or "comentarioFilho"), idPai = elemento_id and tipo_pai = elemento_tipo.
// "enviardenuncia" keeps a report. Comment form (tipoelemento other than "subcomentario"): resposta > sucesso 1
// (0 when reports are set to fail). Reply form (tipoelemento "subcomentario"): two <data><ok>1</ok></data> rows
// (one when reports are set to fail).
//
// "abrir_tela_comentarios" (id_elemento, username) answers the post's thread: griddata with tipo_elemento,
// id_blogueira, eu_curti, eu_comentei, eu_salvei (the user's own, "1" or "0"), nro_curtidas, nro_comentarios and
// idPost, then one <data> per comment (comentarios, eu_comentei, eu_curti, nome, mensagem, tempo, likes, idPost,
// meuID, isBlogueira, tipo_elemento) holding one <data> per reply (idelemento, idPost, idPai, id_blogueira, eu_curti,
// likes, nome, tempo, mensagem). The comments are the post's seeded ones (seedThread()), then those "comentar"
// kept, in the order they came; the replies the same way. Counts and flags follow the kept likes and comments.
//
// Blog pictures: "img_blog" (id_post, on /app_vd/index.php/pt/) answers a 64 x 64 PNG in a colour of the post id,
// or 404 for the ids set missing; /app_vd/images/fotosDasBlogueirasNoFooter/blog-{id_blogueira}.png answers a
// 64 x 64 PNG in a colour of the blogger, or 404 for the bloggers set missing.
//
// Elements are kept by kind: comments and replies apart from posts, so a comment and a post may share an id.

#include "answerwriter.h"
#include "contentrequest.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class ContentServer;

class InteractionActions
{
public:
    struct Comment
    {
        QString id;
        QString tipo; // "comentario" or "comentarioFilho"
        QString idPai;
        QString tipoPai;
        QString text;
        QString user;
        QString idBlogueira;
        QString tempo = QStringLiteral("agora");
        bool isBlogueira = false;
    };
    // What a thread says of its post besides its comments.
    struct ThreadPost
    {
        QString tipo = QStringLiteral("fotos");
        QString idBlogueira;
    };
    struct Report
    {
        QString user;
        QString message;
        QString idElemento;
        QString tipoElemento;
        QString idPost;
        QString idPai;
    };

    static constexpr int blogPictureSide = 64;
    static constexpr char fallbackPicturePrefix[] = "/app_vd/images/fotosDasBlogueirasNoFooter/blog-";

    InteractionActions();

    // Adds the actions and the fallback picture path to the server (which keeps this object).
    void install(ContentServer &server);

    ContentAnswer curtir(const ContentRequest &request);
    ContentAnswer salvar(const ContentRequest &request);
    ContentAnswer comentar(const ContentRequest &request);
    ContentAnswer enviarDenuncia(const ContentRequest &request);
    ContentAnswer abrirTelaComentarios(const ContentRequest &request) const;
    ContentAnswer blogPicture(const ContentRequest &request) const;
    // The fallback picture of one blogger (the id as decoded from the path).
    ContentAnswer fallbackBlogPicture(const QString &idBlogueira) const;

    // The likes an element starts with, before any user's like.
    void setBaseLikes(const QString &id, const QString &tipo, int likes);
    int likeCount(const QString &id, const QString &tipo) const;
    bool liked(const QString &user, const QString &id, const QString &tipo) const;
    bool saved(const QString &user, const QString &id, const QString &tipo) const;
    // The comments sent about one element, in the order they came (seeded ones are not among them).
    QList<Comment> comments(const QString &idPai, const QString &tipoPai) const;

    // The kind and blogger a post's thread names (a post never set is a photo post of no blogger).
    void setThreadPost(const QString &idPost, const ThreadPost &post);
    // Gives the post a thread of `comments` comments, each with `replies` replies, by a few authors, with
    // likes of their own; replaces an earlier seeded thread of the post. For tests, benchmarks and the demo.
    void seedThread(const QString &idPost, int comments, int replies);
    QList<Report> reports() const { return m_reports; }
    void setReportsFail(bool fail) { m_reportsFail = fail; }

    void setBlogPictureMissing(const QString &idPost, bool missing = true);
    void setFallbackPictureMissing(const QString &idBlogueira, bool missing = true);

    // Back to no likes, saves, comments, reports or missing pictures.
    void reset();

private:
    static QString key(const QString &id, const QString &tipo);
    static ContentAnswer resposta(const Fields &fields);

    QHash<QString, int> m_baseLikes;
    QHash<QString, QSet<QString>> m_likes; // element key -> users
    QHash<QString, QSet<QString>> m_saves;
    QList<Comment> m_comments;
    QHash<QString, QList<Comment>> m_seeded; // post id -> its seeded comments and replies, in thread order
    QHash<QString, ThreadPost> m_threadPosts;
    QList<Report> m_reports;
    int m_nextCommentId = 9001;
    bool m_reportsFail = false;
    QSet<QString> m_missingBlogPictures;
    QSet<QString> m_missingFallbackPictures;
};
