#pragma once

#include <QtQml/qqmlregistration.h>

#include "components/vd/postrecord.h"
#include "components/vd/recordlistmodel.h"

// The media items of one post, one row each, as a carousel's inner list shows them. A new list
// updates the rows both lists have and inserts or removes the rest: the model is never reset.
class MediaItemModel : public RecordListModel<MediaItemRecord>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A carousel owns its items.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        ImagemRole = Qt::UserRole + 1, // the address the page loads (getImageURL)
        MediaIdRole,
        MediaConteudoRole,
        TipoRole,
        IdVideoRole,
    };

    explicit MediaItemModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    bool isEmpty() const { return records().isEmpty(); }
    const QList<MediaItemRecord> &items() const { return records(); }
    // The item at row, or nothing.
    std::optional<MediaItemRecord> at(int row) const { return recordAt(row); }
    void setItems(const QList<MediaItemRecord> &items) { setRecords(items); }

signals:
    void countChanged();

private:
    void notifyCountChanged() override { emit countChanged(); }
};
