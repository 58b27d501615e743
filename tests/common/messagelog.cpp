/*
 * Polls the open dialogs for their texts, and lets a recorder put itself in front of the log
 * handler through pointers shared by the whole file, so one recorder may exist at a time.
 */
#include "messagelog.h"

#include "components/kesto/dialog/alert.h"
#include "platform/popup.h"

#include <QLoggingCategory>
#include <QTest>

namespace quelvotest {

QStringList openMessages(int count)
{
    QStringList texts;
    (void)QTest::qWaitFor(
        [&] {
            // The condition runs repeatedly, so each poll starts over; after a timeout the last
            // poll's texts are returned, perhaps fewer than count.
            texts.clear();
            for (const Alert *alert : PopupManager::instance()->open<Alert>())
                texts << alert->message();
            return texts.size() >= count;
        },
        5000);
    return texts;
}

namespace {
QStringList *s_lines = nullptr;
QtMessageHandler s_previous = nullptr;

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_lines)
        s_lines->append(QString::fromLatin1(context.category) + QLatin1Char(' ') + message);
    s_previous(type, context, message);
}
} // namespace

LogRecorder::LogRecorder()
{
    s_lines = &m_lines;
    QLoggingCategory::setFilterRules(QStringLiteral("quelvo.*.debug=true"));
    s_previous = qInstallMessageHandler(record);
}

LogRecorder::~LogRecorder()
{
    qInstallMessageHandler(s_previous);
    QLoggingCategory::setFilterRules(QString());
    s_lines = nullptr;
}

} // namespace quelvotest
