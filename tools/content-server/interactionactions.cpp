#include "interactionactions.h"

#include "contentserver.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>

namespace {

const QString kComentario = QStringLiteral("comentario");
const QString kComentarioFilho = QStringLiteral("comentarioFilho");

bool isComment(const QString &tipo)
{
    return tipo == kComentario || tipo == kComentarioFilho;
}

QString user(const ContentRequest &request)
{
    return request.value(QStringLiteral("username"));
}

QByteArray solidPng(const QString &seed, int saturation)
{
    const QByteArray digest = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Md5);
    const int hue = ((quint8(digest.at(0)) << 8) | quint8(digest.at(1))) % 360;
    QImage image(InteractionActions::blogPictureSide, InteractionActions::blogPictureSide, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue, saturation, 200));
    QByteArray png;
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

void InteractionActions::install(ContentServer &server)
{
    server.setHandler(QStringLiteral("curtir"), [this](const ContentRequest &r) { return curtir(r); });
    server.setHandler(QStringLiteral("salvar"), [this](const ContentRequest &r) { return salvar(r); });
    server.setHandler(QStringLiteral("comentar"), [this](const ContentRequest &r) { return comentar(r); });
    server.setHandler(QStringLiteral("enviardenuncia"), [this](const ContentRequest &r) { return enviarDenuncia(r); });
    server.setHandler(QStringLiteral("img_blog"), [this](const ContentRequest &r) { return blogPicture(r); });
    server.addPathHandler(
        QRegularExpression::escape(QString::fromLatin1(fallbackPicturePrefix)) + QStringLiteral("([^/]*)\\.png"),
        [this](const ContentRequest &, const QStringList &captures) { return fallbackBlogPicture(captures.value(0)); });
}

void InteractionActions::reset()
{
    m_baseLikes.clear();
    m_likes.clear();
    m_saves.clear();
    m_comments.clear();
    m_reports.clear();
    m_nextCommentId = 9001;
    m_reportsFail = false;
    m_missingBlogPictures.clear();
    m_missingFallbackPictures.clear();
}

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
    comment.id = QString::number(m_nextCommentId++);
    comment.idPai = request.value(QStringLiteral("elemento_id"));
    comment.tipoPai = request.value(QStringLiteral("elemento_tipo"));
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
    Report report{user(request),
                  request.value(QStringLiteral("mensagem")),
                  request.value(QStringLiteral("idelemento")),
                  request.value(QStringLiteral("tipoelemento")),
                  request.value(QStringLiteral("idpost")),
                  request.value(QStringLiteral("idpai"))};
    m_reports << report;
    if (report.tipoElemento != QLatin1String("subcomentario"))
        return resposta({{QStringLiteral("sucesso"), m_reportsFail ? QStringLiteral("0") : QStringLiteral("1")}});
    const XmlElement row = answer::plainRecord(QStringLiteral("data"), {{QStringLiteral("ok"), QStringLiteral("1")}});
    return answer::grid(m_reportsFail ? QList<XmlElement>{row} : QList<XmlElement>{row, row});
}

ContentAnswer InteractionActions::blogPicture(const ContentRequest &request) const
{
    const QString id = request.value(QStringLiteral("id_post"));
    if (m_missingBlogPictures.contains(id))
        return ContentAnswer::status404();
    return {200, "image/png", solidPng(QStringLiteral("post ") + id, 150)};
}

ContentAnswer InteractionActions::fallbackBlogPicture(const QString &idBlogueira) const
{
    if (m_missingFallbackPictures.contains(idBlogueira))
        return ContentAnswer::status404();
    return {200, "image/png", solidPng(QStringLiteral("blogger ") + idBlogueira, 90)};
}

void InteractionActions::setBaseLikes(const QString &id, const QString &tipo, int likes)
{
    m_baseLikes.insert(key(id, tipo), likes);
}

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
