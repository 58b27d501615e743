/*
 * Keeps a callout's box and its arrow on the same border colour and thickness. Both border setters
 * ignore their argument, give the fixed value to the arrow and then store it for the box, so a
 * borderChanged handler finds the two in agreement.
 */
#include "skins/plinthcalloutskin.h"

#include "quelvo.h"

void SimpleCalloutArrow::setArrowBorderColor(qreal color)
{
    // qFuzzyCompare does not work usefully against 0, the starting value, so both sides are
    // shifted by 1.
    if (qFuzzyCompare(color + 1, m_color + 1))
        return;
    m_color = color;
    emit arrowChanged();
}

void SimpleCalloutArrow::setArrowBorderThickness(qreal thickness)
{
    if (qFuzzyCompare(thickness + 1, m_thickness + 1))
        return;
    m_thickness = thickness;
    emit arrowChanged();
}

PlinthCalloutSkin::PlinthCalloutSkin(QObject *parent)
    : PlinthCalloutSkin(quelvo::kDesignDpi, quelvo::isVelisa(), parent)
{
}

PlinthCalloutSkin::PlinthCalloutSkin(int densityClass, bool isVelisa, QObject *parent)
    : QObject(parent), m_densityClass(densityClass), m_isVelisa(isVelisa), m_arrow(new SimpleCalloutArrow(this))
{
    initSkin();
    // The zeros are ignored; the calls are needed because box and arrow would otherwise keep their
    // initial border of 0.
    setCalloutBorderColor(0);
    setCalloutBorderThickness(0);
}

QSizeF PlinthCalloutSkin::arrowSizeFor(int densityClass)
{
    switch (densityClass) {
    case 320:
        return {60, 30};
    case 240:
        return {45, 15};
    default:
        return {27, 9};
    }
}

void PlinthCalloutSkin::initSkin()
{
    m_inset = false;
    m_frameThickness = 0;
    m_gradient = false;
    m_arrowSize = arrowSizeFor(m_densityClass);
}

void PlinthCalloutSkin::setCalloutBorderColor(qreal)
{
    const qreal color = editionColor(m_isVelisa);
    m_arrow->setArrowBorderColor(color);
    m_borderColor = color;
    emit borderChanged();
}

void PlinthCalloutSkin::setCalloutBorderThickness(qreal)
{
    m_arrow->setArrowBorderThickness(kBorderThickness);
    m_borderThickness = kBorderThickness;
    emit borderChanged();
}
