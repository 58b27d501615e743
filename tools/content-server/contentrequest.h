#pragma once
// One request as the local content server saw it, and the parsing rules for its query.

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>

using QueryPairs = QList<QPair<QString, QString>>;

struct ContentRequest
{
    QString method;        // as on the request line, e.g. "GET"
    QString path;          // raw, percent-encoding kept, without the query
    QString rawQuery;      // everything after the first '?', exactly as sent
    QueryPairs pairs;      // decoded (key, value) pairs in order; repeated keys are all kept
    QString action;        // the last value of "action" on an index.php request, else empty
    QString frameProblem;  // why the request is outside the request frame; empty when inside it
    QString suffixProblem; // what is wrong with the common query suffix; empty when good or not checked

    // The last value of key, as a handler reads it; fallback when the key is absent.
    QString value(const QString &key, const QString &fallback = QString()) const;
    // Every value of key, in order.
    QStringList values(const QString &key) const;
    bool hasKey(const QString &key) const;
    QStringList keys() const;
};
Q_DECLARE_METATYPE(ContentRequest)

namespace contentquery {

// Decodes a query as a form decoder does: elements split at '&' (empty ones skipped), each at its first '=';
// '+' is a space, %XX are bytes, the bytes are UTF-8.
QueryPairs decode(const QByteArray &rawQuery);

// Checks the common query suffix the app appends to every request. Empty when good, else what is wrong.
QString checkCommonSuffix(const QueryPairs &pairs);

} // namespace contentquery
