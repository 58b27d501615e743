#pragma once

#include <QPointer>

#include "components/home/homerecords.h"
#include "renderers/favouritestar.h"

class ViewQuelvoBlogueiras;

// The favourite of one row of the bloggers list: no login test, the row's star after a readable
// answer, and the waiting overlay off at every answer and failure. The list's delegates draw the
// rows; this object outlives them.
class RendererListBlogueiras : public FavouriteStar
{
    Q_OBJECT
public:
    RendererListBlogueiras(ViewQuelvoBlogueiras *screen, const BloggerRecord &blogger);

    // Only the integer 1 is a favourite.
    static bool isFavourite(const QString &favoritada) { return homerecords::flagValue(favoritada) == 1; }
    static QString getImageFavoritada(const QString &favoritada);

    void imagemDaEstrela_clickHandler();
    void setBlogger(const BloggerRecord &blogger) { m_blogger = blogger; }

protected:
    void answerArrived() override;
    void requestFailed() override;
    void favouriteAnswered(const QString &favoritada) override;

private:
    QPointer<ViewQuelvoBlogueiras> m_screen;
    BloggerRecord m_blogger;
};
