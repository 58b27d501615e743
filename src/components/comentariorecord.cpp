/*
 * Reads a comment thread out of a loosely typed server answer into plain records. readThread finds
 * the grid, reads its fields and hands each element of its data list to readComment, which hands
 * the elements of its own data list to readReply. Counts stay text in the records; isZeroOrEmpty
 * and plusOne parse them only where a number is needed.
 */
#include "components/comentariorecord.h"

#include "platform/answerreaders.h"

#include <QLocale>
#include <cmath>

using namespace answerreaders;

bool ReplyRecord::operator==(const ReplyRecord &o) const
{
    // Compares field by field, so a field added to the record must be added here too, or two
    // differing records would compare equal.
    return idelemento == o.idelemento && idPost == o.idPost && idPai == o.idPai && id_blogueira == o.id_blogueira &&
           eu_curti == o.eu_curti && likes == o.likes && nome == o.nome && tempo == o.tempo && mensagem == o.mensagem;
}

bool CommentRecord::operator==(const CommentRecord &o) const
{
    return comentarios == o.comentarios && eu_comentei == o.eu_comentei && eu_curti == o.eu_curti && nome == o.nome &&
           mensagem == o.mensagem && tempo == o.tempo && likes == o.likes && idPost == o.idPost &&
           isBlogueira == o.isBlogueira && tipo_elemento == o.tipo_elemento && meuID == o.meuID &&
           hasFilhos == o.hasFilhos && filhos == o.filhos && replyCountLabel == o.replyCountLabel;
}

namespace commentrecords {

namespace {

QString text(const QVariant &element, const char *name)
{
    return textOf(child(element, QString::fromLatin1(name)));
}

// Keeps a missing field apart from one that is present but empty: the first gives nullopt, the
// second a text. readThread uses it so that its caller can tell which values the answer really
// carried.
std::optional<QString> field(const QVariant &element, const char *name)
{
    const QVariant value = child(element, QString::fromLatin1(name));
    if (!value.isValid())
        return std::nullopt;
    return textOf(value);
}

bool isZeroOrEmpty(const QString &count)
{
    bool ok = false;
    // The C locale keeps the result independent of the user's language. Both "0" and " 0.0 " count
    // as zero. A text such as "1.2k" does not parse, so it counts as nonzero, and an empty text
    // needs its own test because it does not parse either.
    const double value = QLocale::c().toDouble(count.trimmed(), &ok);
    return count.trimmed().isEmpty() || (ok && value == 0);
}

} // namespace

ReplyRecord readReply(const QVariant &element)
{
    ReplyRecord reply;
    reply.idelemento = text(element, "idelemento");
    reply.idPost = text(element, "idPost");
    reply.idPai = text(element, "idPai");
    reply.id_blogueira = text(element, "id_blogueira");
    // Only the exact text "1" sets the flag; "true" or "01" leaves it false.
    reply.eu_curti = text(element, "eu_curti") == QLatin1String("1");
    reply.likes = text(element, "likes");
    reply.nome = text(element, "nome");
    reply.tempo = text(element, "tempo");
    reply.mensagem = text(element, "mensagem");
    return reply;
}

CommentRecord readComment(const QVariant &element)
{
    CommentRecord comment;
    comment.comentarios = text(element, "comentarios");
    comment.eu_comentei = text(element, "eu_comentei") == QLatin1String("1");
    comment.eu_curti = text(element, "eu_curti") == QLatin1String("1");
    comment.nome = text(element, "nome");
    comment.mensagem = text(element, "mensagem");
    comment.tempo = text(element, "tempo");
    comment.likes = text(element, "likes");
    comment.idPost = text(element, "idPost");
    comment.isBlogueira = text(element, "isBlogueira");
    comment.tipo_elemento = text(element, "tipo_elemento");
    comment.meuID = text(element, "meuID");
    // Set for every comment, even one without replies, so test filhos itself to learn whether
    // there are any.
    comment.hasFilhos = true;
    const QVariantList replies = asList(child(element, QStringLiteral("data")));
    comment.filhos.reserve(replies.size());
    for (const QVariant &reply : replies)
        comment.filhos << readReply(reply);
    // A count of "0" gives an empty label, while "12" is kept exactly as it was received.
    comment.replyCountLabel = isZeroOrEmpty(comment.comentarios) ? QString() : comment.comentarios;
    return comment;
}

std::optional<ThreadAnswer> readThread(const QVariant &answer)
{
    // Without a grid there is no thread at all, which differs from a grid whose list is empty:
    // that gives a thread with no comments.
    const QVariant grid = gridData(answer);
    if (!grid.isValid())
        return std::nullopt;
    ThreadAnswer thread;
    thread.tipo_elemento = field(grid, "tipo_elemento");
    thread.id_blogueira = field(grid, "id_blogueira");
    thread.eu_curti = field(grid, "eu_curti");
    thread.eu_comentei = field(grid, "eu_comentei");
    thread.eu_salvei = field(grid, "eu_salvei");
    thread.nro_curtidas = field(grid, "nro_curtidas");
    thread.nro_comentarios = field(grid, "nro_comentarios");
    thread.idPost = field(grid, "idPost");
    const QVariantList comments = asList(child(grid, QStringLiteral("data")));
    thread.comments.reserve(comments.size());
    for (const QVariant &comment : comments)
        thread.comments << readComment(comment);
    return thread;
}

QString plusOne(const QString &label)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(label.trimmed(), &ok);
    // Text that is not a number counts as 0, so "abc" becomes "1". The isfinite test is needed
    // because "inf" and "nan" parse successfully.
    const double base = ok && std::isfinite(value) ? value : 0;
    // The shortest form adds no needless decimals: "41" becomes "42" and "1.5" becomes "2.5".
    return QString::number(base + 1, 'g', QLocale::FloatingPointShortest);
}

} // namespace commentrecords
