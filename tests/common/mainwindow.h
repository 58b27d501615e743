#pragma once
// The app's main window in a fresh engine, for the tests that draw the whole app.

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>

namespace quelvotest {

// Loads the main window into a new engine; the window, or nullptr when it did not load.
inline QQuickWindow *loadMainWindow(std::unique_ptr<QQmlApplicationEngine> &engine)
{
    engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->load(QUrl(QStringLiteral("qrc:/Quelvo/Ui/Main.qml")));
    const QList<QObject *> roots = engine->rootObjects();
    return roots.size() == 1 ? qobject_cast<QQuickWindow *>(roots.first()) : nullptr;
}

} // namespace quelvotest
