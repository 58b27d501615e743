#pragma once
// "html_post2": the post page that the app shows in its web view. The page carries its own
// page-side bridge script (WebPaneBridge.call, doCall, setRootPath) and asks for the root path when
// it has loaded; it holds a button that hands an https address to the app (#abrir, with an answer
// written into #status), one that hands it a file address (#arquivo), a link to the next post on
// the same host (#mesmo), a link to another host (#fora, "localhost" instead of 127.0.0.1), a file
// link (#local) and a frame on the same host that tries the bridge when it loads (#moldura).
// A chosen set of ids (at first "404") answers HTTP 404.

#include "answerwriter.h"
#include "contentrequest.h"

#include <QHash>
#include <QSet>
#include <QString>

class ContentServer;

class PostPageAction
{
public:
    // The address that #abrir hands to the app: its Base64 form holds "+" and "/".
    static constexpr const char *kOutsideAddress = "https://example.org/a?b=c&d=\xc3\xa9";
    static constexpr const char *kFramePath = "/app_vd/postframe.html";
    static constexpr const char *kOutsidePath = "/app_vd/outside.html";

    // Adds the action and the frame's and the outside link's pages to the server (which keeps this object).
    void install(ContentServer &server);
    // The page for a request, with its links on the server's port.
    ContentAnswer answer(const ContentRequest &request, quint16 port) const;
    // How many times the page of an id was served.
    int servedCount(const QString &id) const { return m_served.value(id); }
    void reset();

    void setMissing(const QSet<QString> &ids) { m_missing = ids; }
    QSet<QString> missing() const { return m_missing; }

private:
    QSet<QString> m_missing{QStringLiteral("404")};
    mutable QHash<QString, int> m_served;
};
