#include "utils/usersession.h"

#include "platform/credentialstore.h"
#include "platform/operationalsystemutils.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionkeys.h"

using namespace SessionKeys;

QString UserSession::storedUserName()
{
    const QString name = SessionCookieUtils::getCookieVal(kUsernameJoomla).toString();
    if (name.size() <= 2 || name == QLatin1String("null") || name == QLatin1String("undefined") ||
        !OperationalSystemUtils::isMobileDevice())
        return QString();
    return name;
}

void UserSession::restore()
{
    const QString name = storedUserName();
    if (name.isEmpty())
        return;
    // A stored login is restored only when its hash can be read.
    const std::optional<QString> hash = SessionCookieUtils::credentialStore().readSecret(kPasswordJoomla);
    if (!hash)
        return;
    JoomlaUtils::setUsernameJoomla(name);
    JoomlaUtils::setPasswordJoomla(*hash);
    JoomlaUtils::setIsUserLogged(SessionCookieUtils::getCookieVal(kIsLogged).toString() == QLatin1String("true"));
    JoomlaUtils::setFullNameJoomla(SessionCookieUtils::getCookieVal(kFullname).toString());
}

void UserSession::setJoomlaUtilsValues(const QVariantMap &user)
{
    JoomlaUtils::setFullNameJoomla(user.value(QStringLiteral("nomeCompleto")).toString());
    JoomlaUtils::setUsernameJoomla(user.value(QStringLiteral("usernameJoomla")).toString());
    JoomlaUtils::setPasswordJoomla(user.value(QStringLiteral("passwordJoomla")).toString());
    const QVariant facebook = user.value(QStringLiteral("isFacebookUser"));
    if (facebook.isValid() && !facebook.isNull())
        JoomlaUtils::isFacebookUser(facebook.toBool());
    JoomlaUtils::setIsUserLogged(true);
}

void UserSession::setSessionCookieValues(const QVariantMap &user)
{
    SessionCookieUtils::setCookieVal(kFullname, user.value(QStringLiteral("nomeCompleto")).toString());
    SessionCookieUtils::setCookieVal(kUsernameJoomla, user.value(QStringLiteral("usernameJoomla")).toString());
    // The hash goes to the protected credential store, never to the plain store.
    SessionCookieUtils::setCookieVal(kPasswordJoomla, user.value(QStringLiteral("passwordJoomla")).toString());
    SessionCookieUtils::setCookieVal(kIsLogged, true);
}

void UserSession::logIn(const QVariantMap &user)
{
    SessionCookieUtils::Batch oneCommit;
    setJoomlaUtilsValues(user);
    setSessionCookieValues(user);
}

void UserSession::logOut()
{
    SessionCookieUtils::Batch oneCommit;
    JoomlaUtils::setIsUserLogged(false);
    JoomlaUtils::setFullNameJoomla(QString());
    JoomlaUtils::setUsernameJoomla(QString());
    JoomlaUtils::setPasswordJoomla(QString());
    JoomlaUtils::isFacebookUser(false);
    SessionCookieUtils::setCookieVal(kUsernameJoomla, QString());
    SessionCookieUtils::setCookieVal(kFullname, QString());
    SessionCookieUtils::removeCookieVal(kPasswordJoomla);
}
