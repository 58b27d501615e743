#include "views/viewquelvoblogueiras.h"

#include "components/kesto/http_request/httpserviceorvani.h"
#include "quelvo.h"
#include "renderers/rendererlistblogueiras.h"
#include "utils/joomlautils.h"
#include "views/viewnames.h"

ViewQuelvoBlogueiras::ViewQuelvoBlogueiras(QObject *parent)
    : View(parent), m_bloggers(new BloggerModel(this)), m_listarBlogueiras(HTTPServiceOrvani::create())
{
    m_listarBlogueiras->onResult(this, [this](const QVariant &answer) { listAnswer(answer); });
    m_listarBlogueiras->onFault(this, [this](const QVariantMap &) { managePopupProcessandoVisibility(false); });
}

ViewQuelvoBlogueiras::~ViewQuelvoBlogueiras() = default;

void ViewQuelvoBlogueiras::setSearch(const QString &text)
{
    if (text == m_search)
        return;
    m_search = text;
    emit searchChanged();
}

void ViewQuelvoBlogueiras::creationComplete()
{
    view1_creationCompleteHandler();
}

void ViewQuelvoBlogueiras::view1_creationCompleteHandler()
{
    if (quelvo *app = quelvo::instance())
        app->mainvn()->setActionBarStyle(QStringLiteral("skinClass"), QStringLiteral("SkinActionBarDefault"));
    updateListOfBloguers(false);
}

void ViewQuelvoBlogueiras::managePopupProcessandoVisibility(bool visible)
{
    if (quelvo *app = quelvo::instance())
        app->setPopupWaiting(visible);
}

void ViewQuelvoBlogueiras::updateListOfBloguers(bool searching)
{
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("ListarBlogueiras"));
    url.add(JoomlaUtils::getUserCredentialPairs());
    if (searching)
        url.add(QStringLiteral("search"), m_search);
    m_listarBlogueiras->setUrl(url);
    managePopupProcessandoVisibility(true);
    m_listarBlogueiras->send();
}

void ViewQuelvoBlogueiras::btnBuscar_clickHandler()
{
    if (m_search.trimmed().size() < kMinimumSearchLength) {
        FavouriteStar::showMessage(qtTrId("SEARCH_MIN_CHARS"));
        return;
    }
    updateListOfBloguers(true);
}

void ViewQuelvoBlogueiras::listAnswer(const QVariant &answer)
{
    managePopupProcessandoVisibility(false);
    const homerecords::ListAnswer<BloggerRecord> read = homerecords::readBloggers(answer);
    if (!FavouriteStar::listAnswerRead(read.outcome))
        return;
    m_bloggers->setBloggers(read.records);
    // The message follows the list: it shows while the list is empty and goes when rows arrive.
    if (FavouriteStar::followList(m_bloggers->count() == 0, qtTrId("SEM_BLOGUEIRAS"), &m_lblMensagem2Visible,
                                  &m_lblMensagem2))
        emit lblMensagem2Changed();
}

void ViewQuelvoBlogueiras::row_clickHandler(int row)
{
    const std::optional<BloggerRecord> blogger = m_bloggers->at(row);
    quelvo *app = quelvo::instance();
    if (!blogger || !app)
        return;
    app->mainvn()->pushView(ViewNames::kViewVelisaFotos,
                            QVariantMap{{QStringLiteral("id_blogueira"), blogger->id},
                                        {QStringLiteral("view_origem"), QStringLiteral("listaHome")},
                                        {QStringLiteral("tipo_elemento"), QStringLiteral("imagem")}});
}

void ViewQuelvoBlogueiras::imagemDaEstrela_clickHandler(int row)
{
    const std::optional<BloggerRecord> blogger = m_bloggers->at(row);
    if (!blogger)
        return;
    QPointer<RendererListBlogueiras> &star = m_stars[blogger->id];
    if (!star)
        star = new RendererListBlogueiras(this, *blogger);
    star->setBlogger(*blogger);
    star->imagemDaEstrela_clickHandler();
}

void ViewQuelvoBlogueiras::showRowFavourite(const QString &bloggerId, const QString &favoritada)
{
    const QList<BloggerRecord> &bloggers = m_bloggers->bloggers();
    for (int row = 0; row < bloggers.size(); ++row) {
        if (bloggers.at(row).id == bloggerId)
            m_bloggers->setFavoritada(row, favoritada);
    }
}
