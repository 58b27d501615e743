/*
 * Checks the platform flags and version text this build reports, and that the mobile-device flag
 * signals real changes only. The flag is held statically and so is shared by the whole process.
 */
#include "quelvotest.h"
#include "platform/operationalsystemutils.h"

class TestOperationalSystemUtils : public QObject
{
    Q_OBJECT
private slots:
    void flagsOfTheBuild();
    void isMobileDeviceAnnouncesOnlyChanges();
};

void TestOperationalSystemUtils::flagsOfTheBuild()
{
    QVERIFY(OperationalSystemUtils::isAndroid());
    QVERIFY(!OperationalSystemUtils::isIOS());
    QVERIFY(!OperationalSystemUtils::isWebSWF());
    QCOMPARE(OperationalSystemUtils::getDeviceSO(), QStringLiteral("Android"));
    QCOMPARE(OperationalSystemUtils::getAppVersion(), QStringLiteral("1.10.42"));
}

void TestOperationalSystemUtils::isMobileDeviceAnnouncesOnlyChanges()
{
    QSignalSpy spy(OperationalSystemUtils::instance(), &OperationalSystemUtils::isMobileDeviceChanged);
    QVERIFY(OperationalSystemUtils::isMobileDevice());
    // The flag is already true here, so setting it again must not emit; the count rises to 1 with
    // the change to false.
    OperationalSystemUtils::setIsMobileDevice(true);
    QCOMPARE(spy.count(), 0);
    OperationalSystemUtils::setIsMobileDevice(false);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!OperationalSystemUtils::isMobileDevice());
    // Puts the shared flag back to the value it had at the start.
    OperationalSystemUtils::setIsMobileDevice(true);
}

QUELVO_TEST_MAIN(TestOperationalSystemUtils)
#include "tst_operationalsystemutils.moc"
