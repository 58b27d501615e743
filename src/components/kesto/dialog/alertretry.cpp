/*
 * Implements the retry dialogs as listeners on the host's app events. Try-again dispatches an
 * event that makes the failed services send again, and the dialog switches to its waiting view. A
 * further failure brings back the try-again view, while a good answer closes the dialog with true.
 * Without a host the dialogs still open, but no event reaches them.
 */
#include "components/kesto/dialog/alertretry.h"

#include "components/kesto/http_request/httpserviceorvani.h"
#include "events/appevents.h"

// The application side of the retry protocol: its app events and its waiting overlay.
static RequestServiceHost *app()
{
    return HTTPServiceOrvani::host();
}

AlertRetryBase::AlertRetryBase(const QString &layoutName, QObject *parent) : Popup(layoutName, parent)
{
    setState(QString::fromLatin1(kPadrao));
}

void AlertRetryBase::show(const QString &message, const QString &)
{
    // The constant has no alpha byte; fromRgb ignores alpha, so the colour is opaque.
    PopupManager::instance()->setApplicationBackground(QColor::fromRgb(kModalBackground));
    m_alertMaxHeight = applicationSize().height() * 0.9;
    emit alertMaxHeightChanged();
    m_message = message;
    emit messageChanged();
    openModal();
}

void AlertRetryBase::creationComplete()
{
    m_labeltext = qtTrId("ALERT_CONEXAO_CAIU_QUELVO");
    emit labeltextChanged();
    m_skinClass = QStringLiteral("AlertSkin");
    emit skinClassChanged();
    if (RequestServiceHost *host = app()) {
        host->appEvents().addEventListener(AppEvents::kInternetFuncionou, this, [this](AppEvent &) {
            // The listeners last as long as the dialog object, so an event may arrive when it is
            // not open.
            if (isOpen()) {
                detachBackKey();
                close(true);
            }
        });
        host->appEvents().addEventListener(AppEvents::kExibirPopupRetry, this, [this](AppEvent &) {
            if (isOpen())
                setWaiting(false);
        });
    }
    attachBackKey();
}

void AlertRetryBase::place(const QSizeF &app, qreal height)
{
    const qreal width = app.width() * 0.9;
    // Centred at nine tenths of the width: an app of 400 x 800 and a dialog 300 high give x 20, y
    // 250 and width 360.
    setPlacement((app.width() - width) / 2, (app.height() - height) / 2, width);
}

void AlertRetryBase::setWaiting(bool waiting)
{
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    emit waitingChanged();
}

void AlertRetryBase::ehPraOutro_clickHandler()
{
    if (!isOpen())
        return;
    RequestServiceHost *host = app();
    if (host) {
        host->appEvents().dispatchEvent(AppEvents::kInternetTentarNovamente);
        host->setPopupWaiting(true);
    }
    // A service may have answered at once and closed this dialog meanwhile.
    if (isOpen())
        setWaiting(true);
}

AlertRetryInternet::AlertRetryInternet(QObject *parent) : AlertRetryBase(QStringLiteral("AlertRetryInternet"), parent)
{
}

void AlertRetryInternet::cancelar_clickHandler()
{
    // Withdraws the waiting mark that a try-again may have set on the host. The failed services
    // are not told, so they keep listening for the next try-again.
    if (RequestServiceHost *host = app())
        host->setPopupWaiting(false);
    detachBackKey();
    close(false);
}

bool AlertRetryInternet::backKeyPressed()
{
    detachBackKey();
    close(false);
    return true;
}

AlertRetryNoCancel::AlertRetryNoCancel(QObject *parent) : AlertRetryBase(QStringLiteral("AlertRetryNoCancel"), parent)
{
}

void openRetryDialog(RequestServiceHost::RetryDialog kind)
{
    // HTTPServiceOrvani asks for NoCancel while isCheckVersao() is true; any other kind gets the
    // cancellable dialog.
    if (kind == RequestServiceHost::RetryDialog::NoCancel)
        (new AlertRetryNoCancel)->show();
    else
        (new AlertRetryInternet)->show();
}
