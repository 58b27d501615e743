#pragma once

#include "views/postfeed.h"

class WebPaneUIComponentBannerAndroid;
Q_MOC_INCLUDE("components/banner/webpaneuicomponentbannerandroid.h")

// The photo feed ("fotos2"); the personality edition's home screen. In the network edition it
// carries the interstitial ad banner: a feed reached by a push asks for an ad once it is shown, a
// feed reached by going back does not. The banner goes with its feed.
class ViewVelisaFotos : public PostFeed
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(WebPaneUIComponentBannerAndroid *bannerZaum READ bannerZaum CONSTANT)
public:
    explicit ViewVelisaFotos(QObject *parent = nullptr);

    WebPaneUIComponentBannerAndroid *bannerZaum() const { return m_bannerZaum; }

    // Hides the banner completely, stores the data, and lets the banner ask for an ad at the next
    // showing unless the navigator's last call went back.
    void setData(const QVariant &data) override;

protected:
    void creationComplete() override;
    void activated() override;

private:
    WebPaneUIComponentBannerAndroid *m_bannerZaum;
};
