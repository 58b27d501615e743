#include "feedactions.h"

#include "contentserver.h"

#include <algorithm>

namespace {

struct Seed
{
    const char *blogger;
    const char *titulo;
    const char *title;
    const char *tempo;
    int pictures;
    QList<FeedActions::Video> videos;
    int likes;
    int comments;
};

const char *blogName(const QString &blogger)
{
    if (blogger == QLatin1String("5"))
        return "Blog da Ana";
    if (blogger == QLatin1String("6"))
        return "Look Bia";
    if (blogger == QLatin1String("7"))
        return "Casa Clara";
    return "Diário da Duda";
}

FeedActions::Video youtube(const char *id)
{
    return {QStringLiteral("youtube"), QString::fromLatin1(id)};
}

FeedActions::Video vimeo(const char *id)
{
    return {QStringLiteral("vimeo"), QString::fromLatin1(id)};
}

QList<FeedActions::Post> seededPosts()
{
    // Posts 101 to 124 have pictures (some videos too); 125 to 127 have videos only.
    const QList<Seed> seeds = {
        {"5", "Look do dia", "Look of the day", "2 h", 3, {youtube("aB3_x-9Qz1k")}, 10, 3},
        {"6", "Vestido floral para o verão", "Floral dress for summer", "3 h", 5, {}, 42, 7},
        {"7", "Sala clara com plantas", "A bright living room with plants", "5 h", 1, {}, 8, 0},
        {"8", "Tênis branco em cinco looks", "White sneakers in five looks", "6 h", 5, {vimeo("76979871")}, 25, 4},
        {"5", "Maquiagem leve para o trabalho", "Light make-up for work", "8 h", 2, {youtube("Qm7-Lp2_rT0")}, 17, 2},
        {"6", "Bolsas de palha", "Straw bags", "10 h", 4, {}, 5, 1},
        {"7", "Mesa posta para o domingo", "A Sunday table", "12 h", 3, {}, 12, 0},
        {"8",
         "Jeans do jeito certo",
         "Jeans the right way",
         "1 dia",
         2,
         {youtube("Zt0_hW4-nPe"), vimeo("123456")},
         31,
         6},
        {"5", "Vestido preto básico", "The little black dress", "1 dia", 1, {}, 54, 9},
        {"6", "Acessórios dourados", "Golden accessories", "2 dias", 3, {}, 14, 2},
        {"7", "Quarto em tons de areia", "A sand-coloured bedroom", "2 dias", 4, {vimeo("3571529")}, 9, 1},
        {"8", "Casaco de lã para o inverno", "A wool coat for winter", "3 dias", 2, {}, 22, 3},
        {"5", "Cabelo com tranças", "Braided hair", "3 dias", 5, {youtube("kX9-rT2_bQw")}, 38, 5},
        {"6", "Saia midi plissada", "Pleated midi skirt", "4 dias", 1, {}, 11, 0},
        {"7", "Cozinha de azulejos", "A tiled kitchen", "4 dias", 3, {}, 6, 0},
        {"8",
         "Sapatilhas confortáveis",
         "Comfortable flats",
         "5 dias",
         2,
         {{QStringLiteral("mp4"), QStringLiteral("clip-42")}},
         3,
         0},
        {"5", "Camisa branca três vezes", "A white shirt three ways", "5 dias", 4, {}, 19, 2},
        {"6", "Vestido longo de festa", "A long party dress", "6 dias", 2, {youtube("Lp4_sD8-vYh")}, 47, 8},
        {"7", "Varanda com rede", "A balcony with a hammock", "1 semana", 1, {}, 7, 1},
        {"8", "Óculos para cada rosto", "Glasses for every face", "1 semana", 3, {}, 15, 2},
        {"5", "Mala de viagem leve", "Packing light", "1 semana", 2, {vimeo("22439234")}, 28, 4},
        {"6", "Estampa de bolinhas", "Polka dots", "2 semanas", 5, {}, 13, 1},
        {"7", "Banheiro em verde", "A green bathroom", "2 semanas", 2, {}, 4, 0},
        {"8", "Botas de cano curto", "Ankle boots", "3 semanas", 1, {youtube("Hc2-wQ7_mLs")}, 20, 3},
        {"5", "Rotina de skincare", "A skincare routine", "3 semanas", 0, {youtube("Rf5_gT1-kJa")}, 33, 6},
        {"6",
         "Desfile da semana de moda",
         "The fashion week show",
         "1 mês",
         0,
         {vimeo("90509568"), youtube("Wn3-pY6_zXc")},
         61,
         12},
        {"8", "Como dobrar camisetas", "How to fold T-shirts", "1 mês", 0, {vimeo("1084537")}, 9, 1},
    };
    QList<FeedActions::Post> posts;
    int n = 101;
    for (const Seed &seed : seeds) {
        FeedActions::Post post;
        post.id = QString::number(n);
        post.idElemento = QString::number(n + 400);
        post.idBlogueira = QString::fromLatin1(seed.blogger);
        post.nomeBlog = QString::fromUtf8(blogName(post.idBlogueira));
        post.titulo = QString::fromUtf8(seed.titulo);
        post.title = QString::fromUtf8(seed.title);
        post.tempo = QString::fromUtf8(seed.tempo);
        post.pictures = seed.pictures;
        post.videos = seed.videos;
        post.likes = seed.likes;
        post.comments = seed.comments;
        posts << post;
        ++n;
    }
    return posts;
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

FeedActions::FeedActions()
{
    reset();
}

void FeedActions::reset()
{
    m_posts = seededPosts();
}

void FeedActions::install(ContentServer &server)
{
    m_server = &server;
    server.setHandler(QStringLiteral("fotos2"), [this](const ContentRequest &r) { return fotos2(r); });
    server.setHandler(QStringLiteral("videos"), [this](const ContentRequest &r) { return videos(r); });
}

QList<FeedActions::Post> FeedActions::select(const ContentRequest &request, Kind kind) const
{
    const QString term = request.value(QStringLiteral("busca")).trimmed();
    const QString blogger = request.value(QStringLiteral("id_blogueira"));
    const QString first = request.value(QStringLiteral("id_elemento"));
    QList<Post> selected;
    for (const Post &post : m_posts) {
        if (kind == Kind::Photos ? post.pictures == 0 : post.videos.isEmpty())
            continue;
        if (!blogger.isEmpty() && post.idBlogueira != blogger)
            continue;
        if (!term.isEmpty() && !post.titulo.contains(term, Qt::CaseInsensitive) &&
            !post.title.contains(term, Qt::CaseInsensitive) && !post.nomeBlog.contains(term, Qt::CaseInsensitive))
            continue;
        if (!first.isEmpty() && post.idElemento == first)
            selected.prepend(post);
        else
            selected << post;
    }
    return selected;
}

XmlElement FeedActions::postElement(const Post &post, Kind kind, const QString &user) const
{
    const InteractionActions &interactions = m_server->interactions();
    const QString tipo = kind == Kind::Photos ? QStringLiteral("fotos") : QStringLiteral("videos");
    const QList<InteractionActions::Comment> comments = interactions.comments(post.idElemento, tipo);
    const bool commented =
        !user.isEmpty() && std::any_of(comments.cbegin(), comments.cend(),
                                       [&user](const InteractionActions::Comment &c) { return c.user == user; });
    const bool liked = !user.isEmpty() && interactions.liked(user, post.idElemento, tipo);
    const bool saved = !user.isEmpty() && interactions.saved(user, post.idElemento, tipo);
    Fields fields = {
        {QStringLiteral("comentarios"), QString::number(post.comments + comments.size())},
        {QStringLiteral("comentei"), flag(commented)},
        {QStringLiteral("curti"), flag(liked)},
        {QStringLiteral("curtidas"), QString::number(post.likes + interactions.likeCount(post.idElemento, tipo))},
        {QStringLiteral("salvei"), flag(saved)},
        {QStringLiteral("id"), post.id},
        {QStringLiteral("id_video"), QStringLiteral("0")},
        {QStringLiteral("titulo"), post.titulo},
        {QStringLiteral("title"), post.title},
    };
    const QString base = m_server->baseUrl();
    if (kind == Kind::Photos)
        fields << qMakePair(QStringLiteral("url"), base + QStringLiteral("post/") + post.id);
    fields << qMakePair(QStringLiteral("tem_video"), flag(!post.videos.isEmpty()))
           << qMakePair(QStringLiteral("tem_foto"), flag(post.pictures > 0))
           << qMakePair(QStringLiteral("id_elemento"), post.idElemento)
           << qMakePair(QStringLiteral("id_blogueira"), post.idBlogueira)
           << qMakePair(QStringLiteral("tipo_elemento"), tipo)
           << qMakePair(QStringLiteral("tempo_publicado"), post.tempo)
           << qMakePair(QStringLiteral("nome_blog"), post.nomeBlog);
    XmlElement element = answer::plainRecord(QStringLiteral("post"), fields);

    const int count = kind == Kind::Photos ? post.pictures : int(post.videos.size());
    for (int k = 0; k < count; ++k) {
        const QString name = (kind == Kind::Photos ? QStringLiteral("p") : QStringLiteral("v")) + post.id +
                             QLatin1Char('_') + QString::number(k + 1);
        const Video video = kind == Kind::Videos ? post.videos.at(k) : Video();
        element.children << answer::plainRecord(
            QStringLiteral("item"),
            {{QStringLiteral("imagem"), base + QStringLiteral("img/") + name + QStringLiteral(".png")},
             {QStringLiteral("media_id"), QString::number(post.id.toInt() * 10 + k + 1)},
             {QStringLiteral("media_conteudo"), post.id},
             {QStringLiteral("tipo"), video.tipo},
             {QStringLiteral("idvideo"), video.idvideo}});
    }
    return element;
}

ContentAnswer FeedActions::fotos2(const ContentRequest &request) const
{
    const QString user = request.value(QStringLiteral("username"));
    const QString blogger = request.value(QStringLiteral("id_blogueira"));
    const bool anyVideo = std::any_of(m_posts.cbegin(), m_posts.cend(), [&blogger](const Post &post) {
        return !post.videos.isEmpty() && (blogger.isEmpty() || post.idBlogueira == blogger);
    });
    QList<XmlElement> elements = {
        answer::plainRecord(QStringLiteral("verify"), {{QStringLiteral("temVideo"), flag(anyVideo)}})};
    for (const Post &post : select(request, Kind::Photos))
        elements << postElement(post, Kind::Photos, user);
    return answer::grid(elements);
}

ContentAnswer FeedActions::videos(const ContentRequest &request) const
{
    const QString user = request.value(QStringLiteral("username"));
    QList<XmlElement> elements;
    for (const Post &post : select(request, Kind::Videos))
        elements << postElement(post, Kind::Videos, user);
    return answer::grid(elements);
}
