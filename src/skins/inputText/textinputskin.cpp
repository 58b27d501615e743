/*
 * Turns the styles, text measurements and size written by a host into the rectangles and measured
 * sizes it lays itself out by. Setters store a value and signal; the layout getters compute from
 * the stored values on every read, so no derived value can go stale. Changes that affect the
 * measured size emit measureChanged before changed, while width, height and text height emit
 * changed alone, so a resize does not ask for a new measurement.
 */
#include "skins/inputText/textinputskin.h"

#include "effects/integerinterpolator.h"
#include "platform/operationalsystemutils.h"

#include <QtMath>

TextInputSkin::TextInputSkin(QObject *parent) : QObject(parent) {}

void TextInputSkin::update(qreal &member, qreal value, bool measured)
{
    // The comparison is exact, so even a tiny difference notifies, while writing the same value
    // back ends here and cannot keep a binding loop going.
    if (member == value)
        return;
    member = value;
    if (measured)
        emit measureChanged();
    emit changed();
}

void TextInputSkin::setMaxChars(int v)
{
    if (v == m_maxChars)
        return;
    m_maxChars = v;
    emit measureChanged();
    emit changed();
}

void TextInputSkin::setContentBackgroundColor(const QColor &c)
{
    if (c == m_contentBackgroundColor)
        return;
    m_contentBackgroundColor = c;
    emit changed();
}

// ---- the family ----

TextSkinFamily::TextSkinFamily(QObject *parent)
    : TextSkinFamily(OperationalSystemUtils::getDeviceSO().startsWith(QLatin1String("IOS")), parent)
{
}

TextSkinFamily::TextSkinFamily(bool isIOS, QObject *parent) : TextInputSkin(parent), m_isIOS(isIOS) {}

qreal TextSkinFamily::characterWidth(qreal fontSize)
{
    return std::floor(qMax<qreal>(1, fontSize - 2));
}

qreal TextSkinFamily::measuredWidth() const
{
    if (maxChars() == 0)
        return kDefaultWidth;
    // With font size 12, 20 characters and a left padding of 5 this gives 10 * 20 + 5 + 4 = 209.
    return characterWidth(fontSize()) * maxChars() + paddingLeft() + kTextFieldWidthPadding;
}

qreal TextSkinFamily::measuredHeight() const
{
    // A sample height of 0 counts as measured; only a negative one falls back to the font size.
    const qreal line = sampleLineHeight() >= 0 ? sampleLineHeight() : fontSize();
    return paddingTop() + line + paddingBottom();
}

qreal TextSkinFamily::textTop() const
{
    const qreal usableHeight = height() - paddingTop() - paddingBottom();
    // For height 30, paddings 3 and 5 and text height 14, the usable height is 22 and the top is 4
    // + 3 = 7. Text taller than the usable height gives a negative offset and is not clamped.
    return IntegerInterpolator::roundHalfUp((usableHeight - textHeight()) / 2) + paddingTop();
}

qreal TextSkinFamily::fieldHeight() const
{
    return m_isIOS && m_isEditing ? textHeight() : textHeight() + paddingBottom();
}

QRectF TextSkinFamily::textFieldRect() const
{
    if (fullWidthField())
        return {0, textTop(), width(), fieldHeight()};
    return {paddingLeft(), textTop(), width() - paddingLeft(), fieldHeight()};
}

QRectF TextSkinFamily::promptRect() const
{
    // The prompt keeps the left padding even when fullWidthField() moves the text field to 0.
    return {paddingLeft(), textTop(), width() - paddingLeft(), fieldHeight()};
}

QRectF TextSkinFamily::borderRect() const
{
    return fullWidthField() ? QRectF() : QRectF(0, 0, width(), height());
}

QRectF TextSkinFamily::backgroundRect() const
{
    return {kBorderSize, kBorderSize, width() - 2 * kBorderSize, height() - 2 * kBorderSize};
}

void TextSkinFamily::setEditing(bool editing)
{
    if (editing == m_isEditing)
        return;
    m_isEditing = editing;
    emit editingChanged();
    // fieldHeight() reads the flag, so the rectangles must be read again; the measured size does
    // not depend on it.
    emit changed();
}

void TextSkinFamily::softKeyboardActivating(bool defaultPrevented)
{
    if (m_isIOS && !defaultPrevented)
        setEditing(true);
}

void TextSkinFamily::softKeyboardDeactivate()
{
    if (m_isIOS)
        setEditing(false);
}

// ---- the native area skin ----

void NativeTextAreaSkinOrvani::setApplicationDpi(int dpi)
{
    if (dpi == m_applicationDpi)
        return;
    m_applicationDpi = dpi;
    // The density decides defaultHeight(), which is also the measured height here.
    emit measureChanged();
    emit changed();
}

int NativeTextAreaSkinOrvani::defaultHeightFor(int dpi)
{
    // Only exact classes match: 160 or 400 gets 53, not the nearest entry.
    switch (dpi) {
    case 640:
        return 212;
    case 480:
        return 140;
    case 320:
        return 106;
    case 240:
        return 70;
    case 120:
        return 35;
    default:
        return 53;
    }
}

qreal NativeTextAreaSkinOrvani::cornerEllipseFor(int dpi)
{
    switch (dpi) {
    case 640:
        return 32;
    case 480:
        return 24;
    case 320:
        return 16;
    case 240:
        return 12;
    case 120:
        return 4;
    default:
        return 8;
    }
}

QRectF NativeTextAreaSkinOrvani::textFieldRect() const
{
    // The right padding counts here, and a control smaller than its paddings gets size 0 instead
    // of a negative one.
    return {paddingLeft(), paddingTop(), qMax<qreal>(0, width() - paddingLeft() - paddingRight()),
            qMax<qreal>(0, height() - paddingTop() - paddingBottom())};
}

qreal NativeTextAreaSkinOrvani::backgroundAlpha() const
{
    // An alpha of 0 is kept as fully transparent; only a negative one means opaque.
    return contentBackgroundAlpha() < 0 ? 1.0 : contentBackgroundAlpha();
}
