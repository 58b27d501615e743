#pragma once
// Shared test entry points: each test process gets its own HOME and XDG folders,
// so that stores never leak between tests or into the user's files.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QSignalSpy>
#include <QFile>
#include <memory>

#include "picturedownloads.h"

namespace quelvotest {

inline QTemporaryDir &isolatedHome()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quelvo-test-XXXXXX"));
    return dir;
}

inline void isolateEnvironment()
{
    QTemporaryDir &dir = isolatedHome();
    const QByteArray root = dir.path().toLocal8Bit();
    qputenv("HOME", root);
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    QDir().mkpath(dir.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(dir.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keep the app's own settings out of tests unless a test sets them.
    qunsetenv("QUELVO_SERVER_URL");
}

// What the test entry does after the last test: the picture downloads still on their way end
// while the test's servers are there. Returns the count of failures, one more if they did not.
inline int afterLastTest(int failures)
{
    if (pictureDownloadsEnded())
        return failures;
    qWarning("quelvotest: picture downloads still on their way after the last test");
    return failures + 1;
}

} // namespace quelvotest

#define QUELVO_TEST_MAIN_IMPL(AppClass, TestObject)                                                                    \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        quelvotest::isolateEnvironment();                                                                              \
        AppClass app(argc, argv);                                                                                      \
        app.setOrganizationName(QStringLiteral("QuelvoTest"));                                                         \
        app.setApplicationName(QStringLiteral(#TestObject));                                                           \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return quelvotest::afterLastTest(QTest::qExec(&tc, argc, argv));                                               \
    }

// For behaviour tests: no window, no GUI platform.
#define QUELVO_TEST_MAIN(TestObject) QUELVO_TEST_MAIN_IMPL(QCoreApplication, TestObject)
// For tests that need pictures, screens or QML (run offscreen).
#define QUELVO_GUI_TEST_MAIN(TestObject) QUELVO_TEST_MAIN_IMPL(QGuiApplication, TestObject)
