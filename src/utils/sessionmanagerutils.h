#pragma once

#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <optional>

#include "utils/pendingaction.h"

class HTTPServiceOrvani;
class QObject;

// The action that waits for a login: the request to send once a user is logged in, the
// screen to walk back to, and the step after the walk ("Share"). Used through its static
// members; pendingAction() is how the application object reaches it.
class SessionManagerUtils
{
public:
    static constexpr int kWalkBackIntervalMs = 1500;
    static constexpr const char *kShare = "Share";

    // Remembers the action, replacing any earlier one. The next step is stored as text,
    // "null" when none is given. `keepAlive` is held with the request until its answer has
    // been handled (the object whose handlers take that answer).
    static void defineAtributos(const QSharedPointer<HTTPServiceOrvani> &service, const QString &viewClass = QString(),
                                const std::optional<QString> &next = std::nullopt,
                                const QSharedPointer<QObject> &keepAlive = {});
    static void resetAtributos();
    // Sends the remembered request with the credentials (once) and starts the walk back.
    static void continuaAcao();
    // One step of the walk back (the timer's tick).
    static void voltarPraView();
    static void init();

    static bool hasPendingAction();
    static HTTPServiceOrvani *ultimaDataSource();
    // Drops the remembered request; the view and the next step stay (the sheet's close icon).
    static void clearUltimaDataSource();
    static QString ultimaViewDeslogada();
    static std::optional<QString> novaView();
    static QTimer &timerLogin();
    // Requests sent again and not answered yet.
    static int requestsInFlight();

    static PendingAction *pendingAction();
    static void resetForTests();
};
