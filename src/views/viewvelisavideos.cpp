/*
 * Takes a video from the portrait feed to a full-screen player and back, with m_phase deciding
 * what a tap, a resize or a timer tick may do. A tap leads from Portrait to Entering, a tick in a
 * wide application to FullScreen, and quitting to Leaving, from which the next tick returns to
 * Portrait. The delay lets the sizes settle, since the player is built with the fixed width and
 * height last noted in m_contemvideo. The portrait header height, the waiting overlay and the
 * keep-awake hold are kept across these steps, so each way out has to give them back.
 */
#include "views/viewvelisavideos.h"

#include <QGuiApplication>

#include "components/header/headervelisadurvane.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/vd/carrosseldestaques.h"
#include "components/vd/feedpager.h"
#include "components/vd/mediaitemmodel.h"
#include "components/vd/videoservices.h"
#include "platform/appsettings.h"
#include "platform/viewnavigator.h"
#include "platform/videoplayer.h"
#include "quelvo.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kYoutube = u"youtube"_s;
const QString kVimeo = u"vimeo"_s;

// Without a request host there is no overlay to switch, and the call does nothing.
void setPopupWaiting(bool on)
{
    if (RequestServiceHost *host = HTTPServiceOrvani::host())
        host->setPopupWaiting(on);
}

// A service's video id as a whole number: its digits alone, else 0.
qint64 wholeNumber(const QString &text)
{
    // Surrounding blanks are trimmed first: " 123 " gives 123, while "12a3" fails the conversion
    // and gives 0.
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

ViewVelisaVideos::ViewVelisaVideos(QObject *parent)
    : PostFeed(Kind::Videos, parent), m_btnMenu(new ActionBarItem(u"btnMenu"_s, this)),
      m_logoDoHeader(new ActionBarItem(u"logoDoHeader"_s, this)), m_btnVoltar(new ActionBarItem(u"btnVoltar"_s, this)),
      m_btnQuitVid(new ActionBarItem(u"btnQuitVid"_s, this))
{
    // The view starts in Portrait, where there is no full screen to quit.
    setPart(m_btnQuitVid, false);
    // The application object is looked up at the tap and not captured, so a tap without one does
    // nothing.
    connect(m_btnMenu, &ActionBarItem::tapped, this, [] {
        if (quelvo *app = quelvo::instance())
            app->showVerticalMenu();
    });
    connect(m_logoDoHeader, &ActionBarItem::tapped, this, [] {
        if (quelvo *app = quelvo::instance())
            app->logoDoHeader_clickHandler();
    });
    connect(m_btnVoltar, &ActionBarItem::tapped, this, [] {
        if (quelvo *app = quelvo::instance())
            app->btnVoltar_clickHandler();
    });
    connect(m_btnQuitVid, &ActionBarItem::tapped, this, &ViewVelisaVideos::btnQuitVid_clickHandler);
    connect(&m_mTime, &AppTimer::timeout, this, &ViewVelisaVideos::criaVideo);
    connect(lista(), &CarrosselDestaques::clicked, this, &ViewVelisaVideos::viraTela);
    // Leaving the screen ends the full screen with its player.
    connect(this, &View::removing, this, [this] {
        // desviraTela also removes the player and asks for portrait; in the other two phases the
        // layout is already the feed's, so removing the player is enough.
        if (m_phase == Phase::Entering || m_phase == Phase::FullScreen)
            desviraTela();
        else
            removePlayer();
    });
    // qGuiApp is a plain cast of the application object, so the real type is checked before its
    // signal is used; under a bare QCoreApplication there is no state to follow.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                applicationDeactivated();
        });
    }
}

ViewVelisaVideos::~ViewVelisaVideos()
{
    m_mTime.stop();
    removePlayer();
}

std::optional<View::ActionBarContent> ViewVelisaVideos::actionBarContent() const
{
    // btnMenu and btnQuitVid share one group, and the phase changes show one of them while hiding
    // the other.
    return ActionBarContent{{m_btnMenu, m_btnQuitVid}, {m_logoDoHeader}, {m_btnVoltar}};
}

void ViewVelisaVideos::creationComplete()
{
    PostFeed::creationComplete();
    // The header's own height comes from the layout (setAlturaheader) once it is laid out.
}

void ViewVelisaVideos::setAlturaheader(qreal height)
{
    // Noted while the portrait feed shows: the header's own height once it is laid out, which the
    // header keeps until a full screen.
    if (height < 0 || m_phase != Phase::Portrait || height == m_alturaheader)
        return;
    m_alturaheader = height;
    // A negative m_headerHeight leaves the header to its own height and must stay so. With -1, a
    // measured 60 goes to m_alturaheader alone; after a full screen has set both to 60, a new 72
    // replaces both.
    if (m_headerHeight >= 0)
        m_headerHeight = height;
    emit fullScreenChanged();
}

bool ViewVelisaVideos::applicationIsWide() const
{
    // The application's size counts once both sides are above zero; before that the navigator's
    // size stands in. A square is not wide.
    if (const quelvo *app = quelvo::instance(); app && app->width() > 0 && app->height() > 0)
        return app->width() > app->height();
    const ViewNavigator *n = navigator();
    return n && n->width() > n->height();
}

DeviceServices *ViewVelisaVideos::device() const
{
    const quelvo *app = quelvo::instance();
    return app ? app->device() : nullptr;
}

void ViewVelisaVideos::viraTela(int index)
{
    const std::optional<MediaItemRecord> item = lista()->lista()->at(index);
    // An index without an item is ignored, and so is a second tap while an entry, a full screen or
    // a leaving is under way.
    if (!item || m_phase != Phase::Portrait)
        return;
    lista()->setSelectedIndex(index);
    setPart(m_btnQuitVid, true);
    setPart(m_btnMenu, false);
    setGoOtherVisible(false);
    setShareVisible(false);
    setBtnplayVisible(false);
    // For a type other than these two, both ids keep their earlier values; this does no harm
    // because criaVideo chooses the player by the type first.
    m_tipoplayer = item->tipo;
    if (m_tipoplayer == kYoutube)
        m_videoidyt = item->idvideo;
    else if (m_tipoplayer == kVimeo)
        m_videoidvm = wholeNumber(item->idvideo);
    setHeaderVisible(false);
    setFooterVisible(false);
    setPhase(Phase::Entering);
    paidaimagem()->setDecisionsHeld(true);
    // An application that is already wide needs neither a turn nor the waiting overlay; the tick
    // alone completes the entry.
    if (applicationIsWide()) {
        m_mTime.start();
        return;
    }
    lista()->setVisible(false);
    setWaiting(true);
    // Started here too: when no resize follows, the tick still comes and ends the wait.
    m_mTime.start();
    if (DeviceServices *d = device())
        d->setAspectRatio(DeviceServices::AspectRatio::Landscape);
}

void ViewVelisaVideos::contemvideo_resizeHandler(qreal width, qreal height)
{
    // The size is noted in portrait too, so that an entry followed by no resize still has one to
    // build the player with.
    m_contemvideo = QSizeF(width, height);
    if (m_phase != Phase::Portrait)
        travaTimer();
}

void ViewVelisaVideos::travaTimer()
{
    // Starting afresh gives the full interval again: resizes at 0, 500 and 900 ms lead to one tick
    // at about 2900 ms.
    m_mTime.stop();
    m_mTime.start();
}

void ViewVelisaVideos::criaVideo()
{
    // Stopped first, so another tick follows only where something starts the timer again.
    m_mTime.stop();
    if (m_phase == Phase::Portrait)
        return;
    // A leaving ends here also when the device stays wide: the timer never enters full screen again
    // on its own.
    if (m_phase == Phase::Leaving || !applicationIsWide()) {
        portraitRestore();
        return;
    }
    setTodeWide(true);
    setPart(m_btnMenu, false);
    setPart(m_btnQuitVid, true);
    setShareVisible(false);
    setBtnplayVisible(false);
    DeviceServices *d = device();
    // As long as the device reports its default orientation, no player is made: portrait is asked
    // for and the next tick tries again, with the phase unchanged.
    if (d && d->isDefaultOrientation()) {
        d->setAspectRatio(DeviceServices::AspectRatio::Portrait);
        m_mTime.start();
        return;
    }
    setHeaderHeight(0);
    setHeaderVisible(false);
    setFooterVisible(false);
    lista()->setVisible(false);
    // The noted size may still be the upright one: 480 x 800 is turned into 800 x 480. Equal
    // sides, or a size never noted, pass neither test and leave the holder as it was.
    QSizeF size = m_contemvideo;
    if (size.height() > size.width())
        size.transpose();
    if (size.width() > size.height()) {
        // The holder is emptied before the old player is deleted, so that whoever shows
        // holderVideo is told to let go of it first. A resize during the full screen comes through
        // here and rebuilds the player at the new size.
        putInHolder(nullptr);
        const int width = int(size.width());
        const int height = int(size.height());
        if (m_tipoplayer == kVimeo) {
            if (m_vmplayer)
                delete m_vmplayer.data();
            // The address is tried before a player is made; without one the holder stays empty,
            // but the full screen still opens and can be quit.
            if (VimeoPlayer::pageUrl(AppSettings::current().value(u"videoPlayerKey"_s), m_videoidvm, width, height,
                                     QString::fromLatin1(kVimeoVersion), kVimeoApiVersion)) {
                m_vmplayer = new VimeoPlayer(AppSettings::current().value(u"videoPlayerKey"_s), m_videoidvm, width,
                                             height, QString::fromLatin1(kVimeoVersion), kVimeoApiVersion, this);
                putInHolder(m_vmplayer->player());
                connect(m_vmplayer, &VimeoPlayer::complete, this, &ViewVelisaVideos::playVideo);
            }
        } else if (m_tipoplayer == kYoutube) {
            if (m_ytplayer)
                delete m_ytplayer.data();
            if (YoutubePlayer::pageUrl(m_videoidyt)) {
                m_ytplayer = new YoutubePlayer(width, height, m_videoidyt, d, this);
                putInHolder(m_ytplayer->player());
                connect(m_ytplayer, &YoutubePlayer::complete, this, &ViewVelisaVideos::playVideo);
            }
        }
    }
    // Ticks can repeat during one full screen, so a hold already taken is kept and not taken
    // again.
    if (d && !m_awake.isHeld())
        m_awake = d->keepAwake();
    setWaiting(false);
    setPhase(Phase::FullScreen);
}

void ViewVelisaVideos::playVideo()
{
    if (m_tipoplayer == kYoutube && m_ytplayer)
        m_ytplayer->play();
    else if (m_tipoplayer == kVimeo && m_vmplayer)
        m_vmplayer->play();
}

void ViewVelisaVideos::portraitRestore()
{
    // No player stays behind the portrait layout.
    removePlayer();
    setTodeWide(false);
    setHeaderVisible(true);
    setFooterVisible(true);
    lista()->setVisible(true);
    setPart(m_btnQuitVid, false);
    setPart(m_btnMenu, true);
    setShareVisible(shareSwitch());
    setBtnplayVisible(true);
    setGoOtherVisible(itemAtual() && otherFeedFlag(*itemAtual()));
    if (DeviceServices *d = device())
        d->setAspectRatio(DeviceServices::AspectRatio::Portrait);
    // The height noted before the full screen; if none was ever noted this is -1, which leaves the
    // header to its own height.
    setHeaderHeight(m_alturaheader);
    setWaiting(false);
    paidaimagem()->setDecisionsHeld(false);
    // The phase has to be Portrait before the header is measured below, because setAlturaheader
    // drops heights reported in any other phase.
    setPhase(Phase::Portrait);
    // The header measured its row while the application still had its landscape size.
    header()->measureAgain();
}

void ViewVelisaVideos::desviraTela()
{
    // The full-screen layout is off at once: the feed shows while the device turns back.
    setTodeWide(false);
    lista()->setVisible(true);
    setPart(m_btnQuitVid, false);
    setShareVisible(shareSwitch());
    setBtnplayVisible(true);
    setGoOtherVisible(itemAtual() && otherFeedFlag(*itemAtual()));
    setHeaderVisible(true);
    setFooterVisible(true);
    setPart(m_btnMenu, true);
    removePlayer();
    if (DeviceServices *d = device())
        d->setAspectRatio(DeviceServices::AspectRatio::Portrait);
    setHeaderHeight(m_alturaheader);
    header()->measureAgain();
    setWaiting(false);
    // Leaving, not yet Portrait: further taps are ignored while the device turns, and resizes keep
    // delaying the tick that completes the restore.
    setPhase(Phase::Leaving);
    m_mTime.start();
}

void ViewVelisaVideos::removePlayer()
{
    if (m_tipoplayer == kVimeo && m_vmplayer) {
        // The order matters: playback is paused and the holder let go before the player is shut
        // down. deleteLater keeps the object alive until control is back in the event loop, so a
        // call still running in it can finish.
        m_vmplayer->pause();
        putInHolder(nullptr);
        m_vmplayer->destroy();
        m_vmplayer->deleteLater();
        m_vmplayer = nullptr;
    } else if (m_tipoplayer == kYoutube && m_ytplayer) {
        m_ytplayer->pause();
        putInHolder(nullptr);
        m_ytplayer->dispose();
        m_ytplayer->deleteLater();
        m_ytplayer = nullptr;
    }
    // Also reached when no player matched the type, so the holder ends up empty and the keep-awake
    // hold is released in each case.
    putInHolder(nullptr);
    m_awake.reset();
}

void ViewVelisaVideos::applicationDeactivated()
{
    VideoPlayer *player = m_holderVideo.data();
    if (!player)
        return;
    if (player->isReady()) {
        player->pause();
        return;
    }
    // The player is the receiver as well, so the connection ends with it if it is removed before
    // it is ready.
    connect(player, &VideoPlayer::ready, player, &VideoPlayer::pause, Qt::SingleShotConnection);
}

void ViewVelisaVideos::setWaiting(bool on)
{
    // Only the overlay this screen turned on is turned off: another screen may show its own.
    if (on == m_waiting)
        return;
    m_waiting = on;
    setPopupWaiting(on);
}

void ViewVelisaVideos::putInHolder(VideoPlayer *player)
{
    if (m_holderVideo == player)
        return;
    m_holderVideo = player;
    emit holderVideoChanged();
}

void ViewVelisaVideos::setPart(ActionBarItem *part, bool on)
{
    // The three flags change together, so a hidden part neither takes taps nor keeps its place in
    // the row.
    part->setVisible(on);
    part->setEnabled(on);
    part->setIncludeInLayout(on);
}

void ViewVelisaVideos::setBtnplayVisible(bool on)
{
    // One signal serves several properties here, so an unchanged value returns early and spares
    // their bindings a pointless update.
    if (on == m_btnplayVisible)
        return;
    m_btnplayVisible = on;
    emit fullScreenChanged();
}

void ViewVelisaVideos::setTodeWide(bool on)
{
    if (on == m_todeWide)
        return;
    m_todeWide = on;
    emit fullScreenChanged();
}

void ViewVelisaVideos::setHeaderHeight(qreal height)
{
    if (height == m_headerHeight)
        return;
    m_headerHeight = height;
    emit fullScreenChanged();
}

void ViewVelisaVideos::setPhase(Phase phase)
{
    m_phase = phase;
}
