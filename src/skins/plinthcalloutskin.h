#pragma once

#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// The callout's arrow: no background gradient, and its own border colour and thickness, which its
// skin sets from outside.
class SimpleCalloutArrow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal arrowBorderColor READ arrowBorderColor WRITE setArrowBorderColor NOTIFY arrowChanged)
    Q_PROPERTY(qreal arrowBorderThickness READ arrowBorderThickness WRITE setArrowBorderThickness NOTIFY arrowChanged)
    Q_PROPERTY(bool useBackgroundGradient READ useBackgroundGradient CONSTANT)
    Q_PROPERTY(QColor borderColour READ borderColour NOTIFY arrowChanged)
public:
    using QObject::QObject;
    QColor borderColour() const { return QColor::fromRgb(QRgb(m_color)); }

    // A colour (RGB) given as a real number.
    qreal arrowBorderColor() const { return m_color; }
    void setArrowBorderColor(qreal color);
    qreal arrowBorderThickness() const { return m_thickness; }
    void setArrowBorderThickness(qreal thickness);
    bool useBackgroundGradient() const { return false; }

signals:
    void arrowChanged();

private:
    qreal m_color = 0;
    qreal m_thickness = 0;
};

// The skin of the callouts (the registration screen's birth date): a flat box without frame or
// content inset, a border of 3 in the edition's colour around the box and its arrow, whatever is
// written to the border members, and an arrow sized by the application's density class. The content
// is drawn above the arrow.
class PlinthCalloutSkin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal calloutBorderColor READ calloutBorderColor WRITE setCalloutBorderColor NOTIFY borderChanged)
    Q_PROPERTY(
        qreal calloutBorderThickness READ calloutBorderThickness WRITE setCalloutBorderThickness NOTIFY borderChanged)
    Q_PROPERTY(QColor borderColour READ borderColour NOTIFY borderChanged)
    Q_PROPERTY(SimpleCalloutArrow *arrow READ calloutArrow CONSTANT)
    Q_PROPERTY(qreal arrowWidth READ arrowWidth CONSTANT)
    Q_PROPERTY(qreal arrowHeight READ arrowHeight CONSTANT)
    Q_PROPERTY(qreal frameThickness READ frameThickness CONSTANT)
    Q_PROPERTY(bool contentBackgroundInset READ contentBackgroundInset CONSTANT)
    Q_PROPERTY(bool useBackgroundGradient READ useBackgroundGradient CONSTANT)
public:
    static constexpr qreal kBorderThickness = 3;

    // For the application's density class (the density it is authored for).
    explicit PlinthCalloutSkin(QObject *parent = nullptr);
    PlinthCalloutSkin(int densityClass, bool isVelisa, QObject *parent = nullptr);

    qreal calloutBorderColor() const { return m_borderColor; }
    QColor borderColour() const { return QColor::fromRgb(QRgb(m_borderColor)); }
    // Whatever is written, the arrow and then the box take the edition's colour.
    void setCalloutBorderColor(qreal ignored);
    qreal calloutBorderThickness() const { return m_borderThickness; }
    // Whatever is written, the arrow and then the box take the thickness 3.
    void setCalloutBorderThickness(qreal ignored);

    SimpleCalloutArrow *calloutArrow() const { return m_arrow; }
    qreal arrowWidth() const { return m_arrowSize.width(); }
    qreal arrowHeight() const { return m_arrowSize.height(); }
    qreal frameThickness() const { return m_frameThickness; }
    bool contentBackgroundInset() const { return m_inset; }
    bool useBackgroundGradient() const { return m_gradient; }

    static quint32 editionColor(bool isVelisa) { return isVelisa ? 0xF16D6E : 0xAA832D; }
    static QSizeF arrowSizeFor(int densityClass);

signals:
    void borderChanged();

protected:
    void initSkin();

private:
    int m_densityClass;
    bool m_isVelisa;
    SimpleCalloutArrow *m_arrow;
    qreal m_borderColor = 0;
    qreal m_borderThickness = 0;
    QSizeF m_arrowSize;
    qreal m_frameThickness = 1;
    bool m_inset = true;
    bool m_gradient = true;
};
