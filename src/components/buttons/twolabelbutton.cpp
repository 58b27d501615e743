/*
 * Both setters drop equal values, so a binding that writes back ends there, while partAdded
 * signals even if the label's text stays the same.
 */
#include "components/buttons/twolabelbutton.h"

void TwoLabelButton::setIconText(const QString &text)
{
    if (text == m_iconText)
        return;
    m_iconText = text;
    emit iconTextChanged();
}

void TwoLabelButton::setParametro(const QString &text)
{
    if (text == m_parametro)
        return;
    // The signal carries both texts.
    const QString old = m_parametro;
    m_parametro = text;
    emit _parametroChanged(old, text);
}

void TwoLabelButton::partAdded(const QString &partName)
{
    if (partName != QLatin1String("labelIcon"))
        return;
    m_labelIconText = m_iconText;
    emit labelIconTextChanged();
}
