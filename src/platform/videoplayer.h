#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

// One embedded player of a video service, as the app drives it: the player page it shows, its
// size, cue, play, pause and stop, and its notices: ready once the player answers calls, and each
// change of its playing state. After dispose() no call reaches the player and no notice comes.
class VideoPlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Players are made by their owners.")
    Q_PROPERTY(QUrl pageUrl READ pageUrl CONSTANT)
    Q_PROPERTY(QSize size READ size NOTIFY sizeChanged)
    Q_PROPERTY(bool isReady READ isReady NOTIFY readyChanged)
    Q_PROPERTY(bool isDisposed READ isDisposed NOTIFY disposedChanged)
    Q_PROPERTY(bool drawsPage READ drawsPage CONSTANT)
public:
    // The playing states a player reports (the services' numbers).
    enum State { Unstarted = -1, Ended = 0, Playing = 1, Paused = 2, Buffering = 3, Cued = 5 };
    Q_ENUM(State)
    static bool isKnownState(int state);

    using Factory = std::function<VideoPlayer *(const QUrl &page, QObject *parent)>;
    // A player of the page: made by the factory set last, else a recording one.
    static VideoPlayer *create(const QUrl &page, QObject *parent = nullptr);
    static void setFactory(Factory factory);

    QUrl pageUrl() const { return m_pageUrl; }
    QSize size() const { return m_size; }
    bool isReady() const { return m_ready; }
    bool isDisposed() const { return m_disposed; }
    int state() const { return m_state; }
    // Whether a layout shows the player as a web page (only the web player does).
    virtual bool drawsPage() const { return false; }

    void cue(const QString &videoId);
    void play();
    void pause();
    void stop();
    void setSize(const QSize &size);
    // Ends the player; later calls do nothing.
    void dispose();

signals:
    void ready();
    void stateChanged(int state);
    void sizeChanged();
    void readyChanged();
    void disposedChanged();

protected:
    explicit VideoPlayer(const QUrl &page, QObject *parent = nullptr);
    // The player's side of a call: name is "cue", "play", "pause", "stop", "setSize" or "dispose".
    virtual void call(const QString &name, const QVariantList &arguments) = 0;
    // What the player's side reports. Nothing after dispose(); ready only once; unknown states are
    // dropped.
    void reportReady();
    void reportState(int state);

private:
    QUrl m_pageUrl;
    QSize m_size;
    int m_state = Unstarted;
    bool m_ready = false;
    bool m_disposed = false;
};

// A player that shows nothing and records its calls ("cue abc", "play", "setSize 800x480",
// "dispose", ...), for tests and where no web engine draws. becomeReady() and changeState() play
// the player's side.
class RecordingVideoPlayer : public VideoPlayer
{
    Q_OBJECT
public:
    explicit RecordingVideoPlayer(const QUrl &page, QObject *parent = nullptr);
    ~RecordingVideoPlayer() override;

    void becomeReady() { reportReady(); }
    void changeState(int state) { reportState(state); }

    QStringList calls;

    // Players alive now, and every one made so far (oldest first; destroyed ones are null).
    static int alive();
    static QList<RecordingVideoPlayer *> made();
    static void resetForTests();

protected:
    void call(const QString &name, const QVariantList &arguments) override;
};

// What a player page may call on the app: its notices, nothing else. A page names them "ready" and
// "state" (with the state's number); anything else is dropped.
class VideoPlayerBridge : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void notice(const QString &name, int value);

signals:
    void readyNoticed();
    void stateNoticed(int state);
};

// A player page in a web view: the layout loads pageUrl in its own off-the-record view, runs each
// script that runScript() asks for in the page, and offers the page the bridge under the name
// "quelvoPlayer". The page answers through the bridge; calls made before it is ready wait for it.
class WebVideoPlayer : public VideoPlayer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Players are made by their owners.")
    Q_PROPERTY(VideoPlayerBridge *bridge READ bridge CONSTANT)
public:
    explicit WebVideoPlayer(const QUrl &page, QObject *parent = nullptr);

    bool drawsPage() const override { return true; }
    // Gone once the page has had it deleted (a web channel lets a page do that): no notice comes then.
    VideoPlayerBridge *bridge() const { return m_bridge.data(); }
    // The view goes on only to the player page itself, in its main frame: no link, frame, redirect
    // or new window leads anywhere else.
    Q_INVOKABLE bool allowsNavigation(const QUrl &url, bool mainFrame) const;
    // The script of a call, as the page runs it (values as JSON, never pasted as code).
    static QString scriptFor(const QString &name, const QVariantList &arguments);

signals:
    void runScript(const QString &script);

protected:
    void call(const QString &name, const QVariantList &arguments) override;

private:
    QPointer<VideoPlayerBridge> m_bridge;
    QStringList m_waiting;
};
