#pragma once

#include <QStringList>
#include <vector>

#include "platform/confirmationdialog.h"

// Stands in for the message dialog's confirmation: records each question and keeps its close
// callback, so that the test answers it (closed[i](true) confirms).
class RecordingDialog : public ConfirmationDialog
{
public:
    void showConfirmation(const QString &text, QObject *context, Closed closed) override;

    QStringList texts;
    std::vector<Closed> closed;
};
