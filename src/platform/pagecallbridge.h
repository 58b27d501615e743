#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <functional>
#include <optional>

// The calls a page makes to the app. The page navigates to "tuoba:[SWVData]" followed by the
// standard Base64 of a JSON object {"method": name, "arguments": [...], "callBack": "[SWVMethod]" +
// name}; the navigation never loads. A call is carried out only when it comes from the main frame
// of a page on the trusted origin and is at most kMaxCallBytes long; it runs the function
// registered under its method with its arguments, and when the page named a callBack and the
// function gave a result, the page is answered by the script
// WebPaneBridge.doCall('<Base64 of {"method": callBack, "arguments": [result]}>').
//
// The bridge's own "getRootPath" answers the page's WebPaneBridge.setRootPath with empty values:
// no local folder of the app is any page's business.
class PageCallBridge
{
public:
    static constexpr const char *kScheme = "tuoba";
    static constexpr const char *kDataMarker = "[SWVData]";
    static constexpr const char *kCallBackMarker = "[SWVMethod]";
    static constexpr const char *kGetRootPath = "getRootPath";
    static constexpr int kMaxCallBytes = 64 * 1024;

    // A function the page may call: its arguments, and a result or none.
    using Function = std::function<std::optional<QString>(const QVariantList &arguments)>;

    struct Call
    {
        QString method;
        QVariantList arguments;
        QString callBack; // empty when the page wants no answer
    };

    enum class Outcome { Done, NotAPageCall, Refused, Malformed, Unknown };

    void registerFunction(const QString &name, Function function);
    bool hasFunction(const QString &name) const { return m_functions.contains(name); }

    static bool isPageCall(const QUrl &url);
    // The call in a page-call address; nothing when it is not one, too long or not readable.
    static std::optional<Call> decode(const QUrl &url);
    // The script that hands `arguments` to the page's method.
    static QString pageScript(const QString &method, const QVariantList &arguments);

    // Carries out a page-call navigation. The answer script to run in the page, if any, goes to
    // *answer.
    Outcome handle(const QUrl &url, bool mainFrame, const QUrl &pageUrl, const QUrl &trustedOrigin,
                   std::optional<QString> *answer);

private:
    QHash<QString, Function> m_functions;
};
