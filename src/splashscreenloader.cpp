/*
 * Keeps the start picture visible from construction until a one-shot timer, started by show, runs
 * out after one second.
 */
#include "splashscreenloader.h"

SplashScreenLoader::SplashScreenLoader(QObject *parent) : QObject(parent)
{
    m_minimum.setSingleShot(true);
    m_minimum.setInterval(kMinimumDisplayMs);
    connect(&m_minimum, &QTimer::timeout, this, &SplashScreenLoader::minimumTimeElapsed);
}

QString SplashScreenLoader::getImageClass(const QString &, int, int) const
{
    return QStringLiteral("TSplashScreenImage");
}

void SplashScreenLoader::show()
{
    if (!m_visible) {
        m_visible = true;
        emit visibleChanged();
    }
    m_minimum.start();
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
