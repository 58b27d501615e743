#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "components/vd/postrecord.h"

// The media items of one post, one row each, as a carousel's inner list shows them. A new list
// updates the rows both lists have and inserts or removes the rest: the model is never reset.
class MediaItemModel : public QAbstractListModel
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

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const QList<MediaItemRecord> &items() const { return m_items; }
    // The item at row, or nothing.
    std::optional<MediaItemRecord> at(int row) const;
    void setItems(const QList<MediaItemRecord> &items);

signals:
    void countChanged();

private:
    QList<MediaItemRecord> m_items;
};
