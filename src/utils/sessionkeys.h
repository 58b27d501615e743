#pragma once

#include <QLatin1String>

// The keys of the session's values in the local store (SessionCookieUtils). The password hash's
// key names the protected credential store's entry instead.
namespace SessionKeys {

inline constexpr QLatin1String kFirst{"_first"};
inline constexpr QLatin1String kUsernameJoomla{"_usernameJoomla"};
inline constexpr QLatin1String kPasswordJoomla{"_passwordJoomla"};
inline constexpr QLatin1String kIsLogged{"_isLogged"};
inline constexpr QLatin1String kFullname{"_fullname"};

} // namespace SessionKeys
