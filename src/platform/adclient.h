#pragma once

#include <QObject>
#include <QList>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

// The device's client for smart banners: one banner at the bottom centre of the screen that it
// fills with ads by itself. Every call answers false (none for the size) where the client raised
// an error; callers ignore such failures. The app has one client, instance().
class AdClient : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY bannerChanged)
    Q_PROPERTY(bool bannerVisible READ bannerVisible NOTIFY bannerChanged)
    Q_PROPERTY(int adsLoaded READ adsLoaded NOTIFY bannerChanged)
    // The banner's height in the application's units (its pixel height at the design density).
    Q_PROPERTY(qreal bannerHeight READ bannerHeight NOTIFY bannerChanged)
public:
    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual bool initialize(const QString &adUnitId) = 0;
    // Puts a banner of the smart type at the bottom, centred.
    virtual bool showSmartBanner() = 0;
    virtual bool setVisibility(bool visible) = 0;
    // Loads a new ad into the shown banner.
    virtual bool refresh() = 0;
    // The size in pixels of the standard banner type.
    virtual std::optional<QSize> standardBannerSize() const = 0;

    bool bannerShown() const { return m_shown; }
    bool bannerVisible() const { return m_shown && m_visible; }
    int adsLoaded() const { return m_adsLoaded; }
    qreal bannerHeight() const;

    // The app's client: the one set last, or an unsupported desktop client.
    static AdClient *instance();
    // The caller keeps ownership; nullptr goes back to the default.
    static void setInstance(AdClient *client);
    static AdClient *create(QQmlEngine *, QJSEngine *);

signals:
    void bannerChanged();

protected:
    void setBanner(bool shown, bool visible, int adsLoaded);
    bool visibleFlag() const { return m_visible; }

private:
    bool m_shown = false;
    bool m_visible = true;
    int m_adsLoaded = 0;
};

// This machine has no ad service. With an ad unit set the client is supported and keeps the
// banner's state, which the window draws as a plain strip that says it stands in for an ad;
// without one it is unsupported and every call fails.
class DesktopAdClient : public AdClient
{
    Q_OBJECT
public:
    static constexpr int kBannerHeightDp = 50;

    explicit DesktopAdClient(QString adUnitId = {}, QObject *parent = nullptr);

    bool isSupported() const override { return !m_adUnitId.isEmpty(); }
    bool initialize(const QString &adUnitId) override;
    bool showSmartBanner() override;
    bool setVisibility(bool visible) override;
    bool refresh() override;
    std::optional<QSize> standardBannerSize() const override;

private:
    QString m_adUnitId;
    bool m_initialized = false;
};

// A scriptable client for tests: supported or not, any call made to fail, every call counted.
class FakeAdClient : public AdClient
{
    Q_OBJECT
public:
    enum Call { Initialize, ShowSmartBanner, SetVisibility, Refresh, StandardBannerSize };
    Q_ENUM(Call)

    explicit FakeAdClient(bool supported = true, QObject *parent = nullptr) : AdClient(parent), supported(supported) {}

    bool isSupported() const override { return supported; }
    bool initialize(const QString &adUnitId) override;
    bool showSmartBanner() override;
    bool setVisibility(bool visible) override;
    bool refresh() override;
    std::optional<QSize> standardBannerSize() const override;

    int count(Call call) const { return int(calls.count(call)); }

    bool supported;
    QSet<Call> failing;
    QSize bannerSize{480, 75};
    QList<Call> calls;
    QStringList adUnitIds;
    QList<bool> visibilities;

private:
    bool fails(Call call) const;
};
