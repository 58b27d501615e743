/*
 * Picks a variant's text by its stored type, before QVariant's own conversion gets a say.
 */
#include "platform/scripttext.h"

#include <QLocale>

QString scriptText(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("undefined");
    switch (value.typeId()) {
    case QMetaType::Nullptr:
        return QStringLiteral("null");
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        // Shortest text that reads back as the same double: 2.0 gives "2".
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        break;
    }
    return value.toString();
}
