#pragma once

#include <QUrl>
#include <QVariant>
#include <optional>

#include "platform/view.h"

// About the network: its logo, two paragraphs, the app's version and, in the personality edition, a
// store badge that opens the app's page in the store of the device's platform. Filled once, when
// the screen is made.
class ViewSobre : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(QString meuVersionLabel READ meuVersionLabel NOTIFY meuVersionLabelChanged)
    Q_PROPERTY(QString sobre_quelvo_paragrafo_1 READ paragrafo1 NOTIFY paragraphsChanged)
    Q_PROPERTY(QString sobre_quelvo_paragrafo_2 READ paragrafo2 NOTIFY paragraphsChanged)
    Q_PROPERTY(bool getGooglePlayDownload READ getGooglePlayDownload CONSTANT)
    Q_PROPERTY(bool getAppletStoreDownload READ getAppletStoreDownload CONSTANT)
    Q_PROPERTY(QString getAppLogo READ getAppLogo CONSTANT)
public:
    // The edition and the platform that the badges follow.
    struct Platform
    {
        bool velisa = false;
        bool android = false;
        bool ios = false;
    };

    using View::View;

    QString meuVersionLabel() const { return m_version; }
    QString paragrafo1() const { return m_paragrafo1; }
    QString paragrafo2() const { return m_paragrafo2; }
    // The personality edition only, each on its own platform.
    bool getGooglePlayDownload() const;
    bool getAppletStoreDownload() const;
    QString getAppLogo() const;

    // Either badge: the app's page in the store of the device's platform (not of the badge).
    Q_INVOKABLE void baixar_clickHandler(const QVariant &event = {});
    // The app's page in the Android store, or else in the iOS store, from the settings.
    static QUrl storePage(bool android);

    static Platform platform();
    static void setPlatformForTests(std::optional<Platform> platform);

signals:
    void meuVersionLabelChanged();
    void paragraphsChanged();

protected:
    void creationComplete() override;

private:
    QString m_version;
    QString m_paragrafo1;
    QString m_paragrafo2;
};
