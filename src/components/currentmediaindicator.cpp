/*
 * Computes the size, spacing and fill of a carousel's dots and signals just the values that
 * changed. A new page count or mode goes through atualizaTudo(), which lays the dots out and
 * rebuilds their fill; a new box only lays them out, and a new page only refills them.
 */
#include "components/currentmediaindicator.h"

#include <algorithm>

currentMediaIndicator::currentMediaIndicator(QObject *parent) : QObject(parent) {}

currentMediaIndicator::DotLayout currentMediaIndicator::dotLayout(int n, qreal width, qreal height, qreal gap,
                                                                  const QString &mode)
{
    // The page count starts at -1, and zero would divide by zero in the last formula below.
    if (n <= 0)
        return {0, gap};
    if (mode == QLatin1String(kSeJuntemNoMeio)) {
        // The divisor counts n dots, n - 1 gaps and one free dot width at either end. Four dots in
        // a width of 180 give 180 / 9 = 20, if the height allows it.
        const qreal s = std::min(width / (2 * n + 1), height);
        return {std::max<qreal>(0, s), std::max<qreal>(0, s)};
    }
    if (mode == QLatin1String(kSeEspalhem)) {
        const qreal s = width / (2 * n + 1);
        // With four dots, width 180 and height 10, the 20 is too tall: dots become 10 and the gap
        // (180 - 40) / 4 = 35.
        if (s > height)
            return {std::max<qreal>(0, height), (width - n * height) / n};
        return {std::max<qreal>(0, s), std::max<qreal>(0, s)};
    }
    // Three dots with a gap of 40 in a width of 200 get (200 - 80) / 3 = 40. Gaps wider than the
    // box make this negative, hence the clamp to 0.
    const qreal s = std::min((width - (n - 1) * gap) / n, height);
    return {std::max<qreal>(0, s), gap};
}

QList<bool> currentMediaIndicator::rebuiltFill(int n, int valor)
{
    QList<bool> fill;
    if (n == 1)
        return fill;
    for (int k = 0; k < n; ++k)
        fill.append(k <= valor);
    return fill;
}

void currentMediaIndicator::setValorMaximo(int value)
{
    if (value < 0)
        return;
    if (value != m_valorMaximo) {
        m_valorMaximo = value;
        emit valorMaximoChanged();
    }
    atualizaTudo();
}

void currentMediaIndicator::setValor(int value)
{
    if (value < 0)
        return;
    if (value != m_valor) {
        m_valor = value;
        emit valorChanged();
    }
    // Working on a copy lets setBolinhas() compare old and new and stay silent when they match. A
    // page beyond the last dot leaves all of them empty.
    QList<bool> fill = m_bolinhas;
    for (int k = 0; k < fill.size(); ++k)
        fill[k] = k == m_valor;
    setBolinhas(fill);
}

void currentMediaIndicator::setGap(qreal gap)
{
    if (gap == m_gap)
        return;
    m_gap = gap;
    emit gapChanged();
}

void currentMediaIndicator::setGapDinamico(const QString &mode)
{
    if (mode != m_gapDinamico) {
        m_gapDinamico = mode;
        emit gapDinamicoChanged();
    }
    atualizaTudo();
}

void currentMediaIndicator::setTop(qreal top)
{
    if (top == m_top)
        return;
    m_top = top;
    emit topChanged();
}

void currentMediaIndicator::setSize(qreal width, qreal height)
{
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    applyLayout();
}

void currentMediaIndicator::atualizaTudo()
{
    applyLayout();
    setBolinhas(rebuiltFill(std::max(0, m_valorMaximo), m_valor));
}

void currentMediaIndicator::applyLayout()
{
    const DotLayout layout = dotLayout(m_valorMaximo, m_width, m_height, m_gap, m_gapDinamico);
    // In the two named modes the computed gap replaces m_gap; any other mode returns m_gap itself,
    // so this call changes nothing.
    setGap(layout.gap);
    if (layout.size != m_dotSize) {
        m_dotSize = layout.size;
        emit dotSizeChanged();
    }
}

void currentMediaIndicator::setBolinhas(const QList<bool> &fill)
{
    if (fill == m_bolinhas)
        return;
    m_bolinhas = fill;
    emit bolinhasChanged();
}
