#pragma once

#include <QtQml/qqmlregistration.h>

#include "components/vd/postrecord.h"
#include "components/vd/recordlistmodel.h"

// The posts of a feed's last answer, one row each, in answer order.
class PostListModel : public RecordListModel<PostRecord>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A feed owns its posts.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        IdElementoRole,
        TipoElementoRole,
        TituloRole,
        NomeBlogRole,
        // The address of the post's first picture, "" without media items.
        PrimeiraImagemRole,
        ItemCountRole,
    };

    explicit PostListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    bool isEmpty() const { return records().isEmpty(); }
    std::optional<PostRecord> at(int row) const { return recordAt(row); }
    void setPosts(const QList<PostRecord> &posts) { setRecords(posts); }
    void clear() { setRecords({}); }
    // Writes a changed post back into its row (a like, a save, a comment).
    void updatePost(int row, const PostRecord &post) { setRecord(row, post); }
    // The address of the first picture of the post at row; "" without one.
    Q_INVOKABLE QString primeiraImagem(int row) const;

signals:
    void countChanged();

private:
    void notifyCountChanged() override { emit countChanged(); }
};
