/*
 * Turns a page's navigation to a special address into a call of a registered C++ function, and the
 * function's result into a script for the page. handle() checks the scheme, then the frame and
 * origin, and only then lets decode() unpack the payload; the method name picks the function from
 * the hash. pageScript() packs answers as Base64 JSON. The bridge runs no script itself: the
 * caller receives it through the answer pointer.
 */
#include "platform/pagecallbridge.h"

#include "platform/logging.h"
#include "platform/webpane.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void PageCallBridge::registerFunction(const QString &name, Function function)
{
    // The bridge's own function stays its own.
    if (name == QLatin1String(kGetRootPath))
        return;
    // Registering a name again replaces the earlier function.
    m_functions.insert(name, std::move(function));
}

bool PageCallBridge::isPageCall(const QUrl &url)
{
    return url.scheme().compare(QLatin1String(kScheme), Qt::CaseInsensitive) == 0;
}

std::optional<PageCallBridge::Call> PageCallBridge::decode(const QUrl &url)
{
    if (!isPageCall(url))
        return std::nullopt;
    // The limit applies to the escaped address, before any decoding work: an escaped bracket
    // counts as three bytes.
    const QByteArray encoded = url.toEncoded();
    if (encoded.size() > kMaxCallBytes)
        return std::nullopt;
    // Everything after the scheme, with the address's own escaping undone.
    const QByteArray rest = QByteArray::fromPercentEncoding(encoded.mid(qsizetype(qstrlen(kScheme)) + 1));
    if (!rest.startsWith(kDataMarker))
        return std::nullopt;
    // Without the abort option Qt would skip invalid characters and decode what remains; here one
    // bad character rejects the call.
    const auto json = QByteArray::fromBase64Encoding(rest.mid(qsizetype(qstrlen(kDataMarker))),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    if (!json)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue method = object.value(QLatin1String("method"));
    const QJsonValue arguments = object.value(QLatin1String("arguments"));
    const QJsonValue callBack = object.value(QLatin1String("callBack"));
    // A missing argument list is accepted and becomes an empty one, but an explicit null is
    // rejected. A missing or null callBack becomes an empty string, which handle() takes as no
    // answer wanted.
    if (!method.isString() || method.toString().isEmpty() || !(arguments.isArray() || arguments.isUndefined()) ||
        !(callBack.isString() || callBack.isUndefined() || callBack.isNull()))
        return std::nullopt;
    return Call{method.toString(), arguments.toArray().toVariantList(), callBack.toString()};
}

QString PageCallBridge::pageScript(const QString &method, const QVariantList &arguments)
{
    const QJsonObject object{{QLatin1String("method"), method},
                             {QLatin1String("arguments"), QJsonArray::fromVariantList(arguments)}};
    const QByteArray payload = QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64();
    // Base64 holds no quote, so it stands in the script's text as it is.
    return QStringLiteral("WebPaneBridge.doCall('%1')").arg(QString::fromLatin1(payload));
}

// The answer pointer must be valid: it is cleared first, so an earlier script cannot survive a
// call that gives none.
PageCallBridge::Outcome PageCallBridge::handle(const QUrl &url, bool mainFrame, const QUrl &pageUrl,
                                               const QUrl &trustedOrigin, std::optional<QString> *answer)
{
    *answer = std::nullopt;
    if (!isPageCall(url))
        return Outcome::NotAPageCall;
    // This comes before decode(), so the payload of a refused page is never parsed.
    if (!mainFrame || !isSameOrigin(pageUrl, trustedOrigin)) {
        qCWarning(lcWeb, "A page call from %s was refused.", mainFrame ? "another origin" : "a frame");
        return Outcome::Refused;
    }
    const std::optional<Call> call = decode(url);
    if (!call) {
        qCWarning(lcWeb, "A page call that could not be read was dropped.");
        return Outcome::Malformed;
    }
    // Answered ahead of the lookup, which is why registerFunction() turns this name away.
    if (call->method == QLatin1String(kGetRootPath)) {
        // Empty values: the page learns no local path of the app.
        *answer = pageScript(QStringLiteral("setRootPath"), {QString(), QString(), QString(), QVariantList()});
        return Outcome::Done;
    }
    const auto function = m_functions.constFind(call->method);
    if (function == m_functions.constEnd()) {
        qCWarning(lcWeb, "The page called a function that is not there.");
        return Outcome::Unknown;
    }
    const std::optional<QString> result = (*function)(call->arguments);
    // The callBack goes back exactly as the page sent it, marker included. A function without a
    // result still counts as done.
    if (result && !call->callBack.isEmpty())
        *answer = pageScript(call->callBack, {*result});
    return Outcome::Done;
}
