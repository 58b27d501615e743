/*
 * Gathers the settings into one key-to-text map, driven by a table that ties each key to its
 * environment variable, option and default. load() writes the layers in rising precedence, each
 * insert replacing the earlier value, and then checks and normalises the server address that won.
 * Values read before load() are empty unless set by hand. The error pointers must be valid,
 * because failures write through them without a null test.
 */
#include "platform/appsettings.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

// A new row here is enough to give a setting its default, variable and option, as load() loops
// over this table for all three. The keys must be unique, since they index the map.
const QList<AppSettings::Definition> &AppSettings::definitions()
{
    static const QList<Definition> table = {
        {"server", "QUELVO_SERVER_URL", "server", "", "content server base URL, e.g. https://host/app_vd/"},
        {"facebookAppId", "QUELVO_FACEBOOK_APP_ID", "facebook-app-id", "", "Facebook application identifier"},
        {"facebookTestProfile", "QUELVO_FACEBOOK_TEST_PROFILE", "facebook-test-profile", "",
         "profile the desktop Facebook stand-in logs in"},
        {"pushSenderId", "QUELVO_PUSH_SENDER_ID", "push-sender-id", "", "push-service sender identifier"},
        {"pushClient", "QUELVO_PUSH_CLIENT", "push-client", "desktop", "push client: desktop or fake"},
        {"adUnitId", "QUELVO_AD_UNIT_ID", "ad-unit-id", "", "smart banner ad unit identifier"},
        {"adServerUrl", "QUELVO_AD_SERVER_URL", "ad-server", "", "interstitial ad server address"},
        {"adSiteId", "QUELVO_AD_SITE_ID", "ad-site-id", "", "interstitial ad site identifier"},
        {"adPageId", "QUELVO_AD_PAGE_ID", "ad-page-id", "", "interstitial ad page identifier"},
        {"adFormatId", "QUELVO_AD_FORMAT_ID", "ad-format-id", "", "interstitial ad format identifier"},
        {"videoPlayerKey", "QUELVO_VIDEO_PLAYER_KEY", "video-player-key", "", "video player key"},
    };
    return table;
}

// One shared instance, created empty on first use; it holds nothing until load() or setValue()
// fills it.
AppSettings &AppSettings::current()
{
    static AppSettings settings;
    return settings;
}

// On a false return the map keeps whatever the layers had written so far, so its values are not a
// finished configuration.
bool AppSettings::load(const QStringList &arguments, QString *error)
{
    // Starting from the defaults keeps values of an earlier load from leaking into this one.
    m_values.clear();
    for (const Definition &d : definitions())
        m_values.insert(QString::fromLatin1(d.key), QString::fromUtf8(d.defaultValue));

    QString file = qEnvironmentVariable("QUELVO_SETTINGS");
    const int fileArg = arguments.indexOf(QStringLiteral("--settings"));
    // The command line beats the variable. A trailing --settings with nothing after it leaves the
    // variable's file in force.
    if (fileArg >= 0 && fileArg + 1 < arguments.size())
        file = arguments.at(fileArg + 1);
    bool fileNamed = !file.isEmpty();
    if (!fileNamed) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        file = QDir(dir).filePath(QStringLiteral("settings.json"));
    }
    // A file someone named must be readable, so its absence is an error; the default file may
    // simply not exist.
    if ((fileNamed || QFile::exists(file)) && !readFile(file, error))
        return false;

    for (const Definition &d : definitions()) {
        // The test is for being set, not for having text: a variable set to "" still overrides the
        // file's value.
        if (qEnvironmentVariableIsSet(d.environment))
            m_values.insert(QString::fromLatin1(d.key), qEnvironmentVariable(d.environment));
    }
    // Arguments are taken left to right, so the last repeat of an option wins. Both "--server URL"
    // and "--server=URL" work; an option at the very end without a value is ignored.
    for (int i = 0; i < arguments.size(); ++i) {
        for (const Definition &d : definitions()) {
            const QString option = QStringLiteral("--") + QString::fromLatin1(d.option);
            if (arguments.at(i) == option && i + 1 < arguments.size())
                m_values.insert(QString::fromLatin1(d.key), arguments.at(i + 1));
            else if (arguments.at(i).startsWith(option + QLatin1Char('=')))
                m_values.insert(QString::fromLatin1(d.key), arguments.at(i).mid(option.size() + 1));
        }
    }

    // Checking only after all layers are merged means a bad address in the file does no harm when
    // a later layer replaces it.
    const QString base = normaliseBaseUrl(serverUrl(), error);
    if (base.isEmpty())
        return false;
    m_values.insert(QStringLiteral("server"), base);
    return true;
}

// Merges the file into the map only after the whole text has parsed as an object, so a broken file
// changes no value.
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
        // A value that is not a string is skipped: {"adSiteId": 12} leaves the default in place.
        // Keys outside the table are stored too.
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
    return address.setAddress(host) && address.isLoopback();
}

QString AppSettings::normaliseBaseUrl(const QString &text, QString *error)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *error = QStringLiteral("No content server is set. Start the app with --server URL "
                                "or set QUELVO_SERVER_URL.");
        return {};
    }
    // Strict mode makes malformed text invalid instead of quietly repairing it.
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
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
    // This must come before the slash is added, which would otherwise land inside the query or
    // fragment.
    if (url.hasQuery() || url.hasFragment()) {
        *error = QStringLiteral("The content server address must not carry a query or fragment: %1").arg(trimmed);
        return {};
    }
    QString result = url.toString(QUrl::FullyEncoded);
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}
