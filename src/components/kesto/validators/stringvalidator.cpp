/*
 * Checks a text's length after the base validator's own checks, reporting at most one length
 * error.
 */
#include "stringvalidator.h"

StringValidator::StringValidator(QObject *parent)
    : FieldValidator(parent), m_tooShortError(qtTrId("VALIDATOR_TOO_SHORT")),
      m_tooLongError(qtTrId("VALIDATOR_TOO_LONG"))
{
}

QList<ValidationResult> StringValidator::doValidation(const QVariant &value)
{
    QList<ValidationResult> results = FieldValidator::doValidation(value);
    // A base failure ends the check here, so such a value gets no length message as well.
    if (!results.isEmpty())
        return results;
    const qsizetype length = value.toString().size();
    if (length < m_minLength)
        return {ValidationResult{true, QString(), QStringLiteral("tooShort"), m_tooShortError}};
    if (length > m_maxLength)
        return {ValidationResult{true, QString(), QStringLiteral("tooLong"), m_tooLongError}};
    return {};
}
