#pragma once

#include <QSharedPointer>
#include <QVariant>

#include "platform/view.h"

class HTTPServiceOrvani;

// The password recovery screen: the user asks the server to recover the password of the account of
// an e-mail address and reads whatever the server answers; the screen stays where it is.
//
// View states: "inicial" (logo, label, input and button), "focus" (without the logo, once the input
// is tapped). No answer or failure changes the state or the input's text.
class ViewRecuperarSenha : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(QString homeLoginPic READ homeLoginPic CONSTANT)
public:
    explicit ViewRecuperarSenha(QObject *parent = nullptr);
    ~ViewRecuperarSenha() override;

    QString title() const { return QStringLiteral("ViewForgottenPassword"); }
    QString currentState() const { return m_state; }
    // The active theme profile's logo, in both editions.
    QString homeLoginPic() const;

    // The send button, with the input's text as it stands at the tap.
    Q_INVOKABLE void btnEnviar_clickHandler(const QString &userEmail);
    // A tap on the input.
    Q_INVOKABLE void userEmail_clickHandler();

    HTTPServiceOrvani *recoverService() const { return m_recoverService.data(); }

signals:
    void currentStateChanged();

private:
    void recoverService_resultHandler(const QVariant &answer);
    void recoverService_faultHandler();

    QString m_state = QStringLiteral("inicial");
    QSharedPointer<HTTPServiceOrvani> m_recoverService;
};
