#include "quelvotest.h"
#include "platform/apptimer.h"
#include "platform/deviceservices.h"

#include <QWindow>

// Keep-awake holds, the desktop's turn of the window, and the manual clock of the app's timers.
class TestDeviceServices : public QObject
{
    Q_OBJECT
private slots:
    void holdsAreCounted();
    void holdsMayOutliveTheirDevice();
    void desktopTurnSwapsTheWindow_data();
    void desktopTurnSwapsTheWindow();
    void manualClockTicksAtTheLastRestart();
};

void TestDeviceServices::holdsAreCounted()
{
    RecordingDeviceServices device;
    DeviceServices::KeepAwakeHold app = device.keepAwake();
    DeviceServices::KeepAwakeHold player = device.keepAwake();
    QCOMPARE(device.calls, QStringList{"keepAwake on"});
    QCOMPARE(device.keepAwakeHolds(), 2);

    // One part letting go keeps the other's hold.
    player.reset();
    player.reset();
    QCOMPARE(device.calls, QStringList{"keepAwake on"});
    QVERIFY(!player.isHeld());
    QVERIFY(app.isHeld());

    // A moved hold is one hold.
    DeviceServices::KeepAwakeHold moved = std::move(app);
    QVERIFY(!app.isHeld());
    QCOMPARE(device.keepAwakeHolds(), 1);
    moved = device.keepAwake(); // the old hold goes, the new one stays
    QCOMPARE(device.keepAwakeHolds(), 1);
    QCOMPARE(device.calls, QStringList{"keepAwake on"});
    moved.reset();
    QCOMPARE(device.calls, (QStringList{"keepAwake on", "keepAwake off"}));
    QCOMPARE(device.keepAwakeHolds(), 0);
}

void TestDeviceServices::holdsMayOutliveTheirDevice()
{
    DeviceServices::KeepAwakeHold hold;
    {
        RecordingDeviceServices device;
        hold = device.keepAwake();
    }
    QVERIFY(!hold.isHeld());
    hold.reset();
}

void TestDeviceServices::desktopTurnSwapsTheWindow_data()
{
    QTest::addColumn<QSize>("before");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSize>("after");
    QTest::addColumn<bool>("defaultOrientation");
    QTest::newRow("portrait to landscape") << QSize(480, 800) << true << QSize(800, 480) << false;
    QTest::newRow("landscape stays") << QSize(800, 480) << true << QSize(800, 480) << false;
    QTest::newRow("landscape to portrait") << QSize(800, 480) << false << QSize(480, 800) << true;
    QTest::newRow("portrait stays") << QSize(480, 800) << false << QSize(480, 800) << true;
}

void TestDeviceServices::desktopTurnSwapsTheWindow()
{
    QFETCH(QSize, before);
    QFETCH(bool, landscape);
    QFETCH(QSize, after);
    QFETCH(bool, defaultOrientation);
    QWindow window;
    window.resize(before);
    DesktopDeviceServices device;
    QVERIFY(device.isDefaultOrientation());
    device.setWindow(&window);
    // A wide window is turned, also when nothing asked for it.
    QCOMPARE(device.isDefaultOrientation(), before.width() <= before.height());
    device.setAspectRatio(landscape ? DeviceServices::AspectRatio::Landscape : DeviceServices::AspectRatio::Portrait);
    QCOMPARE(window.size(), after);
    QCOMPARE(device.isDefaultOrientation(), defaultOrientation);
}

void TestDeviceServices::manualClockTicksAtTheLastRestart()
{
    ManualClock clock;
    AppTimer timer(2000);
    timer.setClock(&clock);
    QList<qint64> ticks;
    connect(&timer, &AppTimer::timeout, this, [&] {
        ticks << clock.now();
        timer.stop();
    });
    timer.start();
    clock.advance(500);
    timer.stop();
    timer.start();
    clock.advance(1999);
    QVERIFY(ticks.isEmpty());
    clock.advance(10000);
    QCOMPARE(ticks, QList<qint64>{2500});
    QVERIFY(!timer.isActive());

    // A repeating timer ticks once per interval.
    AppTimer repeating(300);
    repeating.setClock(&clock);
    int count = 0;
    connect(&repeating, &AppTimer::timeout, this, [&count] { ++count; });
    repeating.start();
    clock.advance(1000);
    QCOMPARE(count, 3);
}

QUELVO_GUI_TEST_MAIN(TestDeviceServices)
#include "tst_deviceservices.moc"
