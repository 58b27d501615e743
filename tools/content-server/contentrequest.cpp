#include "contentrequest.h"

#include <QByteArrayList>

QString ContentRequest::value(const QString &key, const QString &fallback) const
{
    // Searching from the back makes the last duplicate win: "a=1&a=2" gives "2". A key sent with
    // an empty value returns that empty value, not the fallback.
    for (auto it = pairs.crbegin(); it != pairs.crend(); ++it) {
        if (it->first == key)
            return it->second;
    }
    return fallback;
}

QStringList ContentRequest::values(const QString &key) const
{
    QStringList found;
    for (const auto &pair : pairs) {
        if (pair.first == key)
            found << pair.second;
    }
    return found;
}

// Tells a key sent empty from one not sent, which value() cannot do when the fallback is empty.
bool ContentRequest::hasKey(const QString &key) const
{
    for (const auto &pair : pairs) {
        if (pair.first == key)
            return true;
    }
    return false;
}

QStringList ContentRequest::keys() const
{
    QStringList found;
    for (const auto &pair : pairs)
        found << pair.first;
    return found;
}

namespace contentquery {

static QString decodeComponent(QByteArray text)
{
    // This must precede percent decoding: "a%2Bb+c" becomes "a+b c", while the other order would
    // also turn the encoded plus into a space.
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

QueryPairs decode(const QByteArray &rawQuery)
{
    QueryPairs pairs;
    const QByteArrayList elements = rawQuery.split('&');
    for (const QByteArray &element : elements) {
        if (element.isEmpty())
            continue;
        // Only the first '=' separates, so "a=b=c" gives "a" and "b=c". Splitting before decoding
        // keeps an encoded & or = as data.
        const qsizetype eq = element.indexOf('=');
        if (eq < 0)
            pairs.append({decodeComponent(element), QString()});
        else
            pairs.append({decodeComponent(element.left(eq)), decodeComponent(element.mid(eq + 1))});
    }
    return pairs;
}

QString checkCommonSuffix(const QueryPairs &pairs)
{
    // A running app reports its window and locale with every request, the first one included.
    static const QStringList suffixKeys = {
        QStringLiteral("versao"),       QStringLiteral("is_ios"),          QStringLiteral("is_android"),
        QStringLiteral("username_log"), QStringLiteral("password_log"),    QStringLiteral("width_cel"),
        QStringLiteral("height_cel"),   QStringLiteral("dpi_app"),         QStringLiteral("dpi_runtime"),
        QStringLiteral("dpiapp"),       QStringLiteral("estou_no_velisa"), QStringLiteral("meuidioma"),
        QStringLiteral("log_date"),     QStringLiteral("meuRandi")};

    QStringList keys;
    qsizetype start = -1;
    for (const auto &pair : pairs) {
        if (pair.first == QLatin1String("versao") && start < 0)
            start = keys.size();
        keys << pair.first;
    }
    const qsizetype versaoCount = keys.count(QStringLiteral("versao"));
    if (versaoCount == 0)
        return QStringLiteral("no common suffix: 'versao' is missing");
    if (versaoCount > 1)
        return QStringLiteral("'versao' appears %1 times").arg(versaoCount);

    const QStringList tail = keys.mid(start);
    qsizetype i = 0;
    auto expect = [&](const QString &key) -> QString {
        if (i >= tail.size())
            return QStringLiteral("'%1' is missing at the end").arg(key);
        if (tail.at(i) != key)
            return QStringLiteral("expected '%1' at suffix position %2, found '%3'")
                .arg(key)
                .arg(i + 1)
                .arg(tail.at(i));
        ++i;
        return QString();
    };
    for (const QString &key : suffixKeys) {
        if (QString problem = expect(key); !problem.isEmpty())
            return problem;
    }
    if (i < tail.size() && tail.at(i) == QLatin1String("username")) {
        ++i;
        if (QString problem = expect(QStringLiteral("password")); !problem.isEmpty())
            return problem;
    }
    if (i < tail.size())
        return QStringLiteral("unexpected '%1' after the common suffix").arg(tail.at(i));
    return QString();
}

} // namespace contentquery
