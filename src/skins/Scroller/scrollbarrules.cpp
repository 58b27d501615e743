/*
 * Filters the writes to a scroll bar: each setter here passes its value to write() with the rule
 * fixed at construction, and changed() is sent only when the stored value differs.
 */
#include "skins/Scroller/scrollbarrules.h"

ScrollBarRules::ScrollBarRules(Rule alpha, Rule shown, Rule included, QObject *parent)
    : QObject(parent), m_alphaRule(alpha), m_shownRule(shown), m_includedRule(included)
{
}

template <typename T> void ScrollBarRules::write(Rule rule, T &member, T value, T off)
{
    if (rule == Rule::Ignore)
        return;
    // Under ForceOff, setShown(true) still stores false.
    const T written = rule == Rule::ForceOff ? off : value;
    if (written == member)
        return;
    member = written;
    emit changed();
}

void ScrollBarRules::setAlpha(qreal alpha)
{
    write(m_alphaRule, m_alpha, alpha, qreal(0));
}

void ScrollBarRules::setShown(bool shown)
{
    write(m_shownRule, m_shown, shown, false);
}

void ScrollBarRules::setIncludeInLayout(bool included)
{
    write(m_includedRule, m_included, included, false);
}
