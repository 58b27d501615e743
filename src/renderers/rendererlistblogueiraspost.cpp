/*
 * Handles the star of a home-grid tile: a logged-in tap sends the blogger together with the post,
 * and a readable answer updates the tile, then sets the home screen up again.
 */
#include "renderers/rendererlistblogueiraspost.h"

#include "components/kesto/dialog/alertcadastrar.h"
#include "utils/joomlautils.h"
#include "views/viewquelvohome.h"

RendererListBlogueirasPost::RendererListBlogueirasPost(ViewQuelvoHome *home, const TileRecord &tile)
    : FavouriteStar(home), m_home(home), m_tile(tile)
{
}

QString RendererListBlogueirasPost::getImageFavoritada(const QString &favoritada)
{
    return starIcon(isFavourite(favoritada));
}

bool RendererListBlogueirasPost::testaLogado()
{
    return AlertCadastrar::testaLogado();
}

void RendererListBlogueirasPost::imgEstrela_clickHandler()
{
    // Leaving here keeps the overlay off, since no answer would follow.
    if (!testaLogado())
        return;
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("FavoritarBlogueiras"));
    url.add(JoomlaUtils::getUserCredentialPairs());
    url.add(QStringLiteral("idBlogueira"), m_tile.id_blogueira);
    url.add(QStringLiteral("tipo"), QStringLiteral("bloguer"));
    // The post goes out as the number flagValue() reads from its id, not as the raw text.
    url.add(QStringLiteral("img_blog"), QString::number(homerecords::flagValue(m_tile.id)));
    if (m_home)
        m_home->managePopupProcessandoVisibility(true);
    send(url);
}

void RendererListBlogueirasPost::favouriteAnswered(const QString &favoritada)
{
    // Without a home screen both updates are dropped.
    if (!m_home)
        return;
    m_home->showTileFavourite(m_tile.id, favoritada);
    m_home->view1_creationCompleteHandler();
}
