/*
 * Builds the concrete two-label skins by handing the shared base a set of state rectangles, an
 * orientation and three fills in the order normal, down, disabled. A skin differs from its
 * siblings in those constructor arguments, which stay fixed afterwards. What can change later is
 * whether each label is included: both start as included, and the first labelGroupCreated() call
 * settles it.
 */
#include "skins/button/twolabelbuttonskin.h"

#include "quelvo.h"
#include "utils/layoututils.h"

TwoLabelButtonSkin::TwoLabelButtonSkin(StateRects rects, bool vertical, std::array<quint32, 3> fills, QObject *parent)
    : ButtonSkin(std::move(rects), 0, parent),
      m_vertical(vertical), m_fills{int(fills[0]), int(fills[1]), int(fills[2])}
{
}

ButtonSkin::StateRects TwoLabelButtonSkin::pressedAndDisabledOnly()
{
    StateRects rects;
    rects.up.clear();
    rects.over.clear();
    return rects;
}

void TwoLabelButtonSkin::labelGroupCreated(const QString &mainText, const QString &secondText)
{
    // The flag is set before the signal goes out, so a handler that calls back in here returns at
    // once. A first call with "Send" and "" leaves the display label in and the icon label out,
    // and a later non-empty second text does not bring it back.
    if (m_groupCreated)
        return;
    m_groupCreated = true;
    m_displayIncluded = !mainText.isEmpty();
    m_iconIncluded = !secondText.isEmpty();
    emit partsChanged();
}

SkinButtonQuelvo::SkinButtonQuelvo(QObject *parent)
    : TwoLabelButtonSkin(allStates(), false,
                         {LayoutUtils::getButtonBackgroundDefaultColor(),
                          LayoutUtils::getButtonBackgroundDownDefaultColor(), 0xE0E0E0},
                         parent)
{
}

SkinButtonGreenColor::SkinButtonGreenColor(QObject *parent)
    : TwoLabelButtonSkin(allStates(), false, {0x5BAA5B, 0x468C46, 0xB9D8B9}, parent)
{
}

SkinButtonGreyColor::SkinButtonGreyColor(QObject *parent)
    : TwoLabelButtonSkin(allStates(), false, {0x9A9A9A, 0x7A7A7A, 0xD6D6D6}, parent)
{
}

SkinButtonVerticalPinkColor::SkinButtonVerticalPinkColor(QObject *parent)
    : TwoLabelButtonSkin(allStates(), true, {0xFD898D, 0xFF99AA, 0xF6D3D2}, parent)
{
}

SkinButtonTransparentData::SkinButtonTransparentData(QObject *parent)
    : TwoLabelButtonSkin(
          [] {
              StateRects rects;
              rects.disabled.clear();
              return rects;
          }(),
          false, {0xFFFFFF, 0xF0EDE8, 0xFFFFFF}, parent)
{
}

SkinButtonVerticalFooterVelisaDurvaneFavorito::SkinButtonVerticalFooterVelisaDurvaneFavorito(QObject *parent)
    : TwoLabelButtonSkin(pressedAndDisabledOnly(), true, {0xFFFFFF, 0xF0EDE8, 0xE0E0E0}, parent)
{
}

// The three fills are equal, so pressed and disabled look alike: 0xF58380 when isVelisa() is true,
// 0xCEB76B otherwise.
SkinButtonDatePickerUP::SkinButtonDatePickerUP(QObject *parent)
    : TwoLabelButtonSkin(pressedAndDisabledOnly(), false,
                         {pegaCorDoRectComentario(quelvo::isVelisa()), pegaCorDoRectComentario(quelvo::isVelisa()),
                          pegaCorDoRectComentario(quelvo::isVelisa())},
                         parent)
{
}
