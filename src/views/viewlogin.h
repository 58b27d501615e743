#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>

#include "platform/view.h"

class HTTPServiceOrvani;

// The handling of a login answer. It holds values only (which kind of login it answers), never the
// screen, and lives with the request service, which outlives the screen while a request is under way
// or stands failed: an answer that arrives after the screen has gone (covered screens are destroyed),
// also one to a try-again, still logs the user in.
class LoginAnswer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The last login sent was the automatic one.
    bool automatic = false;

    void result(const QVariant &answer);
    void fault();

signals:
    // The login was refused or failed: the screen goes back to its form.
    void backToForm();

private:
    void refuse(const QString &message);
};

// The login screen: user name and password, the forgotten-password and registration links, the
// Facebook login when the server offers it, and the automatic login of a stored session. A
// successful login goes to the application's doLogin, followed by "constroiMenu".
//
// View states: "inicial" (logo and form), "focus" (the form alone, once an input is tapped), "auto"
// (the logo alone, while the automatic login is on its way).
class ViewLogin : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(bool facebookButtonVisible READ facebookButtonVisible NOTIFY facebookButtonVisibleChanged)
    Q_PROPERTY(QString homeLoginPic READ homeLoginPic CONSTANT)
public:
    static constexpr const char *kFixedEmptyNameMessage = "campo login vazio";

    explicit ViewLogin(QObject *parent = nullptr);

    QString title() const { return QStringLiteral("ViewLoginUsuario"); }
    QString currentState() const { return m_state; }
    bool facebookButtonVisible() const { return m_facebookVisible; }
    // The logo's theme path: the personality's logo in its edition, the network's otherwise.
    QString homeLoginPic() const;
    Q_INVOKABLE QString getFonte() const { return QStringLiteral("Roboto-LightNOCff_2"); }

    // The enter button, with the inputs' texts as they stand at the tap.
    Q_INVOKABLE void btnEntrar_clickHandler(const QString &userName, const QString &password);
    Q_INVOKABLE void forgottenPwd_clickHandler();
    Q_INVOKABLE void btnCadastrar_clickHandler();
    Q_INVOKABLE void btnEntrarFacebook_clickHandler();
    // A tap on either input.
    Q_INVOKABLE void input_clickHandler();

    HTTPServiceOrvani *loginService() const { return m_loginService.data(); }

signals:
    void currentStateChanged();
    void facebookButtonVisibleChanged();

protected:
    void creationComplete() override;

private:
    void setState(const QString &state);
    void autoLogin();

    QString m_state = QStringLiteral("inicial");
    bool m_facebookVisible = false;
    QSharedPointer<HTTPServiceOrvani> m_loginService;
    LoginAnswer *m_answer; // a child of the service
};
