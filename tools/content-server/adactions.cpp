/*
 * Plays an ad network on the local server: it answers ad calls with JSON and serves the pages and
 * counting addresses that JSON points to. install() has to run first, because it registers the
 * handlers and stores the server from which origin() and the counters read. An ad call is recorded
 * and then answered from a queue that tests or other callers fill, or with the default ad when the
 * queue is empty. Impressions and clicks are counted by the server, not here.
 */
#include "adactions.h"

#include "contentserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

constexpr const char kHtmlType[] = "text/html; charset=utf-8";

ContentAnswer page(const QString &html)
{
    return {200, QByteArray(kHtmlType), html.toUtf8()};
}

// A full-window ad in the shape the app shows: a coloured panel, a headline and the links.
QString adPage(const QString &title, const QString &body, const QString &script = QString())
{
    // The three-string arg() fills all places in one pass, so a "%1" inside the body or script
    // would not be replaced by a later argument. The title is used twice, and nothing is
    // HTML-escaped, so callers pass finished markup.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width\"><title>%1</title><style>"
                          "html,body{margin:0;height:100%;font-family:sans-serif}"
                          "body{display:flex;flex-direction:column;align-items:center;justify-content:center;"
                          "background:#1d6f8c;color:#fff;text-align:center}"
                          "h1{font-size:44px;margin:0 24px 16px}p{font-size:20px;margin:8px 24px}"
                          "a{display:block;margin:14px auto;padding:14px 28px;border-radius:28px;background:#fff;"
                          "color:#1d6f8c;font-size:20px;text-decoration:none}"
                          "</style></head><body><h1 id=\"title\">%1</h1>%2%3</body></html>")
        .arg(title, body, script);
}

} // namespace

// Several handlers capture this, so the object must stay alive and at the same address for as long
// as the server can call them. Paths are regular expressions, which is why the dots in the page
// names are escaped.
void AdActions::install(ContentServer &server)
{
    m_server = &server;
    server.addPathHandler(QStringLiteral("/call2/pubmj/.*"),
                          [this](const ContentRequest &r, const QStringList &) { return adCall(r); });
    server.addPathHandler(QStringLiteral("/ad/page1\\.html"), [this](const ContentRequest &, const QStringList &) {
        // Worked out per request rather than at installation, so the links carry the port the
        // server has when the page is fetched. The redirect flag below is likewise read on each
        // fetch, so changing it needs no new install().
        const QString o = origin();
        return page(adPage(QStringLiteral("Oferta"),
                           QStringLiteral("<p>Looks da semana com 20% de desconto</p>"
                                          "<a id=\"http\" href=\"%1/ad/landing?from=link\">Ver a oferta</a>"
                                          "<a id=\"https\" href=\"https://127.0.0.1:%2/ad/landing?from=secure\">"
                                          "Loja segura</a>")
                               .arg(o)
                               .arg(m_server->port()),
                           m_pageRedirects
                               ? QStringLiteral("<script>setTimeout(function(){location.href=\"%1%2\";},%3);</script>")
                                     .arg(o, QString::fromLatin1(kPage2Path))
                                     .arg(kRedirectMs)
                               : QString()));
    });
    server.addPathHandler(QStringLiteral("/ad/page2\\.html"), [](const ContentRequest &, const QStringList &) {
        return page(adPage(QStringLiteral("Oferta"), QStringLiteral("<p>Frete gr\u00e1tis hoje</p>")));
    });
    server.addPathHandler(QStringLiteral("/ad/landing"), [](const ContentRequest &, const QStringList &) {
        return page(adPage(QStringLiteral("Loja"), QStringLiteral("<p>A p\u00e1gina do anunciante</p>")));
    });
    // The handlers just answer "ok"; impressions() and clicks() ask the server for the hits on
    // these same two constants. escape() makes the paths match literally in the pattern.
    for (const char *path : {kImpressionPath, kClickPath}) {
        server.addPathHandler(QRegularExpression::escape(QString::fromLatin1(path)),
                              [](const ContentRequest &, const QStringList &) {
                                  return ContentAnswer{200, "text/plain; charset=utf-8", "ok"};
                              });
    }
}

// Before install() there is no server and the port reads 0, so addresses built that early lead
// nowhere.
QString AdActions::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server ? m_server->port() : 0);
}

// Built anew for each use, so its addresses follow the current port. All of them point back to
// paths registered in install(), which keeps a default ad entirely on the local server.
QJsonObject AdActions::defaultAd() const
{
    const QString o = origin();
    return {
        {QStringLiteral("scriptUrl"), o + QStringLiteral("/ad/page1.html")},
        {QStringLiteral("html"),
         QStringLiteral("<html><body><a href=\"%1/ad/landing\">Oferta</a></body></html>").arg(o)},
        {QStringLiteral("clickUrl"), o + QStringLiteral("/ad/landing?ad=1")},
        {QStringLiteral("countClickUrl"), o + QString::fromLatin1(kClickPath) + QStringLiteral("?ad=1")},
        {QStringLiteral("impUrls"), o + QString::fromLatin1(kImpressionPath) + QStringLiteral("?ad=1")},
        {QStringLiteral("meta"), QJsonObject{{QStringLiteral("campaign"), QJsonObject{{QStringLiteral("id"), 7}}},
                                             {QStringLiteral("sizes"), QJsonArray{320, 460}}}},
    };
}

// The object is turned into JSON at once, so later changes to the caller's copy have no effect.
// Status and content type equal those of the default ad in adCall().
void AdActions::enqueueAd(const QJsonObject &ad)
{
    enqueueAnswer({200, "application/json", QJsonDocument(ad).toJson(QJsonDocument::Compact)});
}

ContentAnswer AdActions::adCall(const ContentRequest &request)
{
    // Cuts off the fixed prefix, 13 characters, and splits the rest. For
    // "/call2/pubmj/s/p/f/x/t/i/u/agent" the site is "s", the page "p", the format "f", the time
    // "t", the id segment "i", the uuid "u" and the user agent "agent".
    const QStringList segments = request.path.mid(int(qstrlen("/call2/pubmj/"))).split(QLatin1Char('/'));
    Call call;
    // The order is the order of the path segments. The nullptr stands for the fourth one, which is
    // not recorded but must still be counted, or the fields after it would shift by one.
    QString *fields[] = {&call.site, &call.page, &call.format, nullptr, &call.time, &call.idSegment, &call.uuid};
    int i = 0;
    for (QString *field : fields) {
        // value() gives an empty string past the end of the list, so a short path leaves the
        // remaining fields empty instead of failing.
        if (field)
            *field = segments.value(i);
        ++i;
    }
    // The user agent is the last segment; one with a raw "/" would show up here as more segments.
    call.userAgent = segments.mid(i).join(QLatin1Char('/'));
    // Recorded before the answer is chosen, so calls served from the queue are listed as well.
    m_calls.append(call);
    // Queued answers go out first in, first out, one per call; once they run out, calls get the
    // default ad again.
    if (!m_queue.isEmpty())
        return m_queue.takeFirst();
    return {200, "application/json", QJsonDocument(defaultAd()).toJson(QJsonDocument::Compact)};
}

int AdActions::impressions() const
{
    return m_server ? m_server->hitCount(QString::fromLatin1(kImpressionPath)) : 0;
}

int AdActions::clicks() const
{
    return m_server ? m_server->hitCount(QString::fromLatin1(kClickPath)) : 0;
}

// The server pointer and the registered handlers stay, so no second install() is needed. The hit
// counts live in the server and are not touched here, so impressions() and clicks() do not restart
// because of this call.
void AdActions::reset()
{
    m_queue.clear();
    m_calls.clear();
    m_pageRedirects = true;
}
