/*
 * Tracks a button skin's state, records which rectangles have been made, and supplies colours to
 * the layouts. A state change runs the stateChanging() hook, stores the state, makes its rectangle
 * if needed and then announces it. The colour getters here ask LayoutUtils at each read, so a
 * theme change needs no update beyond coloursChanged().
 */
#include "skins/button/buttonskin.h"

#include "events/appevents.h"
#include "utils/layoututils.h"

ButtonSkin::ButtonSkin(QObject *parent) : ButtonSkin(StateRects(), kMinimumSize, parent) {}

ButtonSkin::ButtonSkin(StateRects rects, int minimumSize, QObject *parent)
    : QObject(parent), m_rects(std::move(rects)), m_minimumSize(minimumSize)
{
    // The starting state gets its rectangle here, because setCurrentState() returns early when
    // asked for the state already held.
    makeRect(rectFor(m_state));
    // A new theme profile colours the skin anew.
    LayoutUtils::staticEventDispatcher()->addEventListener(AppEvents::kPropertyChange, this, [this](AppEvent &event) {
        // Other property names are ignored, and so is an event without a map, since toMap() then
        // gives an empty one.
        const QVariantMap data = event.data().toMap();
        if (data.value(QStringLiteral("property")) == QLatin1String("layoutAtual"))
            emit coloursChanged();
    });
}

QString ButtonSkin::rectOf(const QString &state)
{
    if (state == QLatin1String("down"))
        return QStringLiteral("bgRectDown");
    if (state == QLatin1String("disabled"))
        return QStringLiteral("bgRectDisabled");
    // An unknown state also ends here, while rectFor() gives an empty name for it.
    return QStringLiteral("bgRect");
}

QString ButtonSkin::rectFor(const QString &state) const
{
    if (state == QLatin1String("up"))
        return m_rects.up;
    if (state == QLatin1String("over"))
        return m_rects.over;
    if (state == QLatin1String("down"))
        return m_rects.down;
    if (state == QLatin1String("disabled"))
        return m_rects.disabled;
    return QString();
}

void ButtonSkin::setCurrentState(const QString &state)
{
    // A repeated state must not reach the hook: a second "down" would make SkinButtonFacebook save
    // the dimmed alpha as the one to restore.
    if (state == m_state || !kStates.contains(state))
        return;
    const QString from = m_state;
    stateChanging(from, state);
    m_state = state;
    // Made before the signal, so a binding that reacts to the new state finds its rectangle
    // already made.
    makeRect(rectFor(state));
    emit currentStateChanged();
}

void ButtonSkin::makeRect(const QString &rect)
{
    // Going "down", "up", "down" makes "bgRectDown" once; an empty name makes nothing.
    if (rect.isEmpty() || m_made.contains(rect))
        return;
    m_made.append(rect);
    emit madeRectsChanged();
}

void ButtonSkin::assign(const char *member, quint32 current, int value)
{
    // Compared unsigned because the getters cast colours to int: 0xFF101010 arrives as -15724528
    // and still equals its theme value.
    if (quint32(value) == current)
        return;
    emit propertyChange(QString::fromLatin1(member), int(current), value);
    emit coloursChanged();
}

// ---- SkinButtonDefault ----

int SkinButtonDefault::buttonBackgroundColor() const
{
    return int(LayoutUtils::getButtonBackgroundDefaultColor());
}

int SkinButtonDefault::buttonBackgroundColorDown() const
{
    return int(LayoutUtils::getButtonBackgroundDownDefaultColor());
}

int SkinButtonDefault::buttonBackgroundColorDisabled() const
{
    return int(LayoutUtils::getButtonBackgroundDownDefaultColor());
}

int SkinButtonDefault::buttonFontColor() const
{
    return int(LayoutUtils::getFontColorForDarkPages());
}

// ---- SkinButtonDefaultTranslucent ----

int SkinButtonDefaultTranslucent::getActionBarButtonColor() const
{
    // Gives the plain button background; SkinButtonMenuTranslucent is the skin that asks for the
    // action bar's own colour.
    return int(LayoutUtils::getButtonBackgroundDefaultColor());
}

int SkinButtonDefaultTranslucent::buttonFontColor() const
{
    return int(LayoutUtils::getButtonFontDefaultColor());
}

void SkinButtonDefaultTranslucent::rowCreated(const QString &label, bool hasIcon)
{
    if (m_rowCreated)
        return;
    m_rowCreated = true;
    // An empty label with an icon leaves the icon alone in the row.
    m_labelIncluded = !label.isEmpty();
    m_iconIncluded = hasIcon;
    emit partsChanged();
}

// ---- SkinButtonDefaultTranslucentFontBlack ----

int SkinButtonDefaultTranslucentFontBlack::getActionBarButtonColor() const
{
    return int(LayoutUtils::getButtonBackgroundDefaultColor());
}

int SkinButtonDefaultTranslucentFontBlack::buttonFontColor() const
{
    return int(LayoutUtils::getButtonFontDefaultColor());
}

// ---- SkinButtonMenuTranslucent ----

int SkinButtonMenuTranslucent::getActionBarButtonColor() const
{
    return int(LayoutUtils::getActionBarButtonBackgroundDefaultColor());
}

int SkinButtonMenuTranslucent::buttonFontColor() const
{
    return int(LayoutUtils::getButtonFontDefaultColor());
}

int SkinButtonMenuTranslucent::getColorMenuButtonBorder() const
{
    return int(LayoutUtils::getButtonMenuBorderColor());
}

// ---- SkinButtonCadastrar ----

int SkinButtonCadastrar::buttonBackgroundColor() const
{
    return int(LayoutUtils::getButtonBackgroundDefaultColor());
}

int SkinButtonCadastrar::buttonBackgroundColorDisabled() const
{
    // The theme's pressed colour serves the disabled state here, while the pressed state has
    // kPressedColor.
    return int(LayoutUtils::getButtonBackgroundDownDefaultColor());
}

int SkinButtonCadastrar::buttonFontColor() const
{
    return int(LayoutUtils::getFontColorForDarkPages());
}

// ---- SkinButtonFacebook ----

int SkinButtonFacebook::buttonBackgroundColor() const
{
    return int(LayoutUtils::getButtonFacebookBackgroundColor());
}

int SkinButtonFacebook::buttonBackgroundColorDown() const
{
    return int(LayoutUtils::getButtonFacebookDownBackgroundColor());
}

int SkinButtonFacebook::buttonBackgroundColorDisabled() const
{
    return int(LayoutUtils::getButtonFacebookDisabledBackgroundColor());
}

int SkinButtonFacebook::buttonFontColor() const
{
    return int(LayoutUtils::getButtonFacebookFontColor());
}

void SkinButtonFacebook::setIconAlpha(qreal alpha)
{
    // qFuzzyCompare() is relative: tiny differences are dropped, but against 0 only an exact 0
    // matches, so a change to or from 0 is still announced.
    if (qFuzzyCompare(alpha, m_iconAlpha))
        return;
    m_iconAlpha = alpha;
    emit iconAlphaChanged();
}

void SkinButtonFacebook::stateChanging(const QString &from, const QString &to)
{
    // With the icon at 1, entering "down" saves 1 and sets 0.8, and leaving it restores 1. An
    // alpha set during the press is replaced by the saved one.
    if (to == QLatin1String("down")) {
        m_alphaBeforeDown = m_iconAlpha;
        setIconAlpha(kPressedIconAlpha);
    } else if (from == QLatin1String("down")) {
        setIconAlpha(m_alphaBeforeDown);
    }
}
