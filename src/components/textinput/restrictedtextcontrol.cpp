/*
 * Cleans and cuts text before it is stored: setText() and storeEdit() both pass it through
 * remove_especiais(), while setMaxChars() trims the stored text itself. A new set from
 * setRestrict() applies to later writes; the stored text stays as it is.
 */
#include "restrictedtextcontrol.h"
#include "admittedcharacters.h"

#include <algorithm>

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
    // With "abc" stored and the default set, an edit to "abc#" cleans back to "abc"; the second
    // test still lets the signal out, so the view drops the "#".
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

void RestrictedTextControl::setMaxChars(int maxChars)
{
    maxChars = std::max(0, maxChars);
    if (maxChars == m_maxChars)
        return;
    m_maxChars = maxChars;
    emit maxCharsChanged();
    if (m_maxChars > 0 && m_text.size() > m_maxChars) {
        m_text.truncate(m_maxChars);
        emit textChanged();
    }
}

QString RestrictedTextControl::remove_especiais(const QString &text) const
{
    // Refused characters go first so that they use up none of the limit: with maxChars 3, "a#bc"
    // gives "abc", not "ab".
    const QString cleaned = AdmittedCharacters::clean(text, restrict());
    return m_maxChars > 0 ? cleaned.left(m_maxChars) : cleaned;
}
