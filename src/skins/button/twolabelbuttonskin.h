#pragma once

#include "skins/button/buttonskin.h"

#include <array>

// What the two-label button's skins share, on the plain-button skins' state and rectangle build: the
// two text parts "labelDisplay" and "labelIcon" in one label group (a row, or a column in the
// vertical skins), the fills of the state rectangles, and the empty-label rule: once, when the label
// group has been made, a label without text is taken out of the layout for good.
class TwoLabelButtonSkin : public ButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the two-label button skins.")
    Q_PROPERTY(bool vertical READ vertical CONSTANT)
    Q_PROPERTY(int fillColor READ fillColor CONSTANT)
    Q_PROPERTY(int fillColorDown READ fillColorDown CONSTANT)
    Q_PROPERTY(int fillColorDisabled READ fillColorDisabled CONSTANT)
    Q_PROPERTY(bool labelDisplayIncluded READ labelDisplayIncluded NOTIFY partsChanged)
    Q_PROPERTY(bool labelIconIncluded READ labelIconIncluded NOTIFY partsChanged)
public:
    bool vertical() const { return m_vertical; }
    // The fills of bgRect, bgRectDown and bgRectDisabled (RGB), taken when the skin is built.
    int fillColor() const { return m_fills[0]; }
    int fillColorDown() const { return m_fills[1]; }
    int fillColorDisabled() const { return m_fills[2]; }

    bool labelDisplayIncluded() const { return m_displayIncluded; }
    bool labelIconIncluded() const { return m_iconIncluded; }
    // The label group has been made with these texts; only the first call counts.
    Q_INVOKABLE void labelGroupCreated(const QString &mainText, const QString &secondText);

signals:
    void partsChanged();

protected:
    TwoLabelButtonSkin(StateRects rects, bool vertical, std::array<quint32, 3> fills, QObject *parent);

    // Every state with its own rectangle, as the plain-button skins.
    static StateRects allStates() { return {}; }
    // No background while untouched: only pressing or disabling shows one.
    static StateRects pressedAndDisabledOnly();

private:
    bool m_vertical;
    std::array<int, 3> m_fills;
    bool m_groupCreated = false;
    bool m_displayIncluded = true;
    bool m_iconIncluded = true;
};

// The message dialog's report button: a row over the theme's button colours.
class SkinButtonQuelvo : public TwoLabelButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SkinButtonQuelvo(QObject *parent = nullptr);
};

class SkinButtonGreenColor : public TwoLabelButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SkinButtonGreenColor(QObject *parent = nullptr);
};

class SkinButtonGreyColor : public TwoLabelButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SkinButtonGreyColor(QObject *parent = nullptr);
};

class SkinButtonVerticalPinkColor : public TwoLabelButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SkinButtonVerticalPinkColor(QObject *parent = nullptr);
};

// A see-through button: the main label in the row "paidetodos", the second one beside it on the skin;
// nothing shows while disabled.
class SkinButtonTransparentData : public TwoLabelButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SkinButtonTransparentData(QObject *parent = nullptr);
};

class SkinButtonVerticalFooterVelisaDurvaneFavorito : public TwoLabelButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SkinButtonVerticalFooterVelisaDurvaneFavorito(QObject *parent = nullptr);
};

// The date spinner's arrows: the edition's colour while pressed or disabled, nothing while untouched.
class SkinButtonDatePickerUP : public TwoLabelButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SkinButtonDatePickerUP(QObject *parent = nullptr);
    static quint32 pegaCorDoRectComentario(bool isVelisa) { return isVelisa ? 0xF58380 : 0xCEB76B; }
};
