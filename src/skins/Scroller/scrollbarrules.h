#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A scroll bar of the scroller skins, which decides how it takes writes of its transparency,
// visibility, layout inclusion and scale. The scroller (and any layout) writes these; the bar's view
// binds to what they read. A written value that a rule ignores leaves the value as it was; every bar
// starts fully opaque, visible, included and at scale 1.
class ScrollBarRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the scroll bars.")
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha NOTIFY changed)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY changed)
    Q_PROPERTY(bool includeInLayout READ includeInLayout WRITE setIncludeInLayout NOTIFY changed)
    Q_PROPERTY(qreal scaleX READ scaleX WRITE setScaleX NOTIFY changed)
    Q_PROPERTY(qreal scaleY READ scaleY WRITE setScaleY NOTIFY changed)
public:
    enum class Rule { Ignore, Take, ForceOff };

    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    bool includeInLayout() const { return m_included; }
    void setIncludeInLayout(bool included);
    // Scale writes are ignored by every bar.
    qreal scaleX() const { return 1; }
    void setScaleX(qreal) {}
    qreal scaleY() const { return 1; }
    void setScaleY(qreal) {}

signals:
    void changed();

protected:
    ScrollBarRules(Rule alpha, Rule shown, Rule included, QObject *parent);

private:
    template <typename T> void write(Rule rule, T &member, T value, T off);

    Rule m_alphaRule;
    Rule m_shownRule;
    Rule m_includedRule;
    qreal m_alpha = 1;
    bool m_shown = true;
    bool m_included = true;
};

// Always shown: writes of transparency and visibility are ignored; the vertical bar is kept out of
// the layout whatever is written, the horizontal one ignores that write too.
class AlwaysVisibleVScrollBar : public ScrollBarRules
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AlwaysVisibleVScrollBar(QObject *parent = nullptr)
        : ScrollBarRules(Rule::Ignore, Rule::Ignore, Rule::ForceOff, parent)
    {
        setIncludeInLayout(false);
    }
};

class AlwaysVisibleHScrollBar : public ScrollBarRules
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AlwaysVisibleHScrollBar(QObject *parent = nullptr)
        : ScrollBarRules(Rule::Ignore, Rule::Ignore, Rule::Ignore, parent)
    {
    }
};

// Never shown: every write of transparency, visibility or layout inclusion turns it off, and it is
// hidden from the start.
class NeverVisibleScrollBar : public ScrollBarRules
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the scroll bars.")
protected:
    explicit NeverVisibleScrollBar(QObject *parent)
        : ScrollBarRules(Rule::ForceOff, Rule::ForceOff, Rule::ForceOff, parent)
    {
        setAlpha(0);
        setShown(false);
        setIncludeInLayout(false);
    }
};

class NeverVisibleVScrollBar : public NeverVisibleScrollBar
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit NeverVisibleVScrollBar(QObject *parent = nullptr) : NeverVisibleScrollBar(parent) {}
};

class NeverVisibleHScrollBar : public NeverVisibleScrollBar
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit NeverVisibleHScrollBar(QObject *parent = nullptr) : NeverVisibleScrollBar(parent) {}
};
