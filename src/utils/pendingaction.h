#pragma once

// What the shell needs of the action that waits for a login (the login gate): it is prepared at
// start-up, resumed after a login instead of showing the home screen, and forgotten at logout.
class PendingAction
{
public:
    virtual ~PendingAction() = default;
    // Start-up: attaches the handler of the timer that walks the stack back.
    virtual void init() = 0;
    // Whether a view or a next step is remembered.
    virtual bool hasPendingAction() const = 0;
    // Resends the remembered request with the credentials and walks back to the remembered view.
    virtual void continuaAcao() = 0;
    virtual void resetAtributos() = 0;
};
