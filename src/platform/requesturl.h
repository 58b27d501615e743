#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <utility>

using QueryPairs = QList<std::pair<QString, QString>>;

// A GET request address kept as its parts: the address before the query and the query
// as ordered key/value pairs holding the values' own text. Only toQUrl() encodes, and it
// encodes every key and value, so no value can add or change a query key on the wire.
class RequestUrl
{
public:
    RequestUrl() = default;
    // `address` is everything before the query, already a valid URL text.
    explicit RequestUrl(QString address) : m_address(std::move(address)) {}

    RequestUrl &add(const QString &key, const QString &value);
    RequestUrl &add(const QueryPairs &pairs);

    bool isEmpty() const { return m_address.isEmpty(); }
    const QString &address() const { return m_address; }
    const QueryPairs &pairs() const { return m_pairs; }
    QString value(const QString &key) const;

    // The address as one text, values as they are ("...?a=1&b=x y").
    QString text() const;
    // Replaces the first occurrence of `from` in the text form (address, then each value
    // in order) by `to`; later occurrences stay. Returns whether one was found.
    bool replaceFirst(QChar from, QChar to);
    // The address on the wire: every key and value percent-encoded.
    QUrl toQUrl() const;

    bool operator==(const RequestUrl &o) const { return m_address == o.m_address && m_pairs == o.m_pairs; }

private:
    QString m_address;
    QueryPairs m_pairs;
};

// Joins pairs into "&k=v&k2=v2", values as they are.
QString joinPairs(const QueryPairs &pairs);
