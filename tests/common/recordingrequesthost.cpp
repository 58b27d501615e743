/*
 * Writes the host's calls and two app events into one log, so a test can check their order
 * relative to each other.
 */
#include "recordingrequesthost.h"

#include "components/kesto/dialog/alertretry.h"
#include "events/appevents.h"

RecordingRequestHost::RecordingRequestHost(bool opensRetryDialogs) : m_opensRetryDialogs(opensRetryDialogs)
{
    for (QLatin1String name : {AppEvents::kExibirPopupRetry, AppEvents::kInternetFuncionou})
        events.addEventListener(name, &m_context, [this](AppEvent &e) { log << e.type(); });
}

void RecordingRequestHost::setPopupWaiting(bool on)
{
    waiting << on;
    log << (on ? QStringLiteral("waiting:true") : QStringLiteral("waiting:false"));
}

void RecordingRequestHost::openRetryDialog(RetryDialog kind)
{
    dialogs << kind;
    log << QStringLiteral("dialog");
    // The leading :: picks the free function; without it the call would find this method again and
    // recurse.
    if (m_opensRetryDialogs)
        ::openRetryDialog(kind);
}

void RecordingRequestHost::tryAgain()
{
    events.dispatchEvent(AppEvents::kInternetTentarNovamente);
}
