/*
 * Adds a lower and an upper length bound to the base validator's checks, each with its own
 * replaceable message.
 */
#pragma once

#include "fieldvalidator.h"

#include <limits>

// The text-length check: the value, read as text, holds between minLength and
// maxLength UTF-16 units, both included.
class StringValidator : public FieldValidator
{
    Q_OBJECT
public:
    explicit StringValidator(QObject *parent = nullptr);

    int minLength() const { return m_minLength; }
    void setMinLength(int length) { m_minLength = length; }
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    QString tooShortError() const { return m_tooShortError; }
    void setTooShortError(const QString &message) { m_tooShortError = message; }
    QString tooLongError() const { return m_tooLongError; }
    void setTooLongError(const QString &message) { m_tooLongError = message; }

protected:
    QList<ValidationResult> doValidation(const QVariant &value) override;

private:
    // With 0 as the minimum, an empty text passes the length check; a field that needs text has to
    // raise it to at least 1.
    int m_minLength = 0;
    int m_maxLength = std::numeric_limits<int>::max();
    QString m_tooShortError;
    QString m_tooLongError;
};
