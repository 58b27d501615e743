#include "quelvotest.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/kesto/dialog/alertretry.h"
#include "platform/credentialstore.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "quelvo.h"
#include "utils/sessioncookieutils.h"

#include <QProcess>

// The app ends while pop-ups are open (the window closed over the retry dialog of a server that
// is down, say): it ends cleanly. Each case runs in a child process of this test, built and torn
// down in the order of the app's main().
class TestExitWithPopups : public QObject
{
    Q_OBJECT
private slots:
    void appEndsCleanly_data();
    void appEndsCleanly();
};

void TestExitWithPopups::appEndsCleanly_data()
{
    QTest::addColumn<QString>("popups");
    QTest::newRow("retry dialog") << "retry";
    QTest::newRow("retry dialog without cancel") << "retryNoCancel";
    QTest::newRow("message dialog") << "alert";
    QTest::newRow("login sheet") << "sheet";
    QTest::newRow("several at once") << "retry alert sheet";
}

void TestExitWithPopups::appEndsCleanly()
{
    QFETCH(QString, popups);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUELVO_TEST_OPEN_POPUPS"), popups);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

// The child: the application with the pop-ups open, then the end of the event loop and of main().
static int runWithOpenPopups(int argc, char **argv, const QStringList &popups)
{
    QGuiApplication app(argc, argv);
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    RecordingDeviceServices device;
    quelvo application(&device);
    HTTPServiceOrvani::setHost(&application);
    PopupManager::instance()->setBackKeyRouter(&application.backKeyRouter());
    application.start();
    for (const QString &kind : popups) {
        if (kind == QLatin1String("retry"))
            openRetryDialog(RequestServiceHost::RetryDialog::Cancellable);
        else if (kind == QLatin1String("retryNoCancel"))
            openRetryDialog(RequestServiceHost::RetryDialog::NoCancel);
        else if (kind == QLatin1String("alert"))
            Alert::showMessage(QStringLiteral("Até logo"));
        else if (kind == QLatin1String("sheet"))
            (new AlertCadastrar)->show();
    }
    if (PopupManager::instance()->openCount() != popups.size())
        return 3;
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int code = app.exec();
    SessionCookieUtils::setCredentialStore(nullptr);
    return code;
}

int main(int argc, char **argv)
{
    quelvotest::isolateEnvironment();
    const QString popups = qEnvironmentVariable("QUELVO_TEST_OPEN_POPUPS");
    if (!popups.isEmpty())
        return runWithOpenPopups(argc, argv, popups.split(QLatin1Char(' ')));
    QCoreApplication app(argc, argv);
    TestExitWithPopups tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_exitwithpopups.moc"
