/*
 * Looks up, by class name, how a screen is made, whether it is kept alive and which layout it
 * uses. An unknown name yields null, an empty URL or false.
 */
#include "platform/viewregistry.h"

#include "platform/view.h"

ViewRegistry &ViewRegistry::instance()
{
    static ViewRegistry registry;
    return registry;
}

void ViewRegistry::add(const QString &className, Factory factory, Retention retention, const QUrl &layout)
{
    m_entries.insert(className, Entry{std::move(factory), retention, layout});
}

View *ViewRegistry::create(const QString &className) const
{
    const auto it = m_entries.constFind(className);
    return it == m_entries.constEnd() ? nullptr : it->factory();
}

QUrl ViewRegistry::layoutUrl(const QString &className) const
{
    const auto it = m_entries.constFind(className);
    if (it == m_entries.constEnd())
        return {};
    if (!it->layout.isEmpty())
        return it->layout;
    // Without a layout of its own, a class named "Home" gets "Home.qml" resolved against
    // m_layoutBase.
    return m_layoutBase.resolved(QUrl(className + QStringLiteral(".qml")));
}

bool ViewRegistry::isKeptAlive(const QString &className) const
{
    const auto it = m_entries.constFind(className);
    return it != m_entries.constEnd() && it->retention == Retention::KeepAlive;
}
