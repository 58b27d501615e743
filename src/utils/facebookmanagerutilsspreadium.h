#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class FacebookClient;
struct FacebookProfile;

// The login with a Facebook account: the Facebook client logs the user in, its profile goes to
// the server ("loginFace"), and the server either logs in the account linked to it or sends
// the registration screen what it knows of the Facebook user. Also logs the client out at the
// end of a Facebook session. Used through its static members only.
//
// The session is marked as a Facebook session (JoomlaUtils::isFacebookUser) when "loginFace"
// goes out; the mark stays after a login and on the way to the registration screen, and is
// cleared by every other outcome of that request.
class FacebookManagerUtilsSpreadium
{
public:
    static constexpr const char *kPermissions = "email, public_profile, user_friends";
    static constexpr const char *kLoginFace = "loginFace";

    FacebookManagerUtilsSpreadium() = delete;

    // Starts a Facebook login (the Facebook buttons of the login sheet and the login screen).
    static void initializeFacebook();
    // Ends the Facebook side of a session: clears the mark and logs the client out, where
    // the platform supports Facebook.
    static void doLogout();
    // Whether a Facebook login result is held here: none ever is.
    static bool isFacebookAccess() { return false; }

    // The client, once a login or logout has made it; the share and invite dialogs use it too.
    static FacebookClient *client();
    // The client, made first unless it exists; nullptr where the platform has none.
    static FacebookClient *ensureClient();
    // Back to the state of a new process (tests).
    static void resetForTests();

private:
    static void onFacebookLogin();
    static void profileReceived(bool success, const FacebookProfile &profile);
    static void sendLoginFace(const FacebookProfile &profile, const QString &gender);
    static void loginService_resultHandler(const QVariant &answer);
    static void loginService_faultHandler(const QVariantMap &fault);
    static void endFacebookMark();
    static void showAlertMessageToUser(const QString &text);
};
