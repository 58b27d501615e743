#include "postpageaction.h"

#include "contentserver.h"

using namespace Qt::StringLiterals;

namespace {
constexpr char kHtmlContentType[] = "text/html; charset=utf-8";

// The page-side bridge: a call navigates to "tuoba:[SWVData]" + the Base64 of the call's JSON (its
// UTF-8 bytes); the app answers through doCall with the Base64 of {method, arguments}.
constexpr char kBridgeScript[] = R"JS(
var WebPaneBridge = (function () {
  var callbacks = {};
  function toBase64(text) { return btoa(unescape(encodeURIComponent(text))); }
  function fromBase64(b64) { return decodeURIComponent(escape(atob(b64))); }
  return {
    call: function (method, args, callback) {
      var call = { method: method, arguments: args || [] };
      if (callback) {
        call.callBack = '[SWVMethod]' + method;
        callbacks[call.callBack] = callback;
      }
      location.href = 'tuoba:[SWVData]' + toBase64(JSON.stringify(call));
    },
    doCall: function (b64) {
      var call = JSON.parse(fromBase64(b64));
      var f = callbacks[call.method] || (typeof WebPaneBridge[call.method] === 'function' ? WebPaneBridge[call.method] : null);
      if (f)
        f.apply(null, call.arguments || []);
    },
    setRootPath: function () {
      var status = document.getElementById('raiz');
      if (status)
        status.textContent = 'raiz: ' + JSON.stringify(Array.prototype.slice.call(arguments));
    }
  };
})();
)JS";

QByteArray html(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}
} // namespace

void PostPageAction::install(ContentServer &server)
{
    server.setHandler(u"html_post2"_s,
                      [this, &server](const ContentRequest &request) { return answer(request, server.port()); });
    server.addPathHandler(QRegularExpression::escape(QString::fromLatin1(kFramePath)),
                          [](const ContentRequest &, const QStringList &) {
                              // A frame of the post's host that tries the app's bridge.
                              QByteArray body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><script>";
                              body += kBridgeScript;
                              body += "</script></head><body onload=\"WebPaneBridge.call('fnCalledFromJS', "
                                      "['https://example.org/frame'], function (a) { "
                                      "document.body.textContent = 'answered: ' + a; });\">moldura</body></html>";
                              return ContentAnswer{200, kHtmlContentType, body};
                          });
    server.addPathHandler(
        QRegularExpression::escape(QString::fromLatin1(kOutsidePath)), [](const ContentRequest &, const QStringList &) {
            return ContentAnswer{200, kHtmlContentType, "<!DOCTYPE html><html><body>outside</body></html>"};
        });
}

void PostPageAction::reset()
{
    m_missing = {u"404"_s};
    m_served.clear();
}

ContentAnswer PostPageAction::answer(const ContentRequest &request, quint16 port) const
{
    const QString id = request.value(u"id_elemento"_s);
    ++m_served[id];
    if (m_missing.contains(id))
        return ContentAnswer::status404();

    bool isNumber = false;
    const qlonglong number = id.toLongLong(&isNumber);
    const QString next = QString::number(isNumber ? number + 1 : 1);
    const QString sameHost = u"/app_vd//index.php/en/?option=com_xml_request&view=requesttables&tmpl=raw"
                             "&action=html_post2&id_elemento="_s +
                             next;
    const QString otherHost = u"http://localhost:%1%2"_s.arg(port).arg(QString::fromLatin1(kOutsidePath));
    const QString outside = QString::fromUtf8(kOutsideAddress);

    QByteArray body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                      "<title>Post " +
                      html(id) +
                      "</title><style>body{font-family:sans-serif;margin:16px;background:#fff;color:#333}"
                      "a,button{display:block;margin:12px 0;font-size:18px}iframe{width:100%;height:60px;"
                      "border:1px solid #ccc}</style><script>";
    body += kBridgeScript;
    body += "</script></head><body onload=\"WebPaneBridge.call('getRootPath', [], function () {});\">";
    body += "<h1 id=\"titulo\">Post " + html(id) + "</h1>";
    body += "<p>Look do dia, com os detalhes do post " + html(id) + ".</p>";
    body += "<p id=\"status\">pronto</p><p id=\"raiz\"></p>";
    body += "<button id=\"abrir\" onclick=\"WebPaneBridge.call('fnCalledFromJS', ['" + html(outside) +
            "'], function (a) { document.getElementById('status').textContent = document.title = "
            "'aberto: ' + a; });\">Ver no site</button>";
    body += "<button id=\"arquivo\" onclick=\"WebPaneBridge.call('fnCalledFromJS', ['file:///etc/passwd'], "
            "function (a) { document.getElementById('status').textContent = 'aberto: ' + a; });\">"
            "Abrir arquivo</button>";
    body += "<a id=\"mesmo\" href=\"" + html(sameHost) + "\">Post seguinte</a>";
    body += "<a id=\"fora\" href=\"" + html(otherHost) + "\">Outro site</a>";
    body += "<a id=\"local\" href=\"file:///etc/passwd\">Arquivo local</a>";
    body += "<iframe id=\"moldura\" src=\"" + QByteArray(kFramePath) + "\"></iframe>";
    body += "</body></html>";
    return ContentAnswer{200, kHtmlContentType, body};
}
