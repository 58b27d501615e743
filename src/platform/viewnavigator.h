#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

#include "platform/view.h"

class ViewRegistry;

// A stack of views with an action bar. Views are pushed as a registered class name with a data
// object; the navigator makes the controller, and a host in QML shows its layout.
//
// Navigation is deferred: the calls made while one event is handled are carried out after it, one
// after another in the order they were made; until then activeView and length stay as they were.
// Once a final view (View::isFinal) is on top, the calls that reach it are dropped.
// A covered view is destroyed (its data is kept with its stack entry) and made again from its class
// and data when it is uncovered, unless its class is registered as kept alive; a kept-alive view that
// is uncovered gets its data again (as it was when covered), with the navigation call already recorded.
//
// Without a host, views leaving for good are deleted at once. A host sets hostAttached, shows each
// view that `navigated` names, and calls disposeView() for each `viewRetired` view once its item is
// gone (after the transition), so that a layout never outlives its controller.
class ViewNavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns its navigator.")
    Q_PROPERTY(View *activeView READ activeView NOTIFY activeViewChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(QString firstView READ firstView WRITE setFirstView NOTIFY firstViewChanged)
    Q_PROPERTY(QVariant firstViewData READ firstViewData WRITE setFirstViewData NOTIFY firstViewChanged)
    Q_PROPERTY(
        bool transitionsEnabled READ transitionsEnabled WRITE setTransitionsEnabled NOTIFY transitionsEnabledChanged)
    Q_PROPERTY(QQmlListProperty<QObject> navigationContent READ qmlNavigationContent NOTIFY navigationContentChanged)
    Q_PROPERTY(QQmlListProperty<QObject> titleContent READ qmlTitleContent NOTIFY titleContentChanged)
    Q_PROPERTY(QQmlListProperty<QObject> actionContent READ qmlActionContent NOTIFY actionContentChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(bool hostAttached READ hostAttached WRITE setHostAttached NOTIFY hostAttachedChanged)
    // The "skinClass" style of the shared action bar: the skin's name, empty for the style sheet's look.
    Q_PROPERTY(QString actionBarSkinClass READ actionBarSkinClass NOTIFY actionBarSkinClassChanged)
public:
    // The transition argument of the navigation calls.
    enum Transition { DefaultTransition, NoTransition };
    Q_ENUM(Transition)
    // How the host is to show a change.
    enum TransitionKind { PushTransition, PopTransition, ReplaceTransition, Immediate };
    Q_ENUM(TransitionKind)

    explicit ViewNavigator(QObject *parent = nullptr);
    ~ViewNavigator() override;

    Q_INVOKABLE virtual void popToFirstView(ViewNavigator::Transition transition = DefaultTransition);
    Q_INVOKABLE virtual void pushView(const QString &viewClass, const QVariant &data = {},
                                      ViewNavigator::Transition transition = DefaultTransition);
    Q_INVOKABLE virtual void popView(ViewNavigator::Transition transition = DefaultTransition);
    Q_INVOKABLE virtual void popAll(ViewNavigator::Transition transition = DefaultTransition);
    Q_INVOKABLE virtual void replaceView(const QString &viewClass, const QVariant &data = {},
                                         ViewNavigator::Transition transition = DefaultTransition);

    // The view shown first; may be set until the navigator shows its first view.
    QString firstView() const { return m_firstView; }
    void setFirstView(const QString &viewClass);
    QVariant firstViewData() const { return m_firstViewData; }
    void setFirstViewData(const QVariant &data);
    // Shows the first view at once, when the stack is still empty.
    void showFirstView();

    View *activeView() const;
    int length() const { return int(m_stack.size()); }
    // The class names on the stack, bottom first.
    Q_INVOKABLE QStringList stackClassNames() const;

    bool transitionsEnabled() const { return m_transitionsEnabled; }
    void setTransitionsEnabled(bool on);

    QList<QObject *> navigationContent() const { return m_navigationContent; }
    void setNavigationContent(const QList<QObject *> &content);
    QList<QObject *> titleContent() const { return m_titleContent; }
    void setTitleContent(const QList<QObject *> &content);
    QList<QObject *> actionContent() const { return m_actionContent; }
    void setActionContent(const QList<QObject *> &content);
    QQmlListProperty<QObject> qmlNavigationContent() { return {this, &m_navigationContent}; }
    QQmlListProperty<QObject> qmlTitleContent() { return {this, &m_titleContent}; }
    QQmlListProperty<QObject> qmlActionContent() { return {this, &m_actionContent}; }

    // The size of the area the views are shown in, written by the host.
    qreal width() const { return m_width; }
    void setWidth(qreal width);
    qreal height() const { return m_height; }
    void setHeight(qreal height);

    bool hostAttached() const { return m_hostAttached; }
    // Styles of the one action bar of every view on this stack; "skinClass" is the only one.
    void setActionBarStyle(const QString &style, const QString &value);
    QString actionBarSkinClass() const { return m_actionBarSkinClass; }
    void setHostAttached(bool attached);
    Q_INVOKABLE QUrl layoutUrl(View *view) const;
    // Deletes a retired view (later); the host calls it once the view's item is gone.
    Q_INVOKABLE void disposeView(View *view);

signals:
    void activeViewChanged();
    void lengthChanged();
    void firstViewChanged();
    void transitionsEnabledChanged();
    void navigationContentChanged();
    void titleContentChanged();
    void actionContentChanged();
    void widthChanged();
    void heightChanged();
    void hostAttachedChanged();
    void actionBarSkinClassChanged();
    // A view became the top of the stack (after every push and pop); emitted before a newly made
    // view's creationComplete() and before it is activated.
    void viewAdded(View *view);
    // The host is to show this view (nullptr: the stack is empty) with this transition.
    void navigated(View *view, ViewNavigator::TransitionKind transition);
    // The view will not be shown again.
    void viewRetired(View *view);

private:
    struct Entry
    {
        QString className;
        QVariant data;
        QPointer<View> view;
    };

    void defer(std::function<void()> change);
    void flush();

    void doPush(const QString &viewClass, const QVariant &data, Transition transition);
    void doPop(Transition transition);
    void doPopToFirst(Transition transition);
    void doPopAll(Transition transition);
    void doReplace(const QString &viewClass, const QVariant &data, Transition transition);

    bool knows(const QString &viewClass) const;
    bool finalViewOnTop() const;
    void coverTop();
    void removeTop();
    void showTop(TransitionKind transition);
    void showEmpty(TransitionKind transition);
    void retire(View *view);
    void announce();
    void deleteRetired();
    TransitionKind effective(TransitionKind kind, Transition transition) const;

    ViewRegistry &m_registry;
    QList<Entry> m_stack;
    std::vector<std::function<void()>> m_queued;
    bool m_flushScheduled = false;
    QString m_firstView;
    QVariant m_firstViewData;
    bool m_transitionsEnabled = true;
    QList<QObject *> m_navigationContent;
    QList<QObject *> m_titleContent;
    QList<QObject *> m_actionContent;
    qreal m_width = 0;
    qreal m_height = 0;
    QString m_actionBarSkinClass;
    bool m_hostAttached = false;
    QList<QPointer<View>> m_retired;
    QList<QPointer<View>> m_awaitingHost;
    QPointer<View> m_announcedActive;
    int m_announcedLength = 0;
};
