/*
 * Compares the source's text with the text property of another control and yields one error result
 * when both are filled in and differ. With no control set, the other text is empty and the check
 * passes.
 */
#include "comparevalidator.h"

CompareValidator::CompareValidator(QObject *parent)
    : FieldValidator(parent), m_errorMessage(qtTrId("VALIDATOR_VALUE_DOES_NOT_MATCH"))
{
}

QList<ValidationResult> CompareValidator::doValidation(const QVariant &)
{
    const QString value = sourceValue().toString();
    const QString other = m_valueToCompare ? m_valueToCompare->property("text").toString() : QString();
    if (value != other && !value.isEmpty() && !other.isEmpty())
        return {ValidationResult{true, QString(), QStringLiteral("Match"), m_errorMessage}};
    return {};
}
