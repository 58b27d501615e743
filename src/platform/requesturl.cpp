/*
 * Builds a request address from a base and an ordered pair list and renders it in two forms.
 * text() joins the parts as they are, while toQUrl() percent-encodes each key and value. Both read
 * the same members, so a change made by replaceFirst() shows in both.
 */
#include "platform/requesturl.h"

RequestUrl &RequestUrl::add(const QString &key, const QString &value)
{
    m_pairs.append({key, value});
    return *this;
}

RequestUrl &RequestUrl::add(const QueryPairs &pairs)
{
    m_pairs.append(pairs);
    return *this;
}

QString RequestUrl::value(const QString &key) const
{
    // add() keeps duplicate keys; the first match wins here.
    for (const auto &p : m_pairs) {
        if (p.first == key)
            return p.second;
    }
    return {};
}

QString joinPairs(const QueryPairs &pairs)
{
    QString text;
    for (const auto &p : pairs)
        text += QLatin1Char('&') + p.first + QLatin1Char('=') + p.second;
    return text;
}

QString RequestUrl::text() const
{
    if (m_pairs.isEmpty())
        return m_address;
    QString query = joinPairs(m_pairs);
    // joinPairs() starts with a separator, so "&a=1&b=2" becomes "?a=1&b=2".
    query[0] = QLatin1Char('?');
    return m_address + query;
}

bool RequestUrl::replaceFirst(QChar from, QChar to)
{
    auto replaceIn = [&](QString &s) {
        const qsizetype at = s.indexOf(from);
        if (at < 0)
            return false;
        s[at] = to;
        return true;
    };
    if (replaceIn(m_address))
        return true;
    for (auto &p : m_pairs) {
        // The key is searched before its value, and || stops at the first hit.
        if (replaceIn(p.first) || replaceIn(p.second))
            return true;
    }
    return false;
}

QUrl RequestUrl::toQUrl() const
{
    QByteArray encoded = QUrl(m_address).toEncoded();
    char separator = '?';
    for (const auto &p : m_pairs) {
        encoded += separator;
        encoded += QUrl::toPercentEncoding(p.first);
        encoded += '=';
        encoded += QUrl::toPercentEncoding(p.second);
        separator = '&';
    }
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}
