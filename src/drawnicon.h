#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The state of a drawn icon with a filled and an empty look (the star, the comment balloon, the
// heart and the dot; a plain icon only keeps the flag). `cheio` repaints at every write: the fill
// layer `preenchimento` shows when it is true, and the star's outline `vazio` when it is false.
// Until the first write the layers keep the opacities of their drawing (the empty look).
//
// The step run when the icon is first shown turns on the hand cursor and leaves the flag as it is,
// so `cheio` always says what is painted, also for an icon filled before it was shown.
class DrawnIcon : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(bool cheio READ cheio WRITE setCheio NOTIFY cheioChanged)
    Q_PROPERTY(qreal preenchimentoOpacity READ preenchimentoOpacity NOTIFY paintChanged)
    Q_PROPERTY(qreal vazioOpacity READ vazioOpacity NOTIFY paintChanged)
    Q_PROPERTY(bool buttonMode READ buttonMode NOTIFY buttonModeChanged)
public:
    enum Kind { Plain, Star, Balloon, Heart, Dot };
    Q_ENUM(Kind)

    explicit DrawnIcon(QObject *parent = nullptr) : QObject(parent) {}
    explicit DrawnIcon(Kind kind, QObject *parent = nullptr) : QObject(parent), m_kind(kind) {}

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

    bool cheio() const { return m_tahCheio; }
    // Stores the flag, then repaints.
    void setCheio(bool cheio);
    // Sets the layers' opacities from the flag (nothing for a plain icon).
    Q_INVOKABLE void pinta();

    qreal preenchimentoOpacity() const { return m_preenchimentoOpacity; }
    qreal vazioOpacity() const { return m_vazioOpacity; }
    bool buttonMode() const { return m_buttonMode; }

    // The step run when the icon is first shown (once).
    Q_INVOKABLE void firstShown();
    // A tap on the icon on its own (as a like control).
    Q_INVOKABLE void click() { emit clicked(); }

signals:
    void kindChanged();
    void cheioChanged();
    void paintChanged();
    void buttonModeChanged();
    void clicked();

private:
    Kind m_kind = Plain;
    bool m_tahCheio = false;
    bool m_written = false;
    bool m_shown = false;
    bool m_buttonMode = false;
    // The drawing's own opacities: the empty look.
    qreal m_preenchimentoOpacity = 0;
    qreal m_vazioOpacity = 1;
};
