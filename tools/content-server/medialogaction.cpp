#include "medialogaction.h"

#include "contentserver.h"

using namespace Qt::StringLiterals;

QStringList MediaLogAction::split(const QString &list)
{
    QStringList parts = list.split(u"|o|"_s);
    // The list begins with the separator.
    if (!parts.isEmpty() && parts.first().isEmpty())
        parts.removeFirst();
    return parts;
}

void MediaLogAction::install(ContentServer &server)
{
    server.setHandler(u"logMidias"_s, [this](const ContentRequest &request) { return answer(request); });
}

ContentAnswer MediaLogAction::answer(const ContentRequest &request)
{
    Batch batch;
    batch.midiaId = split(request.value(u"midiaId"_s));
    batch.midiaData = split(request.value(u"midiaData"_s));
    batch.postId = split(request.value(u"postId"_s));
    batch.userId = split(request.value(u"userId"_s));
    batch.deviceId = request.value(u"deviceId"_s);
    m_batches.append(batch);
    return answer::record(Fields{{u"success"_s, u"1"_s}});
}

QStringList MediaLogAction::entries(const QString &key) const
{
    QStringList all;
    for (const Batch &batch : m_batches) {
        if (key == u"midiaId"_s)
            all += batch.midiaId;
        else if (key == u"midiaData"_s)
            all += batch.midiaData;
        else if (key == u"postId"_s)
            all += batch.postId;
        else if (key == u"userId"_s)
            all += batch.userId;
    }
    return all;
}
