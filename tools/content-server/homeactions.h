#pragma once
// The home grid, the bloggers list with its favourites, and the tutorial.
//
// "ListarNoticiasBlogueiras" (userLogged, isVideo, optional search, username when logged in): a record answer
// with message, success 1 and <noticias> of <noticia> records (id, id_blogueira, NoticiaPic, BlogueiraPic,
// nomeDaBlogueira, favoritada, data_inclusao, isVideo), the network's latest posts, newest first. A search keeps
// the posts whose blogger's name holds the trimmed term in any case; nothing found answers success 0 without
// noticias. `favoritada` is the user's own mark, 0 while nobody is logged in (userLogged 0).
// "ListarBlogueiras" (username, optional search): the same envelope, each noticia with id, BlogueiraPic,
// nomeDaBlogueira, favoritada and dataCriacao; the search as above. Every search text is kept exactly as it came.
// "FavoritarBlogueiras" (username, idBlogueira; the tile form adds tipo and img_blog): toggles the blogger among
// the user's favourites and answers message, success 1 and favoritada 1 or 0; without a user, success 0 and
// favoritada 0, nothing kept.
// "tutorial" (apptype quelvo | velisadurvane, lang pt_BR | en_US): a grid answer of a few posts whose items are
// generated pictures named after the edition and the language, so the choice shows.
//
// Tile ids are the feeds' post element ids, so that a tile opens its post in the feeds.

#include "answerwriter.h"
#include "contentrequest.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class ContentServer;

class HomeActions
{
public:
    struct Blogger
    {
        QString id;
        QString name;
        QString created; // dataCriacao
    };
    struct Tile
    {
        QString id;
        QString idBlogueira;
        QString date; // data_inclusao
        bool isVideo = false;
    };

    HomeActions();

    // Adds the actions to the server, which keeps this object and gives the base URL of the pictures.
    void install(ContentServer &server);

    ContentAnswer listarNoticias(const ContentRequest &request) const;
    ContentAnswer listarBlogueiras(const ContentRequest &request);
    ContentAnswer favoritar(const ContentRequest &request);
    ContentAnswer tutorial(const ContentRequest &request) const;

    QList<Blogger> bloggers() const { return m_bloggers; }
    QList<Tile> tiles() const { return m_tiles; }
    void setTiles(const QList<Tile> &tiles) { m_tiles = tiles; }
    // count tiles of the seeded bloggers, cycling through them (for long grids).
    void setTileCount(int count);
    bool isFavourite(const QString &user, const QString &idBlogueira) const;
    // The search texts of "ListarBlogueiras", in order, exactly as decoded.
    QStringList bloggerSearches() const { return m_bloggerSearches; }
    // Back to the seeded bloggers and tiles, no favourites, no searches.
    void reset();

private:
    QString blogger(const QString &id) const;
    QString picture(const QString &name) const;

    ContentServer *m_server = nullptr;
    QList<Blogger> m_bloggers;
    QList<Tile> m_tiles;
    QHash<QString, QSet<QString>> m_favourites; // user -> blogger ids
    QStringList m_bloggerSearches;
};
