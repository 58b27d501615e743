/*
 * Carries the app from construction to its first screen, then keeps window size, side menu,
 * navigator and session in step. start() takes the window and calls initialize(), which either
 * runs on into finishStart() or parks until the credential store or a timer calls back. After
 * that, control comes in through signals and QML calls: the navigator's viewAdded refreshes the
 * action bar, while the back key, logo and login handlers choose their step by the active view's
 * class name. The menu flags, m_size and m_window are shared by these paths.
 */
#include "quelvo.h"

#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertretry.h"
#include "events/appevents.h"
#include "platform/logging.h"
#include "platform/popup.h"

#include "platform/appsettings.h"
#include "platform/confirmationdialog.h"
#include "platform/credentialstore.h"
#include "platform/deviceservices.h"
#include "platform/operationalsystemutils.h"
#include "utils/layoututils.h"
#include "utils/layoututilsquelvo.h"
#include "utils/pendingaction.h"
#include "utils/pushmanager.h"
#include "utils/sessionmanagerutils.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionkeys.h"
#include "utils/usersession.h"
#include "views/appviews.h"
#include "views/viewmenulateral.h"
#include "views/viewnames.h"

#include <QEasingCurve>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cmath>
#include <utility>

namespace {
quelvo *s_instance = nullptr;

using namespace ViewNames;

// The density class nearest to the design density scaled by the window's pixel ratio.
int runtimeDensityClass(qreal devicePixelRatio)
{
    static const int classes[] = {120, 160, 240, 320, 480, 640};
    // A ratio of 1.5 gives 360, which lands on 320; a ratio of 3 gives 720, past the end of the
    // table, and lands on 640.
    const qreal dpi = quelvo::kDesignDpi * devicePixelRatio;
    int best = classes[0];
    for (int c : classes) {
        // The strict comparison keeps the lower class on a tie: 400 is 80 away from both 320 and
        // 480 and gives 320.
        if (std::abs(c - dpi) < std::abs(best - dpi))
            best = c;
    }
    return best;
}
} // namespace

quelvo::quelvo(DeviceServices *device, QObject *parent)
    : QObject(parent), m_device(device), m_mainvn(new ViewNavigatorOrvani2(this)),
      m_viewMenu(new ViewMenuLateral(this)), m_btnMenu(new ActionBarItem(QStringLiteral("btnMenu"), this)),
      m_paiDoLogo(new ActionBarItem(QStringLiteral("paiDoLogo"), this)),
      m_grupoDoVoltar(new ActionBarItem(QStringLiteral("grupoDoVoltar"), this)),
      m_btnVoltar(new ActionBarItem(QStringLiteral("btnVoltar"), this))
{
    Q_ASSERT(device);
    Q_ASSERT(!s_instance);
    s_instance = this;
    m_alertDialog = std::make_unique<AlertConfirmationDialog>();
    // A plain pointer beside the owning one: setConfirmationDialog() redirects m_dialog and leaves
    // the built-in dialog alive in m_alertDialog.
    m_dialog = m_alertDialog.get();
    m_pendingAction = SessionManagerUtils::pendingAction();
    registerAppViews();
    m_mainvn->setObjectName(QStringLiteral("mainvn"));
    // A default: initialize() may still replace it with the tutorial before finishStart() shows
    // the first view.
    m_mainvn->setFirstView(homeViewClass());
    connect(m_mainvn, &ViewNavigator::viewAdded, this, &quelvo::viewAdded);

    for (QVariantAnimation *slide : {&m_andaMenu, &m_closeMenu}) {
        slide->setDuration(kMenuSlideMs);
        slide->setEasingCurve(QEasingCurve::OutCubic);
        connect(slide, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &value) { setViewMenuX(value.toReal()); });
    }
    // Qt emits finished when an animation reaches its end, not on stop(), so a close cut short by
    // reopening the menu skips this step.
    connect(&m_closeMenu, &QAbstractAnimation::finished, this, [this] {
        m_mainvn->setTransitionsEnabled(true);
        emit reclaimMemory();
    });
    m_credentialWait.setSingleShot(true);
    m_credentialWait.setInterval(kCredentialWaitMs);
    connect(&m_credentialWait, &QTimer::timeout, this, &quelvo::credentialWaitElapsed);
    m_startupWritesHold.setSingleShot(true);
    m_startupWritesHold.setInterval(kStartupWritesHoldMs);
    connect(&m_startupWritesHold, &QTimer::timeout, this, &quelvo::releaseStartupWrites);
}

quelvo::~quelvo()
{
    m_andaMenu.stop();
    m_closeMenu.stop();
    // Ends a batch that is still held when the app closes before its first frame, while the other
    // members still exist.
    releaseStartupWrites();
    // The provider's lambda captures this object, so it must not outlive it. The flag keeps a run
    // without a window from removing a provider it did not set.
    if (m_providesMetrics)
        JoomlaUtils::setMetricsProvider(nullptr);
    if (HTTPServiceOrvani::host() == this)
        HTTPServiceOrvani::setHost(nullptr);
    s_instance = nullptr;
}

quelvo *quelvo::instance()
{
    return s_instance;
}

quelvo *quelvo::create(QQmlEngine *, QJSEngine *)
{
    if (!s_instance)
        qCWarning(lcApp, "Quelvo: the application object does not exist yet");
    else
        QQmlEngine::setObjectOwnership(s_instance, QQmlEngine::CppOwnership);
    return s_instance;
}

bool quelvo::isVelisa()
{
    return JoomlaUtils::isVelisa();
}

void quelvo::setIsVelisaForTests(std::optional<bool> velisa)
{
    JoomlaUtils::setIsVelisaForTests(velisa);
}

QString quelvo::homeViewClass() const
{
    return isVelisa() ? kViewVelisaFotos : kViewQuelvoHome;
}

QString quelvo::activeClass(const ViewNavigator *navigator)
{
    // An empty stack gives an empty name, so callers can compare it without a null check.
    const View *view = navigator->activeView();
    return view ? view->className() : QString();
}

// ---- start-up ----

void quelvo::start(QQuickWindow *window)
{
    m_window = window;
    if (window) {
        setApplicationSize(window->size());
        // Every request of the run reports the window, the device check of creation complete too.
        JoomlaUtils::setMetricsProvider([this] { return metrics(); });
        m_providesMetrics = true;
        // No sync on the way to the first frame: start-up's writes wait for it, in one commit.
        m_startupWrites.emplace();
        // frameSwapped can come from the render thread; queueing moves the store commit to this
        // object's thread and out of the frame itself. The connection drops after one delivery.
        connect(window, &QQuickWindow::frameSwapped, this, &quelvo::releaseStartupWrites,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        m_startupWritesHold.start();
    }
    m_splash.show(window);
    initialize();
}

void quelvo::initialize()
{
    m_startAwake = m_device->keepAwake();
    LayoutUtilsQuelvo profile;
    LayoutUtils::setLayoutAtual(&profile);
    // The flag is read before it is overwritten below. A run that finds anything but "0" starts on
    // the tutorial and stores "0", so the next run keeps the home view.
    JoomlaUtils::setFirstAccess(SessionCookieUtils::getCookieVal(SessionKeys::kFirst).toString());
    if (JoomlaUtils::firstAccess() != QLatin1String("0"))
        m_mainvn->setFirstView(kViewVelisaTutorial);
    SessionCookieUtils::setCookieVal(SessionKeys::kFirst, QStringLiteral("0"));
    CredentialStore &secrets = SessionCookieUtils::credentialStore();
    if (!UserSession::storedUserName().isEmpty() && secrets.isLoading()) {
        // Raised before the callback is registered, so that even an immediate callback would find
        // the wait open; the timer started afterwards would then find it closed and do nothing.
        m_waitingForCredentials = true;
        secrets.whenLoaded(this, [this] {
            if (endCredentialWait())
                finishStart();
        });
        m_credentialWait.start();
        return;
    }
    finishStart();
}

// True when start-up was waiting for the stored login's hash; the wait is over either way.
bool quelvo::endCredentialWait()
{
    m_credentialWait.stop();
    // Whichever of the two callers comes first gets true and runs finishStart(); the other gets
    // false. With the 1000 ms bound, a hash arriving at 400 ms stops the timer, and one arriving
    // at 1500 ms finds the start already finished.
    return std::exchange(m_waitingForCredentials, false);
}

void quelvo::credentialWaitElapsed()
{
    if (!endCredentialWait())
        return;
    qCWarning(lcApp,
              "The protected storage has not given the stored login's password hash within %d ms: the login is "
              "not restored and the app carries on logged out.",
              kCredentialWaitMs);
    finishStart();
}

// The rest of initialize (the session restore and the pending action), then the later phases.
void quelvo::finishStart()
{
    // The session is restored first, so the pending action and the first view start with the login
    // state already settled.
    doAutoLogin();
    if (m_pendingAction)
        m_pendingAction->init();
    m_mainvn->showFirstView();
    creationComplete();
    if (m_window)
        addedToStage();
    m_started = true;
}

void quelvo::releaseStartupWrites()
{
    // The frame, the timer and the destructor all lead here, in whatever order. Each step does
    // nothing when repeated, so a second call is harmless.
    m_startupWritesHold.stop();
    if (m_window)
        disconnect(m_window, &QQuickWindow::frameSwapped, this, &quelvo::releaseStartupWrites);
    m_startupWrites.reset();
}

void quelvo::creationComplete()
{
    if (m_window)
        m_device->lockPortrait();
    if (OperationalSystemUtils::isAndroid()) {
        m_backKeys.addHandler(
            this, [this](const QKeyEvent *event) { return appBackKeyHandler(event); }, BackKeyRouter::kAppPriority);
    }
    m_viewMenu->creationComplete();
    emit deviceCheckRequested();
}

void quelvo::addedToStage()
{
    m_backKeys.attach(m_window);
    const auto follow = [this] {
        if (m_window)
            setApplicationSize(m_window->size());
    };
    // When a resize raises both signals, the second call usually finds the size already stored and
    // setApplicationSize() returns at once.
    connect(m_window, &QWindow::widthChanged, this, follow);
    connect(m_window, &QWindow::heightChanged, this, follow);
    PushManager::init();
}

void quelvo::setApplicationSize(const QSizeF &size)
{
    if (size == m_size)
        return;
    // Stored before anything else, because closedMenuX() and the listeners of sizeChanged read
    // width() and height() from it.
    m_size = size;
    PopupManager::instance()->setApplicationSize(size);
    // Until its first opening the side menu rests where it goes when it closes.
    if (!m_viewMenuVisible)
        setViewMenuX(closedMenuX());
    emit sizeChanged();
}

std::optional<ApplicationMetrics> quelvo::metrics() const
{
    // m_window is a QPointer, so this also gives nothing again once the window has been destroyed.
    if (!m_window)
        return std::nullopt;
    return ApplicationMetrics{width(), height(), kDesignDpi, runtimeDensityClass(m_window->devicePixelRatio())};
}

// ---- session ----

void quelvo::doAutoLogin()
{
    UserSession::restore();
}

void quelvo::setJoomlaUtilsValues(const QVariantMap &user)
{
    UserSession::setJoomlaUtilsValues(user);
}

void quelvo::setSessionCookieValues(const QVariantMap &user)
{
    UserSession::setSessionCookieValues(user);
}

void quelvo::doLogin(const QVariantMap &user)
{
    UserSession::logIn(user);
    PushManager::registerServiceForPushNotifications();
    // A pending action wins over the move to the home screen, and it resumes after logIn() so that
    // it runs with the new session.
    if (m_pendingAction && m_pendingAction->hasPendingAction())
        m_pendingAction->continuaAcao();
    else if (activeClass(m_mainvn) == kViewLogin)
        // Not covered: uncovered again, the login screen would log in once more and lead home again.
        m_mainvn->replaceView(homeViewClass());
    else
        m_mainvn->pushView(homeViewClass());
}

void quelvo::doLogout()
{
    m_mainvn->popToFirstView();
    if (m_pendingAction)
        m_pendingAction->resetAtributos();
    // Asked before logOut(), which clears the session state.
    if (JoomlaUtils::isFacebookUser())
        emit facebookLogoutRequested();
    UserSession::logOut();
}

// ---- side menu ----

qreal quelvo::closedMenuX() const
{
    // Minus the longer side: 400 by 800 gives -800 in either orientation. A closed menu therefore
    // stays off the left edge when the device turns, although setApplicationSize() stops moving it
    // after its first opening.
    return width() > height() ? -width() : -height();
}

void quelvo::setViewMenuX(qreal x)
{
    if (x == m_viewMenuX)
        return;
    m_viewMenuX = x;
    emit viewMenuXChanged();
}

void quelvo::showVerticalMenu()
{
    // The menu does not open over a screen that stays until the app ends (the version lid).
    if (!m_menuIsOpened && m_mainvn->activeView() && m_mainvn->activeView()->isFinal())
        return;
    // A call may arrive in mid-slide; both animations drive the same x, so neither may keep
    // running beside the new one.
    m_andaMenu.stop();
    m_closeMenu.stop();
    if (!m_viewMenuVisible) {
        m_viewMenuVisible = true;
        emit viewMenuVisibleChanged();
    }
    View *active = m_mainvn->activeView();
    // m_menuIsOpened holds the old state until it flips below: true means this call closes the
    // menu, which also gives the covered view its input back.
    QVariantAnimation &slide = m_menuIsOpened ? m_closeMenu : m_andaMenu;
    if (active)
        active->setInputEnabled(m_menuIsOpened);
    // Starting from the current x avoids a jump on a reversal: reopened at -300, the menu runs
    // from -300 to 0.
    slide.setStartValue(m_viewMenuX);
    slide.setEndValue(m_menuIsOpened ? closedMenuX() : 0.0);
    slide.start();
    m_events.dispatchEvent(m_menuIsOpened ? AppEvents::kMenuFechando : AppEvents::kMenuAbrindo);
    m_menuIsOpened = !m_menuIsOpened;
    emit menuIsOpenedChanged();
}

void quelvo::viewMenu_swipeHandler(int offsetX)
{
    if (offsetX == -1 || offsetX == 1)
        showVerticalMenu();
}

// ---- navigator and action bar ----

void quelvo::viewAdded()
{
    const bool back = m_mainvn->length() > 1;
    m_btnVoltar->setVisible(back);
    m_btnVoltar->setEnabled(back);
    m_btnVoltar->setIncludeInLayout(back);
    const View *view = m_mainvn->activeView();
    // A view with its own content replaces all three areas together; an empty list in it leaves
    // that area empty and does not bring the default back.
    const std::optional<View::ActionBarContent> own = view ? view->actionBarContent() : std::nullopt;
    m_mainvn->setNavigationContent(own ? own->navigation : QList<QObject *>{m_btnMenu});
    m_mainvn->setTitleContent(own ? own->title : QList<QObject *>{m_paiDoLogo});
    m_mainvn->setActionContent(own ? own->action : QList<QObject *>{m_grupoDoVoltar});
    m_events.dispatchEvent(AppEvents::kVouMudarDeView);
    // The version lid lands: an open menu closes, so that none of its rows can lead away.
    if (m_menuIsOpened && m_mainvn->activeView() && m_mainvn->activeView()->isFinal())
        showVerticalMenu();
}

bool quelvo::appBackKeyHandler(const QKeyEvent *event)
{
    // Other keys are left unconsumed; a null event, from the back button, passes on as a back
    // request.
    if (event && !BackKeyRouter::isBackKey(event->key()))
        return false;
    const QString active = activeClass(m_mainvn);
    if (m_menuIsOpened) {
        showVerticalMenu();
    } else if (active == kViewQuelvoHome) {
        // Tested before the stack length: a home screen pushed by a login or the logo has views
        // beneath it, yet back asks to exit there.
        showExitAppDialogConfirmation();
    } else if (active == kViewVelisaVideos && width() > height()) {
        m_mainvn->activeView()->desviraTela();
    } else if (active == kViewTampa) {
        // The version lid stays.
    } else if (m_mainvn->length() > 1) {
        m_mainvn->popView();
    } else {
        showExitAppDialogConfirmation();
    }
    // Consumed even where nothing happened, so that the key goes no further and the version lid
    // holds.
    return true;
}

void quelvo::showExitAppDialogConfirmation()
{
    if (!OperationalSystemUtils::isAndroid() || !m_dialog)
        return;
    m_dialog->showConfirmation(qtTrId("POPUP_SAIR"), this, [this](bool commit) {
        if (commit)
            m_device->leaveApplication();
    });
}

void quelvo::logoDoHeader_clickHandler()
{
    const QVariantMap data{{kVisaoSalvo, QStringLiteral("vim_do_logo")}};
    const QString active = activeClass(m_mainvn);
    if (active != kViewQuelvoHome && active != kViewVelisaFotos && active != kViewVelisaVideos) {
        if (m_menuIsOpened)
            showVerticalMenu();
        // The home screen goes on top of the current one, which stays in the stack.
        m_mainvn->pushView(homeViewClass(), data);
        return;
    }
    if (isVelisa()) {
        // The feeds reload from their first post; any other screen falls back to the home screen.
        if (!m_mainvn->activeView()->atualiza(QString()))
            m_mainvn->pushView(kViewQuelvoHome, data);
        return;
    }
    m_mainvn->pushView(kViewQuelvoHome, data);
}

// ---- overlay, dialogs, settings ----

void quelvo::setPopupWaiting(bool on)
{
    if (on == m_alreadyWaiting)
        return;
    m_alreadyWaiting = on;
    emit popupWaitingChanged();
}

void quelvo::openRetryDialog(RetryDialog kind)
{
    // Listeners hear of the request first. The leading :: on the next call picks the free
    // function; the bare name would call this method again.
    emit retryDialogRequested(kind);
    ::openRetryDialog(kind);
}

QString quelvo::getFacebookId() const
{
    return AppSettings::current().value(QStringLiteral("facebookAppId"));
}

QString quelvo::gcmSenderId() const
{
    return AppSettings::current().value(QStringLiteral("pushSenderId"));
}
