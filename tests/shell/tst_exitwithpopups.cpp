#include "quelvotest.h"
#include "contentserver.h"
#include "recordingrequesthost.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/kesto/dialog/alertretry.h"
#include "platform/credentialstore.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"

#include <QProcess>

// The app ends while pop-ups are open (the window closed over the retry dialog of a server that
// is down, say), or while the answer to a try-again is being handled: it ends cleanly. Each case
// runs in a child process of this test, built and torn down in the order of the app's main().
class TestExitWithPopups : public QObject
{
    Q_OBJECT
private slots:
    void appEndsCleanly_data();
    void appEndsCleanly();
    void appEndsInTheAnswerToATryAgain();
    void serviceHeldToTheEndGoesWithTheApp();

private:
    static void runChild(const char *variable, const QString &value);
};

void TestExitWithPopups::runChild(const char *variable, const QString &value)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), value);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(child.waitForFinished(30000), "the child did not end");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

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
    runChild("QUELVO_TEST_OPEN_POPUPS", popups);
}

// The last reference to a recovered service goes while the app ends.
void TestExitWithPopups::appEndsInTheAnswerToATryAgain()
{
    runChild("QUELVO_TEST_END_AT_RECOVERY", QStringLiteral("1"));
}

void TestExitWithPopups::serviceHeldToTheEndGoesWithTheApp()
{
    runChild("QUELVO_TEST_SERVICE_HELD_TO_THE_END", QStringLiteral("1"));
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

// The child: a request that nobody holds fails, its try-again is answered well, and the event
// loop ends in that answer's handler.
static int runEndingAtARecovery(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    ContentServer server;
    if (!server.listen())
        return 3;
    JoomlaUtils::configure(server.baseUrl());
    server.enqueue(QStringLiteral("termos"), Behaviour::http500());
    RecordingRequestHost host;
    HTTPServiceOrvani::setHost(&host);
    QObject context;
    {
        auto service = HTTPServiceOrvani::create();
        service->setUrl(JoomlaUtils::requestFrame(QStringLiteral("termos")));
        service->onFault(&context,
                         [&](const QVariantMap &) { QTimer::singleShot(0, &context, [&] { host.tryAgain(); }); });
        service->onResult(&context, [](const QVariant &) { QCoreApplication::quit(); });
        service->send();
    }
    const int code = app.exec();
    HTTPServiceOrvani::setHost(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SessionCookieUtils::setCredentialStore(nullptr);
    return code;
}

// The child: an object of the application holds a service's last reference until the
// application ends; the service is deleted then, though no event loop runs any more.
static int runHoldingAServiceToTheEnd(int argc, char **argv)
{
    static bool serviceDeleted = false;
    {
        QCoreApplication app(argc, argv);
        auto *holder = new QObject(&app);
        auto service = HTTPServiceOrvani::create();
        QObject::connect(service.data(), &QObject::destroyed, [] { serviceDeleted = true; });
        QObject::connect(holder, &QObject::objectNameChanged, holder, [service] {});
    }
    return serviceDeleted ? 0 : 4;
}

int main(int argc, char **argv)
{
    quelvotest::isolateEnvironment();
    const QString popups = qEnvironmentVariable("QUELVO_TEST_OPEN_POPUPS");
    if (!popups.isEmpty())
        return runWithOpenPopups(argc, argv, popups.split(QLatin1Char(' ')));
    if (qEnvironmentVariableIsSet("QUELVO_TEST_END_AT_RECOVERY"))
        return runEndingAtARecovery(argc, argv);
    if (qEnvironmentVariableIsSet("QUELVO_TEST_SERVICE_HELD_TO_THE_END"))
        return runHoldingAServiceToTheEnd(argc, argv);
    QCoreApplication app(argc, argv);
    TestExitWithPopups tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_exitwithpopups.moc"
