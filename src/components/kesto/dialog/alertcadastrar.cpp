/*
 * Shows the login sheet and routes its buttons. testaLogado() lets logged-in users through and
 * otherwise opens a sheet, first storing the pending request in SessionManagerUtils. The buttons
 * and the back key all end in closeSheet(), which dispatches the closing event that answers the
 * opening one from show().
 */
#include "components/kesto/dialog/alertcadastrar.h"

#include "components/renderelemento.h"
#include "events/appevents.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/sessionmanagerutils.h"
#include "views/viewnames.h"

AlertCadastrar::AlertCadastrar(QObject *parent) : Popup(QStringLiteral("AlertCadastrar"), parent) {}

static void dispatch(const QString &event)
{
    if (quelvo *app = quelvo::instance())
        app->events()->dispatchEvent(event);
}

static void push(const QString &viewClass)
{
    if (quelvo *app = quelvo::instance())
        app->mainvn()->pushView(viewClass);
}

bool AlertCadastrar::testaLogado(const QSharedPointer<HTTPServiceOrvani> &service, const std::optional<QString> &next,
                                 const QSharedPointer<QObject> &keepAlive)
{
    if (JoomlaUtils::isUserLogged())
        return true;
    // Only the remembering depends on the arguments: with neither given, the sheet still opens and
    // false is returned. An empty string in next counts as given.
    if (service || next) {
        quelvo *app = quelvo::instance();
        View *active = app ? app->mainvn()->activeView() : nullptr;
        SessionManagerUtils::defineAtributos(service, active ? active->className() : QString(), next, keepAlive);
    }
    (new AlertCadastrar)->show();
    return false;
}

void AlertCadastrar::show(const QString &, const QString &)
{
    dispatch(AppEvents::kMenuAbrindo);
    detachBackKey();
    openModal();
}

void AlertCadastrar::creationComplete()
{
    m_facebookVisible = RenderElemento::botaoEntrarFacebook();
    emit facebookButtonVisibleChanged();
    attachBackKey();
}

void AlertCadastrar::place(const QSizeF &app, qreal height)
{
    // Full width, resting on the bottom edge: an app 800 high and a sheet 300 high give y 500.
    setPlacement(0, app.height() - height, app.width());
}

void AlertCadastrar::btnCadastrar_clickHandler()
{
    push(ViewNames::kViewUsuarioCadastro);
    closeSheet();
}

void AlertCadastrar::btnEntrar_clickHandler()
{
    push(ViewNames::kViewLogin);
    closeSheet();
}

static std::function<void()> &facebookLogin()
{
    // One starter serves all sheets. Being a local static, it is constructed on first use,
    // whichever of setter or button comes first.
    static std::function<void()> start;
    return start;
}

void AlertCadastrar::setFacebookLogin(std::function<void()> start)
{
    facebookLogin() = std::move(start);
}

void AlertCadastrar::btnEntrarFacebook_clickHandler()
{
    if (facebookLogin())
        facebookLogin()();
    closeSheet();
}

void AlertCadastrar::IconeFechar_clickHandler()
{
    // Only the close icon clears the remembered source here; the back key and the other buttons
    // just close the sheet.
    SessionManagerUtils::clearUltimaDataSource();
    dispatch(AppEvents::kAbreDenovoOiFrame);
    closeSheet();
}

bool AlertCadastrar::backKeyPressed()
{
    closeSheet();
    return true;
}

void AlertCadastrar::closeSheet()
{
    // Keeps a repeated close from dispatching the closing event twice.
    if (!isOpen())
        return;
    dispatch(AppEvents::kMenuFechando);
    detachBackKey();
    close(false);
}
