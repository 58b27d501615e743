#include "quelvotest.h"

#include "contentserver.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

struct Reply
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// One GET to the server, waited for.
Reply get(QNetworkAccessManager &network, const QUrl &url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(10000);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    Reply r{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
    reply->deleteLater();
    return r;
}

} // namespace

// The local stand-in of the interstitial ad server: the ad call, its answers, the ad's pages and
// the counters.
class TestAdActions : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_server = std::make_unique<ContentServer>();
        QVERIFY2(m_server->listen(), qPrintable(m_server->errorString()));
    }
    void cleanup() { m_server.reset(); }

    // Every raw segment of the call is kept, the encoded user agent in one piece.
    void adCallIsRecorded()
    {
        const QUrl call(origin() + QStringLiteral("/call2/pubmj/11/22/33/M/1700000000123/id=null/uuid-1/"
                                                  "Mozilla%2F5.0%20(X11%3B%20Linux)"));
        const Reply reply = get(m_network, call);
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.contentType.startsWith("application/json"));
        const QJsonObject ad = QJsonDocument::fromJson(reply.body).object();
        QCOMPARE(ad, m_server->ads().defaultAd());
        QCOMPARE(m_server->ads().calls().size(), 1);
        const AdActions::Call c = m_server->ads().calls().first();
        QCOMPARE(QStringList({c.site, c.page, c.format, c.time, c.idSegment, c.uuid, c.userAgent}),
                 QStringList({QStringLiteral("11"), QStringLiteral("22"), QStringLiteral("33"),
                              QStringLiteral("1700000000123"), QStringLiteral("id=null"), QStringLiteral("uuid-1"),
                              QStringLiteral("Mozilla%2F5.0%20(X11%3B%20Linux)")}));
    }

    // Scripted answers come first, in order, then the default ad again.
    void scriptedAnswers()
    {
        AdActions &ads = m_server->ads();
        ads.enqueueAd(QJsonObject{{QStringLiteral("html"), QStringLiteral("<p>only html</p>")}});
        ads.enqueueAnswer({200, "text/plain", "not json"});
        ads.enqueueAnswer({500, "text/plain", QByteArray()});
        const QUrl call(origin() + QStringLiteral("/call2/pubmj/1/2/3/M/4/id=0/u/a"));
        const Reply first = get(m_network, call);
        QCOMPARE(QJsonDocument::fromJson(first.body).object().value(QStringLiteral("html")).toString(),
                 QStringLiteral("<p>only html</p>"));
        QCOMPARE(get(m_network, call).body, QByteArray("not json"));
        QCOMPARE(get(m_network, call).status, 500);
        QCOMPARE(QJsonDocument::fromJson(get(m_network, call).body).object(), ads.defaultAd());
    }

    // The ad's page has an http and an https link and a script that takes it to its second page;
    // the landing page and the second page are plain pages.
    void adPages()
    {
        const QString here = origin();
        const Reply page = get(m_network, QUrl(here + QStringLiteral("/ad/page1.html")));
        QCOMPARE(page.status, 200);
        QVERIFY(page.contentType.startsWith("text/html"));
        const QString html = QString::fromUtf8(page.body);
        QVERIFY(html.contains(QStringLiteral("href=\"%1/ad/landing?from=link\"").arg(here)));
        QVERIFY(html.contains(QStringLiteral("href=\"https://")));
        QVERIFY(html.contains(QStringLiteral("location.href=\"%1/ad/page2.html\"").arg(here)));
        for (const QString &path : {QStringLiteral("/ad/page2.html"), QStringLiteral("/ad/landing")})
            QCOMPARE(get(m_network, QUrl(here + path)).status, 200);
    }

    // The counters count what arrives, whatever query the ad gives them.
    void counters()
    {
        const AdActions &ads = m_server->ads();
        const QString here = origin();
        QCOMPARE(ads.impressions(), 0);
        QCOMPARE(ads.clicks(), 0);
        get(m_network, QUrl(here + QStringLiteral("/ad/count/imp?ad=1")));
        get(m_network, QUrl(here + QStringLiteral("/ad/count/imp?ad=2")));
        get(m_network, QUrl(here + QStringLiteral("/ad/count/click?ad=1")));
        QCOMPARE(ads.impressions(), 2);
        QCOMPARE(ads.clicks(), 1);
    }

private:
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()); }

    std::unique_ptr<ContentServer> m_server;
    QNetworkAccessManager m_network;
};

QUELVO_TEST_MAIN(TestAdActions)
#include "tst_adactions.moc"
