#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include "platform/appsettings.h"
#include "platform/credentialstore.h"
#include "platform/resourcebundle.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Quelvo"));
    app.setApplicationName(QStringLiteral("quelvo"));
    app.setApplicationVersion(QStringLiteral(QUELVO_APP_VERSION));

    QString error;
    if (!AppSettings::current().load(app.arguments(), &error)) {
        std::fprintf(stderr, "quelvo: %s\n", qPrintable(error));
        return 2;
    }
    JoomlaUtils::configure(AppSettings::current().serverUrl());

    auto credentials = std::make_unique<KeychainCredentialStore>(QString::fromLatin1(SessionCookieUtils::kStoreName));
    credentials->preload({QStringLiteral("_passwordJoomla")});
    SessionCookieUtils::setCredentialStore(std::move(credentials));
    ResourceBundle::instance()->setLocaleChain(ResourceBundle::systemLocaleChain());

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(ResourceBundle::instance(), &ResourceBundle::localeChainChanged, &engine,
                     &QQmlEngine::retranslate);
    engine.load(QUrl(QStringLiteral("qrc:/Quelvo/Ui/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    const int code = app.exec();
    SessionCookieUtils::setCredentialStore(nullptr); // finishes pending keychain writes
    return code;
}
