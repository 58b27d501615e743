#pragma once

#include <QLatin1String>
#include <QString>
#include <QVariantMap>

// The user's session: what a login writes to the session state (JoomlaUtils) and to the local
// store, what a logout clears, and the restore of a stored login at start-up. The application
// object's session members forward here and keep the navigation that goes with them.
//
// A user record holds the fields of UserRecord (the full name and the Facebook flag may be absent).
namespace UserRecord {
inline constexpr QLatin1String kNomeCompleto{"nomeCompleto"};
inline constexpr QLatin1String kUsernameJoomla{"usernameJoomla"};
inline constexpr QLatin1String kPasswordJoomla{"passwordJoomla"};
inline constexpr QLatin1String kIsFacebookUser{"isFacebookUser"};
} // namespace UserRecord

class UserSession
{
public:
    // The stored user name when this device restores stored logins and the name is a real one
    // (longer than two characters, not "null" nor "undefined"); else the empty text.
    static QString storedUserName();
    // Restores the stored login into the session state, only when its hash can be read.
    static void restore();

    static void setJoomlaUtilsValues(const QVariantMap &user);
    static void setSessionCookieValues(const QVariantMap &user);
    // Both of the above, the store written in one commit.
    static void logIn(const QVariantMap &user);
    // Clears the session state and the stored login, in one commit.
    static void logOut();
};
