#pragma once

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include "platform/eventdispatcher.h"
#include "platform/webpane.h"

#include <QQuickItem>

// The interstitial ad banner of a photo feed: once its feed is on the screen it asks the ad server
// for an ad, loads the ad into a plain web view that covers the window, counts the impression, and
// takes the ad away kHideMs after it has loaded. A tap on the ad (or a link the user clicks in it)
// opens the ad's address in the system browser, counts the click and asks for a new ad.
//
// When the side menu or the login sheet opens ("menuAbrindo") or another screen comes
// ("vouMudarDeView"), a picture of the ad takes the web view's place and the view moves out of
// sight; when the cover closes ("menuFechando") the picture goes and the ad does not come back.
//
// The ad call, its answer and both counting fetches go through TextFetch::current(); the browser is
// SystemBrowser::current(); the view comes from WebPane::create(). Only absolute http(s) script
// addresses are loaded, or the answer's HTML as a page with a blank base; an answer with nothing to
// load, a failed fetch or an answer that is not JSON is a failure ("zicaDeBanner", out of sight).
// In the personality edition the banner does nothing at all.
class WebPaneUIComponentBannerAndroid : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A banner belongs to its photo feed.")
    Q_PROPERTY(bool is_intersitial READ is_intersitial WRITE setIs_intersitial NOTIFY changed)
    Q_PROPERTY(QString idBlogueira READ idBlogueira NOTIFY changed)
    Q_PROPERTY(bool ponhoBanner READ ponhoBanner WRITE setPonhoBanner NOTIFY changed)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY sizeChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY sizeChanged)
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY snapshotChanged)
    Q_PROPERTY(bool onScreen READ onScreen NOTIFY placementChanged)
public:
    static constexpr int kRelayoutMs = 800;
    static constexpr int kHideMs = 4500;
    // Where a view port out of sight stands.
    static constexpr int kHiddenX = 4000;
    // The side of a snapshot whose size rounds to nothing.
    static constexpr int kEmptySnapshotSide = 10;
    // Longer than this, a script address is one; a page text and a counting address must be longer
    // than their own bounds.
    static constexpr int kMinScriptUrl = 2;
    static constexpr int kMinPage = 5;
    static constexpr int kMinCountUrl = 7;

    enum class State { Idle, Calling, Loading, Shown, OutOfSight };
    Q_ENUM(State)

    // Where a navigation of the ad's page goes.
    enum class Verdict { Load, Browser, Drop };

    // What the banner reads of the app; tests replace any of them.
    struct Environment
    {
        std::function<qint64()> now;             // milliseconds since the Unix epoch (UTC)
        std::function<bool()> photoFeedIsActive; // the view stack shows a photo feed
        std::function<bool()> covered;           // the side menu or a modal sheet is open
        std::function<qreal()> scale;            // device pixels per application unit
        std::function<QQuickItem *()> stage;     // the item the web view is drawn in
    };
    // Reads the application object, its view stack, the pop-ups and the clock.
    static Environment appEnvironment();

    // Listens to appEvents (may be null) in the network edition only.
    explicit WebPaneUIComponentBannerAndroid(EventDispatcher *appEvents, QObject *parent = nullptr);
    ~WebPaneUIComponentBannerAndroid() override;

    Environment &environment() { return m_env; }

    bool is_intersitial() const { return m_isIntersitial; }
    void setIs_intersitial(bool on);
    QString idBlogueira() const { return m_idBlogueira; }
    // An absent value (null or invalid) becomes the text "null".
    void setIdBlogueira(const QVariant &id);
    bool ponhoBanner() const { return m_ponhoBanner; }
    void setPonhoBanner(bool on);
    qreal width() const { return m_width; }
    void setWidth(qreal width);
    qreal height() const { return m_height; }
    // A height above 0 puts the banner out of sight and restarts the relayout.
    void setHeight(qreal height);

    // The holder's screen shows the banner: with ponhoBanner set, an ad call (network edition).
    void addedToStage();
    // Out of sight, and the snapshot removed.
    Q_INVOKABLE void hideFull();
    // Out of sight, then the web view released.
    void dispose();

    // The ad call: the ad server's address with the account's ids, the time, the blogger, the
    // device's identifier and the user agent.
    QUrl adCallAddress() const;
    static Verdict navigationVerdict(const WebPane::Navigation &navigation);

    State state() const { return m_state; }
    bool onScreen() const;
    bool hasSnapshot() const { return !m_snapshot.isNull(); }
    QImage snapshot() const { return m_snapshot; }
    const QJsonObject &objJSONparseado() const { return m_record; }
    bool deuZica() const { return m_deuZica; }
    bool jahDispareiBannerPrint() const { return m_jahDispareiBannerPrint; }
    bool jahDispareiBannerClick() const { return m_jahDispareiBannerClick; }
    bool jahMandeiAbrirURLnoBrowser() const { return m_jahMandeiAbrirURLnoBrowser; }
    // Nothing once disposed.
    WebPane *webView() const { return m_webView.get(); }
    QTimer &relayoutTimer() { return m_relayoutTimer; }
    QTimer &timerRemoveBanner() { return m_timerRemoveBanner; }

public slots:
    void relayoutTick();
    void removeBannerTick();
    // A tap on the ad.
    void clickBannerHandler();

signals:
    void changed();
    void sizeChanged();
    void snapshotChanged();
    void placementChanged();
    // An ad was put on the screen.
    void complete();
    // The web view's events, passed on.
    void webViewComplete();
    void webViewError();
    void locationChanging(const QUrl &url);

private:
    void initTudo();
    void jsonLoaded(const QString &text);
    void criaBanner();
    void onWebPageLoadComplete();
    void dispararImprimiBannerURL();
    void dispararContabilizarBannerClickSmart();
    bool locationChangingHandler(const WebPane::Navigation &navigation);
    void openInBrowser(const QString &address);
    void fileLoadFailed();
    void moveSaida();
    void moveEntradaFull();
    void countAt(const QString &address, bool *flag);
    void putOnScreen();
    void putOutOfSight();
    void hide();
    void restartRelayout();
    void setState(State state);
    QSize pixelSize() const;

    Environment m_env;
    QPointer<EventDispatcher> m_appEvents;
    std::unique_ptr<WebPane> m_webView;
    bool m_networkEdition;
    bool m_isIntersitial = false;
    QString m_idBlogueira = QStringLiteral("0");
    bool m_ponhoBanner = true;
    qreal m_width = 0;
    qreal m_height = 0;
    bool m_started = false;
    QPointer<QQuickItem> m_stage;
    QJsonObject m_record;
    bool m_jahDispareiBannerPrint = false;
    bool m_jahDispareiBannerClick = false;
    bool m_jahMandeiAbrirURLnoBrowser = false;
    bool m_deuZica = false;
    // The page's focus counts as a tap once an ad has loaded.
    bool m_tapsCount = false;
    // The load of the ad in the view has not completed yet.
    bool m_awaitingLoad = false;
    // An ad stands on the screen (from its load until the hide timer, a cover or a failure).
    bool m_showing = false;
    // The view port is over the window.
    bool m_placed = false;
    // Only the answer of the latest ad call counts.
    quint64 m_call = 0;
    QTimer m_relayoutTimer;
    QTimer m_timerRemoveBanner;
    QImage m_snapshot;
    State m_state = State::Idle;
};
