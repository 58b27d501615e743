/*
 * Decides which post a vertical scroller shows next. A position resting on the top or bottom edge
 * sets a direction and starts the settle timer; validarScroll() then moves the index, and
 * changePost() announces it at once or after a delay, as the policy says.
 */
#include "components/vd/feedpager.h"

#include <cmath>

FeedPager::FeedPager(Policy policy, QObject *parent) : QObject(parent), m_policy(policy)
{
    m_meuTimer.setInterval(kSettleMs);
    m_timerVaiProSeguinte.setInterval(kChangeDelayMs);
    connect(&m_meuTimer, &QTimer::timeout, this, &FeedPager::validarScroll);
    connect(&m_timerVaiProSeguinte, &QTimer::timeout, this, &FeedPager::vaiProSeguinte);
}

void FeedPager::setViewHeight(qreal height)
{
    if (height == m_viewHeight)
        return;
    m_viewHeight = height;
    emit viewHeightChanged();
}

void FeedPager::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
}

void FeedPager::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
}

void FeedPager::paidaimagem_mouseDownHandler()
{
    // The index at the press is the reference that limits a gesture to one step.
    m_ultimoIdAberto = m_index;
}

bool FeedPager::atEdge(qreal position, qreal edge) const
{
    // The layout settles the scroller on whole pixels; half a pixel is the same place.
    return std::abs(position - edge) < 0.5;
}

void FeedPager::bindScrolVerticalPosition(qreal position)
{
    if (!m_carregouTudo)
        return;
    // Any new position cancels a pending decision, so the scroller must rest on an edge for the
    // whole interval.
    m_meuTimer.stop();
    if (m_viewHeight <= 0)
        return;
    // With a view height of 800, position 1600 means the next post and 0 the previous one.
    if (atEdge(position, 2 * m_viewHeight)) {
        m_direcaoDoY = 1;
        m_meuTimer.start();
    } else if (atEdge(position, 0)) {
        m_direcaoDoY = -1;
        m_meuTimer.start();
    }
}

void FeedPager::validarScroll()
{
    m_meuTimer.stop();
    if (m_decisionsHeld) {
        // The post stays: the scroller goes back to it.
        emit scrollToMiddle();
        return;
    }
    if (m_direcaoDoY == 1)
        irProPostSeguinte();
    else if (m_direcaoDoY == -1)
        irProPostAnterior();
    // Also sent when the index did not move; with a delayed change it comes before
    // mudaItemAtual().
    emit settled();
}

void FeedPager::irProPostSeguinte()
{
    // The last post wraps to 0. Otherwise a press at index 3 allows the step to 4, and settling
    // again without a new press leaves it at 4.
    if (m_index + 1 >= m_count)
        setIndex(0);
    else if (m_index == m_ultimoIdAberto)
        setIndex(m_index + 1);
    changePost();
}

void FeedPager::irProPostAnterior()
{
    if (m_index == 0) {
        // Without wrapping, the first post stays and no change is announced.
        if (!m_policy.wrapsAtFirst) {
            voltarAoMeio();
            return;
        }
        setIndex(std::max(0, m_count - 1));
    } else if (m_index == m_ultimoIdAberto) {
        setIndex(m_index - 1);
    }
    changePost();
}

void FeedPager::changePost()
{
    // Starting a running timer restarts it, so changes in quick succession end in one
    // mudaItemAtual().
    if (m_policy.delayedChange)
        m_timerVaiProSeguinte.start();
    else
        emit mudaItemAtual();
}

void FeedPager::vaiProSeguinte()
{
    m_timerVaiProSeguinte.stop();
    emit mudaItemAtual();
}
