#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include "components/kesto/http_request/httpserviceorvani.h"
#include "platform/eventdispatcher.h"

// Stands in for the application as the request services' host: records, in order, the waiting
// overlay, the retry dialogs asked for and the retry protocol's app events. With
// opensRetryDialogs the real retry dialogs open as well.
class RecordingRequestHost : public RequestServiceHost
{
public:
    explicit RecordingRequestHost(bool opensRetryDialogs = false);

    EventDispatcher &appEvents() override { return events; }
    void setPopupWaiting(bool on) override;
    void openRetryDialog(RetryDialog kind) override;
    // What the retry dialogs' try-again button dispatches.
    void tryAgain();

    EventDispatcher events;
    QList<bool> waiting;
    QList<RetryDialog> dialogs;
    QStringList log; // "waiting:true", "waiting:false", "dialog", "EXIBIR_POPUP_RETRY", "INTERNET_FUNCIONOU"

private:
    bool m_opensRetryDialogs;
    QObject m_context;
};
