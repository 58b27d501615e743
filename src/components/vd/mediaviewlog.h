#pragma once

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QVariantList>
#include <functional>
#include <optional>

class HTTPServiceOrvani;

// The media-view log: every media item that a carousel brings into view is noted in the local
// store (which item, when, in which post, by which user), and every twelfth view sends the batch
// to the server ("logMidias"). The batch lives in the store, so it survives restarts.
//
// A view costs one store commit. A full batch moves to the pending batches of the store in that
// same commit and leaves them only when the server has answered it well; a failed send takes the
// request service's retry path, whose try-again sends it again. One batch is under way at a time,
// oldest first, and pending batches left by an earlier run go out first. At most ten are kept.
//
// There is one log for the app (instance()), shared by every carousel, so that a pending batch
// is sent once.
class MediaViewLog : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    static constexpr const char *kMediaIds = "_logMidiamId";
    static constexpr const char *kTimes = "_logMidiaData";
    static constexpr const char *kPostIds = "_logMidiapId";
    static constexpr const char *kUsers = "_logMidiauId";
    static constexpr const char *kCount = "_logMidiaCount";
    // The batches sent and not yet answered well: a list of {lote, midiaId, midiaData, postId, userId}.
    static constexpr const char *kPending = "_logMidiaPendentes";
    static constexpr const char *kSeparator = "|o|";
    static constexpr int kBatchViews = 12;
    static constexpr int kMaxPendingBatches = 10;

    // The clock gives the local time of a view (the system clock when empty). Sends a batch left
    // pending by an earlier run.
    explicit MediaViewLog(Clock clock = {}, QObject *parent = nullptr);
    ~MediaViewLog() override;

    static MediaViewLog *instance();

    // Notes one view; the twelfth of a batch sends it.
    void logCookie(qint64 mediaId, qint64 postId);

    HTTPServiceOrvani *dataServiceLog() const { return m_dataServiceLog.data(); }
    // The batches sent and not yet answered well.
    static QVariantList pendingBatches();
    // Year-month-day hours:minutes:seconds.milliseconds, month from 1, nothing padded:
    // 2024-3-7 9:5:3.45.
    static QString viewTime(const QDateTime &when);

private:
    // Sends the oldest pending batch, unless one is under way.
    void logServer();
    void resultHandler(const QVariant &answer);

    Clock m_clock;
    QSharedPointer<HTTPServiceOrvani> m_dataServiceLog;
    std::optional<qint64> m_sending; // the `lote` of the batch under way
};
