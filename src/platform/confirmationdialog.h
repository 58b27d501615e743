#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Asks the user to confirm something in a modal message dialog.
class ConfirmationDialog
{
public:
    using Closed = std::function<void(bool commit)>;
    virtual ~ConfirmationDialog() = default;
    // Shows a new dialog with the text. When it closes, `closed` runs once with true when the user
    // confirmed, unless the context object has gone by then.
    virtual void showConfirmation(const QString &text, QObject *context, Closed closed) = 0;
};
