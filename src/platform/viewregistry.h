#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class View;

// Pairs each view class name with how to make its controller, the QML layout that shows it and
// whether a covered screen of the class is kept alive. Navigators make views only through it, so
// a class and its layout cannot drift apart.
class ViewRegistry
{
public:
    enum class Retention { DestroyWhenCovered, KeepAlive };
    using Factory = std::function<View *()>;

    static ViewRegistry &instance();

    // Layouts are found at <layoutBase><class name>.qml unless registered with their own URL.
    void setLayoutBase(const QUrl &base) { m_layoutBase = base; }
    QUrl layoutBase() const { return m_layoutBase; }

    // Registers (or replaces) a class.
    void add(const QString &className, Factory factory, Retention retention = Retention::DestroyWhenCovered,
             const QUrl &layout = {});
    template <class T> void add(Retention retention = Retention::DestroyWhenCovered)
    {
        add(
            QString::fromLatin1(T::staticMetaObject.className()), [] { return new T; }, retention);
    }

    bool contains(const QString &className) const { return m_entries.contains(className); }
    // A new controller without parent, or nullptr for an unknown class.
    View *create(const QString &className) const;
    QUrl layoutUrl(const QString &className) const;
    bool isKeptAlive(const QString &className) const;
    QStringList classNames() const { return m_entries.keys(); }

private:
    struct Entry
    {
        Factory factory;
        Retention retention;
        QUrl layout;
    };
    QHash<QString, Entry> m_entries;
    QUrl m_layoutBase;
};
