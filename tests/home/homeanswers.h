#pragma once
// The list answers of the home grid and the bloggers list, written with the content server's
// answer writer: a message, a success flag and, when given, the rows under <noticias>.

#include "answerwriter.h"

inline QByteArray listBody(const QString &success, const QList<XmlElement> &noticias = {})
{
    QList<XmlElement> elements{answer::valor(QStringLiteral("message"), QStringLiteral("ok")),
                               answer::valor(QStringLiteral("success"), success)};
    if (!noticias.isEmpty())
        elements.append(XmlElement(QStringLiteral("noticias"), noticias));
    return answer::recordBody(elements);
}
