/*
 * Drives a media-view log against a local content server and compares both ends: the lists and
 * counter in the store, and the entries the server took in. Views are added through view(); the
 * twelfth turns the stored lists into a pending batch, which stays in pendingBatches() until a
 * good answer has been handled. That is why tests wait for that list to empty before they read the
 * server's log. restart() replaces the log and the request host but keeps the server and m_viewed,
 * so media ids go on counting across runs.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "recordingrequesthost.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/vd/mediaviewlog.h"
#include "platform/localstore.h"
#include "platform/resourcebundle.h"

using namespace Qt::StringLiterals;

namespace {

QString stored(const char *key)
{
    return SessionCookieUtils::getCookieVal(QString::fromLatin1(key)).toString();
}

// The counts in the tests rely on the splitter giving no entry for the text before the first
// separator: "|o|1" is one entry, and a list emptied by a send is none.
QStringList entries(const QString &list)
{
    return MediaLogAction::split(list);
}

// Month, day, hour, minute and second have one digit and the milliseconds two, so any zero padding
// would show against the expected 2024-3-7 9:5:3.45.
const QDateTime kWhen(QDate(2024, 3, 7), QTime(9, 5, 3, 45));

} // namespace

// The media-view log against the local content server: the batch in the store, the send at the
// twelfth view, and delivery of every view exactly once through failures and restarts.
class TestMediaViewLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void batchOfTwelve_data();
    void batchOfTwelve();
    void entriesAndRequest();
    void failedSendIsDeliveredOnceAtTryAgain_data();
    void failedSendIsDeliveredOnceAtTryAgain();
    void restartInTheMiddleOfABatch();
    void pendingBatchGoesOutFirstAfterARestart();
    void keepsAtMostTenPendingBatches();
    void oneStoreCommitPerView();

private:
    // count views of media 1, 2, ... (post 500 + the same number), continuing from earlier calls.
    void view(int count);
    void restart();
    QStringList received(const QString &key) const { return m_server->mediaLog().entries(key); }

    ContentServer *m_server = nullptr;
    std::unique_ptr<RecordingRequestHost> m_host;
    std::unique_ptr<MediaViewLog> m_log;
    // The last media id noted by view(); it must be set by hand after a direct logCookie() call.
    int m_viewed = 0;
};

void TestMediaViewLog::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

void TestMediaViewLog::init()
{
    quelvotest::freshAppState();
    JoomlaUtils::configure(m_server->baseUrl());
    JoomlaUtils::setMetricsProvider([] { return ApplicationMetrics{480, 800, 240, 240}; });
    ResourceBundle::instance()->setLocaleChain({u"pt_BR"_s});
    m_server->resetScripts();
    m_server->clearLog();
    m_server->mediaLog().clear();
    m_host = std::make_unique<RecordingRequestHost>();
    HTTPServiceOrvani::setHost(m_host.get());
    m_log = std::make_unique<MediaViewLog>([] { return kWhen; });
    m_viewed = 0;
}

void TestMediaViewLog::cleanup()
{
    m_log.reset();
    // Unregistered before the host is destroyed, so that the request service does not keep a
    // dangling pointer.
    HTTPServiceOrvani::setHost(nullptr);
    m_host.reset();
    // Objects given to deleteLater() would otherwise wait for an event loop and could live on into
    // the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMediaViewLog::view(int count)
{
    for (int i = 0; i < count; ++i) {
        ++m_viewed;
        m_log->logCookie(m_viewed, 500 + m_viewed);
    }
}

// A new run of the app: the store read again, a new log, and the old run's request services gone.
void TestMediaViewLog::restart()
{
    m_log.reset();
    HTTPServiceOrvani::setHost(nullptr);
    m_host = std::make_unique<RecordingRequestHost>();
    HTTPServiceOrvani::setHost(m_host.get());
    SessionCookieUtils::reopen();
    // Built last: a new log sends a leftover batch at once, so the host must be registered and the
    // store read again by then.
    m_log = std::make_unique<MediaViewLog>([] { return kWhen; });
}

void TestMediaViewLog::batchOfTwelve_data()
{
    QTest::addColumn<int>("views");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("sent");

    QTest::newRow("1") << 1 << u"1"_s << 1 << 0;
    QTest::newRow("11") << 11 << u"11"_s << 11 << 0;
    QTest::newRow("12 sends twelve") << 12 << u"0"_s << 0 << 12;
    // Views 1 to 12 leave as one batch and reset counter and lists; view 13 then finds them empty
    // and makes the count 1.
    QTest::newRow("13 begins a new batch") << 13 << u"1"_s << 1 << 12;
}

void TestMediaViewLog::batchOfTwelve()
{
    QFETCH(int, views);
    QFETCH(QString, count);
    QFETCH(int, listed);
    QFETCH(int, sent);
    view(views);
    QCOMPARE(stored(MediaViewLog::kCount), count);
    for (const char *key :
         {MediaViewLog::kMediaIds, MediaViewLog::kTimes, MediaViewLog::kPostIds, MediaViewLog::kUsers})
        QCOMPARE(entries(stored(key)).size(), listed);
    if (sent == 0) {
        QVERIFY(m_log->dataServiceLog()->lastSentUrl().isEmpty());
        QVERIFY(MediaViewLog::pendingBatches().isEmpty());
        return;
    }
    QVERIFY(m_server->waitForRequest(u"logMidias"_s));
    // The request reaching the server is not enough: the batch leaves the store only after the app
    // has handled the answer, some turns of the event loop later.
    QTRY_VERIFY(MediaViewLog::pendingBatches().isEmpty());
    QCOMPARE(m_server->requestCount(u"logMidias"_s), 1);
    QStringList ids;
    for (int i = 1; i <= 12; ++i)
        ids << QString::number(i);
    QCOMPARE(received(u"midiaId"_s), ids);
    QCOMPARE(received(u"postId"_s).first(), u"501"_s);
    QCOMPARE(received(u"midiaData"_s).size(), sent);
    QCOMPARE(received(u"userId"_s).size(), sent);
    if (views == 13)
        QCOMPARE(stored(MediaViewLog::kMediaIds), u"|o|13"_s);
}

void TestMediaViewLog::entriesAndRequest()
{
    view(1);
    // The first view after installation.
    QCOMPARE(stored(MediaViewLog::kMediaIds), u"|o|1"_s);
    QCOMPARE(stored(MediaViewLog::kTimes), u"|o|2024-3-7 9:5:3.45"_s);
    QCOMPARE(stored(MediaViewLog::kPostIds), u"|o|501"_s);
    QCOMPARE(stored(MediaViewLog::kUsers), u"|o|-1"_s); // nobody logged in

    // The user is noted per view, not per batch: the first entry stays -1, while this view and the
    // ten after it make the eleven "ana" entries expected at the end.
    JoomlaUtils::setUsernameJoomla(u"ana"_s);
    m_log->logCookie(0, 7); // an item without identifiers is noted as 0
    QCOMPARE(stored(MediaViewLog::kUsers), u"|o|-1|o|ana"_s);
    QCOMPARE(stored(MediaViewLog::kMediaIds), u"|o|1|o|0"_s);
    // Accounts for the direct call above, so that view(10) notes media 3 to 12 and its last view
    // is the twelfth of the batch.
    m_viewed = 2;
    view(10);

    QVERIFY(m_server->waitForRequest(u"logMidias"_s));
    const ContentRequest request = m_server->requests(u"logMidias"_s).first();
    QVERIFY2(request.suffixProblem.isEmpty(), qPrintable(request.suffixProblem));
    // The five values after the frame, in order; no device id before the push registration.
    const QStringList keys = request.keys();
    const qsizetype first = keys.indexOf(u"midiaId"_s);
    QCOMPARE(keys.mid(first, 5), (QStringList{u"midiaId"_s, u"midiaData"_s, u"deviceId"_s, u"postId"_s, u"userId"_s}));
    QCOMPARE(request.value(u"deviceId"_s), QString());
    // The stored texts arrive exactly, separators, blanks and colons included.
    QCOMPARE(request.value(u"midiaData"_s), u"|o|2024-3-7 9:5:3.45"_s.repeated(12));
    QTRY_VERIFY(MediaViewLog::pendingBatches().isEmpty());
    QCOMPARE(received(u"userId"_s), (QStringList{u"-1"_s} + QStringList(11, u"ana"_s)));
}

void TestMediaViewLog::failedSendIsDeliveredOnceAtTryAgain_data()
{
    QTest::addColumn<Behaviour>("failure");
    QTest::newRow("HTTP 500") << Behaviour::http500();
    QTest::newRow("bare error text") << Behaviour::bareText();
    QTest::newRow("connection dropped") << Behaviour::drop();
}

void TestMediaViewLog::failedSendIsDeliveredOnceAtTryAgain()
{
    QFETCH(Behaviour, failure);
    m_server->script(u"logMidias"_s, failure);
    view(12);
    QTRY_COMPARE(m_host->dialogs.size(), 1);
    QVERIFY(m_server->mediaLog().batches().isEmpty());
    QCOMPARE(MediaViewLog::pendingBatches().size(), 1); // kept until answered well
    QCOMPARE(stored(MediaViewLog::kCount), u"0"_s);

    // A second batch while the first stands failed waits its turn.
    view(12);
    QCOMPARE(MediaViewLog::pendingBatches().size(), 2);

    m_server->script(u"logMidias"_s, Behaviour::normal());
    m_host->tryAgain();
    // One tryAgain() must clear both batches: 1 to 12 go first, and 13 to 24 follow without
    // another call.
    QTRY_VERIFY(MediaViewLog::pendingBatches().isEmpty());
    QStringList ids;
    for (int i = 1; i <= 24; ++i)
        ids << QString::number(i);
    QCOMPARE(received(u"midiaId"_s), ids); // every view once, in order
    QCOMPARE(m_server->mediaLog().batches().size(), 2);

    // Nothing is sent again later.
    m_host->tryAgain();
    // Media 25 only opens a new batch, so it must not cause a send either.
    view(1);
    QCoreApplication::processEvents();
    QCOMPARE(m_server->mediaLog().batches().size(), 2);
}

void TestMediaViewLog::restartInTheMiddleOfABatch()
{
    view(5);
    restart();
    QCOMPARE(stored(MediaViewLog::kCount), u"5"_s);
    // Seven views complete the batch only if the new log goes on from the stored count of 5.
    view(7);
    QVERIFY(m_server->waitForRequest(u"logMidias"_s));
    QTRY_VERIFY(MediaViewLog::pendingBatches().isEmpty());
    QCOMPARE(received(u"midiaId"_s).size(), 12);
    QCOMPARE(received(u"midiaId"_s).first(), u"1"_s);
}

void TestMediaViewLog::pendingBatchGoesOutFirstAfterARestart()
{
    m_server->script(u"logMidias"_s, Behaviour::http500());
    // Twelve views form the batch that fails; the other three stay in the lists and must survive
    // the restart as count 3.
    view(15);
    QTRY_COMPARE(m_host->dialogs.size(), 1);
    m_server->script(u"logMidias"_s, Behaviour::normal());
    // Drops the failed request, so that the count of 1 at the end covers the new run alone.
    m_server->clearLog();

    restart(); // the new run sends the pending batch at once
    QVERIFY(m_server->waitForRequest(u"logMidias"_s));
    QTRY_VERIFY(MediaViewLog::pendingBatches().isEmpty());
    QCOMPARE(received(u"midiaId"_s).size(), 12);
    QCOMPARE(stored(MediaViewLog::kCount), u"3"_s);
    QCOMPARE(m_server->requestCount(u"logMidias"_s), 1);
}

void TestMediaViewLog::keepsAtMostTenPendingBatches()
{
    m_server->script(u"logMidias"_s, Behaviour::http500());
    // Eleven batches, one over the limit. The oldest, media 1 to 12, is given up, which leaves 13
    // to 132.
    view(12 * 11);
    const QVariantList pending = MediaViewLog::pendingBatches();
    QCOMPARE(pending.size(), MediaViewLog::kMaxPendingBatches);
    QCOMPARE(entries(pending.last().toMap().value(u"midiaId"_s).toString()).last(), u"132"_s);
    QCOMPARE(entries(pending.first().toMap().value(u"midiaId"_s).toString()).first(), u"13"_s);
    QTRY_COMPARE(m_host->dialogs.size(), 1); // the first send's failure has arrived
}

void TestMediaViewLog::oneStoreCommitPerView()
{
    LocalStore &store = SessionCookieUtils::myLocalSO();
    for (int i = 1; i <= 12; ++i) {
        // Taken anew for each view, with no event loop in between, so the handling of the server's
        // answer cannot add to the difference. For the twelfth view, one commit means that
        // emptying the lists and adding the pending batch are stored together: a stop of the app
        // can neither lose nor double them.
        const quint64 before = store.commitCount();
        view(1);
        QCOMPARE(store.commitCount() - before, quint64(1));
    }
    QTRY_VERIFY(MediaViewLog::pendingBatches().isEmpty());
}

QUELVO_TEST_MAIN(TestMediaViewLog)
#include "tst_mediaviewlog.moc"
