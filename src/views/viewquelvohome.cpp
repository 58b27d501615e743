/*
 * Sends the request for the list of posts, puts the answer into the tile model and keeps the
 * empty-list message, the waiting popup and the room for the banner in step. The set-up sends the
 * first request; a later refresh reuses the same service object, and listAnswer ends the wait that
 * the request began. Taps arrive as row numbers and are looked up in the model at that moment. The
 * banner flag follows what the AdClient calls report, and the spacer height is derived from it.
 */
#include "views/viewquelvohome.h"

#include "components/kesto/http_request/httpserviceorvani.h"
#include "platform/adclient.h"
#include "platform/appsettings.h"
#include "quelvo.h"
#include "renderers/rendererlistblogueiraspost.h"
#include "utils/joomlautils.h"
#include "views/viewnames.h"

ViewQuelvoHome::ViewQuelvoHome(QObject *parent)
    : View(parent), m_tiles(new TileModel(this)), m_listarNoticias(HTTPServiceOrvani::create())
{
    m_listarNoticias->onResult(this, [this](const QVariant &answer) { listAnswer(answer); });
    // Without an app, metrics or a positive design DPI the ratio stays 1. A runtime DPI of 320
    // over a design DPI of 160 gives 2.
    if (const quelvo *app = quelvo::instance()) {
        if (const std::optional<ApplicationMetrics> metrics = app->metrics(); metrics && metrics->designDpi > 0)
            m_densityRatio = qreal(metrics->runtimeDpi) / metrics->designDpi;
    }
}

ViewQuelvoHome::~ViewQuelvoHome() = default;

void ViewQuelvoHome::setIsVideo(bool on)
{
    if (on == m_isVideo)
        return;
    // Only the flag changes here; the grid keeps its tiles until the next refreshListOfBloguers
    // sends the new value.
    m_isVideo = on;
    emit isVideoChanged();
}

qreal ViewQuelvoHome::getAdCoenficiente() const
{
    if (!m_meucontroleAdMobActive)
        return 0;
    const std::optional<QSize> size = AdClient::instance()->standardBannerSize();
    // A banner 50 pixels high at a ratio of 2 gives 0.9 * 50 / 2 = 22.5; an unknown size gives 0.
    return size ? 0.9 * size->height() / m_densityRatio : 0;
}

void ViewQuelvoHome::setAdMobActive(bool on)
{
    if (on == m_meucontroleAdMobActive)
        return;
    m_meucontroleAdMobActive = on;
    emit meucontroleAdMobActiveChanged();
}

void ViewQuelvoHome::creationComplete()
{
    view1_creationCompleteHandler();
}

void ViewQuelvoHome::view1_creationCompleteHandler()
{
    quelvo *app = quelvo::instance();
    if (app) {
        app->mainvn()->setActionBarStyle(QStringLiteral("skinClass"), QStringLiteral("SkinActionBarDefault"));
        // With two views on the navigator the back button is hidden and disabled; from three on it
        // works.
        const bool back = app->mainvn()->length() >= 3;
        app->btnVoltar()->setVisible(back);
        app->btnVoltar()->setEnabled(back);
    }
    refreshListOfBloguers();
    AdClient *ads = AdClient::instance();
    // This flag lives in JoomlaUtils, apart from the screen's own one: once it is set, a later
    // set-up does not initialise the client again.
    if (ads->isSupported() && !JoomlaUtils::AdMobActive() &&
        ads->initialize(AppSettings::current().value(QStringLiteral("adUnitId"))))
        JoomlaUtils::setAdMobActive(true);
    if (ads->showSmartBanner())
        setAdMobActive(true);
}

void ViewQuelvoHome::activated()
{
    AdClient *ads = AdClient::instance();
    // The refresh is tried only when the banner could be made visible, and the spacer opens only
    // when both succeed.
    if (ads->setVisibility(true) && ads->refresh())
        setAdMobActive(true);
}

void ViewQuelvoHome::deactivated()
{
    if (AdClient::instance()->setVisibility(false))
        setAdMobActive(false);
}

void ViewQuelvoHome::managePopupProcessandoVisibility(bool visible)
{
    if (quelvo *app = quelvo::instance())
        app->setPopupWaiting(visible);
}

void ViewQuelvoHome::refreshListOfBloguers(const QString &term)
{
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("ListarNoticiasBlogueiras"));
    if (JoomlaUtils::isUserLogged()) {
        url.add(QStringLiteral("userLogged"), QStringLiteral("1"));
        url.add(JoomlaUtils::getUserCredentialPairs());
    } else {
        url.add(QStringLiteral("userLogged"), QStringLiteral("0"));
    }
    url.add(QStringLiteral("isVideo"), m_isVideo ? QStringLiteral("1") : QStringLiteral("0"));
    if (!term.isEmpty())
        url.add(QStringLiteral("search"), term);
    m_listarNoticias->setUrl(url);
    managePopupProcessandoVisibility(true);
    m_listarNoticias->send();
}

void ViewQuelvoHome::listAnswer(const QVariant &answer)
{
    managePopupProcessandoVisibility(false);
    const homerecords::ListAnswer<TileRecord> read = homerecords::readTiles(answer);
    // The popup is already down here, so an answer that is turned away ends the wait but leaves
    // the earlier tiles and message as they were.
    if (!FavouriteStar::listAnswerRead(read.outcome))
        return;
    m_tiles->setTiles(read.records);
    // The message follows the grid: it shows while the grid is empty and goes when tiles arrive.
    if (FavouriteStar::followList(m_tiles->count() == 0, qtTrId("MSG_VAZIA"), &m_lblMensagem2Visible, &m_lblMensagem2))
        emit lblMensagem2Changed();
}

void ViewQuelvoHome::tile_clickHandler(int row)
{
    const std::optional<TileRecord> tile = m_tiles->at(row);
    quelvo *app = quelvo::instance();
    if (!tile || !app)
        return;
    const bool video = tile->isVideoPost();
    const QVariantMap data{
        {QStringLiteral("id_elemento"), tile->id},
        {QStringLiteral("id_blogueira"), tile->id_blogueira},
        {QStringLiteral("view_origem"), QStringLiteral("listaHome")},
        {QStringLiteral("tipo_elemento"), video ? QStringLiteral("video") : QStringLiteral("imagem")}};
    app->mainvn()->pushView(video ? ViewNames::kViewVelisaVideos : ViewNames::kViewVelisaFotos, data);
}

void ViewQuelvoHome::imgEstrela_clickHandler(int row)
{
    const std::optional<TileRecord> tile = m_tiles->at(row);
    if (!tile)
        return;
    // The lookup adds a null pointer for a new post id, and a QPointer also turns null when its
    // object is destroyed; both cases make a new star. Keyed by id, a star stays with its post
    // when the rows change.
    QPointer<RendererListBlogueirasPost> &star = m_stars[tile->id];
    if (!star)
        star = new RendererListBlogueirasPost(this, *tile);
    star->setTile(*tile);
    star->imgEstrela_clickHandler();
}

void ViewQuelvoHome::showTileFavourite(const QString &tileId, const QString &favoritada)
{
    const QList<TileRecord> &tiles = m_tiles->tiles();
    for (int row = 0; row < tiles.size(); ++row) {
        // The loop does not stop at the first match, so a post listed twice gets the mark on both
        // rows.
        if (tiles.at(row).id == tileId)
            m_tiles->setFavoritada(row, favoritada);
    }
}
