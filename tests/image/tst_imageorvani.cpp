/*
 * Drives picture loading from the source given to a component, through the size hint, download,
 * shared cache and decoding, to the state and image it shows. init() starts a fresh content server
 * and points the shared base address at it, and cleanup() undoes the shared settings before that
 * server goes. A typical test sizes a component, sets its source, waits for a state, then compares
 * the image, the loaded address and the server's request count. The cache outlives the single
 * tests, so the request counts rely on each server having its own address. A few tests call the
 * address check, the byte store or the decoder directly, without a component.
 */
#include "quelvotest.h"

#include "components/cache/contentcache.h"
#include "components/cache/imagecache.h"
#include "components/imageorvani_01.h"
#include "platform/viewnavigator.h"

#include "contentserver.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QUrlQuery>
#include <memory>

// Pictures come from the local content server, which draws each one at the size the request asks for
// and counts the requests per path.
class TestImageOrvani : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sizeHint_data();
    void sizeHint();
    void hintSizeComesFromTheComponentOrTheNavigator_data();
    void hintSizeComesFromTheComponentOrTheNavigator();

    void loadableAddresses_data();
    void loadableAddresses();
    void lruOrderAndLimits_data();
    void lruOrderAndLimits();

    void states_data();
    void states();
    void refusedAddressIsNeverRead_data();
    void refusedAddressIsNeverRead();
    void hostileDownloadsGoInvalid_data();
    void hostileDownloadsGoInvalid();
    void decodingHasAnAllocationLimit_data();
    void decodingHasAnAllocationLimit();
    void progressIsReportedWhileLoading();
    void nullSourceChangesNothing();
    void pictureSourceIsShownAsItIs();
    void newSourceClearsThePictureAndLateAnswersAreDropped();
    void disabledIsASkinState();

    void secondLoadComesFromTheCache();
    void pictureDecodedLatelyShowsAtOnce();
    void sameAddressAtTwoSizesIsTwoEntries();
    void concurrentLoadsShareOneDownload();
    void oldestPictureGoesAfterAHundred();
    void componentGoneWhileLoading();
    void oneSharedInstance();

private:
    std::unique_ptr<ImageOrvani_01> component(qreal width, qreal height);
    bool waitForState(ImageOrvani_01 *c, const QString &state);
    // Counts by path without the query, so one picture asked for at two sizes adds up to 2 under
    // the same path.
    int requestsFor(const QString &path) const;
    QString imgPath(const QString &name) const { return QStringLiteral("/app_vd/img/%1.png").arg(name); }

    // Exists from init() to cleanup() of one test row. Data functions run before init(), so they
    // cannot use it.
    std::unique_ptr<ContentServer> m_server;
};

void TestImageOrvani::init()
{
    m_server = std::make_unique<ContentServer>();
    QVERIFY(m_server->listen());
    // Each test has its own server and port, so no address of an earlier test is in the shared cache.
    ImageCache::setBaseUrl(QUrl(m_server->baseUrl()));
    // The navigator is shared by all components and one test sets it to a local object, so each
    // test starts without one.
    ImageOrvani_01::setViewNavigator(nullptr);
}

void TestImageOrvani::cleanup()
{
    // The deadline is static: the 300 ms that one row sets would otherwise cut off slow pictures
    // in later tests.
    ContentCache::setDeadline(ContentCache::kDeadlineMs);
    ImageCache::setBaseUrl(QUrl());
    // Pictures a test left loading end while its server is there: once it has gone, a download
    // still to connect would reach whatever listens on that port next and could stay for ever.
    QVERIFY(quelvotest::pictureDownloadsEnded());
    m_server.reset();
}

std::unique_ptr<ImageOrvani_01> TestImageOrvani::component(qreal width, qreal height)
{
    // The size is set before the caller can set a source, because the hint is taken from it at the
    // moment the source is set.
    auto c = std::make_unique<ImageOrvani_01>();
    c->setSize(QSizeF(width, height));
    return c;
}

bool TestImageOrvani::waitForState(ImageOrvani_01 *c, const QString &state)
{
    // Waiting runs the event loop, which lets downloads and finished decodes be delivered. A state
    // that already holds passes at once, so callers rely on setSource() leaving the previous state
    // within the call. After 10 seconds the result is false.
    return QTest::qWaitFor([&] { return c->skinState() == state; }, 10000);
}

int TestImageOrvani::requestsFor(const QString &path) const
{
    return m_server->hitCount(path);
}

void TestImageOrvani::sizeHint_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no query") << "img/a.jpg" << 320.0 << 480.0 << "img/a.jpg?image_width=320&image_height=480";
    QTest::newRow("a query") << "img.php?id=7" << 320.0 << 480.0 << "img.php?id=7&image_width=320&image_height=480";
    // A ? at index 0 does not count as the start of a query, so the hint is joined with another ?.
    // In the next row the second ? is at index 1, which does count, and the joiner becomes &.
    QTest::newRow("only a leading ?") << "?id=7" << 320.0 << 480.0 << "?id=7?image_width=320&image_height=480";
    QTest::newRow("a second ? right after the first") << "??" << 1.0 << 2.0 << "??&image_width=1&image_height=2";
    QTest::newRow("? at the end") << "img/a.jpg?" << 3.0 << 4.0 << "img/a.jpg?&image_width=3&image_height=4";
    QTest::newRow("empty address") << "" << 3.0 << 4.0 << "?image_width=3&image_height=4";
    // The word is treated like any other relative address; it fails later, when the server has
    // nothing under that path.
    QTest::newRow("missing item text") << "undefined" << 480.0 << 800.0 << "undefined?image_width=480&image_height=800";
    QTest::newRow("fractions keep their decimals")
        << "a.png" << 213.5 << 0.25 << "a.png?image_width=213.5&image_height=0.25";
    // 100 / 3 needs 17 significant digits to read back as the same double, while 1e6 must be
    // written out in full and not as 1e+06.
    QTest::newRow("shortest text that reads back")
        << "a.png" << 100.0 / 3 << 1e6 << "a.png?image_width=33.333333333333336&image_height=1000000";
    QTest::newRow("tiny fraction, no exponent")
        << "a.png" << 0.0000001 << 1.0 << "a.png?image_width=0.0000001&image_height=1";
    QTest::newRow("absolute address") << "http://h.example/p.png?x=1" << 10.0 << 20.0
                                      << "http://h.example/p.png?x=1&image_width=10&image_height=20";
}

void TestImageOrvani::sizeHint()
{
    QFETCH(QString, address);
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    QFETCH(QString, expected);
    QCOMPARE(ImageOrvani_01::withSizeHint(address, width, height), expected);
}

void TestImageOrvani::hintSizeComesFromTheComponentOrTheNavigator_data()
{
    QTest::addColumn<QSizeF>("own");
    QTest::addColumn<QString>("expectedWidth");
    QTest::addColumn<QString>("expectedHeight");

    // The navigator is 480 x 800.
    QTest::newRow("laid out") << QSizeF(320, 480) << "320"
                              << "480";
    QTest::newRow("fractional size") << QSizeF(213.5, 100) << "213.5"
                                     << "100";
    // One missing dimension discards both: 0 x 480 asks for the navigator's 480 x 800, not for 480
    // x 480.
    QTest::newRow("no width yet") << QSizeF(0, 480) << "480"
                                  << "800";
    QTest::newRow("no height yet") << QSizeF(320, 0) << "480"
                                   << "800";
    QTest::newRow("not laid out") << QSizeF(0, 0) << "480"
                                  << "800";
}

void TestImageOrvani::hintSizeComesFromTheComponentOrTheNavigator()
{
    QFETCH(QSizeF, own);
    QFETCH(QString, expectedWidth);
    QFETCH(QString, expectedHeight);

    // Handed over by address, so it is declared before the component and is destroyed after it.
    ViewNavigator navigator;
    navigator.setWidth(480);
    navigator.setHeight(800);
    ImageOrvani_01::setViewNavigator(&navigator);

    auto c = component(own.width(), own.height());
    c->setSource(QStringLiteral("img/a.png"));
    // The address is fixed inside setSource(), so it can be read without waiting for the download.
    const QUrl loaded = c->loadedUrl();
    // The relative address is resolved against the server's base. The query is removed here so
    // that the hint can be checked by itself below.
    QCOMPARE(loaded.adjusted(QUrl::RemoveQuery), QUrl(m_server->baseUrl() + "img/a.png"));
    const QUrlQuery query(loaded);
    QCOMPARE(query.queryItemValue("image_width"), expectedWidth);
    QCOMPARE(query.queryItemValue("image_height"), expectedHeight);

    // The size is taken once: a later resize does not reload.
    c->setSize(QSizeF(10, 10));
    QCOMPARE(c->loadedUrl(), loaded);
}

// An address passes with an http or https scheme and a host; lacking either one is enough to be
// refused.
void TestImageOrvani::loadableAddresses_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("loadable");

    QTest::newRow("http") << QUrl("http://127.0.0.1:8080/img/a.png?image_width=1") << true;
    QTest::newRow("https") << QUrl("https://cdn.example/a.png") << true;
    // QUrl stores the scheme in lower case, so the spelling in the address makes no difference.
    QTest::newRow("upper-case scheme") << QUrl("HTTPS://cdn.example/a.png") << true;
    QTest::newRow("file") << QUrl("file:///etc/passwd") << false;
    QTest::newRow("file with host") << QUrl("file://localhost/etc/passwd") << false;
    QTest::newRow("qrc") << QUrl("qrc:/Quelvo/Ui/skinQuelvoImage.qml") << false;
    QTest::newRow("data") << QUrl("data:image/png;base64,iVBORw0KGgo=") << false;
    QTest::newRow("ftp") << QUrl("ftp://cdn.example/a.png") << false;
    QTest::newRow("javascript") << QUrl("javascript:alert(1)") << false;
    // Refused in this form because it has neither scheme nor host. A component resolves such an
    // address against the base first, and the result can then pass.
    QTest::newRow("relative") << QUrl("img/a.png") << false;
    // The scheme is right but the host between the slashes is empty.
    QTest::newRow("no host") << QUrl("http:///a.png") << false;
    QTest::newRow("empty") << QUrl() << false;
}

void TestImageOrvani::loadableAddresses()
{
    QFETCH(QUrl, url);
    QFETCH(bool, loadable);
    QCOMPARE(ContentCache::isLoadable(url), loadable);
}

void TestImageOrvani::lruOrderAndLimits_data()
{
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<int>("maxBytes");
    // "+k:n" stores n bytes under k; "?k" looks k up.
    QTest::addColumn<QString>("steps");
    // Most recently used first.
    QTest::addColumn<QString>("expectedKeys");
    QTest::addColumn<int>("expectedBytes");

    QTest::newRow("fills up to the entry limit") << 3 << 100 << "+a:1 +b:1 +c:1"
                                                 << "c b a" << 3;
    QTest::newRow("the least recently stored goes first") << 3 << 100 << "+a:1 +b:1 +c:1 +d:1"
                                                          << "d c b" << 3;
    // After three stores the order is c b a, and looking up a makes it a c b. Storing d brings the
    // count to four, so b, now last, goes and d a c remains.
    QTest::newRow("a look-up makes an entry recent") << 3 << 100 << "+a:1 +b:1 +c:1 ?a +d:1"
                                                     << "d a c" << 3;
    QTest::newRow("a miss changes nothing") << 3 << 100 << "+a:1 +b:1 ?z +c:1"
                                            << "c b a" << 3;
    // The old byte of a leaves the total before the new five are added: 5 for a and 1 for b make
    // 6. The key also moves to the front.
    QTest::newRow("storing a key again replaces it") << 3 << 100 << "+a:1 +b:1 +a:5"
                                                     << "a b" << 6;
    // The third store would make 12 bytes, so a goes and 8 remain, although only three of ten
    // entries are in use.
    QTest::newRow("the byte limit drops old entries") << 10 << 10 << "+a:4 +b:4 +c:4"
                                                      << "c b" << 8;
    // With d the total would be 18. Dropping a gives 15, dropping b gives 12, and only without c
    // does it fit, at 9.
    QTest::newRow("several go for one large entry") << 10 << 10 << "+a:3 +b:3 +c:3 +d:9"
                                                    << "d" << 9;
    // 11 bytes can never fit in 10, so b is turned away without first emptying the store, and a
    // survives.
    QTest::newRow("an entry over the byte limit is not kept") << 10 << 10 << "+a:4 +b:11"
                                                              << "a" << 4;
    QTest::newRow("an entry of exactly the byte limit is kept") << 10 << 10 << "+a:4 +b:10"
                                                                << "b" << 10;
    // No bytes are stored, so the byte limit never applies and the entry limit of two alone pushes
    // a out.
    QTest::newRow("empty entries count as entries") << 2 << 10 << "+a:0 +b:0 +c:0"
                                                    << "c b" << 0;
}

void TestImageOrvani::lruOrderAndLimits()
{
    QFETCH(int, maxEntries);
    QFETCH(int, maxBytes);
    QFETCH(QString, steps);
    QFETCH(QString, expectedKeys);
    QFETCH(int, expectedBytes);

    LruByteCache store(maxEntries, maxBytes);
    for (const QString &step : steps.split(' ')) {
        // For "+a:5" the sign is cut off and the part before the colon is a. A look-up such as
        // "?a" has no colon, and section() then returns the whole rest.
        const QByteArray key = step.mid(1).section(':', 0, 0).toUtf8();
        if (step.startsWith('+'))
            store.insert(key, QByteArray(step.section(':', 1).toInt(), 'x'));
        else
            store.lookup(key);
    }
    QStringList keys;
    for (const QByteArray &k : store.keys())
        keys << QString::fromUtf8(k);
    QCOMPARE(keys.join(' '), expectedKeys);
    // QCOMPARE wants the same type on both sides, hence the casts here and on the next line.
    QCOMPARE(store.count(), int(keys.size()));
    QCOMPARE(store.totalBytes(), qint64(expectedBytes));
}

void TestImageOrvani::states_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("finalState");

    QTest::newRow("a picture") << "img/p1.png"
                               << "/app_vd/img/p1.png"
                               << "ready";
    // The leading @ stands for the server's base address, which is put in by the test because the
    // server and its port do not exist yet when the rows are built.
    QTest::newRow("an absolute address") << "@img/p2.png"
                                         << "/app_vd/img/p2.png"
                                         << "ready";
    QTest::newRow("not found") << "img/missing.png"
                               << "/app_vd/img/missing.png"
                               << "invalid";
    QTest::newRow("not a picture") << "img/notimage.png"
                                   << "/app_vd/img/notimage.png"
                                   << "invalid";
    QTest::newRow("missing item text") << "undefined"
                                       << "/app_vd/undefined"
                                       << "invalid";
}

void TestImageOrvani::states()
{
    QFETCH(QString, address);
    QFETCH(QString, path);
    QFETCH(QString, finalState);
    if (address.startsWith('@'))
        address = m_server->baseUrl() + address.mid(1);

    auto c = component(40, 30);
    QCOMPARE(c->skinState(), "uninitialized");
    // Attached before the source is set, so that the step into loading is counted as well.
    QSignalSpy stateChanges(c.get(), &ImageOrvani_01::skinStateChanged);
    c->setSource(address);
    QCOMPARE(c->skinState(), "loading");
    QVERIFY(waitForState(c.get(), finalState));
    // Holds for the failing rows too: a failed load is not tried again.
    QCOMPARE(requestsFor(path), 1);
    // One change into loading and one into the final state. A third would mean that some passing
    // state was shown in between.
    QCOMPARE(stateChanges.count(), 2);

    if (finalState == "ready") {
        // The server drew the picture at the size the hint asked for.
        QCOMPARE(c->image().size(), QSize(40, 30));
    } else {
        QVERIFY(c->image().isNull());
    }
}

void TestImageOrvani::refusedAddressIsNeverRead_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("withBase");

    QTest::newRow("file") << "file:///etc/hostname" << true;
    // Without slashes this looks relative, but it has a scheme of its own, so the base does not
    // turn it into an http address.
    QTest::newRow("file, relative form") << "file:img/p1.png" << true;
    QTest::newRow("qrc") << "qrc:/Quelvo/Ui/vd_logo_parado.qml" << true;
    QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=" << true;
    QTest::newRow("javascript") << "javascript:alert(1)" << true;
    QTest::newRow("ftp to the server") << "ftp://127.0.0.1/img/p1.png" << true;
    // With no base to resolve against, the address keeps lacking a scheme and a host and is
    // refused like the others.
    QTest::newRow("relative without a base") << "img/p1.png" << false;
}

void TestImageOrvani::refusedAddressIsNeverRead()
{
    QFETCH(QString, address);
    QFETCH(bool, withBase);
    if (!withBase)
        ImageCache::setBaseUrl(QUrl());

    auto c = component(40, 30);
    c->setSource(address);
    // Refused before any read: the failure look at once, nothing on its way.
    QCOMPARE(c->skinState(), "invalid");
    QCOMPARE(ImageCache::getInstance()->cache()->downloadsInFlight(), 0);
    QVERIFY(c->image().isNull());
    // A request started by mistake would not reach the server before events are processed, so the
    // count is taken after a pass of the event loop.
    QCoreApplication::processEvents();
    QCOMPARE(m_server->requests().size(), 0);
}

void TestImageOrvani::hostileDownloadsGoInvalid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("deadlineMs");
    // A byte every 200 ms never lets Qt's own time-out (after a time without data) fire.
    QTest::newRow("trickling past the deadline") << "trickle" << 300;
    // Keeps the ordinary deadline, so that the size of the body and not a shortened time is what
    // ends this download.
    QTest::newRow("body that never ends") << "endless" << int(ContentCache::kDeadlineMs);
}

void TestImageOrvani::hostileDownloadsGoInvalid()
{
    QFETCH(QString, name);
    QFETCH(int, deadlineMs);
    // Set before the source, so that it is in force when the download starts; cleanup() restores
    // the ordinary value.
    ContentCache::setDeadline(deadlineMs);
    // Listening starts before the download does, so the end of the body cannot be missed.
    QSignalSpy endlessEnded(m_server.get(), &ContentServer::endlessBodyEnded);
    auto c = component(40, 30);
    c->setSource(QStringLiteral("img/%1.png").arg(name));
    if (name == "endless") {
        // Cut off soon after the limit, long before the server's own cap.
        QVERIFY(endlessEnded.wait(10000));
        // The bound is twice the limit because data may already be in the socket buffers when the
        // download is cut off.
        QVERIFY2(m_server->lastEndlessBytes() < 2 * ContentCache::kMaxPictureBytes,
                 qPrintable(QString::number(m_server->lastEndlessBytes())));
    }
    QVERIFY(waitForState(c.get(), "invalid"));
    // A failed download must leave no entry, otherwise a later request for the same address would
    // be answered with a body that was cut short.
    QVERIFY(!ImageCache::getInstance()->cache()->contains(c->loadedUrl()));
}

void TestImageOrvani::decodingHasAnAllocationLimit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("decoded");
    // One bit a pixel in the file, four once decoded for the screen.
    QTest::newRow("small") << QSize(40, 30) << true;
    QTest::newRow("largest") << QSize(4096, 4096) << true;
    // 4096 x 4096 at four bytes is 67,108,864 bytes, exactly 64 MiB, and still decodes. One more
    // column adds 4096 x 4 = 16,384 bytes and goes over.
    QTest::newRow("one column more") << QSize(4097, 4096) << false;
}

void TestImageOrvani::decodingHasAnAllocationLimit()
{
    QFETCH(QSize, size);
    QFETCH(bool, decoded);
    // One bit a pixel and a uniform fill keep the file tiny however large the picture is, so it is
    // the decoded size that is tested and not the size of the download.
    QImage mono(size, QImage::Format_Mono);
    mono.fill(1);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(mono.save(&buffer, "PNG"));
    // Called directly on the bytes, without server or cache. A refused picture comes back as a
    // null image.
    const QImage image = ImageOrvani_01::decodePicture(png);
    QCOMPARE(!image.isNull(), decoded);
    if (decoded)
        QCOMPARE(image.size(), size);
}

void TestImageOrvani::progressIsReportedWhileLoading()
{
    auto c = component(200, 100);
    // The slow picture comes in ten parts, 150 ms apart.
    QList<qreal> partsSeen;
    // Connected before the source is set, so no early report is lost. The filter leaves out the
    // reset to 0 and the final 1, which would be reported even if nothing were seen in between.
    connect(c.get(), &ImageOrvani_01::progressChanged, this, [&] {
        if (c->skinState() == "loading" && c->progress() > 0 && c->progress() < 1)
            partsSeen.append(c->progress());
    });
    c->setSource(QStringLiteral("img/slow.png"));
    QCOMPARE(c->progress(), 0.0);
    QVERIFY(waitForState(c.get(), "ready"));
    QVERIFY(!partsSeen.isEmpty());
    // Equal neighbours are allowed, so a repeated value passes, but progress must never fall back.
    QVERIFY(std::is_sorted(partsSeen.begin(), partsSeen.end()));
    QCOMPARE(c->progress(), 1.0);
}

void TestImageOrvani::nullSourceChangesNothing()
{
    auto c = component(40, 30);
    c->setSource(QStringLiteral("img/p1.png"));
    QVERIFY(waitForState(c.get(), "ready"));
    const QImage shown = c->image();
    const QUrl loaded = c->loadedUrl();

    QSignalSpy sourceChanges(c.get(), &ImageOrvani_01::sourceChanged);
    // Three forms of null are tried: an empty variant, one holding nullptr and one holding a null
    // object pointer. The last two are valid variants, so a check for validity alone would not
    // catch them.
    c->setSource(QVariant());
    c->setSource(QVariant::fromValue(nullptr));
    c->setSource(QVariant::fromValue<QObject *>(nullptr));
    QCOMPARE(sourceChanges.count(), 0);
    QCOMPARE(c->skinState(), "ready");
    QCOMPARE(c->image(), shown);
    QCOMPARE(c->loadedUrl(), loaded);
    QCOMPARE(c->source().toString(), "img/p1.png");
}

void TestImageOrvani::pictureSourceIsShownAsItIs()
{
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    auto c = component(40, 30);
    c->setSource(picture);
    // Reached within the call: there is nothing to download or decode, so no loading state comes
    // first.
    QCOMPARE(c->skinState(), "ready");
    QCOMPARE(c->image(), picture);
    QVERIFY(c->loadedUrl().isEmpty());
    QCOMPARE(m_server->requests().size(), 0);

    // Any other kind of value is not a picture.
    c->setSource(42);
    QCOMPARE(c->skinState(), "invalid");
    QVERIFY(c->image().isNull());
}

void TestImageOrvani::newSourceClearsThePictureAndLateAnswersAreDropped()
{
    auto c = component(40, 30);
    c->setSource(QStringLiteral("img/p1.png"));
    QVERIFY(waitForState(c.get(), "ready"));

    // The slow picture is still arriving when the next one is asked for, and arrives after it.
    c->setSource(QStringLiteral("img/slow.png"));
    QVERIFY(c->image().isNull());
    QCOMPARE(c->skinState(), "loading");
    // Kept because the next source replaces the loaded address, and the cache is asked for this
    // one later.
    const QUrl slowUrl = c->loadedUrl();
    // The new size tells the pictures apart: the slow one was asked for at 40 x 30, so a late
    // answer wrongly shown would not measure 60 x 50.
    c->setSize(QSizeF(60, 50));
    c->setSource(QStringLiteral("img/p2.png"));
    QVERIFY(waitForState(c.get(), "ready"));
    QCOMPARE(c->image().size(), QSize(60, 50));

    ContentCache *cache = ImageCache::getInstance()->cache();
    // The download that was given up still runs to its end and is stored. This is the moment when
    // its late answer could disturb the component, so the checks come after it.
    QVERIFY(QTest::qWaitFor([&] { return cache->contains(slowUrl); }, 10000));
    QCoreApplication::processEvents();
    QCOMPARE(c->skinState(), "ready");
    QCOMPARE(c->image().size(), QSize(60, 50));
    QCOMPARE(c->loadedUrl().path(), "/app_vd/img/p2.png");

    // A cached picture is being decoded when a picture object takes its place (the slow picture's
    // bytes are cached, its late answer was never decoded).
    c->setSize(QSizeF(40, 30));
    c->setSource(QStringLiteral("img/slow.png"));
    QCOMPARE(c->loadedUrl(), slowUrl);
    // Cached bytes save the request but not the decoding, which goes on outside this call, so the
    // state is loading.
    QCOMPARE(c->skinState(), "loading");
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    c->setSource(picture);
    // Decoding runs on the global thread pool. Waiting for the pool ends the work itself; the
    // notice of its result still has to come through the event loop.
    QThreadPool::globalInstance()->waitForDone();
    // A decode under way has a watcher as a child of the component. Once none is left, the
    // outdated result has been dealt with, and only then do the comparisons below prove that it
    // was dropped.
    QTRY_VERIFY(c->findChildren<QFutureWatcherBase *>().isEmpty());
    QCOMPARE(c->image(), picture);
    QCOMPARE(c->skinState(), "ready");
}

void TestImageOrvani::disabledIsASkinState()
{
    QQuickItem parent;
    auto c = component(40, 30);
    c->setParentItem(&parent);
    QSignalSpy stateChanges(c.get(), &ImageOrvani_01::skinStateChanged);
    c->setEnabled(false);
    QCOMPARE(c->skinState(), "disabled");
    QCOMPARE(stateChanges.count(), 1);

    // The load goes on under it.
    c->setSource(QStringLiteral("img/p1.png"));
    // Waits for the image and not for a state, because the skin state stays disabled and
    // waitForState() with ready would time out.
    QVERIFY(QTest::qWaitFor([&] { return !c->image().isNull(); }, 10000));
    QCOMPARE(c->skinState(), "disabled");
    // The progress of the load is kept apart from the skin state, which is why enabling the
    // component below shows ready at once.
    QCOMPARE(c->loadState(), ImageOrvani_01::LoadState::Ready);

    // Disabled through its parent too.
    c->setEnabled(true);
    QCOMPARE(c->skinState(), "ready");
    // An item counts as enabled only while its ancestors are too, so the component changes state
    // although its own setting stays true.
    parent.setEnabled(false);
    QCOMPARE(c->skinState(), "disabled");
    c->setParentItem(nullptr);
}

void TestImageOrvani::secondLoadComesFromTheCache()
{
    auto first = component(40, 30);
    first->setSource(QStringLiteral("img/p1.png"));
    QVERIFY(waitForState(first.get(), "ready"));
    QCOMPARE(requestsFor(imgPath("p1")), 1);

    // Another component, and the same one again: no request, the same picture.
    auto second = component(40, 30);
    second->setSource(QStringLiteral("img/p1.png"));
    QVERIFY(waitForState(second.get(), "ready"));
    // Showing another picture in between makes the return to the first one a real new load.
    first->setSource(QStringLiteral("img/p2.png"));
    QVERIFY(waitForState(first.get(), "ready"));
    first->setSource(QStringLiteral("img/p1.png"));
    QVERIFY(waitForState(first.get(), "ready"));
    QCOMPARE(requestsFor(imgPath("p1")), 1);
    QCOMPARE(second->image(), first->image());
}

void TestImageOrvani::pictureDecodedLatelyShowsAtOnce()
{
    ImageCache *images = ImageCache::getInstance();
    auto first = component(40, 30);
    first->setSource(QStringLiteral("img/p1.png"));
    QVERIFY(waitForState(first.get(), "ready"));

    // Another component shows it within the call that asks for it: no decode, the same memory.
    auto second = component(40, 30);
    second->setSource(QStringLiteral("img/p1.png"));
    QCOMPARE(second->skinState(), "ready");
    // Equal addresses prove that the pixels are shared and not merely alike. constBits() is used
    // because bits() would detach the image and make a copy.
    QCOMPARE(second->image().constBits(), first->image().constBits());
    QVERIFY(second->findChildren<QFutureWatcherBase *>().isEmpty());

    // Only the last few decoded pictures are kept: the oldest is decoded again.
    for (int k = 0; k < ImageCache::kDecodedEntries; ++k) {
        // Each picture is waited for, so that it is decoded and kept before the next one. After
        // kDecodedEntries of them the first picture has been pushed out.
        first->setSource(QStringLiteral("img/q%1.png").arg(k));
        QVERIFY(waitForState(first.get(), "ready"));
    }
    QCOMPARE(images->decodedCount(), ImageCache::kDecodedEntries);
    auto third = component(40, 30);
    third->setSource(QStringLiteral("img/p1.png"));
    // Loading instead of ready shows that the decoded picture has gone. Its bytes are still
    // cached, so the request count below stays at 1.
    QCOMPARE(third->skinState(), "loading");
    QVERIFY(waitForState(third.get(), "ready"));
    QCOMPARE(requestsFor(imgPath("p1")), 1);
    // Compares the pixels and not the memory, since this picture was decoded a second time.
    QCOMPARE(third->image(), second->image());
}

void TestImageOrvani::sameAddressAtTwoSizesIsTwoEntries()
{
    ContentCache *cache = ImageCache::getInstance()->cache();
    auto small = component(40, 30);
    auto large = component(80, 60);
    small->setSource(QStringLiteral("img/p1.png"));
    QVERIFY(waitForState(small.get(), "ready"));
    large->setSource(QStringLiteral("img/p1.png"));
    QVERIFY(waitForState(large.get(), "ready"));

    // The hint is part of the address and so of the cache key: 40 x 30 and 80 x 60 are fetched and
    // stored separately, though the path is the same.
    QCOMPARE(requestsFor(imgPath("p1")), 2);
    QVERIFY(cache->contains(small->loadedUrl()));
    QVERIFY(cache->contains(large->loadedUrl()));
    QCOMPARE(large->image().size(), QSize(80, 60));
}

void TestImageOrvani::concurrentLoadsShareOneDownload()
{
    auto a = component(40, 30);
    auto b = component(40, 30);
    a->setSource(QStringLiteral("img/slow.png"));
    b->setSource(QStringLiteral("img/slow.png"));
    // Both sources are set before the event loop runs again, so the first download cannot have
    // finished and the second request has to join it.
    QCOMPARE(ImageCache::getInstance()->cache()->downloadsInFlight(), 1);
    QVERIFY(waitForState(a.get(), "ready"));
    QVERIFY(waitForState(b.get(), "ready"));
    QCOMPARE(requestsFor(imgPath("slow")), 1);
    QCOMPARE(a->image(), b->image());
}

void TestImageOrvani::oldestPictureGoesAfterAHundred()
{
    // Small pictures keep the total in bytes low, so that the limit on entries is the one that
    // matters.
    auto c = component(8, 8);
    // 101 distinct pictures: the first one has made room for the last.
    for (int i = 0; i <= 100; ++i) {
        c->setSource(QStringLiteral("img/n%1.png").arg(i));
        QVERIFY2(waitForState(c.get(), "ready"), qPrintable(QString::number(i)));
    }
    for (int i = 0; i <= 100; ++i)
        QCOMPARE(requestsFor(imgPath(QStringLiteral("n%1").arg(i))), 1);

    // The most recent ones are still there; the first is fetched again.
    c->setSource(QStringLiteral("img/n100.png"));
    QVERIFY(waitForState(c.get(), "ready"));
    // After the loop n1 is the oldest entry left. It must be asked for before n0, whose download
    // needs a place: in the other order n1 would be dropped and fetched twice.
    c->setSource(QStringLiteral("img/n1.png"));
    QVERIFY(waitForState(c.get(), "ready"));
    QCOMPARE(requestsFor(imgPath("n100")), 1);
    QCOMPARE(requestsFor(imgPath("n1")), 1);
    c->setSource(QStringLiteral("img/n0.png"));
    QVERIFY(waitForState(c.get(), "ready"));
    QCOMPARE(requestsFor(imgPath("n0")), 2);
    // Fetching n0 again pushed out another entry, so the count stays at its limit. Entries left by
    // earlier tests are older than these pictures and went first.
    QCOMPARE(ImageCache::getInstance()->cache()->count(), 100);
}

void TestImageOrvani::componentGoneWhileLoading()
{
    auto c = component(40, 30);
    c->setSource(QStringLiteral("img/slow.png"));
    // Copied before the component goes, as its address is the key to look for afterwards.
    const QUrl url = c->loadedUrl();
    c.reset();
    ContentCache *cache = ImageCache::getInstance()->cache();
    // The download does not depend on the component that asked for it: it still finishes and its
    // bytes are stored for the next one.
    QVERIFY(QTest::qWaitFor([&] { return cache->contains(url); }, 10000));
    QCOMPARE(cache->downloadsInFlight(), 0);
}

void TestImageOrvani::oneSharedInstance()
{
    ImageCache *instance = ImageCache::getInstance();
    // The argument has no effect on an instance that exists already: the call returns the same
    // object, and the limit stays at 100 instead of 20.
    QCOMPARE(ImageCache::getInstance(20), instance);
    QCOMPARE(instance->cache()->maxEntries(), 100);
    QCOMPARE(instance->cache()->maxBytes(), ContentCache::kDefaultMaxBytes);
}

QUELVO_GUI_TEST_MAIN(TestImageOrvani)
#include "tst_imageorvani.moc"
