/*
 * Shared helpers of the account screens, of which readMessageAnswer sorts an answer into empty,
 * readable or neither.
 */
#include "views/accountscreen.h"

#include "components/kesto/dialog/alert.h"
#include "platform/answerreaders.h"
#include "quelvo.h"

#include <QLocale>

namespace accountscreen {

void showMessage(const QString &text)
{
    Alert::showMessage(QLocale().toLower(text));
}

void setWaiting(bool on)
{
    if (quelvo *app = quelvo::instance())
        app->setPopupWaiting(on);
}

MessageAnswer readMessageAnswer(const QVariant &answer)
{
    MessageAnswer read;
    // Only a value of string type can be the empty answer; an invalid QVariant goes on to the
    // field reading below.
    read.empty = answer.typeId() == QMetaType::QString && answer.toString().isEmpty();
    if (read.empty)
        return read;
    read.record = answerreaders::recordRoot(answer);
    bool hasMessage = false;
    bool hasSuccess = false;
    read.message = answerreaders::recordValue(read.record, QStringLiteral("message"), &hasMessage);
    read.success = answerreaders::recordValue(read.record, QStringLiteral("success"), &hasSuccess);
    // One missing field is enough to make the answer unreadable, though the other one is still
    // filled in.
    read.readable = hasMessage && hasSuccess;
    return read;
}

} // namespace accountscreen
