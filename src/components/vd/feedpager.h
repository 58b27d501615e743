#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The vertical paging of a feed. The shown post sits in the middle page of a scroller three view
// heights tall, resting at one view height; dragging it fully up (position two view heights) asks
// for the next post, fully down (position 0) for the previous one. A page is decided only once the
// position has stayed at an edge for kSettleMs (the settle timer `meuTimer`), and one touch moves at
// most one post: away from the ends, a step is taken only while the position is still the one of
// the last touch-down. Next on the last post goes to the first one.
//
// Two policies: the photo feed wraps from the first post to the last one and changes the post at
// once; the video feed springs back on the first post and changes the post kChangeDelayMs after the
// decision (the change delay timer `timerVaiProSeguinte`).
//
// The layout reports touch-downs and every change of the scroller's position and moves the scroller
// to restPosition() on scrollToMiddle(). The timers' ticks are public slots.
class FeedPager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A feed owns its pager.")
    Q_PROPERTY(qreal viewHeight READ viewHeight WRITE setViewHeight NOTIFY viewHeightChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    static constexpr int kSettleMs = 10;
    static constexpr int kChangeDelayMs = 200;

    struct Policy
    {
        bool wrapsAtFirst = true;   // previous on the first post shows the last one
        bool delayedChange = false; // the post change waits for the change delay timer
    };
    static Policy photoPolicy() { return {true, false}; }
    static Policy videoPolicy() { return {false, true}; }

    explicit FeedPager(Policy policy, QObject *parent = nullptr);

    qreal viewHeight() const { return m_viewHeight; }
    void setViewHeight(qreal height);
    qreal restPosition() const { return m_viewHeight; }

    // The shown post's position in the list (index_do_meuArrayComTodoXML_atual).
    int index() const { return m_index; }
    void setIndex(int index);
    // The number of posts in the list.
    int count() const { return m_count; }
    void setCount(int count);
    // Position changes count only once the first answer with posts has come; this stays true.
    bool carregouTudo() const { return m_carregouTudo; }
    void setCarregouTudo() { m_carregouTudo = true; }
    // 1: the pending change is to the next post, -1 to the previous one, 0 none yet.
    int direcaoDoY() const { return m_direcaoDoY; }
    int ultimoIdAberto() const { return m_ultimoIdAberto; }

    QTimer &meuTimer() { return m_meuTimer; }
    QTimer &timerVaiProSeguinte() { return m_timerVaiProSeguinte; }

    // A touch-down on the scroller.
    Q_INVOKABLE void paidaimagem_mouseDownHandler();
    // The scroller's vertical position changed.
    Q_INVOKABLE void bindScrolVerticalPosition(qreal position);
    // While held, a settle at an edge changes no post and springs the scroller back to the middle.
    void setDecisionsHeld(bool held) { m_decisionsHeld = held; }
    bool decisionsHeld() const { return m_decisionsHeld; }
    // Puts the scroller back in the middle.
    void voltarAoMeio() { emit scrollToMiddle(); }

public slots:
    // The settle tick: the page decision, then settled().
    void validarScroll();
    // The change delay tick: the post change.
    void vaiProSeguinte();

signals:
    void viewHeightChanged();
    void indexChanged();
    void countChanged();
    // The layout is to move the scroller to restPosition().
    void scrollToMiddle();
    // The post at index() is to be shown (the feed's post change).
    void mudaItemAtual();
    // A settle tick has made its page decision.
    void settled();

private:
    void irProPostSeguinte();
    void irProPostAnterior();
    void changePost();
    bool atEdge(qreal position, qreal edge) const;

    Policy m_policy;
    QTimer m_meuTimer;
    QTimer m_timerVaiProSeguinte;
    qreal m_viewHeight = 0;
    int m_index = 0;
    int m_count = 0;
    int m_ultimoIdAberto = 0;
    int m_direcaoDoY = 0;
    bool m_carregouTudo = false;
    bool m_decisionsHeld = false;
};
