/*
 * Answers the home screen's requests for posts, bloggers, favourites and the tutorial from lists
 * held in memory. install() binds each action name to a method of this object, and the method
 * builds its reply from those lists and the request's fields. A tile holds just its blogger's id,
 * so the name and the favourite mark are worked out per request, and a change made by favoritar()
 * shows in the next listing of posts or bloggers. The constructor seeds the lists through reset(),
 * so requests can be answered before install(), though picture addresses then lack the server's
 * base URL.
 */
#include "homeactions.h"

#include "contentserver.h"

namespace {

const QString kUsername = QStringLiteral("username");

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Both listings end here and so share one envelope. The message stays "ok" for an empty list too,
// so a client has to look at success to tell that nothing was found.
ContentAnswer listAnswer(const QList<Fields> &records)
{
    QList<XmlElement> elements = {answer::valor(QStringLiteral("message"), QStringLiteral("ok")),
                                  answer::valor(QStringLiteral("success"), flag(!records.isEmpty()))};
    if (!records.isEmpty())
        elements << answer::valorList(QStringLiteral("noticias"), QStringLiteral("noticia"), records);
    return answer::record(elements);
}

// The blogger of each seeded tile, in the order of the feeds' posts (element ids 501 and on).
const char kTileBloggers[] = "5678567856785678567856785";

} // namespace

HomeActions::HomeActions()
{
    reset();
}

// The handlers capture this, so the object must stay alive at the same address while the server
// can call them; a copy of it would not receive the requests.
void HomeActions::install(ContentServer &server)
{
    m_server = &server;
    server.setHandler(QStringLiteral("ListarNoticiasBlogueiras"),
                      [this](const ContentRequest &r) { return listarNoticias(r); });
    server.setHandler(QStringLiteral("ListarBlogueiras"),
                      [this](const ContentRequest &r) { return listarBlogueiras(r); });
    server.setHandler(QStringLiteral("FavoritarBlogueiras"), [this](const ContentRequest &r) { return favoritar(r); });
    server.setHandler(QStringLiteral("tutorial"), [this](const ContentRequest &r) { return tutorial(r); });
}

// Leaves m_server alone, so handlers already installed go on working with the fresh data. The
// blogger list must not end up empty, because setTileCount() takes a remainder by its size.
void HomeActions::reset()
{
    m_bloggers = {
        {QStringLiteral("5"), QStringLiteral("Ana Souza"), QStringLiteral("2023-02-11")},
        {QStringLiteral("6"), QStringLiteral("Bia Lima"), QStringLiteral("2023-03-02")},
        {QStringLiteral("7"), QStringLiteral("Clara Reis"), QStringLiteral("2023-04-19")},
        {QStringLiteral("8"), QStringLiteral("Duda Martins"), QStringLiteral("2023-06-07")},
        {QStringLiteral("9"), QStringLiteral("Elisa Prado"), QStringLiteral("2023-08-23")},
        {QStringLiteral("10"), QString::fromUtf8("Flávia Nunes"), QStringLiteral("2023-10-01")},
        {QStringLiteral("11"), QStringLiteral("Gabi Rocha"), QStringLiteral("2024-01-15")},
        {QStringLiteral("12"), QStringLiteral("Helena Dias"), QStringLiteral("2024-03-30")},
    };
    // Seventeen photo posts, then three video posts.
    m_tiles.clear();
    for (int i = 0; i < 20; ++i) {
        // The video posts skip seven places: i = 16 gives id 517, i = 17 gives index 24 and id
        // 525, and the last tile is 527.
        const int index = i < 17 ? i : i + 7;
        Tile tile;
        tile.id = QString::number(501 + index);
        // sizeof counts the closing NUL, so one less leaves the 25 digits. Index 24 reads the last
        // digit and index 25 wraps to the first. One character stands for one blogger, so a
        // two-digit id cannot be put in this table.
        tile.idBlogueira = QString(QLatin1Char(kTileBloggers[index % (sizeof(kTileBloggers) - 1)]));
        // Runs from 2024-05-28 down to 2024-05-09. listarNoticias() does not sort, so the stored
        // order is what makes the answer newest first.
        tile.date = QStringLiteral("2024-05-%1").arg(28 - i, 2, 10, QLatin1Char('0'));
        tile.isVideo = i >= 17;
        m_tiles << tile;
    }
    m_favourites.clear();
    m_bloggerSearches.clear();
}

// Replaces the tiles and keeps favourites and searches. A count of zero or less leaves no tiles,
// and ids start at 1000, clear of the seeded 501 to 527.
void HomeActions::setTileCount(int count)
{
    m_tiles.clear();
    for (int i = 0; i < count; ++i) {
        Tile tile;
        tile.id = QString::number(1000 + i);
        // With eight seeded bloggers, tile 1008 comes back to the first one, id 5.
        tile.idBlogueira = m_bloggers.at(i % m_bloggers.size()).id;
        tile.date = QStringLiteral("2024-05-01");
        tile.isVideo = i % 5 == 4;
        m_tiles << tile;
    }
}

bool HomeActions::isFavourite(const QString &user, const QString &idBlogueira) const
{
    // value() gives an empty set for an unknown user and, unlike operator[], adds no entry.
    return !user.isEmpty() && m_favourites.value(user).contains(idBlogueira);
}

// An unknown id comes back as its own name, so a tile given through setTiles() still shows some
// text, and a search is matched against that id.
QString HomeActions::blogger(const QString &id) const
{
    for (const Blogger &b : m_bloggers) {
        if (b.id == id)
            return b.name;
    }
    return id;
}

QString HomeActions::picture(const QString &name) const
{
    return (m_server ? m_server->baseUrl() : QString()) + QStringLiteral("img/") + name + QStringLiteral(".png");
}

ContentAnswer HomeActions::listarNoticias(const ContentRequest &request) const
{
    // A username sent without userLogged 1 is dropped here, which turns every favourite mark of
    // the answer to 0.
    const QString user =
        request.value(QStringLiteral("userLogged")) == QLatin1String("1") ? request.value(kUsername) : QString();
    const QString term = request.value(QStringLiteral("search")).trimmed();
    const bool videos = request.value(QStringLiteral("isVideo")) == QLatin1String("1");
    QList<Fields> records;
    for (const Tile &tile : m_tiles) {
        const QString name = blogger(tile.idBlogueira);
        // The video filter works one way: isVideo 1 keeps just the videos, while other values keep
        // photos and videos alike. A search of blanks is empty after trimming and filters nothing.
        if ((videos && !tile.isVideo) || (!term.isEmpty() && !name.contains(term, Qt::CaseInsensitive)))
            continue;
        records << Fields{{QStringLiteral("id"), tile.id},
                          {QStringLiteral("id_blogueira"), tile.idBlogueira},
                          {QStringLiteral("NoticiaPic"), picture(QStringLiteral("home-") + tile.id)},
                          {QStringLiteral("BlogueiraPic"), picture(QStringLiteral("blogueira-") + tile.idBlogueira)},
                          {QStringLiteral("nomeDaBlogueira"), name},
                          {QStringLiteral("favoritada"), flag(isFavourite(user, tile.idBlogueira))},
                          {QStringLiteral("data_inclusao"), tile.date},
                          {QStringLiteral("isVideo"), flag(tile.isVideo)}};
    }
    return listAnswer(records);
}

ContentAnswer HomeActions::listarBlogueiras(const ContentRequest &request)
{
    const QString user = request.value(kUsername);
    QString term;
    // hasKey() tells a missing search from an empty one: an empty text is recorded as well, though
    // it filters nothing. The raw text is stored first and only the copy used for matching is
    // trimmed.
    if (request.hasKey(QStringLiteral("search"))) {
        m_bloggerSearches << request.value(QStringLiteral("search"));
        term = m_bloggerSearches.last().trimmed();
    }
    QList<Fields> records;
    for (const Blogger &b : m_bloggers) {
        if (!term.isEmpty() && !b.name.contains(term, Qt::CaseInsensitive))
            continue;
        records << Fields{{QStringLiteral("id"), b.id},
                          {QStringLiteral("BlogueiraPic"), picture(QStringLiteral("blogueira-") + b.id)},
                          {QStringLiteral("nomeDaBlogueira"), b.name},
                          {QStringLiteral("favoritada"), flag(isFavourite(user, b.id))},
                          {QStringLiteral("dataCriacao"), b.created}};
    }
    return listAnswer(records);
}

ContentAnswer HomeActions::favoritar(const ContentRequest &request)
{
    const QString user = request.value(kUsername);
    const QString id = request.value(QStringLiteral("idBlogueira"));
    bool now = false;
    // Checked before operator[] below, which would otherwise create an entry for an empty user.
    // The id is not compared with the blogger list.
    if (!user.isEmpty() && !id.isEmpty()) {
        QSet<QString> &mine = m_favourites[user];
        // The first call for a blogger finds no mark, inserts it and answers 1; the second removes
        // it and answers 0.
        now = !mine.contains(id);
        if (now)
            mine.insert(id);
        else
            mine.remove(id);
    }
    const bool kept = !user.isEmpty() && !id.isEmpty();
    return answer::record(Fields{{QStringLiteral("message"), kept ? QStringLiteral("ok") : QStringLiteral("login")},
                                 {QStringLiteral("success"), flag(kept)},
                                 {QStringLiteral("favoritada"), flag(now)}});
}

ContentAnswer HomeActions::tutorial(const ContentRequest &request) const
{
    // An unknown or missing apptype or lang falls back to quelvo and pt_BR, so the picture names
    // below hold known values only.
    const QString edition = request.value(QStringLiteral("apptype")) == QLatin1String("velisadurvane")
                                ? QStringLiteral("velisadurvane")
                                : QStringLiteral("quelvo");
    const QString lang = request.value(QStringLiteral("lang")) == QLatin1String("en_US") ? QStringLiteral("en_US")
                                                                                         : QStringLiteral("pt_BR");
    QList<XmlElement> posts;
    // Items per post: post 1 gets three pictures, post 2 two and post 3 one.
    const int pages[] = {3, 2, 1};
    for (int p = 0; p < 3; ++p) {
        QList<XmlElement> children;
        const QString id = QString::number(p + 1);
        for (const char *name : {"comentarios", "comentei", "curti", "curtidas", "id_video", "salvei"})
            children << XmlElement(QString::fromLatin1(name), QStringLiteral("0"));
        children << XmlElement(QStringLiteral("id"), id)
                 << XmlElement(QStringLiteral("titulo"), QStringLiteral("Tutorial"))
                 << XmlElement(QStringLiteral("title"), QStringLiteral("Tutorial"));
        for (int i = 1; i <= pages[p]; ++i) {
            // The three-text arg() fills %1 to %3 in one pass and leaves %4 for the page, as in
            // "tutorial-quelvo-pt_BR-1-3".
            const QString name = QStringLiteral("tutorial-%1-%2-%3-%4").arg(edition, lang, id).arg(i);
            children << answer::plainRecord(QStringLiteral("item"), {{QStringLiteral("imagem"), picture(name)}});
        }
        posts << XmlElement(QStringLiteral("post"), children);
    }
    return answer::grid(posts);
}
