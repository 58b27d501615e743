/*
 * Reads values out of a tree of QVariant maps, lists and texts by testing the exact stored type
 * instead of letting QVariant convert. child() is the basic step, and path() and the record and
 * grid readers chain it. Since child() of an invalid value is again invalid, a gap anywhere in a
 * chain carries through to the result.
 */
#include "platform/answerreaders.h"

#include <QVariantMap>
#include <cmath>

namespace answerreaders {

QVariantList asList(const QVariant &value)
{
    // Without this test an absent value would become a list holding one invalid item.
    if (!value.isValid())
        return {};
    if (value.typeId() == QMetaType::QVariantList)
        return value.toList();
    return QVariantList{value};
}

QVariant first(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        return list.isEmpty() ? QVariant() : list.first();
    }
    return value;
}

QVariant child(const QVariant &value, const QString &name)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariantMap map = value.toMap();
    const auto it = map.constFind(name);
    return it == map.cend() ? QVariant() : it.value();
}

QVariant path(const QVariant &value, const QStringList &names)
{
    // With no names the value itself comes back.
    QVariant current = value;
    for (const QString &name : names) {
        current = child(current, name);
        if (!current.isValid())
            break;
    }
    return current;
}

QString textOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

double numberOf(const QVariant &value, bool *ok)
{
    bool read = false;
    double number = 0;
    // Types not listed are refused even where QVariant could convert them, so a bool true is not
    // read as 1.
    switch (value.typeId()) {
    case QMetaType::QString:
        number = value.toString().toDouble(&read);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        number = value.toDouble(&read);
        break;
    default:
        break;
    }
    if (!read || !std::isfinite(number)) {
        read = false;
        number = 0;
    }
    if (ok)
        *ok = read;
    return number;
}

QVariant documentOf(const QVariant &answer)
{
    const QVariant document = answer.typeId() == QMetaType::QVariantList ? first(answer) : answer;
    return document.typeId() == QMetaType::QVariantMap ? document : QVariant();
}

QVariant recordRoot(const QVariant &answer)
{
    return child(documentOf(answer), QStringLiteral("xml"));
}

QString recordValue(const QVariant &record, const QString &field, bool *found)
{
    // Found and readable differ: a `valor` that is a map or a list sets *found to true but reads
    // "".
    const QVariant value = child(child(record, field), QStringLiteral("valor"));
    if (found)
        *found = value.isValid();
    return textOf(value);
}

QVariant gridData(const QVariant &answer)
{
    // Only the last step may repeat. If an earlier one, such as `pre`, comes as a list, child()
    // refuses it and the result is invalid.
    static const QStringList gridPath{QStringLiteral("html"), QStringLiteral("body"), QStringLiteral("pre"),
                                      QStringLiteral("xml"), QStringLiteral("griddata")};
    return first(path(documentOf(answer), gridPath));
}

} // namespace answerreaders
