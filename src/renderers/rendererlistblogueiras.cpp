/*
 * Sends one blogger's favourite request and carries the answer back to the list screen. The tap
 * turns the waiting overlay on before send(); the base class's hooks turn it off and hand over the
 * new star value.
 */
#include "renderers/rendererlistblogueiras.h"

#include "utils/joomlautils.h"
#include "views/viewquelvoblogueiras.h"

RendererListBlogueiras::RendererListBlogueiras(ViewQuelvoBlogueiras *screen, const BloggerRecord &blogger)
    : FavouriteStar(screen), m_screen(screen), m_blogger(blogger)
{
}

QString RendererListBlogueiras::getImageFavoritada(const QString &favoritada)
{
    // A flag value of 2 gives the plain star here, though the home grid's tiles take it as a
    // favourite.
    return starIcon(isFavourite(favoritada));
}

void RendererListBlogueiras::imagemDaEstrela_clickHandler()
{
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("FavoritarBlogueiras"));
    url.add(JoomlaUtils::getUserCredentialPairs());
    url.add(QStringLiteral("idBlogueira"), m_blogger.id);
    if (m_screen)
        m_screen->managePopupProcessandoVisibility(true);
    send(url);
}

void RendererListBlogueiras::answerArrived()
{
    // The QPointer reads as null once the screen is gone.
    if (m_screen)
        m_screen->managePopupProcessandoVisibility(false);
}

void RendererListBlogueiras::requestFailed()
{
    answerArrived();
}

void RendererListBlogueiras::favouriteAnswered(const QString &favoritada)
{
    if (m_screen)
        m_screen->showRowFavourite(m_blogger.id, favoritada);
}
