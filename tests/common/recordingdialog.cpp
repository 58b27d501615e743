/*
 * Appends question and callback together, so both lists share one index.
 */
#include "recordingdialog.h"

void RecordingDialog::showConfirmation(const QString &text, QObject *, Closed closed)
{
    texts << text;
    this->closed.push_back(std::move(closed));
}
