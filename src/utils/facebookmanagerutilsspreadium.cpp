#include "utils/facebookmanagerutilsspreadium.h"

#include "components/kesto/dialog/alert.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "events/appevents.h"
#include "platform/answerreaders.h"
#include "platform/facebookclient.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/usersession.h"
#include "views/viewnames.h"

#include <QSharedPointer>
#include <memory>

namespace {

struct FacebookState
{
    // Declared first and so destroyed last: the held services and the context go before the
    // client.
    std::unique_ptr<FacebookClient> client;
    QMetaObject::Connection loggedIn;
    // Ties the logged-in listener, the profile answers and the request handlers to this state.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    // Each "loginFace" service, until its answer has been handled or a newer one replaces it
    // after its failure.
    QList<QSharedPointer<HTTPServiceOrvani>> loginServices;
};

FacebookState &state()
{
    // Built at the first call rather than at program start, and shared by all the static methods.
    static FacebookState s;
    return s;
}

} // namespace

FacebookClient *FacebookManagerUtilsSpreadium::client()
{
    return state().client.get();
}

FacebookClient *FacebookManagerUtilsSpreadium::ensureClient()
{
    FacebookState &s = state();
    // When create returns null the pointer stays null, so the next call tries again.
    if (!s.client)
        s.client = FacebookClient::create();
    return s.client.get();
}

void FacebookManagerUtilsSpreadium::initializeFacebook()
{
    FacebookClient *client = ensureClient();
    if (!client || !client->isSupported()) {
        // Without a client the notice is empty, and the attempt ends without a message.
        const QString notice = client ? client->unsupportedNotice() : QString();
        if (!notice.isEmpty())
            Alert::showMessage(notice);
        return;
    }
    FacebookState &s = state();
    // The connection outlives a single attempt. Without this test a second tap on a login button
    // would connect again, and one login would then request the profile twice.
    if (!s.loggedIn)
        s.loggedIn = QObject::connect(client, &FacebookClient::loggedIn, s.context.get(), &onFacebookLogin);
    const quelvo *app = quelvo::instance();
    client->init(app ? app->getFacebookId() : QString(), QString());
    client->authenticate(QString::fromLatin1(kPermissions));
}

void FacebookManagerUtilsSpreadium::onFacebookLogin()
{
    // The answer is tied to the context, so it does not outlast a reset of the state.
    if (FacebookClient *client = state().client.get())
        client->requestProfile(state().context.get(), &profileReceived);
}

void FacebookManagerUtilsSpreadium::profileReceived(bool success, const FacebookProfile &profile)
{
    if (!success)
        return;
    const QString gender =
        profile.gender == QLatin1String("male") ? QStringLiteral("masculino") : QStringLiteral("feminino");
    // The user may have logged in while the profile was being fetched; that session must not be
    // replaced or marked.
    if (JoomlaUtils::isUserLogged())
        return;
    sendLoginFace(profile, gender);
}

void FacebookManagerUtilsSpreadium::sendLoginFace(const FacebookProfile &profile, const QString &gender)
{
    FacebookState &s = state();
    const QSharedPointer<HTTPServiceOrvani> service = HTTPServiceOrvani::create();
    service->setDelivery(HttpGetService::Delivery::Root);
    HTTPServiceOrvani *raw = service.data();
    service->onResult(s.context.get(), [raw](const QVariant &answer) {
        state().loginServices.removeIf([raw](const auto &held) { return held.data() == raw; });
        loginService_resultHandler(answer);
    });
    service->onFault(s.context.get(), &loginService_faultHandler);
    // Only the newest login counts. An earlier one that stands failed would otherwise wait for
    // ever, and a try-again would send it with this one and log in or open the registration twice.
    s.loginServices.removeIf([](const QSharedPointer<HTTPServiceOrvani> &held) {
        if (!held->internetBugou())
            return false;
        held->giveUp();
        return true;
    });
    s.loginServices.append(service);
    if (quelvo *app = quelvo::instance())
        app->setPopupWaiting(true);

    // The access token lets the server check that the Facebook id is the user's own.
    RequestUrl url = JoomlaUtils::requestFrame(QString::fromLatin1(kLoginFace));
    url.add(QStringLiteral("idface"), profile.id)
        .add(QStringLiteral("fmail"), profile.email)
        .add(QStringLiteral("fgender"), gender)
        .add(QStringLiteral("fnome"), profile.name)
        .add(QStringLiteral("fusername"), profile.name)
        .add(QStringLiteral("fnasc"), QStringLiteral("undefined"))
        .add(QStringLiteral("ftoken"), s.client ? s.client->accessToken() : QString())
        .add(JoomlaUtils::getUserCredentialPairs());
    service->setUrl(url);
    service->send();
    JoomlaUtils::isFacebookUser(true);
}

void FacebookManagerUtilsSpreadium::loginService_resultHandler(const QVariant &answer)
{
    quelvo *app = quelvo::instance();
    if (app)
        app->setPopupWaiting(false);
    if (JoomlaUtils::isUserLogged())
        return;
    if (answer.typeId() == QMetaType::QString && answer.toString().isEmpty()) {
        endFacebookMark();
        showAlertMessageToUser(QStringLiteral("não foi possível realizar o login com facebook - erro código 2."));
        return;
    }
    const QVariant record = answerreaders::recordRoot(answer);
    bool hasMessage = false;
    bool hasSuccess = false;
    answerreaders::recordValue(record, QStringLiteral("message"), &hasMessage);
    const QString success = answerreaders::recordValue(record, QStringLiteral("success"), &hasSuccess);
    if (!hasMessage || !hasSuccess) {
        endFacebookMark();
        showAlertMessageToUser(QStringLiteral("não foi possível realizar o login com facebook - erro código 1."));
        return;
    }
    bool isNumber = false;
    const double code = answerreaders::numberOf(success, &isNumber);
    if (isNumber && code == 1) {
        const QVariantMap user{
            {UserRecord::kNomeCompleto, answerreaders::recordValue(record, QStringLiteral("nome"))},
            {UserRecord::kUsernameJoomla, answerreaders::recordValue(record, QStringLiteral("login"))},
            {QStringLiteral("usernameFacebook"), answerreaders::recordValue(record, QStringLiteral("username"))},
            {UserRecord::kPasswordJoomla, answerreaders::recordValue(record, QStringLiteral("pwdHash"))},
            {UserRecord::kIsFacebookUser, true},
        };
        if (app) {
            app->doLogin(user);
            app->events()->dispatchEvent(AppEvents::kConstroiMenu);
        }
    } else if (isNumber && code == 0) {
        // A failed earlier try of this request may have cleared the mark; the registration
        // screen needs it.
        JoomlaUtils::isFacebookUser(true);
        if (app) {
            app->events()->dispatchEvent(AppEvents::kConstroiMenu);
            app->mainvn()->pushView(ViewNames::kViewUsuarioCadastro, record);
        }
    } else {
        endFacebookMark();
    }
}

void FacebookManagerUtilsSpreadium::loginService_faultHandler(const QVariantMap &)
{
    if (quelvo *app = quelvo::instance())
        app->setPopupWaiting(false);
    // A fault can arrive after a login by another route; the mark then belongs to that session and
    // is left alone. The alert is shown either way.
    if (!JoomlaUtils::isUserLogged())
        endFacebookMark();
    showAlertMessageToUser(
        QStringLiteral("ocorreu uma falha na conexão.\npor favor, verifique seu acesso à internet."));
}

// Nothing proved that the Facebook id is the user's: the session is no Facebook session.
void FacebookManagerUtilsSpreadium::endFacebookMark()
{
    JoomlaUtils::isFacebookUser(false);
}

void FacebookManagerUtilsSpreadium::doLogout()
{
    // No login need have run in this process, so the client may have to be made just to log out.
    // Without a supported client the method returns before it touches the mark.
    FacebookClient *client = ensureClient();
    if (!client || !client->isSupported())
        return;
    JoomlaUtils::isFacebookUser(false);
    client->logout();
}

void FacebookManagerUtilsSpreadium::showAlertMessageToUser(const QString &text)
{
    Alert::showMessage(text.toLower());
}

void FacebookManagerUtilsSpreadium::resetForTests()
{
    FacebookState &s = state();
    QObject::disconnect(s.loggedIn);
    s.loggedIn = {};
    s.context = std::make_unique<QObject>();
    for (const QSharedPointer<HTTPServiceOrvani> &held : std::as_const(s.loginServices))
        held->giveUp();
    s.loginServices.clear();
    s.client.reset();
}
