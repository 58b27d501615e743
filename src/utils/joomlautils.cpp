#include "utils/joomlautils.h"

#include "events/appevents.h"
#include "platform/resourcebundle.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionkeys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QUuid>
#include <cmath>

JoomlaUtils::State JoomlaUtils::s;

JoomlaUtils *JoomlaUtils::instance()
{
    // The parent is fixed at the first call. Made before the application object exists, the
    // instance would have no parent to delete it.
    static JoomlaUtils *utils = new JoomlaUtils(QCoreApplication::instance());
    return utils;
}

JoomlaUtils *JoomlaUtils::create(QQmlEngine *, QJSEngine *)
{
    // The engine would otherwise take ownership of the singleton and could delete it while the
    // static members still emit through it.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

EventDispatcher &JoomlaUtils::staticEventDispatcher()
{
    static EventDispatcher *dispatcher = new EventDispatcher(instance());
    return *dispatcher;
}

bool JoomlaUtils::hasEventListener(const QString &type) const
{
    return staticEventDispatcher().hasEventListener(type);
}

bool JoomlaUtils::dispatchEvent(const QString &type, const QVariant &data)
{
    return staticEventDispatcher().dispatchEvent(type, data);
}

QString JoomlaUtils::getDeviceSO()
{
    if (kIsIOS)
        return QStringLiteral("IOS");
    if (kIsAndroid)
        return QStringLiteral("Android");
    return QString();
}

void JoomlaUtils::setUsernameJoomla(const QString &v)
{
    // Notifies even when the name is unchanged, unlike setFullNameJoomla.
    s.usernameJoomla = v;
    emit instance()->sessionChanged();
}

void JoomlaUtils::setPasswordJoomla(const QString &v)
{
    // No property exposes this value, so there is no signal to emit.
    s.passwordJoomla = v;
}

void JoomlaUtils::setIsUserLogged(bool v)
{
    SessionCookieUtils::setCookieVal(SessionKeys::kIsLogged, v);
    s.isUserLogged = v;
    emit instance()->sessionChanged();
}

void JoomlaUtils::announce(const char *property, const QVariant &oldValue, const QVariant &newValue)
{
    staticEventDispatcher().dispatchEvent(AppEvents::kPropertyChange,
                                          QVariantMap{{QStringLiteral("property"), QString::fromLatin1(property)},
                                                      {QStringLiteral("oldValue"), oldValue},
                                                      {QStringLiteral("newValue"), newValue}});
}

void JoomlaUtils::setFullNameJoomla(const QString &v)
{
    // An unchanged value stops here, which also ends the loop when a listener writes the same
    // value back.
    if (v == s.fullNameJoomla)
        return;
    // Copied before the assignment, because the event carries both the old and the new value.
    const QString old = s.fullNameJoomla;
    s.fullNameJoomla = v;
    announce("fullNameJoomla", old, v);
    emit instance()->fullNameJoomlaChanged();
}

void JoomlaUtils::setFirstAccess(const QString &v)
{
    if (v == s.firstAccess)
        return;
    const QString old = s.firstAccess;
    s.firstAccess = v;
    SessionCookieUtils::setCookieVal(SessionKeys::kFirst, v);
    announce("firstAccess", old, v);
    emit instance()->firstAccessChanged();
}

bool JoomlaUtils::isFacebookUser(std::optional<bool> flag)
{
    // An empty optional only reads the mark, whereas false is a value and clears it.
    if (flag)
        s.facebookUser = *flag;
    return s.facebookUser;
}

QueryPairs JoomlaUtils::getUserCredentialPairs()
{
    return {{QStringLiteral("username"), s.usernameJoomla}, {QStringLiteral("password"), s.passwordJoomla}};
}

QString JoomlaUtils::getUserCredentials()
{
    return joinPairs(getUserCredentialPairs());
}

RequestUrl JoomlaUtils::requestFrame(const QString &action)
{
    // The base is joined as it stands, so it must end in a slash: "x/" gives "x/index.php", "x"
    // gives "xindex.php".
    RequestUrl url(s.joomlaUrlBase + QStringLiteral("index.php"));
    url.add(QStringLiteral("option"), QStringLiteral("com_xml_request"))
        .add(QStringLiteral("view"), QStringLiteral("requesttables"))
        .add(QStringLiteral("tmpl"), QStringLiteral("raw"))
        .add(QStringLiteral("action"), action);
    return url;
}

static QString shortestNumber(double value)
{
    // Gives the fewest digits that still read back as the same double: 360.0 becomes "360" and
    // 411.5 stays "411.5".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

static QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString JoomlaUtils::dateText(const QDateTime &when)
{
    // The C locale keeps day and month names in English whatever the device's language.
    const QLocale c = QLocale::c();
    const int offset = when.offsetFromUtc();
    // The sign is removed before the division, or the remainder would be negative as well. An
    // offset of -12600 seconds gives 210 minutes, hence 3 and 30, written "GMT-0330".
    const int minutes = std::abs(offset) / 60;
    const QString zone = QStringLiteral("GMT%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                             .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return c.toString(when, QStringLiteral("ddd MMM d HH:mm:ss")) + QLatin1Char(' ') + zone + QLatin1Char(' ') +
           QString::number(when.date().year());
}

QString JoomlaUtils::getLogStuff()
{
    return joinPairs(getLogStuffPairs());
}

QueryPairs JoomlaUtils::getLogStuffPairs()
{
    QueryPairs suffix;
    suffix.append({QStringLiteral("versao"), minhaVersao()});
    suffix.append({QStringLiteral("is_ios"), boolText(kIsIOS)});
    suffix.append({QStringLiteral("is_android"), boolText(kIsAndroid)});
    suffix.append({QStringLiteral("username_log"), s.usernameJoomla});
    suffix.append({QStringLiteral("password_log"), s.passwordJoomla});

    // The screen keys and the locale come from the running window; when it is not there,
    // the keys still missing are left out and the suffix goes on with the date.
    if (const std::optional<ApplicationMetrics> m = s.metrics ? s.metrics() : std::nullopt) {
        suffix.append({QStringLiteral("width_cel"), shortestNumber(m->width)});
        suffix.append({QStringLiteral("height_cel"), shortestNumber(m->height)});
        // The design density goes out under two keys, here and as "dpiapp" below.
        suffix.append({QStringLiteral("dpi_app"), QString::number(m->designDpi)});
        suffix.append({QStringLiteral("dpi_runtime"), QString::number(m->runtimeDpi)});
        suffix.append({QStringLiteral("dpiapp"), QString::number(m->designDpi)});
        suffix.append({QStringLiteral("estou_no_velisa"), boolText(kIsVelisa)});
        const QStringList chain = ResourceBundle::instance()->localeChain();
        if (!chain.isEmpty())
            suffix.append({QStringLiteral("meuidioma"), chain.first()});
    }

    suffix.append({QStringLiteral("log_date"), dateText(QDateTime::currentDateTime())});
    const double random = QRandomGenerator::global()->generateDouble() * 100.0;
    // Rounds to the nearest whole number: 42.5 gives 43 and 99.7 gives 100. The result runs from 0
    // to 100 inclusive, and the two ends come up half as often as the others.
    suffix.append({QStringLiteral("meuRandi"), QString::number(static_cast<int>(std::floor(random + 0.5)))});
    // These pairs come on top of the "_log" ones, which are sent whether or not a user is logged
    // in.
    if (s.isUserLogged)
        suffix.append(getUserCredentialPairs());
    return suffix;
}

QString JoomlaUtils::getUUID_gambi()
{
    // Fewer than five characters counts as no identifier. The value in memory is tried first, then
    // the stored one, and only when both fail is a new one made and stored. A new one has 36
    // characters, so later calls return it directly.
    if (s.deviceUuid.size() < 5)
        s.deviceUuid = SessionCookieUtils::getCookieVal(QStringLiteral("UUID")).toString();
    if (s.deviceUuid.size() < 5) {
        s.deviceUuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        SessionCookieUtils::setCookieVal(QStringLiteral("UUID"), s.deviceUuid);
    }
    return s.deviceUuid;
}

void JoomlaUtils::resetForTests()
{
    // The base address is set once at start, so it has to survive the reset. The metrics provider
    // is dropped with the rest. Stored cookies are not touched, so getUUID_gambi can find the same
    // identifier again, and no change signal is emitted.
    const QString base = s.joomlaUrlBase;
    s = State();
    s.joomlaUrlBase = base;
}
