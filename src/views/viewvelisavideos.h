#pragma once

#include <QPointer>
#include <QSizeF>

#include "components/vd/videoservices.h"
#include "platform/actionbaritem.h"
#include "platform/apptimer.h"
#include "platform/deviceservices.h"
#include "platform/videoplayer.h"
#include "views/postfeed.h"

// The video feed ("videos"): the feed mechanism of PostFeed, its own action-bar parts, and the
// full-screen player in landscape.
//
// A tap on the carousel (viraTela) hides the post's surroundings, notes the tapped item's video and
// asks the device for landscape; every resize of the video area (contemvideo) restarts the
// landscape settle timer `mTime`, so that its tick (criaVideo) comes kMTimeMs after the last one.
// The tick lays out the full screen and puts a player of the video area's landscape size into
// `holderVideo`: a YoutubePlayer for "youtube", a VimeoPlayer for "vimeo", none for another kind or
// an id the service cannot have. desviraTela (the quit button, the back key in landscape) removes
// the player and asks for portrait; the tick that follows restores the portrait layout.
//
// The timer works only while an entry, a full-screen showing or a leaving is under way: resizes of
// the window at other times do nothing. The waiting overlay shown at the entry goes off with the
// player, at the portrait restore and at the leaving, also when the device never turns. While the
// feed is wide the vertical pager's decisions are dropped, so the post stays the one played.
class ViewVelisaVideos : public PostFeed
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(ActionBarItem *btnMenu READ btnMenu CONSTANT)
    Q_PROPERTY(ActionBarItem *logoDoHeader READ logoDoHeader CONSTANT)
    Q_PROPERTY(ActionBarItem *btnVoltar READ btnVoltar CONSTANT)
    Q_PROPERTY(ActionBarItem *btnQuitVid READ btnQuitVid CONSTANT)
    Q_PROPERTY(bool btnplayVisible READ btnplayVisible NOTIFY fullScreenChanged)
    Q_PROPERTY(bool todeWide READ todeWide NOTIFY fullScreenChanged)
    Q_PROPERTY(qreal headerHeight READ headerHeight NOTIFY fullScreenChanged)
    Q_PROPERTY(qreal alturaheader READ alturaheader WRITE setAlturaheader NOTIFY fullScreenChanged)
    Q_PROPERTY(VideoPlayer *holderVideo READ holderVideo NOTIFY holderVideoChanged)
public:
    static constexpr int kMTimeMs = 2000;
    // What the Vimeo player is made with besides the key, the clip and the size.
    static constexpr const char *kVimeoVersion = "10";
    static constexpr int kVimeoApiVersion = 2;

    explicit ViewVelisaVideos(QObject *parent = nullptr);
    ~ViewVelisaVideos() override;

    ActionBarItem *btnMenu() const { return m_btnMenu; }
    ActionBarItem *logoDoHeader() const { return m_logoDoHeader; }
    ActionBarItem *btnVoltar() const { return m_btnVoltar; }
    ActionBarItem *btnQuitVid() const { return m_btnQuitVid; }
    std::optional<ActionBarContent> actionBarContent() const override;

    bool btnplayVisible() const { return m_btnplayVisible; }
    bool todeWide() const { return m_todeWide; }
    // The height the layout gives the header; negative: its own.
    qreal headerHeight() const { return m_headerHeight; }
    // The header's own height, noted by the layout while the portrait feed shows.
    qreal alturaheader() const { return m_alturaheader; }
    void setAlturaheader(qreal height);

    QString tipoplayer() const { return m_tipoplayer; }
    QString videoidyt() const { return m_videoidyt; }
    qint64 videoidvm() const { return m_videoidvm; }
    YoutubePlayer *ytplayer() const { return m_ytplayer; }
    VimeoPlayer *vmplayer() const { return m_vmplayer; }
    // The player shown full screen; none while the holder is empty.
    VideoPlayer *holderVideo() const { return m_holderVideo; }
    AppTimer &mTime() { return m_mTime; }

    // A tap on the carousel's item at index: the full-screen entry.
    Q_INVOKABLE void viraTela(int index);
    // The video area's new size.
    Q_INVOKABLE void contemvideo_resizeHandler(qreal width, qreal height);
    // Leaves the full-screen player, back to portrait.
    void desviraTela() override;
    Q_INVOKABLE void btnQuitVid_clickHandler() { desviraTela(); }
    // The application lost the system's focus: the player pauses (one not yet ready, once it is).
    void applicationDeactivated();

public slots:
    // The landscape settle tick.
    void criaVideo();

signals:
    void fullScreenChanged();
    void holderVideoChanged();

protected:
    void creationComplete() override;

private:
    enum class Phase { Portrait, Entering, FullScreen, Leaving };

    bool applicationIsWide() const;
    DeviceServices *device() const;
    void travaTimer();
    void portraitRestore();
    void removePlayer();
    void playVideo();
    void putInHolder(VideoPlayer *player);
    void setPart(ActionBarItem *part, bool on);
    void setBtnplayVisible(bool on);
    void setTodeWide(bool on);
    void setHeaderHeight(qreal height);
    void setPhase(Phase phase);
    void setWaiting(bool on);

    ActionBarItem *m_btnMenu;
    ActionBarItem *m_logoDoHeader;
    ActionBarItem *m_btnVoltar;
    ActionBarItem *m_btnQuitVid;
    AppTimer m_mTime{kMTimeMs};
    QPointer<YoutubePlayer> m_ytplayer;
    QPointer<VimeoPlayer> m_vmplayer;
    QPointer<VideoPlayer> m_holderVideo;
    DeviceServices::KeepAwakeHold m_awake;
    QSizeF m_contemvideo;
    QString m_tipoplayer = QStringLiteral("default");
    QString m_videoidyt = QStringLiteral("0");
    qint64 m_videoidvm = 0;
    qreal m_alturaheader = -1;
    qreal m_headerHeight = -1;
    Phase m_phase = Phase::Portrait;
    bool m_btnplayVisible = true;
    bool m_todeWide = false;
    bool m_waiting = false;
};
