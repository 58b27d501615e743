/*
 * Turns pointer reports into the state that a drawn button's layout binds to: highlight, input,
 * icon look and caption. The pointer methods check the state and then go through onMyMouseDown()
 * and onMyMouseUp(), which set the highlight unconditionally. firstShown() runs once and hands
 * over to the virtual shownSteps(), where subclasses add their own first step. Captions pass
 * through showTexto(), and the heart button first tries to read a value as a count.
 */
#include "drawnbutton.h"

#include "numberformat.h"
#include "platform/scripttext.h"

#include <QLocale>
#include <cmath>

void DrawnButton::setFundoOpacity(qreal opacity)
{
    if (qFuzzyCompare(opacity, m_fundoOpacity))
        return;
    m_fundoOpacity = opacity;
    emit fundoOpacityChanged();
}

void DrawnButton::onMyMouseDown(const QVariant &)
{
    setFundoOpacity(1);
}

void DrawnButton::onMyMouseUp(const QVariant &)
{
    setFundoOpacity(0);
}

void DrawnButton::pointerPressed()
{
    if (m_shown && m_inputEnabled)
        onMyMouseDown();
}

void DrawnButton::pointerReleased()
{
    if (m_shown && m_inputEnabled)
        onMyMouseUp();
}

void DrawnButton::pointerLeft()
{
    pointerReleased();
}

void DrawnButton::click()
{
    // Unlike the highlight, a click does not wait for firstShown().
    if (m_inputEnabled)
        emit clicked();
}

void DrawnButton::setInputEnabled(bool on)
{
    if (on == m_inputEnabled)
        return;
    m_inputEnabled = on;
    emit inputEnabledChanged();
}

void DrawnButton::firstShown()
{
    if (m_shown)
        return;
    // Set before shownSteps(), so a nested call returns at once and overrides already see the
    // button as shown.
    m_shown = true;
    emit shownChanged();
    shownSteps();
}

void DisablableDrawnButton::setIs_enabled(bool enabled)
{
    m_enabled = enabled;
    emit is_enabledChanged();
    // Enabled again, the button takes its plain icon and its input back: a header that follows
    // post after post must not keep a switch greyed by an earlier post.
    m_tinted = !enabled;
    // Both branches emit iconeChanged() once, after the tint is stored. Enabling leaves the
    // opacity alone, so an icon hidden by setIs_portrait() stays hidden.
    if (enabled)
        emit iconeChanged();
    else
        setIconeOpacity(1);
    setInputEnabled(enabled);
}

void DisablableDrawnButton::setIconeOpacity(qreal opacity)
{
    m_iconeOpacity = opacity;
    emit iconeChanged();
}

void DisablableDrawnButton::shownSteps()
{
    if (m_enabled)
        return;
    // Written directly because setIs_enabled(true) would also lift the tint and give the input
    // back to a button disabled before it was shown.
    m_enabled = true;
    emit is_enabledChanged();
}

void ShareDrawnButton::setIs_portrait(bool portrait)
{
    m_portrait = portrait;
    emit is_portraitChanged();
    setIconeOpacity(portrait ? 0 : 1);
}

CaptionDrawnButton::CaptionDrawnButton(DrawnIcon::Kind iconKind, QObject *parent)
    : DrawnButton(parent), m_icone(new DrawnIcon(iconKind, this))
{
    // The flag lives in the icon, so its signal is passed on to keep bindings to the button's
    // cheio current.
    connect(m_icone, &DrawnIcon::cheioChanged, this, &CaptionDrawnButton::cheioChanged);
}

void CaptionDrawnButton::writeText(const QVariant &value)
{
    showTexto(scriptText(value));
}

void CaptionDrawnButton::showTexto(const QString &text)
{
    m_texto = text;
    emit textoChanged();
}

void CaptionDrawnButton::setTextoOpacity(qreal opacity)
{
    if (qFuzzyCompare(opacity, m_textoOpacity))
        return;
    m_textoOpacity = opacity;
    emit textoOpacityChanged();
}

CoracaoDrawnButton::CoracaoDrawnButton(QObject *parent) : CaptionDrawnButton(DrawnIcon::Heart, parent)
{
    setTextoOpacity(kPromptOpacity);
}

std::optional<double> CoracaoDrawnButton::countAboveZero(const QVariant &value)
{
    double number = 0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        number = value.toDouble();
        break;
    default: {
        const QString text = scriptText(value).trimmed();
        // Empty text passes as the number 0, which the check below turns away. " 12 " gives 12,
        // and "abc" gives nothing.
        bool ok = text.isEmpty();
        if (!ok)
            number = QLocale::c().toDouble(text, &ok);
        if (!ok)
            return std::nullopt;
    }
    }
    // Written as a negation so that NaN, which fails every comparison, is rejected along with 0
    // and negatives.
    if (!(number > 0) || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool CoracaoDrawnButton::showCount(const QVariant &value)
{
    const std::optional<double> count = countAboveZero(value);
    if (!count)
        return false;
    showTexto(NumberFormat::getMyNumberFormated(*count, QStringLiteral(","), QString(), 0));
    setTextoOpacity(1);
    return true;
}

void CoracaoDrawnButton::setText(const QVariant &value)
{
    if (!showCount(value))
        showTexto(scriptText(value));
}

void CoracaoDrawnButton::writeText(const QVariant &value)
{
    if (!showCount(value))
        showTexto(m_prompt);
}

void CoracaoDrawnButton::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    emit promptChanged();
    // The caption is read back as if newly written: "12" is still a count and stays, while an old
    // prompt gives way to the new one.
    writeText(texto());
}

void CoracaoDrawnButton::shownSteps()
{
    // Set without setPrompt(), which would rewrite the caption.
    m_prompt = QString::fromLatin1(kPrompt);
    emit promptChanged();
}
