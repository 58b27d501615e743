/*
 * Keeps the session state in memory and the stored login in step. logIn writes both from one user
 * record, logOut empties both, and restore goes the other way, from the store to the state.
 * restore relies on the form that setSessionCookieValues leaves behind: a name, a secret and a
 * logged flag whose text is "true".
 */
#include "utils/usersession.h"

#include "platform/credentialstore.h"
#include "platform/operationalsystemutils.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionkeys.h"

QString UserSession::storedUserName()
{
    const QString name = SessionCookieUtils::getCookieVal(SessionKeys::kUsernameJoomla).toString();
    // "ab" is refused and "ana" passes. On a device that is not mobile the result is empty
    // whatever is stored, so restore does nothing there.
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
    const std::optional<QString> hash = SessionCookieUtils::credentialStore().readSecret(SessionKeys::kPasswordJoomla);
    // Both early returns come before the first setter, so a refused restore leaves the session
    // state untouched.
    if (!hash)
        return;
    JoomlaUtils::setUsernameJoomla(name);
    JoomlaUtils::setPasswordJoomla(*hash);
    // Any text other than "true" restores the name and the hash with the user not logged in.
    JoomlaUtils::setIsUserLogged(SessionCookieUtils::getCookieVal(SessionKeys::kIsLogged).toString() ==
                                 QLatin1String("true"));
    JoomlaUtils::setFullNameJoomla(SessionCookieUtils::getCookieVal(SessionKeys::kFullname).toString());
}

void UserSession::setJoomlaUtilsValues(const QVariantMap &user)
{
    JoomlaUtils::setFullNameJoomla(user.value(UserRecord::kNomeCompleto).toString());
    JoomlaUtils::setUsernameJoomla(user.value(UserRecord::kUsernameJoomla).toString());
    JoomlaUtils::setPasswordJoomla(user.value(UserRecord::kPasswordJoomla).toString());
    const QVariant facebook = user.value(UserRecord::kIsFacebookUser);
    // A record without this field keeps the earlier Facebook flag; logOut is what sets it back to
    // false.
    if (facebook.isValid() && !facebook.isNull())
        JoomlaUtils::isFacebookUser(facebook.toBool());
    JoomlaUtils::setIsUserLogged(true);
}

void UserSession::setSessionCookieValues(const QVariantMap &user)
{
    SessionCookieUtils::setCookieVal(SessionKeys::kFullname, user.value(UserRecord::kNomeCompleto).toString());
    SessionCookieUtils::setCookieVal(SessionKeys::kUsernameJoomla, user.value(UserRecord::kUsernameJoomla).toString());
    // The hash goes to the protected credential store, never to the plain store.
    SessionCookieUtils::setCookieVal(SessionKeys::kPasswordJoomla, user.value(UserRecord::kPasswordJoomla).toString());
    SessionCookieUtils::setCookieVal(SessionKeys::kIsLogged, true);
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
    // An empty stored name fails the length test in storedUserName, so a later restore ends before
    // it reads the hash.
    SessionCookieUtils::setCookieVal(SessionKeys::kUsernameJoomla, QString());
    SessionCookieUtils::setCookieVal(SessionKeys::kFullname, QString());
    SessionCookieUtils::removeCookieVal(SessionKeys::kPasswordJoomla);
}
