/*
 * Fills the version label and the two paragraphs when the screen is made, and decides from the
 * edition and platform flags which badge shows. The same flags choose the store page that a tap
 * opens, so an override set with setPlatformForTests steers both.
 */
#include "views/viewsobre.h"

#include "platform/appsettings.h"
#include "platform/systembrowser.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/layoututils.h"

namespace {
std::optional<ViewSobre::Platform> s_platform;

QString setting(const char *key)
{
    return AppSettings::current().value(QString::fromLatin1(key));
}

QString encoded(const QString &value)
{
    // Percent-encoding yields ASCII only, so reading it as Latin-1 loses nothing; "a b" becomes
    // "a%20b".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

ViewSobre::Platform ViewSobre::platform()
{
    // An override replaces all three flags together; clearing it with an empty optional brings
    // back the real ones.
    return s_platform.value_or(Platform{quelvo::isVelisa(), JoomlaUtils::isAndroid(), JoomlaUtils::isIOS()});
}

void ViewSobre::setPlatformForTests(std::optional<Platform> platform)
{
    s_platform = platform;
}

bool ViewSobre::getGooglePlayDownload() const
{
    const Platform p = platform();
    return p.android && p.velisa;
}

bool ViewSobre::getAppletStoreDownload() const
{
    const Platform p = platform();
    return p.ios && p.velisa;
}

QString ViewSobre::getAppLogo() const
{
    return LayoutUtils::imageMainLogo();
}

void ViewSobre::creationComplete()
{
    m_version = QStringLiteral("\r\t\r\tversão:") + JoomlaUtils::minhaVersao();
    emit meuVersionLabelChanged();
    m_paragrafo1 = QStringLiteral("\r\t") + qtTrId("SOBRE_QUELVO_PARAGRAFO_1");
    m_paragrafo2 = QStringLiteral("\r\t") + qtTrId("SOBRE_QUELVO_PARAGRAFO_2");
    emit paragraphsChanged();
}

QUrl ViewSobre::storePage(bool android)
{
    if (android)
        return QUrl(setting("androidStoreUrl") + QStringLiteral("/details?id=") + encoded(setting("androidStoreId")));
    return QUrl(setting("iosStoreUrl") + QStringLiteral("/us/app/") + encoded(setting("iosStoreName")) +
                QStringLiteral("/id") + encoded(setting("iosStoreNumber")) + QStringLiteral("?l=pt&ls=1&mt=8"));
}

void ViewSobre::baixar_clickHandler(const QVariant &)
{
    // A platform that is not Android gets the iOS page, whatever its ios flag says.
    SystemBrowser::current().open(storePage(platform().android));
}
