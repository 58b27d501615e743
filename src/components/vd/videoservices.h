#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "platform/deviceservices.h"

class VideoPlayer;
Q_MOC_INCLUDE("platform/videoplayer.h")

// The video feed's wrapper of the YouTube player. Made with the size and the video id, it keeps
// the screen awake and loads the service's player page ("/v/<id>?version=3" on the host of the
// setting "youtubePlayerHost"). When the player is ready it takes the noted size, shows, cues the
// video (loaded, not playing) and announces complete(). dispose() stops and ends the player and lets
// the screen sleep again (when no other hold keeps it awake).
class YoutubePlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The video feed makes its players.")
    Q_PROPERTY(VideoPlayer *player READ player NOTIFY playerChanged)
    Q_PROPERTY(bool containerVisible READ containerVisible NOTIFY containerVisibleChanged)
public:
    // A video id of the service: letters, digits, "_" and "-", at most 64.
    static bool isValidId(const QString &id);
    // The player page of a valid id on a web (http or https) host; none otherwise.
    static std::optional<QUrl> pageUrl(const QString &videoId);

    // device: whose keep-awake the player holds (nullptr: none).
    YoutubePlayer(int width, int height, const QString &videoId, DeviceServices *device, QObject *parent = nullptr);
    ~YoutubePlayer() override;

    VideoPlayer *player() const { return m_player; }
    bool containerVisible() const { return m_containerVisible; }
    QString videoId() const { return m_videoId; }
    QSize notedSize() const { return m_size; }
    // What the last state change said.
    bool isPlaying() const { return m_playing; }
    bool stoppedBeforePlaying() const { return m_stoppedBeforePlaying; }
    bool hasEnded() const { return m_ended; }

    void play();
    void pause();
    void dispose();

signals:
    void complete();
    void playerChanged();
    void containerVisibleChanged();

private:
    void onReady();
    void onStateChange(int state);

    QPointer<VideoPlayer> m_player;
    DeviceServices::KeepAwakeHold m_awake;
    QSize m_size;
    QString m_videoId;
    bool m_containerVisible = false;
    bool m_playing = false;
    bool m_stoppedBeforePlaying = false;
    bool m_ended = false;
};

// The Vimeo service's embeddable player: made with the player key, the clip id, the size, the
// version text and the interface version, it loads the player page ("/video/<clip>" on the host of
// the setting "vimeoPlayerHost", the rest as query values) and announces complete() once the player
// has loaded. destroy() ends it.
class VimeoPlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The video feed makes its players.")
    Q_PROPERTY(VideoPlayer *player READ player NOTIFY playerChanged)
public:
    // The player page of a clip id above 0 on a web (http or https) host; none otherwise.
    static std::optional<QUrl> pageUrl(const QString &playerKey, qint64 clipId, int width, int height,
                                       const QString &version, int apiVersion);

    VimeoPlayer(const QString &playerKey, qint64 clipId, int width, int height, const QString &version, int apiVersion,
                QObject *parent = nullptr);
    ~VimeoPlayer() override;

    VideoPlayer *player() const { return m_player; }
    qint64 clipId() const { return m_clipId; }

    void play();
    void pause();
    void destroy();

signals:
    void complete();
    void playerChanged();

private:
    QPointer<VideoPlayer> m_player;
    qint64 m_clipId;
};
