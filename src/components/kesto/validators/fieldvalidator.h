#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

// One finding of a field check. An empty list of results means the value is valid.
struct ValidationResult
{
    bool isError = false;
    QString subField;
    QString errorCode;
    QString errorMessage;

    bool operator==(const ValidationResult &other) const
    {
        return isError == other.isError && subField == other.subField && errorCode == other.errorCode &&
               errorMessage == other.errorMessage;
    }
};

// A check bound to one property of one field (the source). It runs on demand
// (validate()) and whenever its trigger object emits the signal named by
// triggerEvent (the trigger is the source unless another is set; no event, no
// automatic run).
//
// A run on a disabled check finds nothing. Otherwise an empty value of a check that
// is not required is valid without further tests; everything else goes to
// doValidation(), whose base version is the required-value test; checks of their
// own kind call it first and go on only when it found nothing.
//
// Each run marks the source: a field is invalid while any of its enabled checks
// failed on its last run, and its mark is the messages of those checks, one a line,
// in the order in which the checks were created. The mark is written into the
// source's `errorString` property when it has one, and can be read with markOf().
class FieldValidator : public QObject
{
    Q_OBJECT
public:
    explicit FieldValidator(QObject *parent = nullptr);
    ~FieldValidator() override;

    QObject *source() const { return m_source; }
    void setSource(QObject *source);
    // The name of the source's property to check.
    QString sourceProperty() const { return m_sourceProperty; }
    void setSourceProperty(const QString &name) { m_sourceProperty = name; }

    QObject *trigger() const { return m_trigger; }
    void setTrigger(QObject *trigger);
    // The name of a signal of the trigger.
    QString triggerEvent() const { return m_triggerEvent; }
    void setTriggerEvent(const QString &signalName);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isRequired() const { return m_required; }
    void setRequired(bool required) { m_required = required; }
    QString requiredFieldError() const { return m_requiredFieldError; }
    void setRequiredFieldError(const QString &message) { m_requiredFieldError = message; }

    // Checks value, or the source's current value when value is invalid (not given),
    // marks the source and reports valid() or invalid().
    QList<ValidationResult> validate(const QVariant &value = QVariant());
    QList<ValidationResult> lastResults() const { return m_lastResults; }

    // Runs every check once, in the given order, and returns the error results of
    // all of them in that order.
    static QList<ValidationResult> validateAll(const QList<FieldValidator *> &validators);
    // The mark of a field: empty when valid.
    static QString markOf(const QObject *field);

    // The value of the source's property (an invalid value without a source).
    QVariant sourceValue() const;
    static bool isEmptyValue(const QVariant &value);

signals:
    void valid();
    void invalid();

private slots:
    void runOnTrigger() { validate(); }

protected:
    // The validation step. The base version is the required-value test.
    virtual QList<ValidationResult> doValidation(const QVariant &value);

private:
    void connectTrigger();
    void setLastResults(const QList<ValidationResult> &results);
    static void updateMark(QObject *field);

    QPointer<QObject> m_source;
    QString m_sourceProperty;
    QPointer<QObject> m_trigger;
    QString m_triggerEvent;
    QMetaObject::Connection m_triggerConnection;
    bool m_enabled = true;
    bool m_required = true;
    QString m_requiredFieldError;
    QList<ValidationResult> m_lastResults;
};
