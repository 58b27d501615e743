#pragma once
// The records of a post's comment thread ("abrir_tela_comentarios"): the answer is read once, here,
// into a ThreadAnswer with its CommentRecords and their ReplyRecords; nothing past the reader looks at
// the answer tree again.

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// One reply to a comment: a `data` element of a comment element, or the user's own confirmed reply
// (which has no time, likes, liked flag or blogger).
struct ReplyRecord
{
    QString idelemento; // the reply's id
    QString idPost;
    QString idPai; // the comment's id
    QString id_blogueira;
    bool eu_curti = false; // the element's eu_curti reads "1"
    QString likes;         // the like-count label: the answer's text, one more after a like
    QString nome;
    QString tempo;
    QString mensagem;

    bool operator==(const ReplyRecord &o) const;
};

// One comment of the thread, with what its item changes kept here so that it outlives the item's
// view: the like-count label and liked flag, the reply-count label and commented flag, the replies.
struct CommentRecord
{
    QString comentarios; // the reply count as received
    bool eu_comentei = false;
    bool eu_curti = false;
    QString nome;
    QString mensagem;
    QString tempo;
    QString likes; // the like-count label
    QString idPost;
    QString isBlogueira;
    QString tipo_elemento;
    QString meuID; // also the comment's idelemento and id_elemento
    // A comment of the thread has its replies (perhaps none); the user's own new comment has none.
    bool hasFilhos = false;
    QList<ReplyRecord> filhos;
    // The reply-count label: the reply count when the record has replies and the count is neither
    // empty nor 0, else empty; one more after each confirmed reply.
    QString replyCountLabel;

    bool operator==(const CommentRecord &o) const;
};

// The thread answer's griddata (the first when it repeats). A field the griddata lacks is unset, so
// the screen keeps what it had.
struct ThreadAnswer
{
    std::optional<QString> tipo_elemento;
    std::optional<QString> id_blogueira;
    std::optional<QString> eu_curti;
    std::optional<QString> eu_comentei;
    std::optional<QString> eu_salvei;
    std::optional<QString> nro_curtidas;
    std::optional<QString> nro_comentarios;
    std::optional<QString> idPost;
    QList<CommentRecord> comments;
};

namespace commentrecords {

// A comment element of the thread answer; its replies are its own `data` elements.
CommentRecord readComment(const QVariant &element);
ReplyRecord readReply(const QVariant &element);
// The thread, or nothing when the answer has no griddata (empty, bare text, another shape).
std::optional<ThreadAnswer> readThread(const QVariant &answer);
// A count label plus one; a text that is not a number counts as 0.
QString plusOne(const QString &label);

} // namespace commentrecords
