#pragma once

#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class WebPaneUIComponentBannerAndroid;
Q_MOC_INCLUDE("components/banner/webpaneuicomponentbannerandroid.h")

// The layer over the screens that interstitial banners draw their web views in: the window keeps
// one, over the action bar and the screens and under the side menu and the pop-ups. It takes no
// input itself.
class BannerLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BannerLayer(QQuickItem *parent = nullptr);
    ~BannerLayer() override;

    // The layer made last while it lives; nullptr without a window.
    static BannerLayer *current();
};

// Draws a banner's snapshot (the picture that stands in for its web view while a cover is open)
// stretched over the item; nothing without one. Taps go through it.
class BannerSnapshot : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WebPaneUIComponentBannerAndroid *banner READ banner WRITE setBanner NOTIFY bannerChanged)
public:
    explicit BannerSnapshot(QQuickItem *parent = nullptr);

    WebPaneUIComponentBannerAndroid *banner() const { return m_banner; }
    void setBanner(WebPaneUIComponentBannerAndroid *banner);

    void paint(QPainter *painter) override;

signals:
    void bannerChanged();

private:
    QPointer<WebPaneUIComponentBannerAndroid> m_banner;
    QMetaObject::Connection m_connection;
};
