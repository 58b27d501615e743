#include "views/viewlogin.h"

#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/renderelemento.h"
#include "events/appevents.h"
#include "platform/answerreaders.h"
#include "quelvo.h"
#include "utils/facebookmanagerutilsspreadium.h"
#include "utils/joomlautils.h"
#include "utils/layoututils.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionkeys.h"
#include "utils/usersession.h"
#include "views/accountscreen.h"
#include "views/viewnames.h"

using accountscreen::setWaiting;
using accountscreen::showMessage;

// ---- the answer ----

void LoginAnswer::result(const QVariant &answer)
{
    setWaiting(false);
    const accountscreen::MessageAnswer read = accountscreen::readMessageAnswer(answer);
    if (read.empty)
        return refuse(qtTrId("UNABLE_TO_LOGIN2"));
    if (!read.readable)
        return refuse(qtTrId("UNABLE_TO_LOGIN1"));
    const QVariant &record = read.record;
    bool isNumber = false;
    if (answerreaders::numberOf(read.success, &isNumber) != 1 || !isNumber) {
        if (automatic) {
            // The stored login is no longer good: it ends here, and the menu shows it.
            UserSession::logOut();
            if (quelvo *app = quelvo::instance())
                app->events()->dispatchEvent(AppEvents::kConstroiMenu);
        }
        return refuse(read.message);
    }
    bool hasName = false;
    bool hasHash = false;
    bool hasFullName = false;
    const QVariantMap user{
        {UserRecord::kUsernameJoomla, answerreaders::recordValue(record, QStringLiteral("username"), &hasName)},
        {UserRecord::kPasswordJoomla, answerreaders::recordValue(record, QStringLiteral("pwdHash"), &hasHash)},
        {UserRecord::kNomeCompleto, answerreaders::recordValue(record, QStringLiteral("fullname"), &hasFullName)},
        {UserRecord::kIsFacebookUser, false},
    };
    if (!hasName || !hasHash || !hasFullName)
        return refuse(qtTrId("UNABLE_TO_LOGIN1"));
    if (quelvo *app = quelvo::instance()) {
        app->doLogin(user);
        app->events()->dispatchEvent(AppEvents::kConstroiMenu);
    }
}

void LoginAnswer::fault()
{
    emit backToForm();
    setWaiting(false);
    showMessage(qtTrId("FORM_ERROR_INTERNET"));
}

void LoginAnswer::refuse(const QString &message)
{
    showMessage(message);
    emit backToForm();
}

// ---- the screen ----

ViewLogin::ViewLogin(QObject *parent)
    : View(parent), m_loginService(HTTPServiceOrvani::create()), m_answer(new LoginAnswer(m_loginService.data()))
{
    LoginAnswer *answer = m_answer;
    m_loginService->onResult(answer, [answer](const QVariant &result) { answer->result(result); });
    m_loginService->onFault(answer, [answer](const QVariantMap &) { answer->fault(); });
    connect(answer, &LoginAnswer::backToForm, this, [this] { setState(QStringLiteral("inicial")); });
}

QString ViewLogin::homeLoginPic() const
{
    return quelvo::isVelisa() ? LayoutUtils::imageMainLogo() : LayoutUtils::imageMainLogoQuelvo();
}

void ViewLogin::setState(const QString &state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit currentStateChanged();
}

void ViewLogin::creationComplete()
{
    autoLogin();
    // Read once: a device check that answers later does not show the button on this screen.
    m_facebookVisible = RenderElemento::botaoEntrarFacebook();
    emit facebookButtonVisibleChanged();
}

void ViewLogin::autoLogin()
{
    if (SessionCookieUtils::getCookieVal(SessionKeys::kIsLogged).toString() != QLatin1String("true"))
        return;
    const QString name = JoomlaUtils::usernameJoomla();
    const QString hash = JoomlaUtils::passwordJoomla();
    if (name.isEmpty() || hash.isEmpty()) {
        // The stored mark outlived its login (its hash could not be read): nobody is logged in.
        JoomlaUtils::setIsUserLogged(false);
        return;
    }
    setState(QStringLiteral("auto"));
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("userLogin"));
    url.add(QStringLiteral("isAutoLogin"), QStringLiteral("1"))
        .add(QStringLiteral("userName"), name)
        .add(QStringLiteral("password"), hash);
    m_answer->automatic = true;
    m_loginService->setUrl(url);
    m_loginService->send();
}

void ViewLogin::btnEntrar_clickHandler(const QString &userName, const QString &password)
{
    const bool noName = userName.trimmed().isEmpty();
    const bool noPassword = password.trimmed().isEmpty();
    if (noName && noPassword)
        return showMessage(qtTrId("LOGIN_FIELD_VAZIO"));
    if (noName)
        return showMessage(QString::fromLatin1(kFixedEmptyNameMessage));
    if (noPassword)
        return showMessage(qtTrId("PASSWORD_FIELD_VAZIO"));
    setWaiting(true);
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("userLogin"));
    url.add(QStringLiteral("userName"), userName).add(QStringLiteral("password"), password);
    m_answer->automatic = false;
    m_loginService->setUrl(url);
    m_loginService->send();
}

void ViewLogin::forgottenPwd_clickHandler()
{
    if (quelvo *app = quelvo::instance())
        app->mainvn()->pushView(ViewNames::kViewRecuperarSenha);
}

void ViewLogin::btnCadastrar_clickHandler()
{
    if (quelvo *app = quelvo::instance())
        app->mainvn()->pushView(ViewNames::kViewUsuarioCadastro);
}

void ViewLogin::btnEntrarFacebook_clickHandler()
{
    FacebookManagerUtilsSpreadium::initializeFacebook();
}

void ViewLogin::input_clickHandler()
{
    setState(QStringLiteral("focus"));
}
