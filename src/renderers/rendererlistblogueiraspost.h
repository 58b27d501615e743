#pragma once

#include <QPointer>

#include "components/home/homerecords.h"
#include "renderers/favouritestar.h"

class ViewQuelvoHome;

// The favourite of one tile of the home grid: behind the login gate (no action is remembered), the
// blogger marked with the tile's post, and after a readable answer the tile's star and a new set-up
// of the home screen. The grid's delegates draw the tiles; this object outlives them.
class RendererListBlogueirasPost : public FavouriteStar
{
    Q_OBJECT
public:
    RendererListBlogueirasPost(ViewQuelvoHome *home, const TileRecord &tile);

    // Any integer but 0 is a favourite.
    static bool isFavourite(const QString &favoritada) { return homerecords::flagValue(favoritada) != 0; }
    // The theme's icon path for the star.
    static QString getImageFavoritada(const QString &favoritada);
    // True while a user is logged in; otherwise opens a new login sheet and gives false.
    static bool testaLogado();

    // The star's tap: through the gate, then the request with the waiting overlay on.
    void imgEstrela_clickHandler();
    // The tile this star belongs to (the grid may have changed under it).
    void setTile(const TileRecord &tile) { m_tile = tile; }

protected:
    void favouriteAnswered(const QString &favoritada) override;

private:
    QPointer<ViewQuelvoHome> m_home;
    TileRecord m_tile;
};
