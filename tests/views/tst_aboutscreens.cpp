/*
 * Builds the about screens directly, with no navigator, and compares their getters and the pages
 * they open with expected values. The edition and platform are forced through a static override on
 * ViewSobre, and opened pages land in a recording browser that stands in for the system one. Both
 * outlive a single test, so cleanup() resets them after each data row. initTestCase() sets up the
 * settings, the locale chain and the browser that the tests rely on.
 */
#include "quelvotest.h"
#include "appstate.h"

#include "platform/appsettings.h"
#include "platform/systembrowser.h"
#include "views/viewsobre.h"
#include "views/viewsobrevelisa.h"

namespace {
// The screens as their navigator completes them.
struct CompletedSobre : ViewSobre
{
    // Runs once the base constructor is done, so the getters are read from a completed screen.
    CompletedSobre() { creationComplete(); }
};
struct CompletedSobreVelisa : ViewSobreVelisa
{
    CompletedSobreVelisa() { creationComplete(); }
};
} // namespace

// The about screens: their texts, the version line, and the store badges by edition and platform.
class TestAboutScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void textsAndVersion();
    void badgesFollowEditionAndPlatform_data();
    void badgesFollowEditionAndPlatform();
    void badgeOpensTheStoreOfThePlatform_data();
    void badgeOpensTheStoreOfThePlatform();

private:
    // SystemBrowser gets its address in initTestCase(), so it has to live as long as the test
    // object.
    RecordingSystemBrowser m_browser;
};

void TestAboutScreens::initTestCase()
{
    QString error;
    // A failed load ends the run here with the error text, before any test function starts.
    QVERIFY2(AppSettings::current().load({"quelvo", "--server", "http://127.0.0.1:9/app_vd/"}, &error),
             qPrintable(error));
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR")});
    SystemBrowser::setCurrent(&m_browser);
}

void TestAboutScreens::cleanup()
{
    ViewSobre::setPlatformForTests(std::nullopt);
    // The list grows with each tap; left uncleared, the second store row would find two pages
    // where it expects one.
    m_browser.opened.clear();
}

void TestAboutScreens::textsAndVersion()
{
    CompletedSobre sobre;
    QCOMPARE(sobre.meuVersionLabel(), QStringLiteral("\r\t\r\tversão:1.10.42"));
    // qtTrId() returns the id itself when no text is found, so this comparison alone would also
    // pass without the resource; the startsWith() check below rules that out.
    QCOMPARE(sobre.paragrafo1(), "\r\t" + qtTrId("SOBRE_QUELVO_PARAGRAFO_1"));
    QCOMPARE(sobre.paragrafo2(), "\r\t" + qtTrId("SOBRE_QUELVO_PARAGRAFO_2"));
    QVERIFY(sobre.paragrafo1().startsWith(QStringLiteral("\r\tO Quelvo"))); // the resource text is there
    QCOMPARE(sobre.getAppLogo(), QStringLiteral("images/logos/main_logo_quelvo.png"));

    CompletedSobreVelisa velisa;
    QCOMPARE(velisa.paragrafo1(), "\r\t" + qtTrId("SOBRE_VELISA_PARAGRAFO_1"));
    QCOMPARE(velisa.paragrafo2(), "\r\t" + qtTrId("SOBRE_VELISA_PARAGRAFO_2"));
    QVERIFY(velisa.paragrafo2().size() > 10);
}

void TestAboutScreens::badgesFollowEditionAndPlatform_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<bool>("android");
    QTest::addColumn<bool>("ios");
    QTest::addColumn<bool>("googlePlay");
    QTest::addColumn<bool>("appStore");
    // A badge needs both the personality edition and its own platform: true, true, false gives
    // Google Play only, while false, true, false gives none.
    QTest::newRow("network, Android") << false << true << false << false << false;
    QTest::newRow("network, iOS") << false << false << true << false << false;
    QTest::newRow("personality, Android") << true << true << false << true << false;
    QTest::newRow("personality, iOS") << true << false << true << false << true;
    QTest::newRow("personality, neither") << true << false << false << false << false;
}

void TestAboutScreens::badgesFollowEditionAndPlatform()
{
    QFETCH(bool, velisa);
    QFETCH(bool, android);
    QFETCH(bool, ios);
    QFETCH(bool, googlePlay);
    QFETCH(bool, appStore);
    // The fields are edition, Android, iOS, in that order. The override is set before the view is
    // built, so it holds for construction and getters alike.
    ViewSobre::setPlatformForTests(ViewSobre::Platform{velisa, android, ios});
    ViewSobre sobre;
    QCOMPARE(sobre.getGooglePlayDownload(), googlePlay);
    QCOMPARE(sobre.getAppletStoreDownload(), appStore);
}

void TestAboutScreens::badgeOpensTheStoreOfThePlatform_data()
{
    QTest::addColumn<bool>("android");
    QTest::addColumn<QUrl>("page");
    QTest::newRow("Android") << true
                             << QUrl("https://play.google.com/store/apps/details?id=br.com.quelvo.velisadurvane");
    QTest::newRow("any other platform")
        << false << QUrl("https://itunes.apple.com/us/app/velisa-durvane/id1000000000?l=pt&ls=1&mt=8");
}

void TestAboutScreens::badgeOpensTheStoreOfThePlatform()
{
    QFETCH(bool, android);
    QFETCH(QUrl, page);
    // The platform chooses the store, whichever badge is tapped.
    ViewSobre::setPlatformForTests(ViewSobre::Platform{true, android, !android});
    ViewSobre sobre;
    sobre.baixar_clickHandler();
    // The whole list is compared, so a second page opened by the same tap would fail as well.
    QCOMPARE(m_browser.opened, QList<QUrl>{page});
}

QUELVO_TEST_MAIN(TestAboutScreens)
#include "tst_aboutscreens.moc"
