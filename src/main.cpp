#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include "components/cache/imagecache.h"
#include "components/imageorvani_01.h"
#include "components/renderelemento.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "platform/adclient.h"
#include "platform/appsettings.h"
#include "platform/facebookclient.h"
#include "platform/credentialstore.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "platform/pushclient.h"
#include "platform/resourcebundle.h"
#include "platform/videoplayer.h"
#include "quelvo.h"
#include "utils/facebookmanagerutilsspreadium.h"
#include "utils/joomlautils.h"
#include "utils/pushmanager.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionkeys.h"
#include "webengine/webenginewebpane.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    // The help needs no screen: where none is chosen it comes without one, also on a machine
    // without a display.
    if (AppSettings::asksForHelp(argc, argv) && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web engine and the page-call scheme come before the application object.
    WebEngineWebPane::prepareBeforeApplication();
    QGuiApplication app(argc, argv);
    WebEngineWebPane::install();
    app.setOrganizationName(QStringLiteral("Quelvo"));
    app.setApplicationName(QStringLiteral("quelvo"));
    app.setApplicationVersion(QStringLiteral(QUELVO_APP_VERSION));

    const AppSettings::CommandLine command = AppSettings::parseCommandLine(app.arguments());
    if (command.outcome == AppSettings::CommandLine::Help) {
        std::fputs(qPrintable(command.text), stdout);
        return 0;
    }
    QString error;
    if (!AppSettings::current().load(app.arguments(), &error)) {
        std::fprintf(stderr, "quelvo: %s\n", qPrintable(error));
        return 2;
    }
    JoomlaUtils::configure(AppSettings::current().serverUrl());
    ImageCache::setBaseUrl(QUrl(JoomlaUtils::joomlaUrlBase()));

    auto credentials = std::make_unique<KeychainCredentialStore>(QString::fromLatin1(SessionCookieUtils::kStoreName));
    credentials->startReading({SessionKeys::kPasswordJoomla});
    SessionCookieUtils::setCredentialStore(std::move(credentials));
    ResourceBundle::instance()->setLocaleChain(ResourceBundle::systemLocaleChain());

    // The application object comes before the engine, so that no binding outlives it.
    DesktopDeviceServices device;
    // Supported only with an ad unit set: the banner is then drawn as a strip that says it stands in.
    DesktopAdClient ads(AppSettings::current().value(QStringLiteral("adUnitId")));
    AdClient::setInstance(&ads);
    quelvo application(&device);
    HTTPServiceOrvani::setHost(&application);
    PopupManager::instance()->setBackKeyRouter(&application.backKeyRouter());
    PushManager::setSenderId(application.gcmSenderId());
    if (AppSettings::current().value(QStringLiteral("pushClient")) == QLatin1String("fake")) {
        PushManager::setClientFactory([](const QString &) -> std::unique_ptr<PushClient> {
            return std::make_unique<FakePushClient>(FakePushClient::Config{});
        });
    }
    PushManager::setIdleModeReset([&application] { application.letDeviceSleep(); });
    QObject::connect(&application, &quelvo::facebookLogoutRequested, &application,
                     &FacebookManagerUtilsSpreadium::doLogout);
    AlertCadastrar::setFacebookLogin(&FacebookManagerUtilsSpreadium::initializeFacebook);
    // The desktop stand-in shows what a share would post in a message dialog of the app.
    DesktopFacebookClient::setPreviewPresenter([](const QString &text) { Alert::showMessage(text); });
    // The video players are the services' player pages in web views of their own.
    VideoPlayer::setFactory(
        [](const QUrl &page, QObject *parent) -> VideoPlayer * { return new WebVideoPlayer(page, parent); });
    // Pictures not laid out yet ask for the size of the area the view stack shows its views in.
    ImageOrvani_01::setViewNavigator(application.mainvn());

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(ResourceBundle::instance(), &ResourceBundle::localeChainChanged, &engine,
                     &QQmlEngine::retranslate);
    engine.load(QUrl(QStringLiteral("qrc:/Quelvo/Ui/Main.qml")));
    auto *window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    device.setWindow(window);
    QObject::connect(&application, &quelvo::deviceCheckRequested, &application, [] { RenderElemento::init(); });
    application.start(window);

    const int code = app.exec();
    SessionCookieUtils::setCredentialStore(nullptr); // finishes pending keychain writes
    return code;
}
