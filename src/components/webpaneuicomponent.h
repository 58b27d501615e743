#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "platform/pagecallbridge.h"
#include "platform/webpane.h"

class AppEvent;

// Holds one web view in a screen and keeps it in step with what covers the screen. When the side
// menu or the login sheet opens ("menuAbrindo") or another screen comes ("vouMudarDeView"), the
// view moves out of sight (x = kHiddenX device pixels) and a still picture of it stays in the
// holder's place; kRelayoutMs after the cover has gone ("menuFechando") or after the holder's last
// size change, show() places it again. Placing waits while the side menu or a pop-up is open, while
// the holder is off the window and while its screen is not the active one.
//
// show() loads url with the marker "sbrubbles=nada" and the user's credentials added to its query
// (read at each call, so a login or a logout reloads the page), and only when that address differs
// from the last one shown. The address's values are percent-encoded, so no value adds a key.
//
// The page's navigations follow the link rule of webLinkVerdict() on url's origin: other origins
// open in the system browser. Page calls ("tuoba:" addresses) go to the bridge, which answers only
// the main frame of a page on url's origin. The view is released with the holder, or by dispose().
class WebPaneUIComponent : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString location READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString ultimaUrlQuePassouPeloShow READ ultimaUrlQuePassouPeloShow NOTIFY shown)
    Q_PROPERTY(bool screenActive READ screenActive WRITE setScreenActive NOTIFY screenActiveChanged)
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY snapshotChanged)
public:
    static constexpr int kRelayoutMs = 800;
    static constexpr int kHiddenX = 4000;
    // A view port left of this counts as placed.
    static constexpr int kPlacedBelowX = 3000;
    // The largest snapshot side; a larger holder is drawn at the application's size.
    static constexpr int kMaxSnapshotSide = 8192;

    explicit WebPaneUIComponent(QQuickItem *parent = nullptr);
    ~WebPaneUIComponent() override;

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString ultimaUrlQuePassouPeloShow() const { return m_lastShown; }
    // Whether the holder's screen is the one shown; a screen that is not holds its view back.
    bool screenActive() const { return m_screenActive; }
    void setScreenActive(bool active);
    bool hasSnapshot() const { return !m_snapshot.isNull(); }
    QImage snapshot() const { return m_snapshot; }
    int snapshotsTaken() const { return m_snapshotsTaken; }

    // Nothing once disposed.
    WebPane *webPane() const { return m_pane.get(); }
    PageCallBridge &bridge() { return m_bridge; }
    // url + "?sbrubbles=nada" + the credentials, as show() loads it.
    QUrl pageAddress() const;
    // Device pixels per layout unit.
    qreal scale() const;

    // The relayout timer; a tick stops it and, once the holder has been sized, shows the page.
    QTimer timer;

    Q_INVOKABLE void show(const QString &address = QString());
    Q_INVOKABLE void hide();
    // A picture of the view in the holder's place, then hide(); nothing when already hidden.
    Q_INVOKABLE void moveSaida();
    // Brings a hidden view back after the relayout delay.
    Q_INVOKABLE void moveEntrada();
    Q_INVOKABLE void moveEntradaFull() { restartTimer(); }
    Q_INVOKABLE void resizeHandler();
    // Hides the view and releases it.
    Q_INVOKABLE void dispose();

    void paint(QPainter *painter) override;

public slots:
    void relayoutTick();

signals:
    void urlChanged();
    void shown();
    void screenActiveChanged();
    void snapshotChanged();
    // The view's load notifications, passed on once the holder has been in a window.
    void complete(const QUrl &url);
    void loadError(const QUrl &url);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    bool isOnStage() const { return window() != nullptr; }
    bool coverIsOpen() const;
    bool isHidden() const;
    QRect placedViewPort() const;
    void place();
    void restartTimer();
    void loadFinished(const QUrl &url);
    void loadFailed(const QUrl &url);
    bool filterNavigation(const WebPane::Navigation &navigation);
    // A cover has gone: a hidden view comes back after the relayout delay.
    void coverGone();

    std::unique_ptr<WebPane> m_pane;
    PageCallBridge m_bridge;
    QString m_url;
    QString m_lastShown;
    QImage m_snapshot;
    int m_snapshotsTaken = 0;
    bool m_timerHasAction = false;
    bool m_wasOnStage = false;
    bool m_screenActive = true;
};
