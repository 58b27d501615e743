#include "quelvotest.h"
#include "events/appevents.h"
#include "platform/credentialstore.h"
#include "platform/localstore.h"
#include "platform/resourcebundle.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrlQuery>

// The local store's read rules, the session state and the common request suffix.
class TestSessionState : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // values left by the one before.
    void init();

    void readRule_data();
    void readRule();
    void writtenValueSurvivesARestart();
    void passwordHashStaysOutOfThePlainStore();
    void batchOfWritesReachesTheDiskTogether();

    void credentialsSuffixWhateverTheLoginState();
    void suffixBeforeLogin();
    void suffixWhileLoggedInCarriesCredentialsTwice();
    void suffixGuardedSteps_data();
    void suffixGuardedSteps();
    void dateText_data();
    void dateText();
    void randomNumberStaysInRange();

    void isUserLoggedAlwaysWritesTheStore();
    void firstAccessWritesAndAnnouncesOnlyOnChange();
    void fullNameAnnouncesChange();
    void isFacebookUserFlag();
    void uuidIsMadeOnceAndKept();

private:
    static QStringList suffixKeys(const QString &suffix);
};

void TestSessionState::init()
{
    // The file is deleted before the second reopen, so the store then loads with nothing in it;
    // values still held in memory could otherwise outlive the file.
    SessionCookieUtils::reopen();
    QFile::remove(SessionCookieUtils::myLocalSO().filePath());
    SessionCookieUtils::reopen();
    // A fresh in-memory store takes the place of the previous one, so a password hash set by one
    // test cannot reach the next.
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    JoomlaUtils::resetForTests();
    JoomlaUtils::setMetricsProvider(nullptr);
    ResourceBundle::instance()->setLocaleChain({});
}

// Each row gives a value as written and as it must come back. The texts null and undefined and a
// stored null read as empty text, case matters so Null stays, and whole numbers come back as
// double: 1 is read as 1.0.
void TestSessionState::readRule_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("text") << QVariant("abc") << QVariant("abc");
    QTest::newRow("empty text") << QVariant("") << QVariant("");
    QTest::newRow("text null") << QVariant("null") << QVariant("");
    QTest::newRow("text undefined") << QVariant("undefined") << QVariant("");
    QTest::newRow("text Null stays") << QVariant("Null") << QVariant("Null");
    QTest::newRow("stored null") << QVariant::fromValue(nullptr) << QVariant("");
    QTest::newRow("false") << QVariant(false) << QVariant(false);
    QTest::newRow("true") << QVariant(true) << QVariant(true);
    QTest::newRow("zero") << QVariant(0) << QVariant(0.0);
    QTest::newRow("one") << QVariant(1) << QVariant(1.0);
}

void TestSessionState::readRule()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    // A key that was never written reads as empty text, not as an invalid QVariant. The reset in
    // init() makes k missing here for each row.
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("k")), QVariant(QString()));
    SessionCookieUtils::setCookieVal(QStringLiteral("k"), stored);
    const QVariant read = SessionCookieUtils::getCookieVal(QStringLiteral("k"));
    // QVariant compares numbers across types, so 1 equals 1.0. This type check is what pins the
    // change from int to double.
    QCOMPARE(read.typeId(), expected.typeId());
    QCOMPARE(read, expected);
}

void TestSessionState::writtenValueSurvivesARestart()
{
    SessionCookieUtils::setCookieVal(QStringLiteral("_usernameJoomla"), QStringLiteral("ana"));
    SessionCookieUtils::setCookieVal(QStringLiteral("_isLogged"), true);
    SessionCookieUtils::reopen();
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_usernameJoomla")).toString(), QStringLiteral("ana"));
    // Compared as text, so this holds whether the reopened store gives back a bool or the text
    // true.
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_isLogged")).toString(), QStringLiteral("true"));
}

// The hash uses the same getter and setter as the other values, yet neither its key nor its text
// may turn up in the plain store.
void TestSessionState::passwordHashStaysOutOfThePlainStore()
{
    SessionCookieUtils::setCookieVal(QStringLiteral("_passwordJoomla"), QStringLiteral("h4sh"));
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_passwordJoomla")).toString(), QStringLiteral("h4sh"));
    QVERIFY(!SessionCookieUtils::myLocalSO().contains(QStringLiteral("_passwordJoomla")));
    QFile f(SessionCookieUtils::myLocalSO().filePath());
    // Nothing else was written in this test, so the file may not exist; its content is then not
    // looked at.
    if (f.open(QIODevice::ReadOnly))
        QVERIFY(!f.readAll().contains("h4sh"));
    SessionCookieUtils::removeCookieVal(QStringLiteral("_passwordJoomla"));
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_passwordJoomla")).toString(), QString());
}

void TestSessionState::batchOfWritesReachesTheDiskTogether()
{
    const QString path = SessionCookieUtils::myLocalSO().filePath();
    const QFileInfo file(path);
    const auto onDisk = [&](const char *key) {
        return LocalStore(file.completeBaseName(), file.absolutePath()).value(QString::fromLatin1(key));
    };
    {
        SessionCookieUtils::Batch batch;
        SessionCookieUtils::setCookieVal(QStringLiteral("_usernameJoomla"), QStringLiteral("ana"));
        SessionCookieUtils::setCookieVal(QStringLiteral("_isLogged"), true);
        SessionCookieUtils::setCookieVal(QStringLiteral("_passwordJoomla"), QStringLiteral("h4sh"));
        QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_usernameJoomla")).toString(), QStringLiteral("ana"));
        QCOMPARE(*SessionCookieUtils::credentialStore().readSecret(QStringLiteral("_passwordJoomla")),
                 QStringLiteral("h4sh"));
        QVERIFY(!QFile::exists(path));
    }
    QCOMPARE(onDisk("_usernameJoomla").toString(), QStringLiteral("ana"));
    QCOMPARE(onDisk("_isLogged"), QVariant(true));

    // A store closed while a batch is open keeps the batch's writes; the batch's end then leaves
    // the next store alone, which writes at once again.
    {
        SessionCookieUtils::Batch batch;
        SessionCookieUtils::setCookieVal(QStringLiteral("_fullname"), QStringLiteral("Ana Souza"));
        SessionCookieUtils::reopen();
        QCOMPARE(onDisk("_fullname").toString(), QStringLiteral("Ana Souza"));
        SessionCookieUtils::Batch next;
    }
    SessionCookieUtils::setCookieVal(QStringLiteral("_first"), QStringLiteral("0"));
    QCOMPARE(onDisk("_first").toString(), QStringLiteral("0"));
}

// Lists the names of a suffix in order: &username=ana&password=h gives username, password. The
// suffix starts with an ampersand, so without SkipEmptyParts the list would begin with an empty
// name.
QStringList TestSessionState::suffixKeys(const QString &suffix)
{
    QStringList keys;
    for (const QString &pair : suffix.split(QLatin1Char('&'), Qt::SkipEmptyParts))
        keys << pair.section(QLatin1Char('='), 0, 0);
    return keys;
}

void TestSessionState::credentialsSuffixWhateverTheLoginState()
{
    // Both names are sent even with empty values, and setIsUserLogged() is not needed for them to
    // be filled.
    QCOMPARE(JoomlaUtils::getUserCredentials(), QStringLiteral("&username=&password="));
    JoomlaUtils::setUsernameJoomla(QStringLiteral("ana"));
    JoomlaUtils::setPasswordJoomla(QStringLiteral("h"));
    QCOMPARE(JoomlaUtils::getUserCredentials(), QStringLiteral("&username=ana&password=h"));
}

void TestSessionState::suffixBeforeLogin()
{
    // Width, height, application dpi and runtime dpi, in this order. The two dpi values differ, so
    // a swap of dpi_app and dpi_runtime would show; dpiapp repeats the first.
    JoomlaUtils::setMetricsProvider([] { return ApplicationMetrics{480, 800.5, 240, 160}; });
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR"), QStringLiteral("en_US")});
    const QString suffix = JoomlaUtils::getLogStuff();
    QCOMPARE(suffixKeys(suffix),
             QStringList({"versao", "is_ios", "is_android", "username_log", "password_log", "width_cel", "height_cel",
                          "dpi_app", "dpi_runtime", "dpiapp", "estou_no_velisa", "meuidioma", "log_date", "meuRandi"}));
    // Compared up to log_date= because the date and the random number after it change from call to
    // call. Of the two locales the first, pt_BR, is the one sent.
    QVERIFY(suffix.startsWith(QStringLiteral("&versao=1.10.42&is_ios=false&is_android=true&username_log=&password_log="
                                             "&width_cel=480&height_cel=800.5&dpi_app=240&dpi_runtime=160&dpiapp=240"
                                             "&estou_no_velisa=false&meuidioma=pt_BR&log_date=")));
}

// The user and hash appear as username_log and password_log within the block, then again as
// username and password at the very end, after meuRandi. The apostrophe stays as typed in both
// places.
void TestSessionState::suffixWhileLoggedInCarriesCredentialsTwice()
{
    JoomlaUtils::setUsernameJoomla(QStringLiteral("o'neil"));
    JoomlaUtils::setPasswordJoomla(QStringLiteral("h4sh"));
    JoomlaUtils::setIsUserLogged(true);
    const QString suffix = JoomlaUtils::getLogStuff();
    QVERIFY(suffix.contains(QStringLiteral("&username_log=o'neil&password_log=h4sh&")));
    QVERIFY(suffix.endsWith(QStringLiteral("&username=o'neil&password=h4sh")));
    QCOMPARE(suffixKeys(suffix).count(QStringLiteral("versao")), 1);
}

// Without a window the six screen keys are left out and meuidioma too, although a locale chain is
// set. Without a locale chain meuidioma alone is missing. The date and the random number follow in
// each case.
void TestSessionState::suffixGuardedSteps_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("locales");
    QTest::addColumn<QStringList>("keys");
    const QStringList head = {"versao", "is_ios", "is_android", "username_log", "password_log"};
    const QStringList screen = {"width_cel", "height_cel", "dpi_app", "dpi_runtime", "dpiapp", "estou_no_velisa"};
    const QStringList tail = {"log_date", "meuRandi"};
    QTest::newRow("no window") << false << true << head + tail;
    QTest::newRow("no locale chain") << true << false << head + screen + tail;
    QTest::newRow("neither") << false << false << head + tail;
}

void TestSessionState::suffixGuardedSteps()
{
    QFETCH(bool, window);
    QFETCH(bool, locales);
    QFETCH(QStringList, keys);
    if (window)
        JoomlaUtils::setMetricsProvider([] { return ApplicationMetrics{480, 800, 240, 240}; });
    else
        JoomlaUtils::setMetricsProvider([] { return std::optional<ApplicationMetrics>(); });
    ResourceBundle::instance()->setLocaleChain(locales ? QStringList{QStringLiteral("en_US")} : QStringList{});
    QCOMPARE(suffixKeys(JoomlaUtils::getLogStuff()), keys);
}

// The day has no leading zero while the time parts do. The zone is written as sign, hours and
// minutes: 5 * 3600 + 1800 seconds gives GMT+0530.
void TestSessionState::dateText_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");
    QTest::newRow("west, one-digit day") << QDateTime(QDate(2026, 1, 5), QTime(9, 3, 7), QTimeZone(-3 * 3600))
                                         << QStringLiteral("Mon Jan 5 09:03:07 GMT-0300 2026");
    QTest::newRow("utc") << QDateTime(QDate(2026, 12, 26), QTime(23, 59, 59), QTimeZone::utc())
                         << QStringLiteral("Sat Dec 26 23:59:59 GMT+0000 2026");
    QTest::newRow("half hour east") << QDateTime(QDate(2024, 2, 29), QTime(0, 0), QTimeZone(5 * 3600 + 1800))
                                    << QStringLiteral("Thu Feb 29 00:00:00 GMT+0530 2024");
}

void TestSessionState::dateText()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, text);
    QCOMPARE(JoomlaUtils::dateText(when), text);
}

void TestSessionState::randomNumberStaysInRange()
{
    for (int i = 0; i < 200; ++i) {
        const QString suffix = JoomlaUtils::getLogStuff();
        // The text after the marker is a bare number because nobody is logged in; otherwise the
        // credentials would follow it and toInt() would give 0.
        const int value = suffix.section(QStringLiteral("&meuRandi="), 1).toInt();
        QVERIFY(value >= 0 && value <= 100);
    }
}

void TestSessionState::isUserLoggedAlwaysWritesTheStore()
{
    // The x is written past the setter. The flag is already false after init(), so a setter that
    // skipped equal values would leave x in place.
    SessionCookieUtils::setCookieVal(QStringLiteral("_isLogged"), QStringLiteral("x"));
    JoomlaUtils::setIsUserLogged(false);
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_isLogged")), QVariant(false));
    JoomlaUtils::setIsUserLogged(true);
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_isLogged")), QVariant(true));
    QVERIFY(JoomlaUtils::isUserLogged());
}

void TestSessionState::firstAccessWritesAndAnnouncesOnlyOnChange()
{
    QObject ctx;
    QVariantList changes;
    JoomlaUtils::staticEventDispatcher().addEventListener(AppEvents::kPropertyChange, &ctx,
                                                          [&](AppEvent &e) { changes << e.data(); });
    JoomlaUtils::setFirstAccess(QStringLiteral("1"));
    QVERIFY(changes.isEmpty());
    QVERIFY(!SessionCookieUtils::myLocalSO().contains(QStringLiteral("_first")));

    JoomlaUtils::setFirstAccess(QString());
    JoomlaUtils::setFirstAccess(QStringLiteral("0"));
    QCOMPARE(changes.size(), 2);
    const QVariantMap last = changes.last().toMap();
    QCOMPARE(last.value("property").toString(), QStringLiteral("firstAccess"));
    QCOMPARE(last.value("oldValue").toString(), QString());
    QCOMPARE(last.value("newValue").toString(), QStringLiteral("0"));
    QCOMPARE(SessionCookieUtils::getCookieVal(QStringLiteral("_first")).toString(), QStringLiteral("0"));
}

void TestSessionState::fullNameAnnouncesChange()
{
    QSignalSpy spy(JoomlaUtils::instance(), &JoomlaUtils::fullNameJoomlaChanged);
    QObject ctx;
    QVariantList changes;
    JoomlaUtils::staticEventDispatcher().addEventListener(AppEvents::kPropertyChange, &ctx,
                                                          [&](AppEvent &e) { changes << e.data(); });
    JoomlaUtils::setFullNameJoomla(QStringLiteral("Ana Lima"));
    JoomlaUtils::setFullNameJoomla(QStringLiteral("Ana Lima"));
    JoomlaUtils::setFullNameJoomla(QStringLiteral("Bia Souza"));
    QCOMPARE(spy.count(), 2);
    // Each change names the member and carries the value before and after it.
    const QVariantList expected = {
        QVariantMap{{"property", "fullNameJoomla"}, {"oldValue", QString()}, {"newValue", "Ana Lima"}},
        QVariantMap{{"property", "fullNameJoomla"}, {"oldValue", "Ana Lima"}, {"newValue", "Bia Souza"}},
    };
    QCOMPARE(changes, expected);
}

// One method is both setter and getter: a given bool is stored and returned, while no argument or
// nullopt reads the flag and leaves it as it was.
void TestSessionState::isFacebookUserFlag()
{
    QVERIFY(!JoomlaUtils::isFacebookUser());
    QVERIFY(JoomlaUtils::isFacebookUser(true));
    QVERIFY(JoomlaUtils::isFacebookUser());
    QVERIFY(JoomlaUtils::isFacebookUser(std::nullopt));
    QVERIFY(!JoomlaUtils::isFacebookUser(false));
}

void TestSessionState::uuidIsMadeOnceAndKept()
{
    // The text abcd lacks the 8-4-4-4-12 form, so a new UUID must take its place instead of abcd
    // being returned.
    SessionCookieUtils::setCookieVal(QStringLiteral("UUID"), QStringLiteral("abcd"));
    const QString first = JoomlaUtils::getUUID_gambi();
    QVERIFY(QRegularExpression(QRegularExpression::anchoredPattern(
                                   QStringLiteral("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")))
                .match(first)
                .hasMatch());
    QCOMPARE(JoomlaUtils::getUUID_gambi(), first);
    // Clearing the state in memory and reopening the store shows that the UUID was written and is
    // read back, not made again.
    JoomlaUtils::resetForTests();
    SessionCookieUtils::reopen();
    QCOMPARE(JoomlaUtils::getUUID_gambi(), first);
}

// The moc output has to be included after this, since the Q_OBJECT class is declared in a .cpp and
// not in a header.
QUELVO_TEST_MAIN(TestSessionState)
#include "tst_sessionstate.moc"
