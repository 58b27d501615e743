#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <optional>

// The interstitial ad server: the address of its ad call and the reading of its JSON answer.
namespace adanswer {

// The key under which the flat record keeps the whole answer.
inline constexpr QLatin1String kWholeAnswer{"oTudao_q_eh_por_ultimo"};
// The keys the banner reads.
inline constexpr QLatin1String kScriptUrl{"scriptUrl"};
inline constexpr QLatin1String kHtml{"html"};
inline constexpr QLatin1String kClickUrl{"clickUrl"};
inline constexpr QLatin1String kCountClickUrl{"countClickUrl"};
inline constexpr QLatin1String kImpUrls{"impUrls"};

// The answer text as a flat record: every key/value pair of the answer, depth first (the pairs
// inside an object or a list before the pair that holds them, a list's elements under their index
// as text), and last the whole answer under kWholeAnswer. A key met again overwrites the stored
// value, except that a pair of the answer's top level is never overwritten by a nested pair of the
// same name (the keys the banner reads are top-level fields). Nothing when the text is not JSON.
std::optional<QJsonObject> flatten(const QString &answerText);
QJsonObject flatten(const QJsonValue &answer);

// A key of the record as text: a text as it is, a number or a Boolean as its usual text; a missing
// key, null, an object or a list as the empty text.
QString text(const QJsonObject &record, const QString &key);
QString text(const QJsonValue &value);

// Percent-encodes every character except letters, digits and - _ . ! ~ * ' ( ), as UTF-8.
QByteArray encodeComponent(const QString &text);

struct CallFields
{
    QString server; // scheme, host and port (and an optional path), without a query
    QString siteId;
    QString pageId;
    QString formatId;
    qint64 timeMs = 0;
    QString idBlogueira;
    QString uuid;
    QString userAgent;
};
// server + "/call2/pubmj/" + site + "/" + page + "/" + format + "/M/" + time + "/id=" + blogger + "/"
// + uuid + "/" + user agent, every field percent-encoded (encodeComponent), so that no value can add a
// path segment or a query. An invalid address when the server is not an http(s) address with a host.
QUrl callAddress(const CallFields &fields);

// The ad server of this run: the setting "adServerUrl", or, when it is empty, the scheme, host and
// port of the content server the app talks to.
QString serverFromSettings();

} // namespace adanswer
