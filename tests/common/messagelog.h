#pragma once
// What a test reads back of what the app showed and logged: the texts of the open message dialogs, and
// every log message of a stretch of the run.

#include <QStringList>

namespace quelvotest {

// The texts of the open message dialogs, oldest first; waits (up to 5 s) for at least `count` of them.
QStringList openMessages(int count = 1);

// Records every message logged while it exists (the app's debug messages included), whatever its
// category, as "category text"; the messages still reach the previous handler.
class LogRecorder
{
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder &) = delete;
    LogRecorder &operator=(const LogRecorder &) = delete;

    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
};

} // namespace quelvotest
