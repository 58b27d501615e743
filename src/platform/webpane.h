#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QQuickItem;

// One web view as its holder drives it: a view port in device pixels that either shows the page
// or keeps it out of sight, a stage (the holder's item) that the view is drawn in, page loads with
// their outcome, a picture of the view port, and scripts run in the page for its bridge.
//
// Every navigation the page makes (links, scripts, frames, redirects, new windows) is put to the
// navigation filter first; the view goes on only when the filter says so.
class WebPane : public QObject
{
    Q_OBJECT
public:
    struct Navigation
    {
        QUrl url;
        bool mainFrame = true;
        // The main frame's address when the navigation started (empty before the first load).
        QUrl pageUrl;
        // Asked for a new window (a link with a target, window.open).
        bool newWindow = false;
        // The user clicked a link (not a script, a redirect or a form sent by a script).
        bool userClicked = false;
        // The app asked for it (load(), loadHtml()); a page cannot make one of these.
        bool byApp = false;
    };
    // Returns true when the view goes on with the navigation.
    using NavigationFilter = std::function<bool(const Navigation &)>;
    using Factory = std::function<std::unique_ptr<WebPane>()>;

    // The view port of a view just made: at the top-left corner, this large.
    static constexpr int kInitialViewPortSide = 400;

    using QObject::QObject;

    virtual void setViewPort(const QRect &rect) = 0;
    // Nothing when the view port cannot be read.
    virtual std::optional<QRect> viewPort() const = 0;
    // Draws the view in the stage (the holder's item); nullptr takes it out.
    virtual void attach(QQuickItem *stage) = 0;
    virtual bool isAttached() const = 0;
    virtual void load(const QUrl &url) = 0;
    // Loads the text as a page of no origin of ours (no file, no server of the app). The default
    // loads it as a data: address.
    virtual void loadHtml(const QString &html);
    // Stops the page's loading; a pane that cannot stop lets it run (the default).
    virtual void stop() {}
    // The view port as a picture; a null image when it cannot be drawn.
    virtual QImage grab() = 0;
    // Runs a script in the page's main frame (the bridge's answers).
    virtual void runScript(const QString &script) = 0;

    // Without a filter every navigation is refused.
    void setNavigationFilter(NavigationFilter filter) { m_filter = std::move(filter); }
    bool allows(const Navigation &navigation) const { return m_filter && m_filter(navigation); }

    // The web views of this run: the one set last makes them, else the recording one.
    static std::unique_ptr<WebPane> create();
    static void setFactory(Factory factory);

signals:
    void loadFinished(const QUrl &url);
    void loadFailed(const QUrl &url);
    // The user pressed on the view.
    void tapped();

private:
    NavigationFilter m_filter;
};

// Where a page's navigation goes: on in the view, out to the system browser, or nowhere.
enum class WebLinkVerdict { Load, Browser, Drop };

// The link rule of a page from `origin` (scheme, host and port): a main-frame navigation stays in
// the view on the page's own origin and goes to the system browser on another http(s) origin; a
// frame loads http(s) and about: addresses; anything else (file:, data:, javascript:, a custom
// scheme) is dropped. A new window follows the main frame's rule.
WebLinkVerdict webLinkVerdict(const WebPane::Navigation &navigation, const QUrl &origin);
// Scheme, host and port (the scheme's default when none is given) are the same.
bool isSameOrigin(const QUrl &a, const QUrl &b);

// A web pane that shows nothing and records what it is asked, for tests (and where no web engine
// is linked). finishLoad() and navigate() play the page's side.
class RecordingWebPane : public WebPane
{
    Q_OBJECT
public:
    explicit RecordingWebPane(QObject *parent = nullptr);
    ~RecordingWebPane() override;

    void setViewPort(const QRect &rect) override;
    std::optional<QRect> viewPort() const override;
    void attach(QQuickItem *stage) override { m_stage = stage; }
    bool isAttached() const override { return m_stage != nullptr; }
    void load(const QUrl &url) override { loads.append(url); }
    void loadHtml(const QString &html) override { htmlLoads.append(html); }
    void stop() override { ++stops; }
    QImage grab() override;
    void runScript(const QString &script) override { scripts.append(script); }

    QQuickItem *stage() const { return m_stage; }
    // The last load ends well or badly.
    void finishLoad(bool ok);
    // The page asks for a navigation; returns whether the view would go on.
    bool navigate(const Navigation &navigation) { return allows(navigation); }
    void tap() { emit tapped(); }

    QList<QUrl> loads;
    QStringList htmlLoads;
    int stops = 0;
    QStringList scripts;
    QList<QRect> viewPorts; // every view port set, in order
    int grabs = 0;
    QImage picture; // what grab() draws (null: drawing fails)
    bool viewPortReadable = true;

    // Panes alive now (made and not yet destroyed), for tests of the holders' life.
    static int alive();
    // The pane made last, while it is alive.
    static RecordingWebPane *last();

private:
    QRect m_viewPort{0, 0, kInitialViewPortSide, kInitialViewPortSide};
    QQuickItem *m_stage = nullptr;
};
