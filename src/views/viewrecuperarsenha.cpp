/*
 * Checks the typed address, sends it to the server and shows one message for whatever comes back.
 * A request starts only after both checks pass, and it is the result or the fault handler that
 * ends the waiting state it set. The only state change, from "inicial" to "focus", comes from a
 * tap on the input.
 */
#include "views/viewrecuperarsenha.h"

#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/kesto/validators/fieldvalidatorskesto.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/layoututils.h"
#include "views/accountscreen.h"

using accountscreen::setWaiting;
using accountscreen::showMessage;

ViewRecuperarSenha::ViewRecuperarSenha(QObject *parent) : View(parent), m_recoverService(HTTPServiceOrvani::create())
{
    m_recoverService->onResult(this, [this](const QVariant &answer) { recoverService_resultHandler(answer); });
    m_recoverService->onFault(this, [this](const QVariantMap &) { recoverService_faultHandler(); });
}

ViewRecuperarSenha::~ViewRecuperarSenha() = default;

QString ViewRecuperarSenha::homeLoginPic() const
{
    return LayoutUtils::imageMainLogo();
}

void ViewRecuperarSenha::userEmail_clickHandler()
{
    // A second tap on the input returns here, so the change signal goes out once.
    if (m_state == QLatin1String("focus"))
        return;
    m_state = QStringLiteral("focus");
    emit currentStateChanged();
}

void ViewRecuperarSenha::btnEnviar_clickHandler(const QString &userEmail)
{
    const QString trimmed = userEmail.trimmed();
    // Text of white space alone counts as empty, and gets that message instead of the one for a
    // malformed address.
    if (trimmed.isEmpty())
        return showMessage(qtTrId("TELA_ESQUECI_EMAIL_VAZIO"));
    if (!FieldValidatorsKesto::validateEmail(trimmed))
        return showMessage(qtTrId("TELA_ESQUECI_EMAIL_INVALIDO"));
    setWaiting(true);
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("userRecuperarSenha"));
    url.add(QStringLiteral("userEmail"), userEmail);
    m_recoverService->setUrl(url);
    m_recoverService->send();
}

void ViewRecuperarSenha::recoverService_resultHandler(const QVariant &answer)
{
    setWaiting(false);
    const accountscreen::MessageAnswer read = accountscreen::readMessageAnswer(answer);
    // An empty answer has its own message, so it is told apart before the test for an unreadable
    // one.
    if (read.empty)
        return showMessage(qtTrId("ERRO_SENHA2"));
    if (!read.readable)
        return showMessage(qtTrId("ERRO_SENHA1"));
    // Whatever success says, the server's message is the answer.
    showMessage(read.message);
}

void ViewRecuperarSenha::recoverService_faultHandler()
{
    setWaiting(false);
    showMessage(qtTrId("TELA_ESQUECI_FALHA_INTERNET"));
}
