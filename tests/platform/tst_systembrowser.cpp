#include "quelvotest.h"
#include "platform/systembrowser.h"

#include <QDesktopServices>

// The system browser opens http and https addresses only; the desktop's opens them with the
// desktop's browser and says so, without the address's query.
class TestSystemBrowser : public QObject
{
    Q_OBJECT
private slots:
    void onlyWebAddressesOpen_data();
    void onlyWebAddressesOpen();
    void currentIsTheOneSetLast();
    void desktopOpensAndSaysSo();

public slots:
    void handleUrl(const QUrl &url) { m_handled.append(url); }

private:
    QList<QUrl> m_handled;
};

void TestSystemBrowser::onlyWebAddressesOpen_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << QUrl("https://play.google.com/store/apps/details?id=a.b") << true;
    QTest::newRow("http") << QUrl("http://127.0.0.1:8080/ad/landing") << true;
    QTest::newRow("scheme in capitals") << QUrl("HTTPS://example.org/") << true;
    QTest::newRow("file") << QUrl("file:///etc/passwd") << false;
    QTest::newRow("javascript") << QUrl("javascript:alert(1)") << false;
    QTest::newRow("mail") << QUrl("mailto:ana@example.com") << false;
    QTest::newRow("custom scheme") << QUrl("tuoba:[SWVData]abc") << false;
    QTest::newRow("relative") << QUrl("/details?id=a.b") << false;
    QTest::newRow("no host") << QUrl("http:///path") << false;
    QTest::newRow("empty") << QUrl() << false;
}

void TestSystemBrowser::onlyWebAddressesOpen()
{
    QFETCH(QUrl, url);
    QFETCH(bool, opens);
    RecordingSystemBrowser browser;
    QCOMPARE(browser.open(url), opens);
    QCOMPARE(browser.opened, opens ? QList<QUrl>{url} : QList<QUrl>{});
    QCOMPARE(browser.refusedAddresses, opens ? QList<QUrl>{} : QList<QUrl>{url});
}

void TestSystemBrowser::currentIsTheOneSetLast()
{
    RecordingSystemBrowser recording;
    SystemBrowser &desktop = SystemBrowser::current();
    QVERIFY(dynamic_cast<DesktopSystemBrowser *>(&desktop));
    SystemBrowser::setCurrent(&recording);
    QCOMPARE(&SystemBrowser::current(), &recording);
    SystemBrowser::setCurrent(nullptr);
    QCOMPARE(&SystemBrowser::current(), &desktop);
}

void TestSystemBrowser::desktopOpensAndSaysSo()
{
    QDesktopServices::setUrlHandler("https", this, "handleUrl");
    QDesktopServices::setUrlHandler("file", this, "handleUrl");
    DesktopSystemBrowser browser;
    QTest::ignoreMessage(QtInfoMsg, "Opening https://example.org/store/page in the desktop's browser.");
    QVERIFY(browser.open(QUrl("https://user:secret@example.org/store/page?token=abc#top")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("a file address was refused"));
    QVERIFY(!browser.open(QUrl("file:///etc/passwd")));
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(m_handled, QList<QUrl>{QUrl("https://user:secret@example.org/store/page?token=abc#top")});
}

QUELVO_GUI_TEST_MAIN(TestSystemBrowser)
#include "tst_systembrowser.moc"
