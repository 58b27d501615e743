#pragma once

#include <QObject>
#include <memory>
#include <QPointer>
#include <QSizeF>
#include <QTimer>
#include <QVariantAnimation>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/view_navigator/viewnavigatororvani2.h"
#include "platform/actionbaritem.h"
#include "platform/backkeyrouter.h"
#include "platform/deviceservices.h"
#include "platform/eventdispatcher.h"
#include "splashscreenloader.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"

class QKeyEvent;
class QQuickWindow;
class ConfirmationDialog;
class PendingAction;
class ViewMenuLateral;
Q_MOC_INCLUDE("views/viewmenulateral.h")

// The application object: the main window's behaviour. It owns the view stack `mainvn`, the side
// menu `viewMenu` with its slides, the action-bar parts and the waiting overlay; carries the app
// through start-up; logs users in and out; answers the back key and the action-bar buttons; and
// is the dispatcher of app events (events()). There is one per run (instance()); QML reaches it as
// the singleton Quelvo.
//
// Start-up: construct, then start(window) runs the phases in order: initialize, the first view,
// creation complete and, with a window, added to the stage. A stored login needs its password
// hash from the protected storage, which main() asks for early: while that read is on its way,
// start() returns after the first part of initialize and the window shows its splash; the rest
// runs when the hash is in, or after kCredentialWaitMs without it, logged out. The store writes
// of start-up go in one commit after the window's first frame (or kStartupWritesHoldMs).
class quelvo : public QObject, public RequestServiceHost
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Quelvo)
    QML_SINGLETON
    Q_PROPERTY(ViewNavigatorOrvani2 *mainvn READ mainvn CONSTANT)
    Q_PROPERTY(EventDispatcher *events READ events CONSTANT)
    Q_PROPERTY(ActionBarItem *btnMenu READ btnMenu CONSTANT)
    Q_PROPERTY(ActionBarItem *paiDoLogo READ paiDoLogo CONSTANT)
    Q_PROPERTY(ActionBarItem *grupoDoVoltar READ grupoDoVoltar CONSTANT)
    Q_PROPERTY(ActionBarItem *btnVoltar READ btnVoltar CONSTANT)
    Q_PROPERTY(ViewMenuLateral *viewMenu READ viewMenu CONSTANT)
    Q_PROPERTY(bool menuIsOpened READ menuIsOpened NOTIFY menuIsOpenedChanged)
    Q_PROPERTY(bool viewMenuVisible READ viewMenuVisible NOTIFY viewMenuVisibleChanged)
    Q_PROPERTY(qreal viewMenuX READ viewMenuX NOTIFY viewMenuXChanged)
    Q_PROPERTY(bool popupWaiting READ popupWaiting NOTIFY popupWaitingChanged)
    Q_PROPERTY(SplashScreenLoader *splashScreen READ splashScreen CONSTANT)
    Q_PROPERTY(qreal width READ width NOTIFY sizeChanged)
    Q_PROPERTY(qreal height READ height NOTIFY sizeChanged)
    Q_PROPERTY(QString gcmSenderId READ gcmSenderId CONSTANT)
public:
    static constexpr int kDesignDpi = 240;
    static constexpr int kMenuSlideMs = 350;
    // How long start-up waits for the protected storage to give a stored login's hash.
    static constexpr int kCredentialWaitMs = 1000;
    // How long start-up's store writes wait for the window's first frame at most.
    static constexpr int kStartupWritesHoldMs = 3000;

    // The device services must outlive the application object.
    explicit quelvo(DeviceServices *device, QObject *parent = nullptr);
    ~quelvo() override;

    static quelvo *instance();
    static quelvo *create(QQmlEngine *, QJSEngine *);

    // The edition: JoomlaUtils::isVelisa (which a test may set).
    static bool isVelisa();
    static void setIsVelisaForTests(std::optional<bool> velisa);

    // Collaborators plugged in by later parts of the app; without them the shell skips their step.
    // The exit question goes through the message dialog unless another one is set.
    void setConfirmationDialog(ConfirmationDialog *dialog) { m_dialog = dialog; }
    void setPendingAction(PendingAction *pending) { m_pendingAction = pending; }

    void start(QQuickWindow *window = nullptr);
    // The device's services (keep-awake holds, orientation); they outlive this object.
    DeviceServices *device() const { return m_device; }
    // Gives up the keep-awake that start-up took; holds of other parts stay.
    void letDeviceSleep() { m_startAwake.reset(); }
    // True once start() has run every phase.
    bool isStarted() const { return m_started; }

    ViewNavigatorOrvani2 *mainvn() const { return m_mainvn; }
    EventDispatcher *events() { return &m_events; }
    EventDispatcher &appEvents() override { return m_events; }
    BackKeyRouter &backKeyRouter() { return m_backKeys; }
    SplashScreenLoader *splashScreen() { return &m_splash; }

    ActionBarItem *btnMenu() const { return m_btnMenu; }
    ActionBarItem *paiDoLogo() const { return m_paiDoLogo; }
    ActionBarItem *grupoDoVoltar() const { return m_grupoDoVoltar; }
    ActionBarItem *btnVoltar() const { return m_btnVoltar; }

    // The application's size in its own units (design density 240).
    qreal width() const { return m_size.width(); }
    qreal height() const { return m_size.height(); }
    void setApplicationSize(const QSizeF &size);
    // What the request suffix reports of the window; nothing until the window exists.
    std::optional<ApplicationMetrics> metrics() const;

    // Session: the state and the store are UserSession's work; these add the navigation, the push
    // registration and the pending action that go with a login and a logout.
    void doAutoLogin();
    // user: nomeCompleto, usernameJoomla, passwordJoomla, isFacebookUser (the first and last may
    // be absent). Resumes the pending action, or else goes to the edition's home screen: pushed,
    // or in place of the login screen when that is on top. The caller dispatches "constroiMenu"
    // afterwards.
    Q_INVOKABLE void doLogin(const QVariantMap &user);
    // Back to the first view, the pending action dropped, a Facebook session ended, then the
    // session state and the stored login cleared.
    Q_INVOKABLE void doLogout();
    void setJoomlaUtilsValues(const QVariantMap &user);
    void setSessionCookieValues(const QVariantMap &user);

    // The edition's home screen: the photo feed in the personality edition, else the home grid.
    QString homeViewClass() const;

    // Side menu.
    ViewMenuLateral *viewMenu() const { return m_viewMenu; }
    bool menuIsOpened() const { return m_menuIsOpened; }
    bool viewMenuVisible() const { return m_viewMenuVisible; }
    qreal viewMenuX() const { return m_viewMenuX; }
    Q_INVOKABLE void showVerticalMenu();
    // A horizontal swipe on the side menu, offset -1 or +1.
    Q_INVOKABLE void viewMenu_swipeHandler(int offsetX);
    QVariantAnimation *andaMenu() { return &m_andaMenu; }
    QVariantAnimation *closeMenu() { return &m_closeMenu; }

    // The back key (event) or the back button (nullptr). Returns true when it consumed the key.
    bool appBackKeyHandler(const QKeyEvent *event = nullptr);
    Q_INVOKABLE void btnVoltar_clickHandler() { appBackKeyHandler(nullptr); }
    Q_INVOKABLE void btnMenu_clickHandler() { showVerticalMenu(); }
    Q_INVOKABLE void showExitAppDialogConfirmation();
    Q_INVOKABLE void logoDoHeader_clickHandler();

    // The waiting overlay: one flag, not a count.
    bool popupWaiting() const { return m_alreadyWaiting; }
    Q_INVOKABLE void setPopupWaiting(bool on) override;
    void openRetryDialog(RetryDialog kind) override;

    Q_INVOKABLE QString getFacebookId() const;
    QString gcmSenderId() const;

public slots:
    // The wait for the stored login's hash has passed its bound: start-up carries on logged out.
    void credentialWaitElapsed();
    // The first frame is shown (or the hold's bound passed): start-up's store writes go to disk.
    void releaseStartupWrites();

signals:
    void menuIsOpenedChanged();
    void viewMenuVisibleChanged();
    void viewMenuXChanged();
    void popupWaitingChanged();
    void sizeChanged();
    // The side menu has closed: a good moment to collect garbage.
    void reclaimMemory();
    // Seams for later parts of the app: the start-up device check, the Facebook logout and the
    // retry dialogs of the request services.
    void deviceCheckRequested();
    void facebookLogoutRequested();
    void retryDialogRequested(RequestServiceHost::RetryDialog kind);

private:
    void initialize();
    bool endCredentialWait();
    void finishStart();
    void creationComplete();
    void addedToStage();
    void viewAdded();
    qreal closedMenuX() const;
    void setViewMenuX(qreal x);
    static QString activeClass(const ViewNavigator *navigator);

    DeviceServices *m_device;
    DeviceServices::KeepAwakeHold m_startAwake;
    std::unique_ptr<ConfirmationDialog> m_alertDialog;
    ConfirmationDialog *m_dialog = nullptr;
    PendingAction *m_pendingAction = nullptr;
    EventDispatcher m_events;
    BackKeyRouter m_backKeys;
    SplashScreenLoader m_splash;
    ViewNavigatorOrvani2 *m_mainvn;
    ViewMenuLateral *m_viewMenu;
    ActionBarItem *m_btnMenu;
    ActionBarItem *m_paiDoLogo;
    ActionBarItem *m_grupoDoVoltar;
    ActionBarItem *m_btnVoltar;
    QVariantAnimation m_andaMenu;
    QVariantAnimation m_closeMenu;
    QTimer m_credentialWait;
    QTimer m_startupWritesHold;
    std::optional<SessionCookieUtils::Batch> m_startupWrites;
    QPointer<QQuickWindow> m_window;
    QSizeF m_size;
    qreal m_viewMenuX = 0;
    bool m_menuIsOpened = false;
    bool m_viewMenuVisible = false;
    bool m_alreadyWaiting = false;
    bool m_providesMetrics = false;
    bool m_waitingForCredentials = false;
    bool m_started = false;
};
