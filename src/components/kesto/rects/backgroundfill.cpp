#include "components/kesto/rects/backgroundfill.h"

void BackgroundFill::setBackgroundColor(quint32 rgb)
{
    QColor colour = QColor::fromRgb(QRgb(rgb) & 0xFFFFFFu);
    colour.setAlphaF(m_back.alphaF());
    m_back = colour;
    emit backChanged();
}

void BackgroundFill::setRadiosX(double radius)
{
    m_radiosX = radius;
    emit radiiChanged();
}

void BackgroundFill::setRadiosY(double radius)
{
    m_radiosY = radius;
    emit radiiChanged();
}

void BackgroundFill::setBack(const QColor &back)
{
    m_back = back;
    emit backChanged();
}
