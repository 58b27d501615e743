#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

// The app's settings, read in layers: built-in defaults, then a settings file (JSON
// object of key -> text), then the environment, then the command line. Each later
// layer wins. The settings file is named by --settings FILE or QUELVO_SETTINGS, and
// otherwise is settings.json in the app's configuration folder when it exists.
class AppSettings
{
public:
    struct Definition
    {
        const char *key;         // name in the settings file
        const char *environment; // environment variable
        const char *option;      // command-line option, without the leading "--"
        const char *valueName;   // the option's value in the help text
        const char *defaultValue;
        const char *description;
    };
    static const QList<Definition> &definitions();

    // What the command line asks for: a run, with the values of the options given; the help
    // text; or nothing, because an option is unknown, lacks its value or an argument is left over.
    struct CommandLine
    {
        enum Outcome { Run, Help, Refused };
        Outcome outcome = Run;
        QString text; // the help text, or what is wrong and where to look
        QString settingsFile;
        QHash<QString, QString> values; // setting key -> value
    };
    static CommandLine parseCommandLine(const QStringList &arguments);
    // Whether the raw command line asks for the help, before any application object reads it.
    static bool asksForHelp(int argc, char **argv);

    // Reads every layer. Returns false with a message for the user when the command line, or a
    // setting, is missing or refused (the app cannot start then).
    bool load(const QStringList &arguments, QString *error);

    QString value(const QString &key) const { return m_values.value(key); }
    void setValue(const QString &key, const QString &value) { m_values.insert(key, value); }

    // The content server's base URL, always ending with "/".
    QString serverUrl() const { return value(QStringLiteral("server")); }

    // A base URL must be https, except on a loopback host. Returns the normalised URL
    // (ending with "/"), or an empty string with a message.
    static QString normaliseBaseUrl(const QString &url, QString *error);
    static bool isLoopbackHost(const QString &host);

    // The settings of this run, once loaded by main().
    static AppSettings &current();

private:
    bool readFile(const QString &path, QString *error);

    QHash<QString, QString> m_values;
};
