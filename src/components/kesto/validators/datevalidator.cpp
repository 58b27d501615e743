/*
 * Accepts a value only if its text has the day/month/year shape and names a day that exists, after
 * the inherited required-value test has passed.
 */
#include "datevalidator.h"

#include <QDate>
#include <QRegularExpression>

DateValidator::DateValidator(QObject *parent) : FieldValidator(parent), m_invalidError(qtTrId("VALIDATOR_INVALID_DATE"))
{
}

QList<ValidationResult> DateValidator::doValidation(const QVariant &value)
{
    QList<ValidationResult> results = FieldValidator::doValidation(value);
    if (!results.isEmpty())
        return results;
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})")));
    const QRegularExpressionMatch m = re.match(value.toString());
    // The pattern alone would let 31/02/2024 through; QDate refuses it, yet accepts 29/02/2024
    // because that is a leap year.
    if (m.hasMatch() && QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()).isValid())
        return {};
    return {ValidationResult{true, QString(), QStringLiteral("invalidDate"), m_invalidError}};
}
