#include "appstate.h"
#include "contentserver.h"
#include "quelvotest.h"

#include "components/banner/webpaneuicomponentbannerandroid.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "events/appevents.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "platform/systembrowser.h"
#include "platform/textfetch.h"
#include "platform/webpane.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "views/viewnames.h"
#include "views/viewvelisafotos.h"

using namespace ViewNames;
using Banner = WebPaneUIComponentBannerAndroid;

namespace {

// Blogger 77 differs from the 5 that tests pass when opening a feed, so a banner holding 77 must
// have taken it from this post.
const QByteArray kOnePost = "<html><body><pre><xml><griddata><post><id>1</id><id_elemento>501</id_elemento>"
                            "<id_blogueira>77</id_blogueira><tipo_elemento>fotos</tipo_elemento>"
                            "<item><imagem>http://127.0.0.1/app_vd/img/a1.png</imagem><media_id>11</media_id></item>"
                            "</post></griddata></xml></pre></body></html>";

// The blogger segment of an ad call ("id=...").
QString bloggerOf(const QUrl &adCall)
{
    // Splitting the encoded path keeps an escaped slash inside its segment. A path /a/id=5/b
    // yields "id=5", prefix included; without such a segment the result is empty.
    const QStringList segments = adCall.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
    for (const QString &segment : segments) {
        if (segment.startsWith(QLatin1String("id=")))
            return segment;
    }
    return QString();
}

} // namespace

// The photo feed's banner on the real application object: which openings ask for an ad, with
// which blogger, in which edition, and that the banner and its web view go with their feed.
class TestFeedBanner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server = new ContentServer(this);
        QVERIFY(m_server->listen());
        m_server->script(QStringLiteral("fotos2"), Behaviour::rawBody(kOnePost));
        TextFetch::setCurrent(&m_fetch);
        SystemBrowser::setCurrent(&m_browser);
    }
    void cleanupTestCase()
    {
        // The registered pointers refer to members of this object, so they are cleared before it
        // is destroyed.
        TextFetch::setCurrent(nullptr);
        SystemBrowser::setCurrent(nullptr);
    }
    void init()
    {
        quelvotest::freshAppState();
        JoomlaUtils::configure(m_server->baseUrl());
        // The recorder is shared by the tests, and leftover calls would upset the exact counts.
        m_fetch.calls.clear();
        m_fetch.refused.clear();
    }
    void cleanup()
    {
        PopupManager::instance()->reset();
        m_app.reset();
        quelvo::setIsVelisaForTests(std::nullopt);
        // Objects released with deleteLater() are destroyed now, so they cannot die during the
        // next test and shift its count of live web panes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A feed reached by a push asks for an ad once it is shown, with the blogger it was given (or
    // "null" without one); going back to it asks for none.
    void openingsThatAskForAnAd_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("blogger");
        const QVariantMap tile{{QStringLiteral("id_elemento"), 12},
                               {QStringLiteral("id_blogueira"), 5},
                               {QStringLiteral("view_origem"), QStringLiteral("listaHome")},
                               {QStringLiteral("tipo_elemento"), QStringLiteral("imagem")}};
        QTest::newRow("a home tile") << QVariant(tile) << QStringLiteral("id=5");
        QTest::newRow("the side menu, no blogger")
            << QVariant(QVariantMap{{QStringLiteral("visao_salvo"), QStringLiteral("inicio")}})
            << QStringLiteral("id=null");
    }
    void openingsThatAskForAnAd()
    {
        QFETCH(QVariant, data);
        QFETCH(QString, blogger);
        start(false);
        ViewVelisaFotos *feed = push(data);
        QVERIFY(feed);
        // Calls are counted from init(), so this also shows that starting the application asked
        // for no ad.
        QCOMPARE(m_fetch.calls.size(), 1);
        QCOMPARE(bloggerOf(m_fetch.calls.first().url), blogger);
        QVERIFY(feed->bannerZaum()->is_intersitial());
        QCOMPARE(feed->bannerZaum()->width(), 480.0);
        QCOMPARE(feed->bannerZaum()->height(), 800.0);

        // Another screen over the feed, then back to it: no new ad.
        m_app->mainvn()->pushView(QString(kViewSobre));
        flush();
        m_app->mainvn()->popView();
        flush();
        // The same pointer means the covered feed was kept, not rebuilt.
        QCOMPARE(m_app->mainvn()->activeView(), feed);
        QVERIFY(!feed->bannerZaum()->ponhoBanner());
        QCOMPARE(m_fetch.calls.size(), 1);
    }

    // The shown post's blogger goes into the next ad call.
    void thePostsBloggerIsTheBanners()
    {
        start(false);
        ViewVelisaFotos *feed = push(QVariantMap{{QStringLiteral("id_blogueira"), 5}});
        QVERIFY(feed);
        // The post comes from the server through the event loop, which flush() does not run.
        QVERIFY(QTest::qWaitFor([feed] { return feed->hasPost(); }, 10000));
        QCOMPARE(feed->bannerZaum()->idBlogueira(), QStringLiteral("77"));
    }

    void thePersonalityEditionAsksForNoAd()
    {
        start(true);
        m_app->mainvn()->pushView(QString(kViewVelisaFotos), QVariantMap{{QStringLiteral("id_blogueira"), 5}});
        flush();
        QVERIFY(qobject_cast<ViewVelisaFotos *>(m_app->mainvn()->activeView()));
        m_app->events()->dispatchEvent(AppEvents::kMenuAbrindo);
        QCOMPARE(m_fetch.calls.size(), 0);
    }

    // The banner and its web view end with the feed that asked for them.
    void theBannerEndsWithItsFeed()
    {
        start(false);
        // Taken after start(), so panes the application already owns do not count.
        const int panesBefore = RecordingWebPane::alive();
        QPointer<ViewVelisaFotos> feed = push(QVariantMap{{QStringLiteral("id_blogueira"), 5}});
        QVERIFY(feed);
        QPointer<Banner> banner = feed->bannerZaum();
        QCOMPARE(RecordingWebPane::alive(), panesBefore + 1);
        m_app->mainvn()->popView();
        flush();
        // Deletion may be deferred, hence the retry; the banner must already be gone once the feed
        // is.
        QTRY_VERIFY(feed.isNull());
        QVERIFY(banner.isNull());
        QCOMPARE(RecordingWebPane::alive(), panesBefore);
    }

private:
    // Delivers only the navigator's pending queued calls, leaving timers and network replies
    // waiting.
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    void start(bool velisa)
    {
        // The edition is set before construction, so the constructor already sees it.
        quelvo::setIsVelisaForTests(velisa);
        m_app = std::make_unique<quelvo>(&m_device);
        HTTPServiceOrvani::setHost(m_app.get());
        m_app->setApplicationSize({480, 800});
        m_app->start();
        flush();
    }
    // Gives null when the active view is not a photo feed, so callers check it first.
    ViewVelisaFotos *push(const QVariant &data)
    {
        m_app->mainvn()->pushView(QString(kViewVelisaFotos), data);
        flush();
        return qobject_cast<ViewVelisaFotos *>(m_app->mainvn()->activeView());
    }

    ContentServer *m_server = nullptr;
    RecordingTextFetch m_fetch;
    RecordingSystemBrowser m_browser;
    RecordingDeviceServices m_device;
    // Declared after m_device, whose address it receives, so it is destroyed first.
    std::unique_ptr<quelvo> m_app;
};

QUELVO_TEST_MAIN(TestFeedBanner)
#include "tst_feedbanner.moc"
