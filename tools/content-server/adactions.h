#pragma once
// The interstitial ad server and its pages, outside the request frame:
// - GET /call2/pubmj/<site>/<page>/<format>/M/<time>/id=<blogger>/<uuid>/<user agent>: the ad, as JSON
//   (by default defaultAd(); enqueueAnswer() scripts the next ones: another ad, a text that is not JSON,
//   a status 500);
// - /ad/page1.html: the ad's page, with an http link to the landing page, an https link and, after
//   kRedirectMs, a script that takes the page to /ad/page2.html;
// - /ad/page2.html, /ad/landing: plain pages;
// - /ad/count/imp, /ad/count/click: the impression and click counters (ContentServer::hitCount() of the
//   path, or impressions() and clicks()).

#include "answerwriter.h"
#include "contentrequest.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

class ContentServer;

class AdActions
{
public:
    static constexpr int kRedirectMs = 1500;
    static constexpr const char *kImpressionPath = "/ad/count/imp";
    static constexpr const char *kClickPath = "/ad/count/click";
    static constexpr const char *kPage2Path = "/ad/page2.html";

    // One ad call as it arrived: the raw path segments after "/call2/pubmj/".
    struct Call
    {
        QString site, page, format, time, idSegment, uuid, userAgent; // raw, percent-encoding kept
    };

    void install(ContentServer &server);

    // The ad of the fixture: its page, the page text, the landing address and the two counters.
    QJsonObject defaultAd() const;
    // One answer for one later ad call; queued ones are used first, in order, then defaultAd().
    void enqueueAnswer(const ContentAnswer &answer) { m_queue.append(answer); }
    void enqueueAd(const QJsonObject &ad);
    QList<Call> calls() const { return m_calls; }
    int impressions() const;
    int clicks() const;
    // Whether /ad/page1.html carries its script redirect (it does until told otherwise).
    void setPageRedirects(bool on) { m_pageRedirects = on; }
    // Back to the default ad, no calls, the page's redirect on.
    void reset();

private:
    ContentAnswer adCall(const ContentRequest &request);
    QString origin() const;

    ContentServer *m_server = nullptr;
    QList<ContentAnswer> m_queue;
    QList<Call> m_calls;
    bool m_pageRedirects = true;
};
