/*
 * Runs navigation as queued changes to one stack and keeps the announced state in step with it. A
 * public call stores a closure through defer(); flush() later runs the matching do function, which
 * checks whether the change applies, edits m_stack and ends in showTop() or showEmpty(). Those
 * announce the result, tell the host what to display and delete the retired views that no host has
 * to dispose of. Covered entries may have no view: showTop() makes one when the entry comes up.
 */
#include "platform/viewnavigator.h"

#include "platform/logging.h"
#include "platform/viewregistry.h"

ViewNavigator::ViewNavigator(QObject *parent) : QObject(parent), m_registry(ViewRegistry::instance()) {}

ViewNavigator::~ViewNavigator() = default;

void ViewNavigator::popToFirstView(Transition transition)
{
    defer([this, transition] { doPopToFirst(transition); });
}

void ViewNavigator::pushView(const QString &viewClass, const QVariant &data, Transition transition)
{
    defer([this, viewClass, data, transition] { doPush(viewClass, data, transition); });
}

void ViewNavigator::popView(Transition transition)
{
    defer([this, transition] { doPop(transition); });
}

void ViewNavigator::popAll(Transition transition)
{
    defer([this, transition] { doPopAll(transition); });
}

void ViewNavigator::replaceView(const QString &viewClass, const QVariant &data, Transition transition)
{
    defer([this, viewClass, data, transition] { doReplace(viewClass, data, transition); });
}

// One posted flush serves all the calls made before it runs, so two pushes in a row post one
// event. The closures hold copies, as the caller's arguments may be gone by then.
void ViewNavigator::defer(std::function<void()> change)
{
    m_queued.push_back(std::move(change));
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    QMetaObject::invokeMethod(this, &ViewNavigator::flush, Qt::QueuedConnection);
}

void ViewNavigator::flush()
{
    // Calls made by the views while these run wait for the next flush.
    m_flushScheduled = false;
    // Swapping the queue out keeps this vector fixed while a view's hook calls pushView(); with
    // the flag already cleared, that call posts a new flush.
    std::vector<std::function<void()>> changes;
    changes.swap(m_queued);
    for (const auto &change : changes)
        change();
}

bool ViewNavigator::knows(const QString &viewClass) const
{
    if (m_registry.contains(viewClass))
        return true;
    qCWarning(lcNavigation, "ViewNavigator: no view class named \"%s\" is registered", qPrintable(viewClass));
    return false;
}

bool ViewNavigator::finalViewOnTop() const
{
    const View *top = activeView();
    return top && top->isFinal();
}

void ViewNavigator::doPush(const QString &viewClass, const QVariant &data, Transition transition)
{
    // Checked when the change runs, so it sees the stack as earlier changes of the batch left it;
    // an unknown class is refused before the current top is touched.
    if (finalViewOnTop() || !knows(viewClass))
        return;
    coverTop();
    m_stack.append(Entry{viewClass, data, nullptr});
    showTop(effective(PushTransition, transition));
}

void ViewNavigator::doPop(Transition transition)
{
    if (m_stack.isEmpty() || finalViewOnTop())
        return;
    removeTop();
    if (m_stack.isEmpty())
        showEmpty(effective(PopTransition, transition));
    else
        showTop(effective(PopTransition, transition));
}

void ViewNavigator::doPopToFirst(Transition transition)
{
    if (m_stack.size() <= 1 || finalViewOnTop())
        return;
    // With three views stacked, this drops two and shows only the first, whereas two popView()
    // calls would also show the second in between.
    while (m_stack.size() > 1)
        removeTop();
    showTop(effective(PopTransition, transition));
}

void ViewNavigator::doPopAll(Transition transition)
{
    if (m_stack.isEmpty() || finalViewOnTop())
        return;
    while (!m_stack.isEmpty())
        removeTop();
    showEmpty(effective(PopTransition, transition));
}

void ViewNavigator::doReplace(const QString &viewClass, const QVariant &data, Transition transition)
{
    if (finalViewOnTop() || !knows(viewClass))
        return;
    if (!m_stack.isEmpty())
        removeTop();
    m_stack.append(Entry{viewClass, data, nullptr});
    showTop(effective(ReplaceTransition, transition));
}

void ViewNavigator::showFirstView()
{
    // This does not go through the queue, so a push still waiting lands above the first view.
    if (!m_stack.isEmpty() || m_firstView.isEmpty() || !knows(m_firstView))
        return;
    m_stack.append(Entry{m_firstView, m_firstViewData, nullptr});
    showTop(Immediate);
}

void ViewNavigator::coverTop()
{
    if (m_stack.isEmpty() || !m_stack.last().view)
        return;
    Entry &top = m_stack.last();
    View *view = top.view;
    view->setActive(false);
    // Read after setActive(false), so data the view changes while it is being deactivated is kept
    // for its return.
    top.data = view->data();
    if (m_registry.isKeptAlive(top.className))
        return;
    top.view = nullptr;
    retire(view);
}

void ViewNavigator::removeTop()
{
    // The entry leaves the stack before its view is deactivated, so length() and activeView()
    // already describe what lies below, null if that view was destroyed when covered.
    const Entry top = m_stack.takeLast();
    if (!top.view)
        return;
    top.view->setActive(false);
    retire(top.view);
}

void ViewNavigator::showTop(TransitionKind transition)
{
    Entry &top = m_stack.last();
    const bool fresh = top.view.isNull();
    if (fresh) {
        View *view = m_registry.create(top.className);
        if (!view) {
            qCWarning(lcNavigation, "ViewNavigator: the view class \"%s\" made no view", qPrintable(top.className));
            m_stack.removeLast();
            announce();
            deleteRetired();
            return;
        }
        // The factory gives a view without parent; as a child it is deleted with the navigator at
        // the latest, even if no host disposes of it.
        view->setParent(this);
        view->m_className = top.className;
        view->m_navigator = this;
        top.view = view;
    }
    View *view = top.view;
    // A view made again, and a kept-alive one uncovered, both get their data (again).
    view->setData(top.data);
    announce();
    emit viewAdded(view);
    if (fresh)
        view->creationComplete();
    // A fresh view is complete before the host is asked to show it, and is activated after that;
    // deleting comes last, so the views in m_retired outlive these signals.
    emit navigated(view, transition);
    view->setActive(true);
    deleteRetired();
}

void ViewNavigator::showEmpty(TransitionKind transition)
{
    announce();
    emit navigated(nullptr, transition);
    deleteRetired();
}

// Who deletes the view depends on whether a host is attached at this moment: with one it waits for
// disposeView(), without one it goes at the end of showTop() or showEmpty(). Changing hostAttached
// later does not move it.
void ViewNavigator::retire(View *view)
{
    emit viewRetired(view);
    if (m_hostAttached)
        m_awaitingHost.append(view);
    else
        m_retired.append(view);
}

void ViewNavigator::deleteRetired()
{
    // Emptying the member first keeps the walked list fixed; a QPointer is null for a view already
    // deleted elsewhere, and deleting null does nothing.
    const QList<QPointer<View>> retired = std::exchange(m_retired, {});
    for (const QPointer<View> &view : retired)
        delete view.data();
}

void ViewNavigator::disposeView(View *view)
{
    // Only a view still waiting for the host is deleted, so a repeated call or one for a view on
    // the stack has no effect.
    if (view && m_awaitingHost.removeAll(view) > 0)
        view->deleteLater();
}

// Compares with the last announced state: going from 3 views to 1 in one sweep emits
// lengthChanged() once, and a replace that keeps the length at 2 emits only activeViewChanged().
void ViewNavigator::announce()
{
    if (length() != m_announcedLength) {
        m_announcedLength = length();
        emit lengthChanged();
    }
    View *active = activeView();
    if (active != m_announcedActive) {
        m_announcedActive = active;
        emit activeViewChanged();
    }
}

ViewNavigator::TransitionKind ViewNavigator::effective(TransitionKind kind, Transition transition) const
{
    return (!m_transitionsEnabled || transition == NoTransition) ? Immediate : kind;
}

View *ViewNavigator::activeView() const
{
    return m_stack.isEmpty() ? nullptr : m_stack.last().view.data();
}

QStringList ViewNavigator::stackClassNames() const
{
    QStringList names;
    for (const Entry &e : m_stack)
        names << e.className;
    return names;
}

void ViewNavigator::setFirstView(const QString &viewClass)
{
    if (viewClass == m_firstView)
        return;
    m_firstView = viewClass;
    emit firstViewChanged();
}

void ViewNavigator::setFirstViewData(const QVariant &data)
{
    // Emits on every write, equal data included, and shares its signal with setFirstView().
    m_firstViewData = data;
    emit firstViewChanged();
}

void ViewNavigator::setTransitionsEnabled(bool on)
{
    if (on == m_transitionsEnabled)
        return;
    m_transitionsEnabled = on;
    emit transitionsEnabledChanged();
}

void ViewNavigator::setNavigationContent(const QList<QObject *> &content)
{
    if (content == m_navigationContent)
        return;
    m_navigationContent = content;
    emit navigationContentChanged();
}

void ViewNavigator::setTitleContent(const QList<QObject *> &content)
{
    if (content == m_titleContent)
        return;
    m_titleContent = content;
    emit titleContentChanged();
}

void ViewNavigator::setActionContent(const QList<QObject *> &content)
{
    if (content == m_actionContent)
        return;
    m_actionContent = content;
    emit actionContentChanged();
}

void ViewNavigator::setWidth(qreal width)
{
    if (width == m_width)
        return;
    m_width = width;
    emit widthChanged();
}

void ViewNavigator::setHeight(qreal height)
{
    if (height == m_height)
        return;
    m_height = height;
    emit heightChanged();
}

void ViewNavigator::setActionBarStyle(const QString &style, const QString &value)
{
    if (style != QLatin1String("skinClass") || value == m_actionBarSkinClass)
        return;
    m_actionBarSkinClass = value;
    emit actionBarSkinClassChanged();
}

void ViewNavigator::setHostAttached(bool attached)
{
    if (attached == m_hostAttached)
        return;
    m_hostAttached = attached;
    emit hostAttachedChanged();
}

QUrl ViewNavigator::layoutUrl(View *view) const
{
    return view ? m_registry.layoutUrl(view->className()) : QUrl();
}
