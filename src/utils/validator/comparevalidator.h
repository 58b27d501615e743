#pragma once

#include "components/kesto/validators/fieldvalidator.h"

// Fails when the source's value and the text of valueToCompare are both non-empty
// and differ. The comparison is exact (case counts, nothing is trimmed). It has no
// required-value test: an empty source is never its error, whatever `required` says.
class CompareValidator : public FieldValidator
{
    Q_OBJECT
public:
    explicit CompareValidator(QObject *parent = nullptr);

    // A control with a `text` property.
    QObject *valueToCompare() const { return m_valueToCompare; }
    void setValueToCompare(QObject *control) { m_valueToCompare = control; }
    QString errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const QString &message) { m_errorMessage = message; }

protected:
    // Reads the source's current value, whatever value it is handed.
    QList<ValidationResult> doValidation(const QVariant &value) override;

private:
    QPointer<QObject> m_valueToCompare;
    QString m_errorMessage;
};
