#pragma once

#include <QObject>
#include <QTimer>

class QQuickWindow;
#include <QtQml/qqmlregistration.h>

// Chooses the start picture and keeps it up for a minimum time.
class SplashScreenLoader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns its splash screen.")
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
public:
    static constexpr int kMinimumDisplayMs = 1000;

    explicit SplashScreenLoader(QObject *parent = nullptr);

    // The picture's layout for a screen: the same one for every screen.
    Q_INVOKABLE QString getImageClass(const QString &aspectRatio, int dpi, int resolution) const;

    bool isVisible() const { return m_visible; }
    // Shows the splash. The minimum display time counts from the window's first frame on the
    // screen (at once without a window); the splash hides when it has passed.
    void show(QQuickWindow *window = nullptr);
    // The minimum display time: running from the first frame until the splash hides.
    const QTimer &minimumTimer() const { return m_minimum; }

public slots:
    void minimumTimeElapsed();

signals:
    void visibleChanged();

private:
    QTimer m_minimum;
    QMetaObject::Connection m_firstFrame;
    bool m_visible = true;
};
