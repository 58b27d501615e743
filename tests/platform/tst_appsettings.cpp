/*
 * Checks how AppSettings builds one set of values from a JSON settings file, environment variables
 * and command-line arguments, and how it refuses bad input. The tests hand load() an argument list
 * whose first entry is the program name, then read serverUrl() and value() on success or the error
 * text on failure. Address rules and command-line parsing are also tested on their own, through
 * normaliseBaseUrl() and parseCommandLine(). The environment belongs to the whole process, so it
 * is state that the tests share, and it has to be cleared between them.
 */
#include "quelvotest.h"
#include "platform/appsettings.h"

#include <QTemporaryDir>

class TestAppSettings : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void baseUrl_data();
    void baseUrl();
    void laterLayersWin();
    void missingServerStopsWithAMessage();
    void unreadableSettingsFileStopsWithAMessage();
    void commandLine_data();
    void commandLine();
};

// Qt Test calls this slot after each test function and each data row, even a failed one.
// laterLayersWin() leaves all three variables set; without the reset,
// missingServerStopsWithAMessage(), which runs next, would find a server in the environment and
// its first load() would succeed.
void TestAppSettings::cleanup()
{
    qunsetenv("QUELVO_SERVER_URL");
    qunsetenv("QUELVO_SETTINGS");
    qunsetenv("QUELVO_FACEBOOK_APP_ID");
}

// Rows for baseUrl(), which Qt Test pairs with this slot by the _data suffix. The accepted rows
// are https, or plain http to the local machine, and each result ends in exactly one slash.
void TestAppSettings::baseUrl_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected"); // empty: refused
    QTest::newRow("https gets its slash") << "https://content.example/app_vd"
                                          << "https://content.example/app_vd/";
    QTest::newRow("https kept") << "https://content.example/app_vd/"
                                << "https://content.example/app_vd/";
    QTest::newRow("loopback http") << "http://127.0.0.1:18080/app_vd/"
                                   << "http://127.0.0.1:18080/app_vd/";
    QTest::newRow("other loopback") << "http://127.4.5.6/app_vd"
                                    << "http://127.4.5.6/app_vd/";
    QTest::newRow("localhost") << "http://localhost:9/app_vd/"
                               << "http://localhost:9/app_vd/";
    QTest::newRow("ipv6 loopback") << "http://[::1]:9/app_vd/"
                                   << "http://[::1]:9/app_vd/";
    QTest::newRow("plain http elsewhere") << "http://content.example/app_vd/"
                                          << "";
    // A private address is still another machine on the network, so it doesn't get the loopback
    // exception.
    QTest::newRow("private address") << "http://192.168.0.2/app_vd/"
                                     << "";
    // This is an ordinary host name that only begins like the loopback address and may resolve
    // anywhere, so a prefix comparison would wrongly let plain http through.
    QTest::newRow("loopback look-alike") << "http://127.0.0.1.example/app_vd/"
                                         << "";
    QTest::newRow("file") << "file:///etc/app_vd/"
                          << "";
    // Text appended to such an address would land in the query instead of the path.
    QTest::newRow("query") << "https://content.example/app_vd/?a=b"
                           << "";
    QTest::newRow("no host") << "https:///app_vd/"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestAppSettings::baseUrl()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QString error;
    QCOMPARE(AppSettings::normaliseBaseUrl(input, &error), expected);
    // A message must be present exactly when the result is empty. The "empty" row therefore needs
    // one too, although its input and its result are both "".
    QCOMPARE(error.isEmpty(), !expected.isEmpty());
}

// Adds one layer at a time on top of the previous ones and loads the same object again, so each
// load() must replace the values that a stronger layer now supplies.
void TestAppSettings::laterLayersWin()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.json");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The three keys meet different fates below: the server and facebookAppId are overridden
    // twice, while pushSenderId stays as the file gave it.
    f.write(
        R"({"server": "https://from-file.example/app_vd/", "facebookAppId": "file-id", "pushSenderId": "file-push"})");
    f.close();

    AppSettings settings;
    QString error;
    qputenv("QUELVO_SETTINGS", file.toLocal8Bit());
    QVERIFY2(settings.load({"quelvo"}, &error), qPrintable(error));
    QCOMPARE(settings.serverUrl(), QStringLiteral("https://from-file.example/app_vd/"));

    // The missing trailing slash shows that a server taken from the environment is normalised as
    // well.
    qputenv("QUELVO_SERVER_URL", "https://from-env.example/app_vd");
    qputenv("QUELVO_FACEBOOK_APP_ID", "env-id");
    QVERIFY(settings.load({"quelvo"}, &error));
    QCOMPARE(settings.serverUrl(), QStringLiteral("https://from-env.example/app_vd/"));
    QCOMPARE(settings.value("facebookAppId"), QStringLiteral("env-id"));
    // No environment variable was set for this key, so the file's value must still show through
    // instead of being blanked.
    QCOMPARE(settings.value("pushSenderId"), QStringLiteral("file-push"));

    // Both variables are still set here, so the arguments have to beat the environment as well as
    // the file. The two options also cover both spellings, "--name value" and "--name=value".
    QVERIFY(settings.load({"quelvo", "--server", "http://127.0.0.1:5/app_vd/", "--facebook-app-id=cli-id"}, &error));
    QCOMPARE(settings.serverUrl(), QStringLiteral("http://127.0.0.1:5/app_vd/"));
    QCOMPARE(settings.value("facebookAppId"), QStringLiteral("cli-id"));
    // No layer in this test sets pushClient, so "desktop" is the built-in default.
    QCOMPARE(settings.value("pushClient"), QStringLiteral("desktop"));
}

void TestAppSettings::missingServerStopsWithAMessage()
{
    AppSettings settings;
    QString error;
    QVERIFY(!settings.load({"quelvo"}, &error));
    QVERIFY(error.contains("--server"));
    // The address is well formed but uses plain http to a host that isn't loopback, so load() must
    // apply the same rule that baseUrl() checks.
    QVERIFY(!settings.load({"quelvo", "--server", "http://content.example/app_vd/"}, &error));
    QVERIFY(error.contains("https"));
}

void TestAppSettings::unreadableSettingsFileStopsWithAMessage()
{
    QTemporaryDir dir;
    AppSettings settings;
    QString error;
    // The directory exists but the file doesn't. A settings file named explicitly must not be
    // skipped silently, and the message has to name it.
    QVERIFY(!settings.load({"quelvo", "--settings", dir.filePath("missing.json")}, &error));
    QVERIFY(error.contains("missing.json"));
    QFile f(dir.filePath("bad.json"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{not json");
    f.close();
    QVERIFY(!settings.load({"quelvo", "--settings", f.fileName()}, &error));
    QVERIFY(error.contains("JSON"));
}

void TestAppSettings::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Holds a CommandLine outcome as a plain int, which is why the rows and commandLine() cast the
    // enum.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("says"); // what the help or the refusal text holds
    using C = AppSettings::CommandLine;
    const QString server = "http://127.0.0.1:5/app_vd/";
    QTest::newRow("help") << QStringList{"quelvo", "--help"} << int(C::Help)
                          << QStringList{"--server <URL>", "--settings <FILE>", "--push-client", "--help"};
    QTest::newRow("short help") << QStringList{"quelvo", "-h"} << int(C::Help) << QStringList{"--server <URL>"};
    // Qt's standard help option also brings in --help-all; here it must be refused like any
    // unknown option.
    QTest::newRow("no Qt option list") << QStringList{"quelvo", "--help-all"} << int(C::Refused)
                                       << QStringList{"help-all", "--help"};
    QTest::newRow("help wins over the rest")
        << QStringList{"quelvo", "--server", server, "--help"} << int(C::Help) << QStringList{"--server <URL>"};
    QTest::newRow("server") << QStringList{"quelvo", "--server", server} << int(C::Run) << QStringList{};
    QTest::newRow("server=") << QStringList{"quelvo", "--server=" + server} << int(C::Run) << QStringList{};
    QTest::newRow("unknown option") << QStringList{"quelvo", "--serevr", server} << int(C::Refused)
                                    << QStringList{"serevr", "--help"};
    // The option is the last argument, so nothing is left to serve as its value.
    QTest::newRow("missing value") << QStringList{"quelvo", "--server"} << int(C::Refused)
                                   << QStringList{"Missing value", "--server", "--help"};
    QTest::newRow("stray argument") << QStringList{"quelvo", "--server", server, "extra"} << int(C::Refused)
                                    << QStringList{"extra"};
}

// The command line: help, the options of every setting, and a clear refusal of anything else.
void TestAppSettings::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(QStringList, says);
    const AppSettings::CommandLine command = AppSettings::parseCommandLine(arguments);
    QCOMPARE(int(command.outcome), outcome);
    for (const QString &text : says)
        QVERIFY2(command.text.contains(text), qPrintable(command.text));

    if (outcome == AppSettings::CommandLine::Help)
        return; // the app prints the help and ends before it loads anything
    AppSettings settings;
    QString error;
    // load() gets the same list and must agree with the parser: it succeeds only for Run rows, and
    // for a refusal such as "--serevr" it must report the parser's text word for word.
    const bool loads = settings.load(arguments, &error);
    QCOMPARE(loads, outcome == AppSettings::CommandLine::Run);
    if (loads)
        QCOMPARE(settings.serverUrl(), QStringLiteral("http://127.0.0.1:5/app_vd/"));
    else
        QCOMPARE(error, command.text);
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output is included at the end, once the
// class is known.
QUELVO_TEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
