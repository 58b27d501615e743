#pragma once

#include <QSharedPointer>
#include <functional>
#include <optional>

#include "platform/popup.h"

class HTTPServiceOrvani;

// The login sheet: opens at the bottom of the screen when an action needs a login, with
// three ways in (register, log in, log in with Facebook) and a close icon. Every close
// tells the app ("menuFechando") so that native web views come back.
class AlertCadastrar : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(bool facebookButtonVisible READ facebookButtonVisible NOTIFY facebookButtonVisibleChanged)
public:
    explicit AlertCadastrar(QObject *parent = nullptr);

    // Both arguments are ignored.
    Q_INVOKABLE void show(const QString &message = QString(), const QString &state = QString());

    bool facebookButtonVisible() const { return m_facebookVisible; }

    Q_INVOKABLE void btnCadastrar_clickHandler();
    Q_INVOKABLE void btnEntrar_clickHandler();
    Q_INVOKABLE void btnEntrarFacebook_clickHandler();
    Q_INVOKABLE void IconeFechar_clickHandler();

    // The gate of actions that need a login: true when a user is logged in. Otherwise,
    // when a request or a next step is given, remembers them with the active view, opens a
    // new sheet and answers false.
    static bool testaLogado(const QSharedPointer<HTTPServiceOrvani> &service = {},
                            const std::optional<QString> &next = std::nullopt,
                            const QSharedPointer<QObject> &keepAlive = {});

    // How the Facebook button starts the Facebook login (set where the app is put together).
    static void setFacebookLogin(std::function<void()> start);

signals:
    void facebookButtonVisibleChanged();

protected:
    void creationComplete() override;
    void place(const QSizeF &app, qreal height) override;
    bool backKeyPressed() override;

private:
    void closeSheet();

    bool m_facebookVisible = false;
};
