#include "splashscreenloader.h"

#include <QQuickWindow>

SplashScreenLoader::SplashScreenLoader(QObject *parent) : QObject(parent)
{
    m_minimum.setSingleShot(true);
    // A coarse timer may end up to 5% early; this is a minimum.
    m_minimum.setTimerType(Qt::PreciseTimer);
    m_minimum.setInterval(kMinimumDisplayMs);
    connect(&m_minimum, &QTimer::timeout, this, &SplashScreenLoader::minimumTimeElapsed);
}

QString SplashScreenLoader::getImageClass(const QString &, int, int) const
{
    return QStringLiteral("TSplashScreenImage");
}

void SplashScreenLoader::show(QQuickWindow *window)
{
    if (!m_visible) {
        m_visible = true;
        emit visibleChanged();
    }
    disconnect(m_firstFrame);
    m_minimum.stop();
    if (!window) {
        m_minimum.start();
        return;
    }
    // The frame is swapped on the render thread; the count starts on this one.
    m_firstFrame = connect(window, &QQuickWindow::frameSwapped, &m_minimum, qOverload<>(&QTimer::start),
                           Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void SplashScreenLoader::minimumTimeElapsed()
{
    // The slot is public and may be called before the timeout; stopping the timer prevents a
    // second run.
    m_minimum.stop();
    if (!m_visible)
        return;
    m_visible = false;
    emit visibleChanged();
}
