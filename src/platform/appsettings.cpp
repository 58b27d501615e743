/*
 * Gathers the app's text settings from four sources and checks the content server address. One
 * table, definitions(), ties each setting's key to its environment variable, option and default;
 * the command-line parser and load() both walk it. load() fills m_values in rising priority:
 * defaults, settings file, environment, command line, so a later source overwrites an earlier one.
 * normaliseBaseUrl() comes last and sees just the server address that won.
 */
#include "platform/appsettings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

// A row holds, in order, the key in m_values, the environment variable, the option name, the
// value's placeholder in the help, the default and the help text. A new row is enough to make a
// setting readable from all sources. Keys must be unique, because load() inserts by key.
const QList<AppSettings::Definition> &AppSettings::definitions()
{
    static const QList<Definition> table = {
        {"server", "QUELVO_SERVER_URL", "server", "URL", "", "content server base URL, e.g. https://host/app_vd/"},
        {"facebookAppId", "QUELVO_FACEBOOK_APP_ID", "facebook-app-id", "ID", "", "Facebook application identifier"},
        {"facebookTestProfile", "QUELVO_FACEBOOK_TEST_PROFILE", "facebook-test-profile", "JSON", "",
         "profile the desktop Facebook stand-in logs in"},
        {"pushSenderId", "QUELVO_PUSH_SENDER_ID", "push-sender-id", "ID", "", "push-service sender identifier"},
        {"pushClient", "QUELVO_PUSH_CLIENT", "push-client", "desktop|fake", "desktop", "push client"},
        {"adUnitId", "QUELVO_AD_UNIT_ID", "ad-unit-id", "ID", "", "smart banner ad unit identifier"},
        {"adServerUrl", "QUELVO_AD_SERVER_URL", "ad-server", "URL", "", "interstitial ad server address"},
        {"adSiteId", "QUELVO_AD_SITE_ID", "ad-site-id", "ID", "", "interstitial ad site identifier"},
        {"adPageId", "QUELVO_AD_PAGE_ID", "ad-page-id", "ID", "", "interstitial ad page identifier"},
        {"adFormatId", "QUELVO_AD_FORMAT_ID", "ad-format-id", "ID", "", "interstitial ad format identifier"},
        {"videoPlayerKey", "QUELVO_VIDEO_PLAYER_KEY", "video-player-key", "KEY", "", "video player key"},
        {"youtubeHost", "QUELVO_YOUTUBE_HOST", "youtube-host", "URL", "https://www.youtube.com",
         "YouTube address of the shared watch pages"},
        {"vimeoHost", "QUELVO_VIMEO_HOST", "vimeo-host", "URL", "https://vimeo.com",
         "Vimeo address of the shared pages"},
        {"androidStoreUrl", "QUELVO_ANDROID_STORE_URL", "android-store-url", "URL",
         "https://play.google.com/store/apps", "address of the Android app store"},
        {"androidStoreId", "QUELVO_ANDROID_STORE_ID", "android-store-id", "ID", "br.com.quelvo.velisadurvane",
         "the app's identifier in the Android app store"},
        {"iosStoreUrl", "QUELVO_IOS_STORE_URL", "ios-store-url", "URL", "https://itunes.apple.com",
         "address of the iOS app store"},
        {"iosStoreName", "QUELVO_IOS_STORE_NAME", "ios-store-name", "NAME", "velisa-durvane",
         "the app's name in the iOS app store"},
        {"iosStoreNumber", "QUELVO_IOS_STORE_NUMBER", "ios-store-number", "NUMBER", "1000000000",
         "the app's number in the iOS app store"},
        {"youtubePlayerHost", "QUELVO_YOUTUBE_PLAYER_HOST", "youtube-player-host", "URL", "https://www.youtube.com",
         "address of the YouTube player pages"},
        {"vimeoPlayerHost", "QUELVO_VIMEO_PLAYER_HOST", "vimeo-player-host", "URL", "https://player.vimeo.com",
         "address of the Vimeo player pages"},
    };
    return table;
}

AppSettings &AppSettings::current()
{
    static AppSettings settings;
    return settings;
}

// Only sorts the arguments into an outcome; printing and ending the program are left to the
// caller. The first argument is taken as the program name and skipped.
AppSettings::CommandLine AppSettings::parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Quelvo app. Each setting may also come from the settings file or the environment; "
                       "the command line wins."));
    // Not addHelpOption(): its --help-all promises Qt's own options, which this text lacks.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    parser.addOption(help);
    const QCommandLineOption settingsFile(QStringLiteral("settings"),
                                          QStringLiteral("settings file: a JSON object of setting names and texts"),
                                          QStringLiteral("FILE"));
    parser.addOption(settingsFile);
    // Keeps the order of definitions(), so that the same index finds an option and its key further
    // down.
    QList<QCommandLineOption> options;
    for (const Definition &d : definitions()) {
        options.append(QCommandLineOption(
            QString::fromLatin1(d.option),
            QStringLiteral("%1 (%2)").arg(QString::fromUtf8(d.description), QString::fromLatin1(d.environment)),
            QString::fromLatin1(d.valueName)));
        parser.addOption(options.last());
    }

    CommandLine command;
    const QString seeHelp = QStringLiteral("Run quelvo --help for the options.");
    // Tested before the help option, so --help next to an unknown option is refused rather than
    // answered.
    if (!parser.parse(arguments)) {
        command.outcome = CommandLine::Refused;
        command.text = parser.errorText() + QLatin1Char('\n') + seeHelp;
        return command;
    }
    if (parser.isSet(help)) {
        command.outcome = CommandLine::Help;
        command.text = parser.helpText();
        return command;
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        command.outcome = CommandLine::Refused;
        command.text = QStringLiteral("Unexpected argument '%1'.").arg(extra.first()) + QLatin1Char('\n') + seeHelp;
        return command;
    }
    command.settingsFile = parser.value(settingsFile);
    for (qsizetype i = 0; i < options.size(); ++i) {
        // Only options actually given are stored. An empty entry for the others would overwrite
        // the file's and the environment's values in load().
        if (parser.isSet(options.at(i)))
            command.values.insert(QString::fromLatin1(definitions().at(i).key), parser.value(options.at(i)));
    }
    return command;
}

// Works on the raw arguments because main() needs the answer before the application object exists.
bool AppSettings::asksForHelp(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        // What follows -- is a positional argument, so a later --help no longer asks for help.
        if (qstrcmp(argv[i], "--") == 0)
            return false;
        if (qstrcmp(argv[i], "-h") == 0 || qstrcmp(argv[i], "--help") == 0)
            return true;
    }
    return false;
}

// On failure *error holds the reason, so the pointer must not be null. The values may then be only
// partly merged; main() ends the program in that case.
bool AppSettings::load(const QStringList &arguments, QString *error)
{
    const CommandLine command = parseCommandLine(arguments);
    if (command.outcome == CommandLine::Refused) {
        *error = command.text;
        return false;
    }
    // Starts from the defaults each time, so nothing from an earlier load survives.
    m_values.clear();
    for (const Definition &d : definitions())
        m_values.insert(QString::fromLatin1(d.key), QString::fromUtf8(d.defaultValue));

    // The --settings option beats this variable, and an empty variable counts as no file named.
    QString file = qEnvironmentVariable("QUELVO_SETTINGS");
    if (!command.settingsFile.isEmpty())
        file = command.settingsFile;
    // A file that was named must be readable or loading fails, while the default settings.json may
    // be absent.
    bool fileNamed = !file.isEmpty();
    if (!fileNamed) {
        // This folder depends on the organization and application names, so main() sets those
        // before it loads the settings.
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        file = QDir(dir).filePath(QStringLiteral("settings.json"));
    }
    if ((fileNamed || QFile::exists(file)) && !readFile(file, error))
        return false;

    for (const Definition &d : definitions()) {
        // A variable that is set but empty still counts: it replaces the file's value with an
        // empty text.
        if (qEnvironmentVariableIsSet(d.environment))
            m_values.insert(QString::fromLatin1(d.key), qEnvironmentVariable(d.environment));
    }
    for (auto it = command.values.begin(); it != command.values.end(); ++it)
        m_values.insert(it.key(), it.value());

    // Checked after the merge, so a bad address in the file does not matter when the command line
    // gives a good one.
    const QString base = normaliseBaseUrl(serverUrl(), error);
    if (base.isEmpty())
        return false;
    m_values.insert(QStringLiteral("server"), base);
    return true;
}

// Writes straight over the values already present, so it has to run after the defaults and before
// the environment. Keys that are not in the table are stored too.
bool AppSettings::readFile(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The settings file %1 cannot be read: %2").arg(path, f.errorString());
        return false;
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = QStringLiteral("The settings file %1 is not a JSON object: %2").arg(path, parse.errorString());
        return false;
    }
    const QJsonObject obj = doc.object();
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        // Values other than texts are skipped: "adSiteId": 12 leaves the default in place,
        // "adSiteId": "12" replaces it.
        if (it.value().isString())
            m_values.insert(it.key(), it.value().toString());
    }
    return true;
}

bool AppSettings::isLoopbackHost(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    // Only a literal IP address parses here and no name is looked up, so another host name for
    // this machine does not count as loopback.
    return address.setAddress(host) && address.isLoopback();
}

// Returns the address in the form the app uses, or an empty text with the reason in *error.
QString AppSettings::normaliseBaseUrl(const QString &text, QString *error)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *error = QStringLiteral("No content server is set. Start the app with --server URL "
                                "or set QUELVO_SERVER_URL.");
        return {};
    }
    // Strict mode rejects malformed text instead of repairing it, so a typing error is reported
    // and not guessed at.
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address typed without its scheme, such as host/app_vd, has an empty host and is refused
    // here.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        *error = QStringLiteral("The content server address \"%1\" is not a web address.").arg(trimmed);
        return {};
    }
    if (scheme == QLatin1String("http") && !isLoopbackHost(url.host())) {
        *error = QStringLiteral("The content server address must use https (plain http is accepted only "
                                "for a server on this machine): %1")
                     .arg(trimmed);
        return {};
    }
    // With a query the slash added below would land in the wrong place: /app?a=1 would become
    // /app?a=1/.
    if (url.hasQuery() || url.hasFragment()) {
        *error = QStringLiteral("The content server address must not carry a query or fragment: %1").arg(trimmed);
        return {};
    }
    QString result = url.toString(QUrl::FullyEncoded);
    // Relative names resolve below the base only when it ends in a slash: x against /app_vd gives
    // /x, against /app_vd/ it gives /app_vd/x.
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}
