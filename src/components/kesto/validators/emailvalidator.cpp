/*
 * Runs the inherited required-value test first, so an empty required field reports only that
 * error, and then leaves the address syntax to the shared text check.
 */
#include "emailvalidator.h"
#include "fieldvalidatorskesto.h"

EmailValidator::EmailValidator(QObject *parent)
    : FieldValidator(parent), m_invalidError(qtTrId("VALIDATOR_INVALID_EMAIL"))
{
}

QList<ValidationResult> EmailValidator::doValidation(const QVariant &value)
{
    QList<ValidationResult> results = FieldValidator::doValidation(value);
    if (!results.isEmpty())
        return results;
    if (!FieldValidatorsKesto::validateEmail(value.toString()))
        return {ValidationResult{true, QString(), QStringLiteral("invalidEmail"), m_invalidError}};
    return {};
}
