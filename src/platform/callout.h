#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include "platform/popup.h"

// A drop-down callout: a pop-up box next to the control that opens it, with an arrow that points at
// that control. Its skin's layout is the pop-up layout; the skin shows the owner's content layout
// (contentLayout, handed the owner) inside its box. While open it takes the back key ahead of the
// application and closes without commit.
//
// The box lies below the anchor (the opening control's rectangle in the application's coordinates)
// when it fits there, else above it; it keeps a margin from the application's sides.
class Callout : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QString contentLayout READ contentLayout CONSTANT)
    Q_PROPERTY(QObject *owner READ owner CONSTANT)
    Q_PROPERTY(qreal arrowX READ arrowX NOTIFY placementChanged)
    Q_PROPERTY(bool arrowUp READ arrowUp NOTIFY placementChanged)
public:
    static constexpr qreal kSideMargin = 12;
    static constexpr qreal kMaxWidth = 456;

    Callout(QString skinLayout, QString contentLayout, QObject *owner, QObject *parent = nullptr);

    QString contentLayout() const { return m_contentLayout; }
    QObject *owner() const { return m_owner; }
    // The arrow's centre, from the box's left edge; whether it points up (the box lies below).
    qreal arrowX() const { return m_arrowX; }
    bool arrowUp() const { return m_arrowUp; }
    // The arrow's height as the skin draws it, left free between the anchor and the box.
    void setArrowHeight(qreal height) { m_arrowHeight = height; }

    // Opens next to the anchor, unless open already.
    void openDropDown(const QRectF &anchor);
    void closeDropDown() { close(false); }

protected:
    void place(const QSizeF &app, qreal height) override;

private:
    QString m_contentLayout;
    QPointer<QObject> m_owner;
    QRectF m_anchor;
    qreal m_arrowHeight = 15;
    qreal m_arrowX = 0;
    bool m_arrowUp = true;
};
