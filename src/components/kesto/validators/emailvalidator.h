#pragma once

#include "fieldvalidator.h"

// The e-mail address check: the value, read as text, passes
// FieldValidatorsKesto::validateEmail().
class EmailValidator : public FieldValidator
{
    Q_OBJECT
public:
    explicit EmailValidator(QObject *parent = nullptr);

    QString invalidError() const { return m_invalidError; }
    void setInvalidError(const QString &message) { m_invalidError = message; }

protected:
    QList<ValidationResult> doValidation(const QVariant &value) override;

private:
    QString m_invalidError;
};
