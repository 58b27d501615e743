/*
 * Derives the opacities of an icon's layers from its kind and its filled flag, repainting whenever
 * either may have changed the look.
 */
#include "drawnicon.h"

void DrawnIcon::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    emit kindChanged();
    // A flag written before the kind was known is painted now.
    if (m_written)
        pinta();
}

void DrawnIcon::setCheio(bool cheio)
{
    const bool changed = cheio != m_tahCheio;
    m_tahCheio = cheio;
    m_written = true;
    pinta();
    // Emitted after pinta(), so listeners find the layers already matching the flag.
    if (changed)
        emit cheioChanged();
}

void DrawnIcon::pinta()
{
    if (m_kind == Plain)
        return;
    m_preenchimentoOpacity = m_tahCheio ? 1 : 0;
    if (m_kind == Star)
        m_vazioOpacity = m_tahCheio ? 0 : 1;
    emit paintChanged();
}

void DrawnIcon::firstShown()
{
    if (m_shown)
        return;
    m_shown = true;
    m_buttonMode = true;
    emit buttonModeChanged();
}
