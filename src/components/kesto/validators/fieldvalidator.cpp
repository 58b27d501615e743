#include "fieldvalidator.h"

#include "platform/logging.h"

#include <QMetaMethod>

namespace {

// Every live check, in the order of creation (one thread only).
QList<FieldValidator *> &allValidators()
{
    static QList<FieldValidator *> validators;
    return validators;
}

} // namespace

FieldValidator::FieldValidator(QObject *parent)
    : QObject(parent), m_requiredFieldError(qtTrId("VALIDATOR_REQUIRED_FIELD"))
{
    allValidators().append(this);
}

FieldValidator::~FieldValidator()
{
    // Leaving the list first takes this check's messages out of the rebuilt mark.
    allValidators().removeOne(this);
    updateMark(m_source);
}

void FieldValidator::setSource(QObject *source)
{
    if (source == m_source)
        return;
    QObject *old = m_source;
    m_source = source;
    // Results are cleared before the old field is marked again, or its mark could keep messages of
    // a check that has moved away. The new field gets its mark at the next run.
    m_lastResults.clear();
    updateMark(old);
    connectTrigger();
}

void FieldValidator::setTrigger(QObject *trigger)
{
    m_trigger = trigger;
    connectTrigger();
}

void FieldValidator::setTriggerEvent(const QString &signalName)
{
    m_triggerEvent = signalName;
    connectTrigger();
}

void FieldValidator::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // Disabling wipes the findings at once; enabling does not run the check again.
    if (!enabled)
        setLastResults({});
}

void FieldValidator::connectTrigger()
{
    disconnect(m_triggerConnection);
    QObject *trigger = m_trigger ? m_trigger.data() : m_source.data();
    if (!trigger || m_triggerEvent.isEmpty())
        return;
    const QMetaObject *meta = trigger->metaObject();
    const QByteArray name = m_triggerEvent.toUtf8();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name) {
            const int slot = metaObject()->indexOfSlot("runOnTrigger()");
            m_triggerConnection = connect(trigger, method, this, metaObject()->method(slot));
            return;
        }
    }
    qCWarning(lcForms, "FieldValidator: %s has no signal %s", meta->className(), name.constData());
}

QVariant FieldValidator::sourceValue() const
{
    if (!m_source || m_sourceProperty.isEmpty())
        return QVariant();
    return m_source->property(m_sourceProperty.toUtf8().constData());
}

bool FieldValidator::isEmptyValue(const QVariant &value)
{
    // Zero is not empty, since its text is "0"; a value with no text form is.
    return !value.isValid() || value.isNull() || value.toString().isEmpty();
}

QList<ValidationResult> FieldValidator::validate(const QVariant &value)
{
    QList<ValidationResult> results;
    if (m_enabled) {
        const QVariant checked = value.isValid() ? value : sourceValue();
        if (m_required || !isEmptyValue(checked))
            results = doValidation(checked);
    }
    // Results and mark are stored before the signal, so its handlers already see the new state.
    setLastResults(results);
    if (results.isEmpty())
        emit valid();
    else
        emit invalid();
    return results;
}

QList<ValidationResult> FieldValidator::doValidation(const QVariant &value)
{
    if (m_required && isEmptyValue(value))
        return {ValidationResult{true, QString(), QStringLiteral("requiredField"), m_requiredFieldError}};
    return {};
}

QList<ValidationResult> FieldValidator::validateAll(const QList<FieldValidator *> &validators)
{
    QList<ValidationResult> errors;
    for (FieldValidator *validator : validators) {
        // Null entries are skipped, and a failed check does not stop the later ones.
        if (validator)
            errors += validator->validate();
    }
    return errors;
}

void FieldValidator::setLastResults(const QList<ValidationResult> &results)
{
    m_lastResults = results;
    updateMark(m_source);
}

QString FieldValidator::markOf(const QObject *field)
{
    if (!field)
        return QString();
    QStringList messages;
    for (const FieldValidator *validator : std::as_const(allValidators())) {
        if (validator->m_source != field || !validator->m_enabled)
            continue;
        for (const ValidationResult &result : validator->m_lastResults) {
            if (result.isError)
                messages << result.errorMessage;
        }
    }
    return messages.join(QLatin1Char('\n'));
}

void FieldValidator::updateMark(QObject *field)
{
    if (!field)
        return;
    // The property is looked up first because setProperty() with an undeclared name would create a
    // dynamic property on the field.
    const int index = field->metaObject()->indexOfProperty("errorString");
    if (index < 0 || !field->metaObject()->property(index).isWritable())
        return;
    field->setProperty("errorString", markOf(field));
}
