#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// A page background: one solid fill `back` (a colour with its own alpha) with horizontal and
// vertical corner radii, covering its whole parent (the layout BackgroundFill follows the
// parent's size). Screens write through the set... members and read through the get... ones;
// nothing checks the values.
class BackgroundFill : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor back READ back WRITE setBack NOTIFY backChanged)
    Q_PROPERTY(int getBackgroundColor READ getBackgroundColor NOTIFY backChanged)
    Q_PROPERTY(double getRadiosX READ getRadiosX NOTIFY radiiChanged)
    Q_PROPERTY(double getRadiosY READ getRadiosY NOTIFY radiiChanged)
public:
    using QObject::QObject;

    // The fill itself, with its alpha.
    QColor back() const { return m_back; }
    void setBack(const QColor &back);

    // The fill's colour (0xRRGGBB); its alpha stays as it was.
    Q_INVOKABLE void setBackgroundColor(quint32 rgb);
    quint32 getBackgroundColor() const { return m_back.rgb() & 0xFFFFFFu; }
    Q_INVOKABLE void setRadiosX(double radius);
    double getRadiosX() const { return m_radiosX; }
    Q_INVOKABLE void setRadiosY(double radius);
    double getRadiosY() const { return m_radiosY; }

signals:
    void backChanged();
    void radiiChanged();

private:
    QColor m_back = QColor(0xFF, 0xFF, 0xFF);
    double m_radiosX = 0;
    double m_radiosY = 0;
};
