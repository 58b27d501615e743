#include "platform/facebookclient.h"

#include "platform/appsettings.h"
#include "platform/logging.h"

#include <QJsonDocument>
#include <QJsonObject>

static FacebookClient::Factory &factory()
{
    static FacebookClient::Factory f;
    return f;
}

std::unique_ptr<FacebookClient> FacebookClient::create()
{
    // The factory's result is passed on as it is, so a nullptr from it reaches the caller.
    if (factory())
        return factory()();
    return std::make_unique<DesktopFacebookClient>(AppSettings::current().value(QStringLiteral("facebookTestProfile")));
}

void FacebookClient::setFactory(Factory f)
{
    factory() = std::move(f);
}

// Runs the callback after the current event, unless the context is gone by then.
static void answerLater(QObject *context, FacebookClient::ProfileCallback callback, bool success,
                        const FacebookProfile &profile)
{
    // Without a context or a callback the request is dropped with no answer at all.
    if (!context || !callback)
        return;
    // The context is the receiver, so Qt discards the queued call if it is destroyed first. The
    // profile is captured by copy because the caller's reference may be gone by then.
    QMetaObject::invokeMethod(
        context, [callback = std::move(callback), success, profile] { callback(success, profile); },
        Qt::QueuedConnection);
}

DesktopFacebookClient::DesktopFacebookClient(const QString &testProfile, QObject *parent) : FacebookClient(parent)
{
    // Unreadable text gives an empty object, and toString() gives an empty string for a missing or
    // non-string value. So {"id": 1001} counts as no id and leaves the client unsupported, while
    // {"id": "1001"} is enough.
    const QJsonObject json = QJsonDocument::fromJson(testProfile.toUtf8()).object();
    m_profile = {json.value(QLatin1String("id")).toString(), json.value(QLatin1String("name")).toString(),
                 json.value(QLatin1String("gender")).toString(), json.value(QLatin1String("email")).toString()};
    m_token = json.value(QLatin1String("token")).toString();
    m_supported = !m_profile.id.isEmpty();
    if (m_supported)
        return;
    // Shared by all instances: only the first unsupported client in the process logs the reason.
    static bool told = false;
    if (told)
        return;
    told = true;
    // The setting's text is not repeated: it may hold a token.
    if (testProfile.trimmed().isEmpty())
        qCInfo(lcFacebook, "Facebook is not available on this machine: no test profile is set (facebookTestProfile).");
    else
        qCWarning(lcFacebook,
                  "Facebook is not available on this machine: the test profile (facebookTestProfile) is not a "
                  "JSON object with an \"id\".");
}

QString DesktopFacebookClient::unsupportedNotice() const
{
    return m_supported ? QString() : qtTrId("FACEBOOK_INDISPONIVEL");
}

QString DesktopFacebookClient::unsupportedShareNotice() const
{
    return m_supported ? QString() : qtTrId("COMPARTILHAR_INDISPONIVEL");
}

void DesktopFacebookClient::authenticate(const QString &)
{
    if (!m_supported)
        return;
    // Set at once, while the signal waits for the event loop: isAuthenticated() and accessToken()
    // already reflect the login before loggedIn() arrives.
    m_loggedIn = true;
    QMetaObject::invokeMethod(this, &FacebookClient::loggedIn, Qt::QueuedConnection);
}

void DesktopFacebookClient::requestProfile(QObject *context, ProfileCallback callback)
{
    // The login state is read now, not when the answer runs, so a logout() in between does not
    // change the answer. Without a login the callback gets false and an empty profile.
    answerLater(context, std::move(callback), m_loggedIn, m_loggedIn ? m_profile : FacebookProfile());
}

void DesktopFacebookClient::appRequest(const QString &, const QString &)
{
    qCInfo(lcFacebook, "Facebook's invitation dialog is not available on this machine: no invitation was sent.");
}

QString DesktopFacebookClient::appRequestNotice() const
{
    return qtTrId("FACEBOOK_CONVITE_INDISPONIVEL");
}

FakeFacebookClient::FakeFacebookClient(Config config, QObject *parent)
    : FacebookClient(parent), m_config(std::move(config)), m_loggedIn(m_config.authenticated)
{
}

void FakeFacebookClient::authenticate(const QString &permissions)
{
    authentications << permissions;
    // Unlike the desktop client, the login state changes only when the queued logIn() runs. The
    // permissions are recorded above even if no login follows.
    if (m_config.supported && m_config.logInOnAuthenticate)
        QMetaObject::invokeMethod(this, &FakeFacebookClient::logIn, Qt::QueuedConnection);
}

void FakeFacebookClient::requestProfile(QObject *context, ProfileCallback callback)
{
    ++profileRequests;
    // Decided by the config alone; whether anyone is logged in plays no part.
    const bool success = m_config.profileSucceeds;
    answerLater(context, std::move(callback), success, success ? m_config.profile : FacebookProfile());
}

void FakeFacebookClient::logout()
{
    ++logoutCount;
    m_loggedIn = false;
}

void FakeFacebookClient::logIn()
{
    m_loggedIn = true;
    emit loggedIn();
}

static DesktopFacebookClient::PreviewPresenter &previewPresenter()
{
    static DesktopFacebookClient::PreviewPresenter p;
    return p;
}

void DesktopFacebookClient::setPreviewPresenter(PreviewPresenter presenter)
{
    previewPresenter() = std::move(presenter);
}

QString DesktopFacebookClient::sharePreview(const ShareContent &content)
{
    // The heading is always there and empty values are skipped: content with just a name and a
    // link gives three lines.
    QStringList lines{qtTrId("COMPARTILHAR_PREVIA")};
    for (const QString &value : content.values())
        if (!value.isEmpty())
            lines << value;
    return lines.join(QLatin1Char('\n'));
}

void DesktopFacebookClient::shareDialog(const ShareContent &content)
{
    if (!m_supported)
        return;
    if (previewPresenter())
        previewPresenter()(sharePreview(content));
    else
        qCInfo(lcFacebook, "Facebook's share dialog is not available on this machine: nothing was posted.");
}
