#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ViewNavigator;
Q_MOC_INCLUDE("platform/viewnavigator.h")

// One screen of a view stack: a controller whose layout (the QML file registered with its class
// name) binds to it through `required property <Class> view`. The navigator makes it from its
// registered class name, hands it its data, and calls the hooks below, in this order: setData()
// once made, creationComplete() once it is on the stack, then activated() / deactivated() each
// time it becomes or stops being the shown view. A screen that is covered is destroyed (its data
// is kept) and made again when it comes back, unless its class is registered as kept alive; a
// kept-alive screen that comes back gets setData() again, before it is activated.
//
// Screens that can reload (the feeds) override atualiza(); the video feed overrides desviraTela().
// Callers call them on any view: the defaults do nothing.
class View : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString className READ className CONSTANT)
    Q_PROPERTY(ViewNavigator *navigator READ navigator CONSTANT)
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled WRITE setInputEnabled NOTIFY inputEnabledChanged)
    Q_PROPERTY(bool actionBarVisible READ actionBarVisible CONSTANT)
public:
    explicit View(QObject *parent = nullptr);

    QVariant data() const { return m_data; }
    // The navigation data setter; a screen that reads its data extends it.
    virtual void setData(const QVariant &data);

    // The name the class was registered and pushed with.
    QString className() const { return m_className; }
    ViewNavigator *navigator() const { return m_navigator; }
    bool isActive() const { return m_active; }

    // Whether the layout's controls take input (off while the side menu covers the screen).
    bool inputEnabled() const { return m_inputEnabled; }
    void setInputEnabled(bool on);

    // Whether the navigator's action bar shows while this screen is on top.
    virtual bool actionBarVisible() const { return true; }
    // The parts of the action bar's navigation, title and action areas while this screen is on top.
    struct ActionBarContent
    {
        QList<QObject *> navigation;
        QList<QObject *> title;
        QList<QObject *> action;
    };
    // A screen with its own parts gives them here; none (the default) keeps the application's.
    virtual std::optional<ActionBarContent> actionBarContent() const { return std::nullopt; }
    // A final screen stays the active view until the app ends: once it is on top, its
    // navigator carries out no further navigation call.
    virtual bool isFinal() const { return false; }

    // Reloads the screen from its start, optionally for a search term. Returns false when the
    // screen has nothing to reload (the default).
    Q_INVOKABLE virtual bool atualiza(const QString &term = QString())
    {
        Q_UNUSED(term);
        return false;
    }
    // Leaves the full-screen player, back to portrait (the video feed).
    Q_INVOKABLE virtual void desviraTela() {}

signals:
    void dataChanged();
    void isActiveChanged();
    void inputEnabledChanged();
    void viewActivate();
    void viewDeactivate();
    // The screen leaves the display: covered by another one or taken off the stack.
    void removing();

protected:
    virtual void creationComplete() {}
    virtual void activated() {}
    virtual void deactivated() {}

private:
    friend class ViewNavigator;
    void setActive(bool active);

    QVariant m_data;
    QString m_className;
    ViewNavigator *m_navigator = nullptr;
    bool m_active = false;
    bool m_inputEnabled = true;
};
