#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A push button with a second, optional label part and a free text slot. The second label
// takes `iconText` when the skin attaches it, and only then.
class TwoLabelButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString iconText READ iconText WRITE setIconText NOTIFY iconTextChanged)
    Q_PROPERTY(QString parametro READ parametro WRITE setParametro NOTIFY _parametroChanged)
    Q_PROPERTY(QString labelIconText READ labelIconText NOTIFY labelIconTextChanged)
public:
    using QObject::QObject;

    QString iconText() const { return m_iconText; }
    void setIconText(const QString &text);
    QString parametro() const { return m_parametro; }
    void setParametro(const QString &text);
    // What the attached `labelIcon` part shows.
    QString labelIconText() const { return m_labelIconText; }

    // Called by the skin for each part it attaches ("labelDisplay", "labelIcon", ...).
    Q_INVOKABLE void partAdded(const QString &partName);

signals:
    void iconTextChanged();
    void _parametroChanged(const QString &oldValue, const QString &newValue);
    void labelIconTextChanged();

private:
    QString m_iconText;
    QString m_parametro;
    QString m_labelIconText;
};
