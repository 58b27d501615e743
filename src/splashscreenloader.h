#pragma once

#include <QObject>
#include <QTimer>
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
    // Starts the minimum display time; the splash hides when it has passed.
    void show();

public slots:
    void minimumTimeElapsed();

signals:
    void visibleChanged();

private:
    QTimer m_minimum;
    bool m_visible = true;
};
