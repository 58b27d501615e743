#include "quelvotest.h"

#include <QProcess>

// The app's own command line, as a user types it: help on the standard output, and a clear
// message with exit code 2 for what it does not take. None of these starts a window.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void startOfTheApp_data();
    void startOfTheApp();
};

void TestCommandLine::startOfTheApp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // on the standard output
    QTest::addColumn<QString>("err");  // on the standard error
    QTest::addColumn<bool>("display"); // false: no display and no Qt platform chosen
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--server <URL>"
                          << "" << true;
    QTest::newRow("help on a machine without a display") << QStringList{"-h"} << 0 << "--server <URL>"
                                                         << "" << false;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "Unknown option 'bogus'" << true;
    QTest::newRow("missing value") << QStringList{"--server"} << 2 << ""
                                   << "Missing value after '--server'" << true;
    QTest::newRow("no server") << QStringList{} << 2 << ""
                               << "No content server is set" << true;
}

void TestCommandLine::startOfTheApp()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(bool, display);
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QUELVO_SERVER_URL"));
    env.remove(QStringLiteral("QUELVO_SETTINGS"));
    if (!display) {
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
    }
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(QUELVO_APP_BINARY), arguments);
    QVERIFY(app.waitForFinished(30000));
    const QString stdOut = QString::fromLocal8Bit(app.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(app.readAllStandardError());
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), exitCode);
    if (!out.isEmpty())
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    if (!err.isEmpty())
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    if (exitCode != 0 && !arguments.isEmpty())
        QVERIFY2(stdErr.contains(QStringLiteral("--help")), qPrintable(stdErr)); // where to look
}

QUELVO_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
