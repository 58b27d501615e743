#include "appstate.h"
#include "quelvotest.h"

#include "components/banner/adanswer.h"
#include "components/banner/webpaneuicomponentbannerandroid.h"
#include "events/appevents.h"
#include "platform/appsettings.h"
#include "platform/eventdispatcher.h"
#include "platform/systembrowser.h"
#include "platform/textfetch.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"

#include <QJsonArray>
#include <QJsonDocument>

using Banner = WebPaneUIComponentBannerAndroid;
using Navigation = WebPane::Navigation;

namespace {

// A fixed clock, so that the time segment of the ad call's address can be compared literally.
constexpr qint64 kNow = 1700000000123;

QString adAnswer(const QJsonObject &fields)
{
    return QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

// Built once and shared by the tests; a variant is made with with(), which changes a copy.
const QJsonObject &normalAd()
{
    static const QJsonObject ad{
        {QStringLiteral("scriptUrl"), QStringLiteral("http://ads.example/page1.html")},
        {QStringLiteral("html"), QStringLiteral("<html><body>Oferta</body></html>")},
        {QStringLiteral("clickUrl"), QStringLiteral("http://ads.example/landing?ad=1")},
        {QStringLiteral("countClickUrl"), QStringLiteral("http://ads.example/count/click?ad=1")},
        {QStringLiteral("impUrls"), QStringLiteral("http://ads.example/count/imp?ad=1")},
    };
    return ad;
}

Navigation clickOn(const QString &url)
{
    // The page address matches the ad's own script address, so the click looks like one made on
    // the loaded ad.
    Navigation navigation{QUrl(url), true, QUrl(QStringLiteral("http://ads.example/page1.html")), false};
    navigation.userClicked = true;
    return navigation;
}

QJsonObject with(QJsonObject ad, const QString &key, const QJsonValue &value)
{
    // An undefined value removes the key, which is how a test builds an answer that lacks a field;
    // a null value would be inserted as null.
    if (value.isUndefined())
        ad.remove(key);
    else
        ad.insert(key, value);
    return ad;
}

// One banner of a photo feed on the screen, with a recording fetch, browser and web view.
struct Fixture
{
    RecordingTextFetch fetch;
    RecordingSystemBrowser browser;
    EventDispatcher appEvents;
    int zicas = 0;
    bool photoFeedActive = true;
    bool covered = false;
    qreal scale = 1;
    // Declared after the objects it uses, and so destroyed before them.
    std::unique_ptr<Banner> banner;

    Fixture()
    {
        TextFetch::setCurrent(&fetch);
        SystemBrowser::setCurrent(&browser);
        // Counts the failure events, so that a test can tell one report from a repeated one.
        appEvents.addEventListener(AppEvents::kZicaDeBanner, &appEvents, [this](AppEvent &) { ++zicas; });
        banner = std::make_unique<Banner>(&appEvents);
        Banner::Environment &env = banner->environment();
        // The hooks read the fixture's fields at each call, so a test can change them after the
        // banner is made. They capture this, so the fixture must stay where it was built.
        env.now = [] { return kNow; };
        env.photoFeedIsActive = [this] { return photoFeedActive; };
        env.covered = [this] { return covered; };
        env.scale = [this] { return scale; };
        banner->setIs_intersitial(true);
        banner->setWidth(480);
        banner->setHeight(800);
    }
    ~Fixture()
    {
        // The banner goes first, while the fetch, the browser and the dispatcher it may still use
        // are in place; only then are the global pointers cleared.
        banner.reset();
        TextFetch::setCurrent(nullptr);
        SystemBrowser::setCurrent(nullptr);
    }
    // The cast relies on the test setup making recording panes. After dispose() the banner has no
    // view and this gives null.
    RecordingWebPane *view() const { return static_cast<RecordingWebPane *>(banner->webView()); }

    // Added to the screen, the ad call answered with the ad.
    void start(const QJsonObject &ad = normalAd())
    {
        banner->addedToStage();
        answerAdCall(ad);
    }
    // A failing QVERIFY returns from this helper only; the calling test goes on with the failure
    // recorded.
    void answerAdCall(const QJsonObject &ad) { QVERIFY(fetch.answerNext(true, adAnswer(ad))); }
    // What the view was asked to load: an address, or "html:" and a page text.
    QStringList loads() const
    {
        // Addresses come first and page texts after them, whatever the order of loading; the tests
        // here expect one entry at most.
        QStringList list;
        for (const QUrl &u : view()->loads)
            list << u.toString();
        for (const QString &h : view()->htmlLoads)
            list << QStringLiteral("html:") + h;
        return list;
    }
    // start(), then the page loads.
    void show(const QJsonObject &ad = normalAd())
    {
        start(ad);
        // The argument tells success from failure; relayout() passes false for a web view error.
        view()->finishLoad(true);
    }
    QStringList fetched(const QString &pathPart) const
    {
        QStringList list;
        // Only the path is searched, so a text in the query, such as ad=1, never matches.
        for (const QUrl &u : fetch.urls()) {
            if (u.path().contains(pathPart))
                list << u.toString();
        }
        return list;
    }
    int adCalls() const { return fetched(QStringLiteral("/call2/pubmj/")).size(); }
};

} // namespace

class tst_banner : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row too, so each row starts from the same settings,
    // session cookie and network edition.
    void init()
    {
        quelvotest::freshAppState();
        JoomlaUtils::setIsVelisaForTests(false);
        AppSettings &settings = AppSettings::current();
        JoomlaUtils::configure(QStringLiteral("http://127.0.0.1:9/app_vd/"));
        settings.setValue(QStringLiteral("adServerUrl"), QStringLiteral("http://ads.example"));
        settings.setValue(QStringLiteral("adSiteId"), QStringLiteral("101"));
        settings.setValue(QStringLiteral("adPageId"), QStringLiteral("202"));
        settings.setValue(QStringLiteral("adFormatId"), QStringLiteral("303"));
        SessionCookieUtils::setCookieVal(QStringLiteral("UUID"), QStringLiteral("ABCDE-123"));
    }
    // Runs after a failed test as well, so a forced edition does not leak into the next one.
    void cleanup() { JoomlaUtils::setIsVelisaForTests(std::nullopt); }

    void adCallAddress_data()
    {
        QTest::addColumn<bool>("assign");
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QString>("idSegment");
        // An id never assigned and an id assigned as absent differ: the first gives 0, the second
        // the word null.
        QTest::newRow("before any assignment") << false << QVariant() << "id=0";
        QTest::newRow("absent id") << true << QVariant() << "id=null";
        QTest::newRow("null id") << true << QVariant::fromValue(nullptr) << "id=null";
        QTest::newRow("blogger 5") << true << QVariant(QStringLiteral("5")) << "id=5";
        // Left unescaped, the slashes, the question mark and the hash would change the path or
        // start a query and a fragment; as %2F, %3F and %23 they stay inside the id.
        QTest::newRow("a path and a query in the id stay in their segment")
            << true << QVariant(QStringLiteral("5/../x?a=b#c")) << "id=5%2F..%2Fx%3Fa%3Db%23c";
    }
    void adCallAddress()
    {
        QFETCH(bool, assign);
        QFETCH(QVariant, id);
        QFETCH(QString, idSegment);
        Fixture f;
        // The agent mixes characters that must be escaped with some that must not: the space
        // becomes %20, the slash %2F and the two UTF-8 bytes of the accented letter %C3%A9, while
        // *'()!~ stay as they are. It is set before the banner is added, because the call goes out
        // at that moment.
        f.fetch.agent = QString::fromUtf8("Mozilla/5.0 (X11; Linux) \xc3\xa9/1 \x22q\x22*\x27()!~");
        if (assign)
            f.banner->setIdBlogueira(id);
        f.banner->addedToStage();
        QCOMPARE(f.fetch.calls.size(), 1);
        const QByteArray expected = "http://ads.example/call2/pubmj/101/202/303/M/1700000000123/" +
                                    idSegment.toLatin1() +
                                    "/ABCDE-123/Mozilla%2F5.0%20(X11%3B%20Linux)%20%C3%A9%2F1%20%22q%22*\x27()!~";
        // The encoded bytes are compared, since a readable form of the address could decode some
        // escapes and hide a mistake.
        QCOMPARE(f.fetch.calls.first().url.toEncoded(), expected);
    }

    void adServerDefaultsToTheContentServer()
    {
        // An empty setting counts as unset. With the path removed, scheme, host and port remain to
        // be compared with the content server set in init().
        AppSettings::current().setValue(QStringLiteral("adServerUrl"), QString());
        Fixture f;
        f.banner->addedToStage();
        QCOMPARE(f.fetch.calls.first().url.toString(QUrl::RemovePath), QStringLiteral("http://127.0.0.1:9"));
    }

    // Two separate reasons for making no ad call: the banner is not wanted, or the edition shows
    // none.
    void notStarted_data()
    {
        QTest::addColumn<bool>("velisa");
        QTest::addColumn<bool>("ponho");
        QTest::newRow("ponhoBanner false") << false << false;
        QTest::newRow("personality edition") << true << true;
    }
    void notStarted()
    {
        QFETCH(bool, velisa);
        QFETCH(bool, ponho);
        JoomlaUtils::setIsVelisaForTests(velisa);
        Fixture f;
        f.banner->setPonhoBanner(ponho);
        f.banner->addedToStage();
        QCOMPARE(f.fetch.calls.size(), 0);
        // In the network edition even an unwanted banner listens to the menu, so that it works
        // once it is wanted; in the other edition it never starts listening.
        QCOMPARE(f.appEvents.listenerCount(AppEvents::kMenuAbrindo), velisa ? 0 : 1);
        // Added again, now wanted: a call in the network edition only.
        f.banner->setPonhoBanner(true);
        // setPonhoBanner alone is not what is tested here; the call is expected after the banner
        // is added again, and in the personality edition still not.
        f.banner->addedToStage();
        QCOMPARE(f.fetch.calls.size(), velisa ? 0 : 1);
    }

    // Each row gives an answer, the key to look up and the text expected, with an empty text for
    // null, missing keys, objects and lists.
    void flattening_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // Holds the html key on two levels, an id two levels down and a list, so that one answer
        // serves several rows.
        const QString nested = QStringLiteral("{\"html\":\"<p>top</p>\",\"meta\":{\"html\":\"<p>nested</"
                                              "p>\",\"campaign\":{\"id\":7},\"sizes\":[320,460]}}");
        QTest::newRow("a text") << "{\"scriptUrl\":\"http://a/b\"}"
                                << "scriptUrl"
                                << "http://a/b";
        QTest::newRow("a whole number") << "{\"n\":7}"
                                        << "n"
                                        << "7";
        // A number beyond 32 bits must come out digit by digit and not in exponent form.
        QTest::newRow("a large whole number") << "{\"n\":1700000000123}"
                                              << "n"
                                              << "1700000000123";
        QTest::newRow("a fraction") << "{\"n\":1.5}"
                                    << "n"
                                    << "1.5";
        QTest::newRow("true") << "{\"b\":true}"
                              << "b"
                              << "true";
        QTest::newRow("false") << "{\"b\":false}"
                               << "b"
                               << "false";
        QTest::newRow("null") << "{\"z\":null}"
                              << "z"
                              << "";
        QTest::newRow("missing") << "{\"a\":\"1\"}"
                                 << "html"
                                 << "";
        QTest::newRow("an object") << nested << "meta"
                                   << "";
        // The list under its own key has no text; its elements are reached by their index, as a
        // later row shows.
        QTest::newRow("a list reads as empty") << "{\"impUrls\":[\"http://a/1\",\"http://a/2\"]}"
                                               << "impUrls"
                                               << "";
        QTest::newRow("a nested pair") << nested << "id"
                                       << "7";
        // Index 1 of sizes [320,460] is the second element, hence 460.
        QTest::newRow("a list element by index") << nested << "1"
                                                 << "460";
        // The nested html must not overwrite the outer one, whichever of them is visited first.
        QTest::newRow("a top-level key wins over a nested one") << nested << "html"
                                                                << "<p>top</p>";
        QTest::newRow("a nested key without a top-level one") << "{\"meta\":{\"clickUrl\":\"http://a/c\"}}"
                                                              << "clickUrl"
                                                              << "http://a/c";
        // An answer that is a list is taken too, and the object inside it is flattened like a
        // nested one.
        QTest::newRow("a list answer") << "[\"x\",{\"html\":\"<b>h</b>\"}]"
                                       << "html"
                                       << "<b>h</b>";
    }
    void flattening()
    {
        QFETCH(QString, answer);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const std::optional<QJsonObject> record = adanswer::flatten(answer);
        QVERIFY(record);
        QCOMPARE(adanswer::text(*record, key), text);
        // The whole answer is kept last, under its own key.
        QCOMPARE(QJsonDocument::fromJson(answer.toUtf8()).isObject(), record->value(adanswer::kWholeAnswer).isObject());
    }

    // The last row is JSON that breaks off inside a text, as when a connection ends early.
    void answerThatIsNotJsonFails_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("text") << "error: no ad";
        QTest::newRow("empty") << "";
        QTest::newRow("cut off") << "{\"html\":\"<p>";
    }
    void answerThatIsNotJsonFails()
    {
        QFETCH(QString, body);
        Fixture f;
        // A good ad comes first, so that there is a record and a visible banner which the bad
        // answer could damage.
        f.show();
        QVERIFY(f.banner->onScreen());
        // The next ad call (a tap) gets an unreadable answer: the record stays, the banner goes.
        f.view()->tap();
        // The tap sends the click count and a new ad call; the test relies on the ad call being
        // the last one recorded.
        QVERIFY(f.fetch.answer(f.fetch.calls.size() - 1, true, body));
        QVERIFY(f.banner->deuZica());
        QCOMPARE(f.zicas, 1);
        QVERIFY(!f.banner->onScreen());
        // The click address of the first ad is still readable, so the failed answer has not
        // replaced the record.
        QCOMPARE(adanswer::text(f.banner->objJSONparseado(), adanswer::kClickUrl),
                 normalAd().value(QStringLiteral("clickUrl")).toString());
    }

    // The path part names the case and also finds the recorded fetch in the test.
    void failuresOfTheFetches_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("ad call") << "/call2/";
        QTest::newRow("impression") << "/count/imp";
    }
    void failuresOfTheFetches()
    {
        QFETCH(QString, which);
        Fixture f;
        f.banner->addedToStage();
        if (which == QLatin1String("/call2/")) {
            QVERIFY(f.fetch.answerNext(false));
        } else {
            f.answerAdCall(normalAd());
            f.view()->finishLoad(true);
            QVERIFY(f.banner->onScreen());
            QCOMPARE(f.fetched(which).size(), 1);
            // The ad call is already answered, so the next fetch waiting for an answer is the
            // impression. Its failure takes down a banner that was already visible.
            QVERIFY(f.fetch.answerNext(false));
        }
        QVERIFY(f.banner->deuZica());
        QCOMPARE(f.zicas, 1);
        QVERIFY(!f.banner->onScreen());
        // No relayout brings it back.
        f.banner->setHeight(700);
        f.banner->relayoutTick();
        QVERIFY(!f.banner->onScreen());
    }

    void whatIsLoaded_data()
    {
        QTest::addColumn<QJsonObject>("ad");
        // An empty text expects no load at all and one failure report instead.
        QTest::addColumn<QString>("load"); // empty: nothing, a failure
        const QJsonObject noScript = with(normalAd(), QStringLiteral("scriptUrl"), QJsonValue::Undefined);
        QTest::newRow("the script address") << normalAd() << "http://ads.example/page1.html";
        QTest::newRow("no script address: the page text") << noScript << "html:<html><body>Oferta</body></html>";
        // Too short to be an address, the script address counts as absent and the page text is
        // used.
        QTest::newRow("a script address of 2 characters: the page text")
            << with(normalAd(), QStringLiteral("scriptUrl"), QStringLiteral("ab"))
            << "html:<html><body>Oferta</body></html>";
        QTest::newRow("a https script address")
            << with(normalAd(), QStringLiteral("scriptUrl"), QStringLiteral("https://ads.example/s.html"))
            << "https://ads.example/s.html";
        // This ad still has its page text, yet nothing is loaded: a refused script address is a
        // failure and does not fall back to the text. The same holds for the three rows after it.
        QTest::newRow("a local file is not loaded")
            << with(normalAd(), QStringLiteral("scriptUrl"), QStringLiteral("file:///etc/passwd")) << "";
        QTest::newRow("a script address is not loaded")
            << with(normalAd(), QStringLiteral("scriptUrl"), QStringLiteral("javascript:alert(1)")) << "";
        QTest::newRow("a relative address is not loaded")
            << with(normalAd(), QStringLiteral("scriptUrl"), QStringLiteral("/ad/page1.html")) << "";
        QTest::newRow("about:blank is not loaded")
            << with(normalAd(), QStringLiteral("scriptUrl"), QStringLiteral("about:blank")) << "";
        // A text this short counts as no page, and with the script address gone as well the ad
        // fails.
        QTest::newRow("a page text of 5 characters is nothing to load")
            << with(noScript, QStringLiteral("html"), QStringLiteral("<b>x<")) << "";
        QTest::newRow("neither") << with(noScript, QStringLiteral("html"), QJsonValue::Undefined) << "";
    }
    void whatIsLoaded()
    {
        QFETCH(QJsonObject, ad);
        QFETCH(QString, load);
        Fixture f;
        f.start(ad);
        // Comparing the whole list also shows that the ad is loaded once, and not by address and
        // by text together.
        QCOMPARE(f.loads(), load.isEmpty() ? QStringList() : QStringList{load});
        QCOMPARE(f.banner->deuZica(), load.isEmpty());
        QCOMPARE(f.zicas, load.isEmpty() ? 1 : 0);
        // Nothing to load: no relayout puts an empty view over the screen.
        f.banner->setHeight(801);
        f.banner->relayoutTick();
        QVERIFY(!f.banner->onScreen());
        QVERIFY(!f.banner->timerRemoveBanner().isActive());
    }

    void loadComplete_data()
    {
        QTest::addColumn<bool>("photoFeedActive");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("impressions");
        // The impression does not simply follow the display: a covered banner is not shown but
        // still counts one, while on another active screen it neither shows nor counts.
        QTest::newRow("normally") << true << false << true << 1;
        QTest::newRow("the side menu or the login sheet is open") << true << true << false << 1;
        QTest::newRow("another screen is active") << false << false << false << 0;
    }
    void loadComplete()
    {
        QFETCH(bool, photoFeedActive);
        QFETCH(bool, covered);
        QFETCH(bool, shown);
        QFETCH(int, impressions);
        Fixture f;
        f.photoFeedActive = photoFeedActive;
        f.covered = covered;
        // Created before show(), since a signal sent earlier would be missed.
        QSignalSpy completes(f.banner.get(), &Banner::complete);
        f.show();
        QCOMPARE(f.banner->onScreen(), shown);
        QCOMPARE(completes.size(), shown ? 1 : 0);
        QCOMPARE(f.banner->timerRemoveBanner().isActive(), shown);
        QCOMPARE(f.fetched(QStringLiteral("/count/imp")).size(), impressions);
        if (shown) {
            // Shown, the view port starts at the origin with the banner's own size.
            QCOMPARE(f.view()->viewPorts.last(), QRect(0, 0, 480, 800));
            // Stands for the end of the display time: the banner leaves the screen and its timer
            // must not run on.
            f.banner->removeBannerTick();
            QVERIFY(!f.banner->onScreen());
            // Hiding moves the view port sideways to kHiddenX and keeps its size, so the view is
            // not resized.
            QCOMPARE(f.view()->viewPorts.last(), QRect(Banner::kHiddenX, 0, 480, 800));
            QVERIFY(!f.banner->timerRemoveBanner().isActive());
        }
        // A second load of the same ad (a page that reloads itself) neither shows nor counts again.
        f.view()->finishLoad(true);
        QCOMPARE(completes.size(), shown ? 1 : 0);
        QCOMPARE(f.fetched(QStringLiteral("/count/imp")).size(), impressions);
    }

    void countingAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("8 characters") << "http://a" << true;
        QTest::newRow("exactly 7 characters") << "http://" << false;
        QTest::newRow("empty") << "" << false;
        // Long enough, but without a web scheme, so the length alone does not decide.
        QTest::newRow("not a web address") << "file:///var/count" << false;
        QTest::newRow("a script") << "javascript:fetch('x')" << false;
    }
    void countingAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, fetched);
        Fixture f;
        // The same address serves the impression and the click count, so one number covers both:
        // one fetch from the load and one from the tap.
        QJsonObject ad = with(normalAd(), QStringLiteral("impUrls"), address);
        ad = with(ad, QStringLiteral("countClickUrl"), address);
        f.show(ad);
        f.view()->tap();
        const int expected = fetched ? 2 : 0;
        int counts = 0;
        for (const QUrl &u : f.fetch.urls())
            counts += u.toString() == address ? 1 : 0;
        QCOMPARE(counts, expected);
        // A counting address that is skipped is no failure; the ad stays usable and the tap still
        // opens the browser.
        QVERIFY(!f.banner->deuZica());
        QCOMPARE(f.browser.opened.size(), 1);
    }

    void tapsOnTheAd()
    {
        Fixture f;
        f.start();
        // Before the ad has loaded a tap is no tap on the ad.
        f.view()->tap();
        QVERIFY(f.browser.opened.isEmpty());
        f.view()->finishLoad(true);
        // Two taps in a row, as a user's double tap would give: the browser, the click count, the
        // stop and the new ad call must each happen once.
        f.view()->tap();
        f.view()->tap();
        QCOMPARE(f.browser.opened, QList<QUrl>{QUrl(QStringLiteral("http://ads.example/landing?ad=1"))});
        QCOMPARE(f.fetched(QStringLiteral("/count/click")).size(), 1);
        QCOMPARE(f.view()->stops, 1);
        QVERIFY(f.banner->jahMandeiAbrirURLnoBrowser());
        // One new ad call, whose answer builds the next ad.
        QCOMPARE(f.adCalls(), 2);
        QCOMPARE(f.banner->state(), Banner::State::Calling);
    }

    void tapWithoutClickAddress()
    {
        Fixture f;
        // With no click address a tap has no target, so it must not use up the ad: no browser
        // opens and no new ad is asked for.
        f.show(with(normalAd(), QStringLiteral("clickUrl"), QJsonValue::Undefined));
        f.view()->tap();
        QVERIFY(f.browser.opened.isEmpty());
        QCOMPARE(f.adCalls(), 1);
        // A link the user clicks still goes to the browser, counts the click and asks for a new ad.
        QVERIFY(!f.view()->navigate(clickOn(QStringLiteral("http://shop.example/x"))));
        QCOMPARE(f.browser.opened, QList<QUrl>{QUrl(QStringLiteral("http://shop.example/x"))});
        QCOMPARE(f.fetched(QStringLiteral("/count/click")).size(), 1);
        QCOMPARE(f.adCalls(), 2);
    }

    void navigationVerdict_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<bool>("newWindow");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<bool>("byApp");
        // The verdicts go through the data table as plain integers, which need no registration
        // with the meta-type system.
        const int load = int(Banner::Verdict::Load), browser = int(Banner::Verdict::Browser),
                  drop = int(Banner::Verdict::Drop);
        QTest::newRow("clicked http link") << "http://shop.example/a" << true << true << false << browser << false;
        QTest::newRow("clicked https link") << "https://shop.example/a" << true << true << false << browser << false;
        QTest::newRow("script redirect to http stays")
            << "http://ads.example/next" << true << false << false << load << false;
        QTest::newRow("script redirect to https stays")
            << "https://ads.example/n" << true << false << false << load << false;
        // Only the scheme of the address itself counts, not an address carried inside its query.
        QTest::newRow("a query holding http:// is no reason")
            << "https://ads.example/r?to=http://x" << true << false << false << load << false;
        QTest::newRow("clicked file link") << "file:///etc/passwd" << true << true << false << drop << false;
        QTest::newRow("script to a file") << "file:///etc/passwd" << true << false << false << drop << false;
        QTest::newRow("clicked javascript link") << "javascript:alert(1)" << true << true << false << drop << false;
        QTest::newRow("custom scheme") << "market://details?id=x" << true << true << false << drop << false;
        // A data page is dropped when the ad's page asks for it, while the banner's own page text,
        // which also arrives as a data address, loads thanks to byApp.
        QTest::newRow("data page") << "data:text/html,<b>x</b>" << true << false << false << drop << false;
        QTest::newRow("frame loads http") << "http://ads.example/f" << false << false << false << load << false;
        // A click inside a frame does not open the browser; the page around it stays as it is.
        QTest::newRow("frame clicked stays in its frame")
            << "http://ads.example/f" << false << true << false << load << false;
        QTest::newRow("frame about:blank") << "about:blank" << false << false << false << load << false;
        QTest::newRow("frame file") << "file:///etc/passwd" << false << false << false << drop << false;
        QTest::newRow("new window by a click") << "https://shop.example/w" << true << true << true << browser << false;
        QTest::newRow("the ad's page text, loaded by the banner")
            << "data:text/html;charset=UTF-8,%3Cb%3Ex" << true << false << false << load << true;
        QTest::newRow("the ad's script address, loaded by the banner")
            << "http://ads.example/page1.html" << true << false << false << load << true;
        // A script cannot open the browser through a new window; the row above differs only in the
        // address coming from a click.
        QTest::newRow("new window by a script") << "https://shop.example/w" << true << false << true << drop << false;
    }
    void navigationVerdict()
    {
        QFETCH(QString, url);
        QFETCH(bool, mainFrame);
        QFETCH(bool, clicked);
        QFETCH(bool, newWindow);
        QFETCH(int, verdict);
        QFETCH(bool, byApp);
        Navigation navigation{QUrl(url), mainFrame, QUrl(QStringLiteral("http://ads.example/page1.html")), newWindow};
        navigation.userClicked = clicked;
        navigation.byApp = byApp;
        // The rule is checked alone first, then through a live banner, where it has to lead to the
        // right effect.
        QCOMPARE(int(Banner::navigationVerdict(navigation)), verdict);

        Fixture f;
        f.show();
        // The return value tells the view whether to load: true for Load, false for Browser and
        // Drop.
        const bool goesOn = f.view()->navigate(navigation);
        QCOMPARE(goesOn, verdict == int(Banner::Verdict::Load));
        QCOMPARE(f.browser.opened.size(), verdict == int(Banner::Verdict::Browser) ? 1 : 0);
        QCOMPARE(f.fetched(QStringLiteral("/count/click")).size(), verdict == int(Banner::Verdict::Browser) ? 1 : 0);
        // Whatever follows (the same navigation, a tap), one ad opens the browser once.
        f.view()->navigate(navigation);
        f.view()->tap();
        // Either way the total is one. After a Browser verdict the repeated navigation and the tap
        // add nothing; after Load or Drop the tap is what opens it.
        QCOMPARE(f.browser.opened.size(), 1);
    }

    // Each row brings the banner into one state before the size changes; only the ad on display
    // may come back.
    void relayout_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("placed");
        QTest::newRow("while the ad is shown: placed at the new size") << "shown" << true;
        QTest::newRow("after the hide timer") << "expired" << false;
        QTest::newRow("while the ad loads") << "loading" << false;
        QTest::newRow("after a cover") << "covered" << false;
        QTest::newRow("after a web view error") << "error" << false;
    }
    void relayout()
    {
        QFETCH(QString, before);
        QFETCH(bool, placed);
        Fixture f;
        f.start();
        // The loading row never finishes its page, and the error row finishes it with a failure.
        if (before != QLatin1String("loading"))
            f.view()->finishLoad(before != QLatin1String("error"));
        if (before == QLatin1String("expired"))
            f.banner->removeBannerTick();
        if (before == QLatin1String("covered"))
            f.appEvents.dispatchEvent(AppEvents::kMenuAbrindo);
        // The holder's new height puts the banner out of sight and restarts the relayout timer.
        f.banner->setWidth(800);
        f.banner->setHeight(480);
        QVERIFY(!f.banner->onScreen());
        QVERIFY(f.banner->relayoutTimer().isActive());
        QCOMPARE(f.banner->relayoutTimer().interval(), Banner::kRelayoutMs);
        // Called directly in place of waiting kRelayoutMs; the tick also has to stop its timer, or
        // it would place the banner again and again.
        f.banner->relayoutTick();
        QVERIFY(!f.banner->relayoutTimer().isActive());
        QCOMPARE(f.banner->onScreen(), placed);
        if (placed)
            QCOMPARE(f.view()->viewPorts.last(), QRect(0, 0, 800, 480));
    }

    void snapshotSize_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<QSize>("size");
        QTest::newRow("design density") << 1.0 << 480.0 << 800.0 << QSize(480, 800);
        // Both sides end in a half: 321 x 1.5 = 481.5 gives 482, and 533 x 1.5 = 799.5 gives 800.
        QTest::newRow("scaled, rounded half up") << 1.5 << 321.0 << 533.0 << QSize(482, 800);
        QTest::newRow("rounded down") << 0.5 << 3.4 << 801.0 << QSize(2, 401);
        // A width of 0.2 rounds to 0, which would make an empty picture, so 10 is used; the height
        // is not affected.
        QTest::newRow("nothing becomes 10") << 1.0 << 0.2 << 800.0 << QSize(10, 800);
    }
    void snapshotSize()
    {
        QFETCH(qreal, scale);
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        QFETCH(QSize, size);
        Fixture f;
        f.scale = scale;
        f.banner->setWidth(width);
        f.banner->setHeight(height);
        // The grabbed picture is far smaller than the snapshot in at least one direction, which
        // makes visible whether it is stretched.
        f.view()->picture = QImage(40, 30, QImage::Format_ARGB32_Premultiplied);
        f.view()->picture.fill(Qt::red);
        f.show();
        QVERIFY(f.banner->onScreen());
        f.appEvents.dispatchEvent(AppEvents::kVouMudarDeView);
        QVERIFY(f.banner->hasSnapshot());
        QCOMPARE(f.banner->snapshot().size(), size);
        // Red in the first corner and transparent in the last: the picture is drawn from the top
        // left at its own size, and the rest stays empty.
        QCOMPARE(f.banner->snapshot().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(f.banner->snapshot().pixelColor(size.width() - 1, size.height() - 1).alpha(), 0);
        QVERIFY(!f.banner->onScreen());
    }

    // Follows one ad through the opening of the menu, a second cover and the closing.
    void coverAndUncover()
    {
        Fixture f;
        f.show();
        // The side menu opens while the ad is shown: a picture stands in for it, out of sight.
        f.appEvents.dispatchEvent(AppEvents::kMenuAbrindo);
        QVERIFY(f.banner->hasSnapshot());
        QVERIFY(!f.banner->onScreen());
        QCOMPARE(f.view()->grabs, 1);
        // Out of sight already: a second cover takes no picture.
        f.appEvents.dispatchEvent(AppEvents::kVouMudarDeView);
        QCOMPARE(f.view()->grabs, 1);
        // Closing the menu brings neither the ad nor its picture back, also once its relayout has passed.
        f.banner->setHeight(790);
        f.appEvents.dispatchEvent(AppEvents::kMenuFechando);
        QVERIFY(!f.banner->relayoutTimer().isActive());
        QVERIFY(!f.banner->hasSnapshot());
        // Called although the timer is stopped, to show that even a late tick does not bring the
        // ad back.
        f.banner->relayoutTick();
        QVERIFY(!f.banner->onScreen());
    }

    void hideFull()
    {
        Fixture f;
        f.show();
        // Leaves a snapshot behind, which hideFull() has to drop as well as the view.
        f.appEvents.dispatchEvent(AppEvents::kVouMudarDeView);
        QVERIFY(f.banner->hasSnapshot());
        f.banner->hideFull();
        QVERIFY(!f.banner->hasSnapshot());
        QVERIFY(!f.banner->onScreen());
    }

    void eachAnswerIsAFreshRecord()
    {
        Fixture f;
        f.show();
        // The tap asks for the next ad, whose answer is given below.
        f.view()->tap();
        // The second ad has no page text and no script address: nothing of the first one is shown.
        QJsonObject second = with(normalAd(), QStringLiteral("html"), QJsonValue::Undefined);
        // The answer still has its click and counting addresses, so it is a valid record with
        // nothing to load.
        second = with(second, QStringLiteral("scriptUrl"), QJsonValue::Undefined);
        QVERIFY(f.fetch.answer(f.fetch.calls.size() - 1, true, adAnswer(second)));
        // An empty text here proves that the fields were not merged with those of the first ad.
        QCOMPARE(adanswer::text(f.banner->objJSONparseado(), adanswer::kHtml), QString());
        QVERIFY(f.banner->deuZica());
    }

    void onlyTheLatestAdCallCounts()
    {
        Fixture f;
        // Added twice with no answer in between, so two calls are open at the same time.
        f.banner->addedToStage();
        f.banner->addedToStage();
        QCOMPARE(f.adCalls(), 2);
        // The newer call, index 1, is answered first and the older one afterwards, as can happen
        // on a slow network. The late answer names another page, so it would show up in loads() if
        // it were used.
        QVERIFY(f.fetch.answer(1, true, adAnswer(normalAd())));
        QVERIFY(f.fetch.answer(
            0, true,
            adAnswer(with(normalAd(), QStringLiteral("scriptUrl"), QStringLiteral("http://ads.example/old.html")))));
        QCOMPARE(f.loads(), QStringList{QStringLiteral("http://ads.example/page1.html")});
    }

    void disposeReleasesTheView()
    {
        // The count is shared by all recording panes, so only the difference from this start is
        // compared.
        const int before = RecordingWebPane::alive();
        {
            Fixture f;
            // The view is made together with the banner, before any ad call.
            QCOMPARE(RecordingWebPane::alive(), before + 1);
            f.show();
            f.banner->dispose();
            QVERIFY(!f.banner->webView());
            // dispose() frees the view at once, while the banner object itself lives on.
            QCOMPARE(RecordingWebPane::alive(), before);
            // Events after the end do nothing.
            f.appEvents.dispatchEvent(AppEvents::kMenuAbrindo);
            f.banner->relayoutTick();
            QVERIFY(!f.banner->onScreen());
        }
        Fixture g;
        // The other way out: destroyed without dispose(), the banner must still free its view and
        // remove its listeners, or the dispatcher would later call into a dead object.
        g.banner.reset();
        QCOMPARE(RecordingWebPane::alive(), before);
        QCOMPARE(g.appEvents.listenerCount(AppEvents::kMenuAbrindo), 0);
    }
};

QUELVO_GUI_TEST_MAIN(tst_banner)
#include "tst_banner.moc"
