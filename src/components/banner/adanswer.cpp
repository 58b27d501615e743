/*
 * Flattens the ad server's JSON answer into a single record and builds the address that asks for
 * an ad. The answer text is parsed, walked recursively into the record, and then read one key at a
 * time through text(), which gives an empty text for whatever is not a plain value. The address is
 * joined from parts that are already encoded, and an unusable server yields an empty QUrl.
 */
#include "components/banner/adanswer.h"

#include "platform/appsettings.h"
#include "utils/joomlautils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>

namespace adanswer {

namespace {

void visit(const QString &key, const QJsonValue &value, QJsonObject *record)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            visit(it.key(), it.value(), record);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            visit(QString::number(i), array.at(i), record);
    }
    // Only the outermost visit stores last, so the whole answer replaces whatever a nested pair
    // with an empty name put under kWholeAnswer before it.
    record->insert(key.isEmpty() ? QString(kWholeAnswer) : key, value);
}

QString numberText(double d)
{
    // Whole numbers below 1e21 keep all their digits and get no exponent, so 12345678 reads
    // "12345678". Other values take the shortest text that reads back as the same double.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e21)
        return QString::number(d, 'f', 0);
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QJsonObject flatten(const QJsonValue &answer)
{
    QJsonObject record;
    visit(QString(), answer, &record);
    // In {"html":"x","z":{"html":"y"}} the walk stores "x" and then overwrites it with the nested
    // "y". Storing the top level once more brings "x" back.
    if (answer.isObject()) {
        const QJsonObject top = answer.toObject();
        for (auto it = top.begin(); it != top.end(); ++it)
            record.insert(it.key(), it.value());
    }
    return record;
}

std::optional<QJsonObject> flatten(const QString &answerText)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(answerText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || doc.isNull())
        return std::nullopt;
    return flatten(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
}

QString text(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

QString text(const QJsonObject &record, const QString &key)
{
    return text(record.value(key));
}

QByteArray encodeComponent(const QString &text)
{
    return QUrl::toPercentEncoding(text, QByteArrayLiteral("-_.!~*'()"));
}

QUrl callAddress(const CallFields &f)
{
    const QUrl server(f.server.trimmed(), QUrl::StrictMode);
    const QString scheme = server.scheme();
    // A query or fragment is refused because the call's path is appended to the server's text and
    // would become part of it.
    if (!server.isValid() || server.host().isEmpty() || server.hasQuery() || server.hasFragment() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    QByteArray address = server.toEncoded();
    // A server path "/ads/" must become "/ads/call2/...", without a doubled slash.
    while (address.endsWith('/'))
        address.chop(1);
    address += "/call2/pubmj/" + encodeComponent(f.siteId) + '/' + encodeComponent(f.pageId) + '/' +
               encodeComponent(f.formatId) + "/M/" + QByteArray::number(f.timeMs) +
               "/id=" + encodeComponent(f.idBlogueira) + '/' + encodeComponent(f.uuid) + '/' +
               encodeComponent(f.userAgent);
    // The bytes already carry their final escapes, such as %2F for a slash inside a field, so they
    // are parsed as encoded text.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QString serverFromSettings()
{
    const AppSettings &settings = AppSettings::current();
    const QString configured = settings.value(QStringLiteral("adServerUrl")).trimmed();
    if (!configured.isEmpty())
        return configured;
    const QUrl content(JoomlaUtils::joomlaUrlBase());
    return content.isValid()
               ? content.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                     .toString()
               : QString();
}

} // namespace adanswer
