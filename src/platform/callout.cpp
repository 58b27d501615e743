/*
 * Places a drop-down box beside its anchor and keeps the arrow on the anchor's centre when the box
 * is shifted sideways.
 */
#include "platform/callout.h"

#include <QtMath>

Callout::Callout(QString skinLayout, QString contentLayout, QObject *owner, QObject *parent)
    : Popup(std::move(skinLayout), parent), m_contentLayout(std::move(contentLayout)), m_owner(owner)
{
}

void Callout::openDropDown(const QRectF &anchor)
{
    if (isOpen())
        return;
    m_anchor = anchor;
    openModal();
    attachBackKey();
}

void Callout::place(const QSizeF &app, qreal height)
{
    const qreal width = qMin(app.width() - 2 * kSideMargin, kMaxWidth);
    // In an app 1000 wide with the anchor centred at 900, width is 456, x is held at 532 instead
    // of 672, and arrowX becomes 368.
    const qreal x = qBound(kSideMargin, m_anchor.center().x() - width / 2, app.width() - kSideMargin - width);
    const qreal below = m_anchor.bottom() + m_arrowHeight;
    // Below also wins when neither side has room.
    m_arrowUp = below + height <= app.height() || m_anchor.top() - m_arrowHeight - height < 0;
    const qreal y = m_arrowUp ? below : m_anchor.top() - m_arrowHeight - height;
    m_arrowX = qBound(qreal(0), m_anchor.center().x() - x, width);
    setPlacement(x, qMax(qreal(0), y), width);
}
