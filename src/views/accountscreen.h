#pragma once

#include <QString>
#include <QVariant>

// What the account screens share: how they show a message, the waiting overlay and the first two
// fields of their record answers.
namespace accountscreen {

// A new information dialog, its text in lower case by the case rules of the device's locale
// (server messages and resource texts alike).
void showMessage(const QString &text);
// The application's waiting overlay, when there is an application.
void setWaiting(bool on);

// A record answer's "message" and "success", each from its "valor" child.
struct MessageAnswer
{
    bool empty = false;    // the empty answer
    bool readable = false; // a record answer with both fields
    QVariant record;
    QString message;
    QString success;
};
MessageAnswer readMessageAnswer(const QVariant &answer);

} // namespace accountscreen
