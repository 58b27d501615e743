/*
 * Remembers one action across a login, then resends its request and steps the view stack back.
 * defineAtributos() fills the shared state, continuaAcao() moves the request into the in-flight
 * list and starts the timer, and each tick runs voltarPraView() until the walk ends and the action
 * is forgotten. init() must have run first, or the ticks reach no handler. Request and walk are
 * independent: the walk doesn't wait for the answer, and resetting the action leaves requests in
 * flight alone.
 */
#include "utils/sessionmanagerutils.h"

#include "components/kesto/http_request/httpserviceorvani.h"
#include "events/appevents.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "views/viewnames.h"

#include <QCoreApplication>
#include <QList>

namespace {
struct InFlight
{
    QSharedPointer<HTTPServiceOrvani> service;
    QSharedPointer<QObject> keepAlive;
    QObject *guard = nullptr; // context of the release handler; deleted with the entry
};

struct PendingState
{
    QSharedPointer<HTTPServiceOrvani> service;
    QSharedPointer<QObject> keepAlive;
    QString viewClass;
    // Unset means no action is remembered; the text "null" means one is, but without a next step.
    std::optional<QString> next;
    QList<InFlight> inFlight;
    QTimer *timer = nullptr;
    QObject *context = nullptr;
};

PendingState &state()
{
    static PendingState s;
    if (!s.context) {
        s.context = new QObject(QCoreApplication::instance());
        s.timer = new QTimer(s.context);
        s.timer->setInterval(SessionManagerUtils::kWalkBackIntervalMs);
    }
    return s;
}

// Holds no state of its own, so calls through the interface and calls to the static members act on
// the same action.
class Adapter : public PendingAction
{
public:
    void init() override { SessionManagerUtils::init(); }
    bool hasPendingAction() const override { return SessionManagerUtils::hasPendingAction(); }
    void continuaAcao() override { SessionManagerUtils::continuaAcao(); }
    void resetAtributos() override { SessionManagerUtils::resetAtributos(); }
};
} // namespace

PendingAction *SessionManagerUtils::pendingAction()
{
    static Adapter adapter;
    return &adapter;
}

QTimer &SessionManagerUtils::timerLogin()
{
    return *state().timer;
}

void SessionManagerUtils::init()
{
    PendingState &s = state();
    // Makes a repeated init() harmless: with two connections, one tick would take two steps back.
    QObject::disconnect(s.timer, &QTimer::timeout, nullptr, nullptr);
    QObject::connect(s.timer, &QTimer::timeout, s.context, &SessionManagerUtils::voltarPraView);
}

void SessionManagerUtils::defineAtributos(const QSharedPointer<HTTPServiceOrvani> &service, const QString &viewClass,
                                          const std::optional<QString> &next, const QSharedPointer<QObject> &keepAlive)
{
    PendingState &s = state();
    s.service = service;
    s.keepAlive = keepAlive;
    s.viewClass = viewClass;
    s.next = next.value_or(QStringLiteral("null"));
}

void SessionManagerUtils::resetAtributos()
{
    PendingState &s = state();
    s.service.reset();
    s.keepAlive.reset();
    s.viewClass.clear();
    s.next.reset();
}

bool SessionManagerUtils::hasPendingAction()
{
    const PendingState &s = state();
    // defineAtributos() always sets the next step, so an action counts as pending even without a
    // view, and still does after clearUltimaDataSource().
    return !s.viewClass.isEmpty() || s.next.has_value();
}

HTTPServiceOrvani *SessionManagerUtils::ultimaDataSource()
{
    return state().service.data();
}

void SessionManagerUtils::clearUltimaDataSource()
{
    PendingState &s = state();
    s.service.reset();
    s.keepAlive.reset();
}

QString SessionManagerUtils::ultimaViewDeslogada()
{
    return state().viewClass;
}

std::optional<QString> SessionManagerUtils::novaView()
{
    return state().next;
}

int SessionManagerUtils::requestsInFlight()
{
    return int(state().inFlight.size());
}

void SessionManagerUtils::continuaAcao()
{
    PendingState &s = state();
    // The restart gives the walk a full interval from this login. It comes before the service
    // check because an action may have only a view to return to.
    s.timer->stop();
    s.timer->start();
    if (!s.service)
        return;

    // The request goes out once: a second login during the walk back finds nothing to send.
    InFlight flight{std::exchange(s.service, {}), std::exchange(s.keepAlive, {}), new QObject(s.context)};
    HTTPServiceOrvani *service = flight.service.data();
    QObject *guard = flight.guard;
    RequestUrl url = service->url();
    // The pairs are fetched now, not when the action was remembered, since the user had yet to log
    // in then.
    url.add(JoomlaUtils::getUserCredentialPairs());
    service->setUrl(url);
    // Added after the callers' handlers, so the service and its receiver are let go only
    // once a good answer has been handled; a failed request (a fault, or a bare "error" answer,
    // which reaches the result handlers too) keeps them for its retry.
    service->onResult(guard, [guard](const QVariant &) {
        // The release is queued so that the service and this handler's guard aren't destroyed
        // while the answer is still being delivered. The guard pointer is only compared until its
        // entry is found, so a call arriving after the entry has gone does nothing.
        QMetaObject::invokeMethod(
            state().context,
            [guard] {
                QList<InFlight> &list = state().inFlight;
                for (qsizetype i = 0; i < list.size(); ++i) {
                    if (list[i].guard == guard) {
                        if (list[i].service->internetBugou())
                            break;
                        delete guard;
                        list.removeAt(i);
                        break;
                    }
                }
            },
            Qt::QueuedConnection);
    });
    // The list keeps the service and its receiver alive after this function returns and its local
    // copy is gone.
    s.inFlight.append(flight);
    service->send();
}

void SessionManagerUtils::voltarPraView()
{
    PendingState &s = state();
    s.timer->stop();
    if (s.viewClass.isEmpty() && !s.next.has_value())
        return;
    quelvo *app = quelvo::instance();
    // The timer is already stopped but the action stays remembered, so a later continuaAcao() can
    // start the walk again.
    if (!app)
        return;
    ViewNavigator *navigator = app->mainvn();
    View *active = navigator->activeView();
    const QString activeClass = active ? active->className() : QString();
    // The version lid blocks the app: there is nothing to walk back to.
    if (activeClass == ViewNames::kViewTampa) {
        resetAtributos();
        return;
    }
    // Reaching the bottom of the stack also ends the walk, which covers a view that isn't on the
    // stack or was never named. With three views and the target lowest, pops come at about 1.5 and
    // 3 seconds and the tick at 4.5 finishes.
    if (navigator->length() <= 1 || activeClass == s.viewClass) {
        if (s.next == QLatin1String(kShare))
            app->events()->dispatchEvent(AppEvents::kDarShare, QVariantMap{{QStringLiteral("pointerEvent"), true}});
        resetAtributos();
        return;
    }
    navigator->popView();
    s.timer->start();
}

void SessionManagerUtils::resetForTests()
{
    PendingState &s = state();
    resetAtributos();
    // Deleting a guard disconnects its result handler, so a late answer no longer looks for the
    // entry.
    for (const InFlight &f : s.inFlight)
        delete f.guard;
    s.inFlight.clear();
    s.timer->stop();
}
