// quelvo-content-server [--port N] [--strict] [--script ACTION=BEHAVIOUR]...
// Prints its base URL as the first line on stdout, then serves until SIGTERM or SIGINT.
// One line per request goes to stderr: method, path, action and any problem (never the query, which holds
// credentials).

#include "contentserver.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// At file scope because a signal handler gets no context argument. onSignal writes to the second
// end and the notifier watches the first.
int signalPipe[2] = {-1, -1};

// Restricted to write(), which is allowed inside a signal handler, whereas Qt calls are not. The
// byte's value is irrelevant; its arrival wakes the notifier.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// The socket pair and notifier exist before the handlers are installed, so onSignal never sees the
// initial -1. A signal that comes before the event loop starts is not lost: its byte waits in the
// socket and quits the application once the loop runs.
bool quitOnSignals(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] { app.quit(); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Lets interrupted system calls resume where the system supports it, instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Pictures are drawn with fonts, which need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quelvo-content-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The local content server for the Quelvo app."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (default: a free one)."), QStringLiteral("N"),
                                        QStringLiteral("0"));
    const QCommandLineOption strictOption(QStringLiteral("strict"),
                                          QStringLiteral("Answer 404 to any request outside the request frame."));
    const QCommandLineOption scriptOption(
        QStringLiteral("script"),
        QStringLiteral("Answer every call of ACTION so: normal, empty, error, http500, drop, malformed, trickle:MS "
                       "(a byte every MS ms, never ending), endless (a body that never ends), endless:BYTES (the "
                       "same, announcing BYTES), redirect:URL, delay:MS. May be repeated."),
        QStringLiteral("ACTION=BEHAVIOUR"));
    parser.addOption(portOption);
    parser.addOption(strictOption);
    parser.addOption(scriptOption);
    parser.process(app);

    QList<QPair<QString, Behaviour>> scripts;
    for (const QString &script : parser.values(scriptOption)) {
        Behaviour behaviour;
        const QString action = script.section(QLatin1Char('='), 0, 0);
        if (action.isEmpty() || !Behaviour::fromText(script.section(QLatin1Char('='), 1), &behaviour)) {
            std::fprintf(stderr, "quelvo-content-server: bad script '%s'\n", qPrintable(script));
            return 2;
        }
        scripts.append({action, behaviour});
    }

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "quelvo-content-server: bad port '%s'\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    ContentServer server;
    server.setStrict(parser.isSet(strictOption));
    for (const auto &[action, behaviour] : scripts)
        server.script(action, behaviour);
    if (!server.listen(quint16(port))) {
        std::fprintf(stderr, "quelvo-content-server: cannot listen on 127.0.0.1:%u: %s\n", port,
                     qPrintable(server.errorString()));
        return 1;
    }
    if (!quitOnSignals(app)) {
        std::fprintf(stderr, "quelvo-content-server: cannot watch for signals\n");
        return 1;
    }

    QObject::connect(&server, &ContentServer::requestReceived, &app, [](const ContentRequest &request) {
        QString line = request.method + QLatin1Char(' ') + request.path;
        if (!request.action.isEmpty())
            line += QStringLiteral(" action=") + request.action;
        if (!request.frameProblem.isEmpty())
            line += QStringLiteral(" [frame: ") + request.frameProblem + QLatin1Char(']');
        if (!request.suffixProblem.isEmpty())
            line += QStringLiteral(" [suffix: ") + request.suffixProblem + QLatin1Char(']');
        std::fprintf(stderr, "%s\n", qPrintable(line));
    });

    std::printf("%s\n", qPrintable(server.baseUrl()));
    std::fflush(stdout);
    return app.exec();
}
