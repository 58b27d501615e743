#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// What a share dialog offers to post, in the order the dialog takes it.
struct ShareContent
{
    QString name;        // e.g. "Shared by <app>"
    QString caption;     // who shared what from which app
    QString description; // the invitation to get the app
    QString link;        // an http(s) address, or empty
    QString picture;     // an http(s) address, or empty

    QStringList values() const { return {name, caption, description, link, picture}; }
};

// The first entry of a profile answer: what the app reads of a Facebook user.
struct FacebookProfile
{
    QString id;
    QString name;
    QString gender;
    QString email;
};

// The device's Facebook client: it logs the user in with a set of permissions, reads the
// user's own profile and holds the login's access token.
class FacebookClient : public QObject
{
    Q_OBJECT
public:
    // The answer to a profile request: whether it succeeded, and its first entry.
    using ProfileCallback = std::function<void(bool success, const FacebookProfile &profile)>;
    using Factory = std::function<std::unique_ptr<FacebookClient>()>;

    using QObject::QObject;

    // A new client, or nullptr where the platform has none. The factory set last makes it;
    // without one it is the desktop stand-in with the "facebookTestProfile" setting.
    static std::unique_ptr<FacebookClient> create();
    static void setFactory(Factory factory);

    virtual bool isSupported() const = 0;
    // What to tell a user who asks for Facebook where it is not supported; empty says nothing.
    virtual QString unsupportedNotice() const { return {}; }
    // The same for a user who asks to share.
    virtual QString unsupportedShareNotice() const { return {}; }
    virtual void init(const QString &appId, const QString &secondArgument) = 0;
    // Starts a login asking for the permissions (one text, comma-separated); loggedIn() follows
    // when it succeeds.
    virtual void authenticate(const QString &permissions) = 0;
    // Asks for the logged-in user's own profile. The callback runs later, never inside this
    // call, and not at all once the context has been destroyed.
    virtual void requestProfile(QObject *context, ProfileCallback callback) = 0;
    // The access token of the current login, empty without one. A secret: never log it.
    virtual QString accessToken() const = 0;
    // Whether a Facebook user is logged in on the client.
    virtual bool isAuthenticated() const = 0;
    // Opens Facebook's dialog that invites friends to the app; its outcome is not reported.
    virtual void appRequest(const QString &message, const QString &title) = 0;
    // What to tell the user after appRequest where no invitation dialog can open; empty says nothing.
    virtual QString appRequestNotice() const { return {}; }
    // Opens Facebook's share dialog with the content; its outcome is not reported.
    virtual void shareDialog(const ShareContent &content) = 0;
    virtual void logout() = 0;

signals:
    void loggedIn();
};

// This machine has no Facebook. The stand-in logs in the test profile of the
// "facebookTestProfile" setting, a JSON object
//   {"id": "1001", "name": "...", "gender": "male", "email": "...", "token": "..."}
// in which only "id" is required. Without a readable profile it is not supported: it says so
// once on the console, and its notice tells the user.
class DesktopFacebookClient : public FacebookClient
{
    Q_OBJECT
public:
    explicit DesktopFacebookClient(const QString &testProfile, QObject *parent = nullptr);

    bool isSupported() const override { return m_supported; }
    QString unsupportedNotice() const override;
    QString unsupportedShareNotice() const override;
    void init(const QString &, const QString &) override {}
    void authenticate(const QString &permissions) override;
    void requestProfile(QObject *context, ProfileCallback callback) override;
    QString accessToken() const override { return m_loggedIn ? m_token : QString(); }
    bool isAuthenticated() const override { return m_loggedIn; }
    // There is no app-request dialog here: says so on the console and in its notice, and sends nothing.
    void appRequest(const QString &message, const QString &title) override;
    QString appRequestNotice() const override;
    // There is no share dialog here: shows the preview text (through the presenter set where the app is
    // put together, else on the console) saying what would be shared and that nothing is posted.
    void shareDialog(const ShareContent &content) override;
    using PreviewPresenter = std::function<void(const QString &text)>;
    static void setPreviewPresenter(PreviewPresenter presenter);
    // The preview text of a share.
    static QString sharePreview(const ShareContent &content);
    void logout() override { m_loggedIn = false; }

private:
    FacebookProfile m_profile;
    QString m_token;
    bool m_supported = false;
    bool m_loggedIn = false;
};

// A scriptable client for tests: supported or not, it logs in at authenticate (after the
// current event) or when told to, and answers profile requests after the current event.
class FakeFacebookClient : public FacebookClient
{
    Q_OBJECT
public:
    struct Config
    {
        bool supported = true;
        bool logInOnAuthenticate = true;
        bool profileSucceeds = true;
        FacebookProfile profile{QStringLiteral("fb-1"), QStringLiteral("Test User"), QStringLiteral("female"),
                                QStringLiteral("test.user@example.com")};
        QString token = QStringLiteral("fake-token");
        // Whether a Facebook user is logged in from the start.
        bool authenticated = false;
    };
    explicit FakeFacebookClient(Config config, QObject *parent = nullptr);

    bool isSupported() const override { return m_config.supported; }
    void init(const QString &appId, const QString &secondArgument) override { inits.append({appId, secondArgument}); }
    void authenticate(const QString &permissions) override;
    void requestProfile(QObject *context, ProfileCallback callback) override;
    QString accessToken() const override { return m_loggedIn ? m_config.token : QString(); }
    bool isAuthenticated() const override { return m_loggedIn; }
    void appRequest(const QString &message, const QString &title) override { appRequests.append({message, title}); }
    void shareDialog(const ShareContent &content) override { shares.append(content.values()); }
    void logout() override;

    // A login as the platform would report it, e.g. one that a share dialog started.
    void logIn();
    Config &config() { return m_config; }

    QList<QPair<QString, QString>> inits;
    QStringList authentications;
    int profileRequests = 0;
    int logoutCount = 0;
    // (message, title) of each app-request dialog, in order.
    QList<QPair<QString, QString>> appRequests;
    // The values of each share dialog, in order.
    QList<QStringList> shares;

private:
    Config m_config;
    bool m_loggedIn = false;
};
