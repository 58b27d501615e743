/*
 * Runs a message dialog that reports its outcome through Popup's close. Ordinary states open
 * straight from show(); the terms state sends a request first, and termsAnswer() then either opens
 * the dialog with the text or queues its deletion. The back key is attached once creation
 * completes, and the report form gives it up while its own notice is showing.
 */
#include "components/kesto/dialog/alert.h"

#include "components/kesto/http_request/httpserviceorvani.h"
#include "platform/answerreaders.h"
#include "platform/resourcebundle.h"
#include "utils/joomlautils.h"

Alert::Alert(QObject *parent) : Popup(QStringLiteral("Alert"), parent)
{
    setState(QString::fromLatin1(kConfirmation));
}

Alert::~Alert() = default;

Alert *Alert::showMessage(const QString &text)
{
    auto *alert = new Alert;
    alert->show(text, QString::fromLatin1(kInformation));
    return alert;
}

void Alert::show(const QString &message, const QString &state)
{
    detachBackKey();
    m_alertMaxHeight = applicationSize().height() * 0.9;
    emit alertMaxHeightChanged();
    if (state == QLatin1String(kTermo)) {
        // Nothing opens yet: the message is ignored and the state stays unchanged until
        // termsAnswer() finds the terms.
        pegaTermo();
        return;
    }
    m_message = message;
    emit messageChanged();
    setState(state);
    openModal();
}

void Alert::setTextareaDentexto(const QString &text)
{
    if (text == m_reason)
        return;
    m_reason = text;
    emit textareaDentextoChanged();
}

void Alert::creationComplete()
{
    attachBackKey();
}

void Alert::place(const QSizeF &app, qreal height)
{
    // With an app of 400 x 800 and a dialog 200 high, this gives x 40, y 295 and width 320:
    // centred, then raised by 5.
    setPlacement(app.width() * 0.1, (app.height() - height) / 2 - 5, app.width() * 0.8);
}

void Alert::pegaTermo()
{
    // The listener is added only when the service is made, so a repeated call sends again without
    // handling each answer twice.
    if (!m_termsService) {
        m_termsService = HTTPServiceOrvani::create();
        m_termsService->onResult(this, [this](const QVariant &answer) { termsAnswer(answer); });
    }
    const QStringList chain = ResourceBundle::instance()->localeChain();
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("termos"));
    url.add(QStringLiteral("linguagem"), chain.value(0));
    url.add(JoomlaUtils::getUserCredentialPairs());
    m_termsService->setUrl(url);
    m_termsService->send();
}

void Alert::termsAnswer(const QVariant &answer)
{
    // A repeated send can bring another answer; a dialog that has already opened keeps its text.
    if (wasOpened())
        return;
    bool found = false;
    const QString terms =
        answerreaders::recordValue(answerreaders::recordRoot(answer), QStringLiteral("termos"), &found);
    if (!found) {
        dropUnlessRetried();
        return;
    }
    m_termoMessage = terms;
    m_message = terms;
    emit termoMessageChanged();
    emit messageChanged();
    setState(QString::fromLatin1(kTermo));
    openModal();
}

void Alert::dropUnlessRetried()
{
    // Once the service has handled the answer too: a bare "error" answer is a failure, and the
    // retry of a failed request may still bring the terms.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!wasOpened() && !(m_termsService && m_termsService->internetBugou()))
                deleteLater();
        },
        Qt::QueuedConnection);
}

void Alert::caddentexto_clickHandler()
{
    detachBackKey();
    if (m_reason.isEmpty()) {
        // The message takes the back key while it is open; the form takes it again afterwards.
        showMessage(qtTrId("DENUNCIA_MOTIVO"))->onClose(this, [this](bool, const QVariant &) {
            // The form may have closed while the message was open.
            if (isOpen())
                attachBackKey();
        });
        return;
    }
    // The reason is not passed with the close; listeners can read it from textareaDentexto.
    close(true);
}

void AlertConfirmationDialog::showConfirmation(const QString &text, QObject *context, Closed closed)
{
    auto *alert = new Alert;
    // Registered before show(), so no close can come before its listener.
    alert->onClose(context, [closed = std::move(closed)](bool commit, const QVariant &) { closed(commit); });
    alert->show(text, QString::fromLatin1(Alert::kConfirmation));
}
