#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The state of one part of an action bar, owned by C++ and drawn by QML: whether it shows, takes
// taps and takes layout space. Navigators list these in their navigation, title and action areas.
class ActionBarItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Action bar parts belong to the application.")
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool includeInLayout READ includeInLayout WRITE setIncludeInLayout NOTIFY includeInLayoutChanged)
public:
    explicit ActionBarItem(const QString &name, QObject *parent = nullptr) : QObject(parent) { setObjectName(name); }

    bool isVisible() const { return m_visible; }
    void setVisible(bool on)
    {
        if (on != m_visible) {
            m_visible = on;
            emit visibleChanged();
        }
    }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on)
    {
        if (on != m_enabled) {
            m_enabled = on;
            emit enabledChanged();
        }
    }
    bool includeInLayout() const { return m_includeInLayout; }
    void setIncludeInLayout(bool on)
    {
        if (on != m_includeInLayout) {
            m_includeInLayout = on;
            emit includeInLayoutChanged();
        }
    }

    // A tap on the part as it is drawn; its owner handles tapped().
    Q_INVOKABLE void tap()
    {
        if (m_visible && m_enabled)
            emit tapped();
    }

signals:
    void tapped();
    void visibleChanged();
    void enabledChanged();
    void includeInLayoutChanged();

private:
    bool m_visible = true;
    bool m_enabled = true;
    bool m_includeInLayout = true;
};
