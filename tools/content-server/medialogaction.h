#pragma once
// "logMidias": the app's media-view log. Each request carries one batch of views as five values,
// midiaId, midiaData, postId and userId each a list of entries ("|o|" before every entry), and
// deviceId. The action keeps every batch it answered, split into entries, so that tests can count
// what arrived; it answers a record with success 1, which the app does not read.

#include "answerwriter.h"
#include "contentrequest.h"

#include <QList>
#include <QStringList>

class ContentServer;

class MediaLogAction
{
public:
    struct Batch
    {
        QStringList midiaId;
        QStringList midiaData;
        QStringList postId;
        QStringList userId;
        QString deviceId;
    };

    // Adds the action to the server (which keeps this object).
    void install(ContentServer &server);
    ContentAnswer answer(const ContentRequest &request);

    QList<Batch> batches() const { return m_batches; }
    // Every entry of one key over all batches, in arrival order.
    QStringList entries(const QString &key) const;
    void clear() { m_batches.clear(); }

    // "|o|a|o|b" -> {"a", "b"}.
    static QStringList split(const QString &list);

private:
    QList<Batch> m_batches;
};
