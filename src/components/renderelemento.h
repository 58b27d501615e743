#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

class HTTPServiceOrvani;
class QQmlEngine;
class QJSEngine;

// The start-up device check ("checarDispositivo") and the server switches it sets: the
// Facebook login button, the share buttons, the invite item and a logout switch. A switch
// is -1 while undetermined, 1 when on, anything else when off. When the server says the
// version is outdated, the version lid is pushed and the app goes no further.
class RenderElemento : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool botaoEntrarFacebook READ botaoEntrarFacebook NOTIFY switchesChanged)
    Q_PROPERTY(bool botaoShareFacebook READ botaoShareFacebook NOTIFY switchesChanged)
    Q_PROPERTY(bool botaoInviteFacebook READ botaoInviteFacebook NOTIFY switchesChanged)
    Q_PROPERTY(bool botaoSairFacebook READ botaoSairFacebook NOTIFY switchesChanged)
public:
    enum Switch { Login, Share, Invite, Logout };
    Q_ENUM(Switch)

    static RenderElemento *instance();
    static RenderElemento *create(QQmlEngine *, QJSEngine *);

    // Attaches the answer handler and sends the first check.
    static void init();
    // Sends one device check with the session's credentials; it opens the check phase.
    static void checkDispositivo();

    // Each getter answers whether its switch is on. While the switch is undetermined it
    // answers false and, unless an answer has arrived since the last check was sent, sends
    // one more check.
    static bool botaoEntrarFacebook() { return read(Login); }
    static bool botaoShareFacebook() { return read(Share); }
    static bool botaoInviteFacebook() { return read(Invite); }
    static bool botaoSairFacebook() { return read(Logout); }

    static int switchValue(Switch s);
    static HTTPServiceOrvani *dataSourceDispositivo();
    static void resetForTests();

signals:
    void switchesChanged();

private:
    using QObject::QObject;
    static bool read(Switch s);
    static void resultHandlerDispositivo(const QVariant &answer);
};
