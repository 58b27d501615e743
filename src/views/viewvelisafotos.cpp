/*
 * Keeps the ad banner in step with the photo feed. setData hides it and decides from the
 * navigator's last action whether it may ask for an ad, creationComplete gives it its blogger and
 * the interstitial mode, and activated passes on the app's size before addedToStage. Each override
 * also calls its PostFeed counterpart.
 */
#include "views/viewvelisafotos.h"

#include "components/banner/webpaneuicomponentbannerandroid.h"
#include "components/view_navigator/viewnavigatororvani2.h"
#include "quelvo.h"

namespace {

const QString kIdBlogueira = QStringLiteral("id_blogueira");

EventDispatcher *appEvents()
{
    quelvo *app = quelvo::instance();
    return app ? app->events() : nullptr;
}

} // namespace

ViewVelisaFotos::ViewVelisaFotos(QObject *parent)
    : PostFeed(Kind::Photos, parent), m_bannerZaum(new WebPaneUIComponentBannerAndroid(appEvents(), this))
{
    // The banner's blogger is the shown post's.
    connect(this, &PostFeed::postChanged, this, [this] {
        if (hasPost())
            m_bannerZaum->setIdBlogueira(itemAtual()->id_blogueira);
    });
}

void ViewVelisaFotos::setData(const QVariant &data)
{
    m_bannerZaum->hideFull();
    PostFeed::setData(data);
    const auto *navigator = qobject_cast<const ViewNavigatorOrvani2 *>(this->navigator());
    const QString last = navigator ? navigator->minhaUltimaAcaoDeNavegacao() : QString();
    // Without a ViewNavigatorOrvani2 the flag is false; the null test is needed because the empty
    // text of that case differs from both pop names and would count as a push.
    m_bannerZaum->setPonhoBanner(navigator && last != QLatin1String("popView") && last != QLatin1String("popAll"));
}

void ViewVelisaFotos::creationComplete()
{
    const QVariantMap map = data().toMap();
    m_bannerZaum->setIdBlogueira(map.value(kIdBlogueira));
    m_bannerZaum->setIs_intersitial(true);
    PostFeed::creationComplete();
}

void ViewVelisaFotos::activated()
{
    PostFeed::activated();
    if (const quelvo *app = quelvo::instance()) {
        m_bannerZaum->setWidth(app->width());
        m_bannerZaum->setHeight(app->height());
    }
    m_bannerZaum->addedToStage();
}
