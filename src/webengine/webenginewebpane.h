#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <memory>

#include "platform/webpane.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The web pane of the app: a Qt WebEngine view drawn inside its holder's item, so that the side
// menu, the pop-ups and the dialogs over the screen cover it. A placed view port shows it filling
// the holder; a hidden one takes it out of sight. It stays invisible until its first placement.
//
// prepareBeforeApplication() must run before the application object is made.
class WebEngineWebPane : public WebPane
{
    Q_OBJECT
public:
    explicit WebEngineWebPane(QObject *parent = nullptr);
    ~WebEngineWebPane() override;

    // Registers the page-call scheme and starts the web engine; as root, without the engine's
    // sandbox (which cannot run as root).
    static void prepareBeforeApplication();
    // Makes every later web pane one of these.
    static void install();

    void setViewPort(const QRect &rect) override;
    std::optional<QRect> viewPort() const override { return m_viewPort; }
    void attach(QQuickItem *stage) override;
    bool isAttached() const override { return m_stage != nullptr; }
    void load(const QUrl &url) override;
    // The text as a page whose base is about:blank: nothing in it is relative to an origin of ours.
    void loadHtml(const QString &html) override;
    void stop() override;
    QImage grab() override;
    void runScript(const QString &script) override;

    QQuickItem *view() const { return m_view; }

    // The view's side.
    // navigationType: WebEngineNavigationRequest.NavigationType; a link counts as the user's only
    // when it follows the user's press on the view closely (a page's script "clicks" links too).
    Q_INVOKABLE bool filterNavigation(const QUrl &url, bool mainFrame, const QUrl &pageUrl, int navigationType = -1);
    Q_INVOKABLE void newWindow(const QUrl &url, const QUrl &pageUrl, bool userInitiated = false);
    // status: QWebEngineLoadingInfo::LoadStatus.
    Q_INVOKABLE void loadingChanged(const QUrl &url, int status);

    // How long after the user's press on the view a clicked link counts as the user's.
    static constexpr int kUserGestureMs = 3000;
    // Tests whose page runs no script navigation may widen the window, so that a slow engine on
    // a busy machine cannot make a real click look like a script's.
    static void setUserGestureWindow(int ms) { s_userGestureMs = ms; }

protected:
    // Presses on the view, seen on its window: tapped(), and the start of a user gesture.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QQuickItem *ensureView();
    void watchWindow();
    // Whether the user pressed on the view within the gesture window; a press counts for one link only.
    bool takeUserGesture();
    void applyViewPort();

    static inline int s_userGestureMs = kUserGestureMs;
    QRect m_viewPort{0, 0, kInitialViewPortSide, kInitialViewPortSide};
    bool m_placedOnce = false;
    QPointer<QQuickItem> m_stage;
    QPointer<QQuickItem> m_view;
    std::unique_ptr<QQmlEngine> m_ownEngine;
    QSet<QUrl> m_refused;
    QUrl m_pending;  // the page whose load started and has not been told yet
    QUrl m_finished; // the page told last as loaded
    QPointer<QQuickWindow> m_watchedWindow;
    QElapsedTimer m_userGesture; // since the user's last press on the view (invalid: none pending)
};
