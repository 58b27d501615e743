#include "components/vd/postrecord.h"

#include "platform/answerreaders.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

qint64 MediaItemRecord::mediaId() const
{
    return feedrecords::wholeNumber(media_id);
}

qint64 MediaItemRecord::postId() const
{
    return feedrecords::wholeNumber(media_conteudo);
}

bool PostRecord::operator==(const PostRecord &o) const
{
    return comentarios == o.comentarios && comentei == o.comentei && curti == o.curti && curtidas == o.curtidas &&
           salvei == o.salvei && id == o.id && id_video == o.id_video && titulo == o.titulo && title == o.title &&
           url == o.url && tem_video == o.tem_video && tem_foto == o.tem_foto && id_elemento == o.id_elemento &&
           id_blogueira == o.id_blogueira && tipo_elemento == o.tipo_elemento && txt_tempo == o.txt_tempo &&
           nome_blog == o.nome_blog && filhos == o.filhos;
}

namespace feedrecords {

qint64 wholeNumber(const QString &text)
{
    bool ok = false;
    const double value = std::trunc(answerreaders::numberOf(text, &ok));
    // 2^63 itself is out of range; every double below it converts exactly.
    constexpr double limit = 9223372036854775808.0;
    if (!ok || value >= limit || value < -limit)
        return 0;
    return static_cast<qint64>(value);
}

namespace {

QString field(const QVariant &element, const QString &name)
{
    return answerreaders::textOf(answerreaders::child(element, name));
}

} // namespace

MediaItemRecord readMediaItem(const QVariant &item)
{
    MediaItemRecord record;
    const QVariant imagem = answerreaders::child(item, u"imagem"_s);
    if (imagem.isValid())
        record.imagem = answerreaders::textOf(imagem);
    record.media_id = field(item, u"media_id"_s);
    record.media_conteudo = field(item, u"media_conteudo"_s);
    record.tipo = field(item, u"tipo"_s);
    record.idvideo = field(item, u"idvideo"_s);
    return record;
}

PostRecord readPost(const QVariant &post)
{
    PostRecord r;
    r.comentarios = field(post, u"comentarios"_s);
    r.comentei = field(post, u"comentei"_s);
    r.curti = field(post, u"curti"_s);
    r.curtidas = field(post, u"curtidas"_s);
    r.salvei = field(post, u"salvei"_s);
    r.id = field(post, u"id"_s);
    r.id_video = field(post, u"id_video"_s);
    r.titulo = field(post, u"titulo"_s);
    r.title = field(post, u"title"_s);
    r.url = field(post, u"url"_s);
    r.tem_video = field(post, u"tem_video"_s);
    r.tem_foto = field(post, u"tem_foto"_s);
    r.id_elemento = field(post, u"id_elemento"_s);
    r.id_blogueira = field(post, u"id_blogueira"_s);
    r.tipo_elemento = field(post, u"tipo_elemento"_s);
    r.txt_tempo = field(post, u"tempo_publicado"_s);
    r.nome_blog = field(post, u"nome_blog"_s);
    const QVariantList items = answerreaders::asList(answerreaders::child(post, u"item"_s));
    r.filhos.reserve(items.size());
    for (const QVariant &item : items)
        r.filhos.append(readMediaItem(item));
    return r;
}

QList<PostRecord> readPosts(const QVariant &answer)
{
    const QVariantList posts = answerreaders::asList(answerreaders::child(answerreaders::gridData(answer), u"post"_s));
    QList<PostRecord> records;
    records.reserve(posts.size());
    for (const QVariant &post : posts)
        records.append(readPost(post));
    return records;
}

} // namespace feedrecords
