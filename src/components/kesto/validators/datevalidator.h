#pragma once

#include "fieldvalidator.h"

// The date check: the value, read as text, is a calendar date written day/month/year,
// day and month with one or two digits and the year with four.
class DateValidator : public FieldValidator
{
    Q_OBJECT
public:
    explicit DateValidator(QObject *parent = nullptr);

    QString invalidError() const { return m_invalidError; }
    void setInvalidError(const QString &message) { m_invalidError = message; }

protected:
    QList<ValidationResult> doValidation(const QVariant &value) override;

private:
    QString m_invalidError;
};
