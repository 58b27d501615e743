#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
#include <functional>
#include <optional>

#include "platform/eventdispatcher.h"
#include "platform/requesturl.h"

#ifndef QUELVO_EDITION_VELISA
#define QUELVO_EDITION_VELISA 0
#endif

// What the application window tells the request suffix about the screen.
struct ApplicationMetrics
{
    double width = 0;  // in the application's own units
    double height = 0; // in the application's own units
    int designDpi = 240;
    int runtimeDpi = 240; // the device's density class
};

// What the whole app shares about the server and the session. Every member is static and
// lives for the life of the process; the single QObject instance only carries change
// notifications for QML and forwards the static dispatcher's operations.
class JoomlaUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString joomlaUrlBase READ joomlaUrlBase CONSTANT)
    Q_PROPERTY(QString _minhaVersao READ minhaVersao CONSTANT)
    Q_PROPERTY(bool isVelisa READ isVelisa CONSTANT)
    Q_PROPERTY(bool isIOS READ isIOS CONSTANT)
    Q_PROPERTY(bool isAndroid READ isAndroid CONSTANT)
    Q_PROPERTY(QString getDeviceSO READ getDeviceSO CONSTANT)
    Q_PROPERTY(QString usernameJoomla READ usernameJoomla NOTIFY sessionChanged)
    Q_PROPERTY(bool isUserLogged READ isUserLogged NOTIFY sessionChanged)
    Q_PROPERTY(QString fullNameJoomla READ fullNameJoomla WRITE setFullNameJoomla NOTIFY fullNameJoomlaChanged)
    Q_PROPERTY(QString firstAccess READ firstAccess WRITE setFirstAccess NOTIFY firstAccessChanged)
public:
    static constexpr bool kIsVelisa = QUELVO_EDITION_VELISA;
    static constexpr bool kIsIOS = false;
    static constexpr bool kIsAndroid = true;
    static constexpr const char *kMinhaVersao = "1.10.42";

    static JoomlaUtils *instance();
    static JoomlaUtils *create(QQmlEngine *, QJSEngine *);

    // Server base URL; set once from the settings at start.
    static QString joomlaUrlBase() { return s.joomlaUrlBase; }
    static void configure(const QString &baseUrl) { s.joomlaUrlBase = baseUrl; }

    static QString minhaVersao() { return QString::fromLatin1(kMinhaVersao); }
    // The edition built, unless a test shows the other one (setIsVelisaForTests).
    static bool isVelisa() { return s_velisaForTests.value_or(kIsVelisa); }
    static void setIsVelisaForTests(std::optional<bool> velisa) { s_velisaForTests = velisa; }
    static bool isIOS() { return kIsIOS; }
    static bool isAndroid() { return kIsAndroid; }
    static QString getDeviceSO();

    static QString usernameJoomla() { return s.usernameJoomla; }
    static void setUsernameJoomla(const QString &v);
    static QString passwordJoomla() { return s.passwordJoomla; }
    static void setPasswordJoomla(const QString &v);
    static bool isUserLogged() { return s.isUserLogged; }
    // Writes "_isLogged" first, at every assignment, then sets the member.
    static void setIsUserLogged(bool v);
    static QString fullNameJoomla() { return s.fullNameJoomla; }
    static void setFullNameJoomla(const QString &v);
    static QString firstAccess() { return s.firstAccess; }
    static void setFirstAccess(const QString &v);
    // With a flag, the Facebook mark becomes it; always returns the mark.
    static bool isFacebookUser(std::optional<bool> flag = std::nullopt);
    static QString deviceId() { return s.deviceId; }
    static void setDeviceId(const QString &v) { s.deviceId = v; }
    static bool AdMobActive() { return s.adMobActive; }
    static void setAdMobActive(bool v) { s.adMobActive = v; }
    static bool isCheckVersao() { return s.isCheckVersao; }
    static void setIsCheckVersao(bool v) { s.isCheckVersao = v; }

    // "&username=" + user name + "&password=" + hash, whatever the login state.
    Q_INVOKABLE static QString getUserCredentials();
    static QueryPairs getUserCredentialPairs();
    // The common query suffix, built anew at each call.
    Q_INVOKABLE static QString getLogStuff();
    static QueryPairs getLogStuffPairs();
    // base URL + "index.php?option=com_xml_request&view=requesttables&tmpl=raw&action=" + action
    static RequestUrl requestFrame(const QString &action);
    // The device identifier, made once per installation.
    Q_INVOKABLE static QString getUUID_gambi();
    // The date text of the suffix, e.g. "Sat Dec 26 06:37:03 GMT-0300 2026".
    static QString dateText(const QDateTime &when);

    // The application window supplies its size and densities; without it the suffix
    // carries no screen keys.
    using MetricsProvider = std::function<std::optional<ApplicationMetrics>()>;
    static void setMetricsProvider(MetricsProvider provider) { s.metrics = std::move(provider); }

    static EventDispatcher &staticEventDispatcher();
    Q_INVOKABLE bool hasEventListener(const QString &type) const;
    Q_INVOKABLE bool dispatchEvent(const QString &type, const QVariant &data = {});

    // Back to the values of a new process (tests).
    static void resetForTests();

signals:
    void sessionChanged();
    void fullNameJoomlaChanged();
    void firstAccessChanged();

private:
    using QObject::QObject;
    static void announce(const char *property, const QVariant &oldValue, const QVariant &newValue);

    struct State
    {
        QString joomlaUrlBase;
        QString usernameJoomla;
        QString passwordJoomla;
        bool isUserLogged = false;
        QString fullNameJoomla;
        bool facebookUser = false;
        QString firstAccess = QStringLiteral("1");
        QString deviceId;
        bool adMobActive = false;
        bool isCheckVersao = false;
        QString deviceUuid;
        MetricsProvider metrics;
    };
    static State s;
    static inline std::optional<bool> s_velisaForTests;
};
