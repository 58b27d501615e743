/*
 * Keeps one cleaned text and its admitted set, and emits a signal when either changes. Writes from
 * code come through setText() and edits through storeEdit(); both clean with the set in force at
 * that moment.
 */
#include "restrictedtextcontrol.h"
#include "admittedcharacters.h"

RestrictedTextControl::RestrictedTextControl(QObject *parent) : QObject(parent) {}

void RestrictedTextControl::setText(const QString &text)
{
    const QString cleaned = remove_especiais(text);
    if (cleaned == m_text)
        return;
    m_text = cleaned;
    emit textChanged();
}

void RestrictedTextControl::storeEdit(const QString &edited)
{
    const QString cleaned = remove_especiais(edited);
    // With "ab" stored, the edit "ab#" cleans to "ab" under the default set; it differs from the
    // edit, so the signal is still sent.
    if (cleaned == m_text && cleaned == edited)
        return;
    m_text = cleaned;
    emit textChanged();
}

QString RestrictedTextControl::restrict() const
{
    return m_restrict.isEmpty() ? AdmittedCharacters::defaultSet() : m_restrict;
}

void RestrictedTextControl::setRestrict(const QString &set)
{
    const QString next = set.isEmpty() ? QString() : set;
    if (next == m_restrict)
        return;
    // The stored text is not cleaned again here.
    m_restrict = next;
    emit restrictChanged();
}

void RestrictedTextControl::setErrorString(const QString &errorString)
{
    if (errorString == m_errorString)
        return;
    m_errorString = errorString;
    emit errorStringChanged();
}

QString RestrictedTextControl::remove_especiais(const QString &text) const
{
    return AdmittedCharacters::clean(text, restrict());
}
