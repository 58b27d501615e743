#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "components/home/homerecords.h"

// A list model of records shown by a grid or a list. A new list updates the rows both lists have
// (only those that differ) and inserts or removes the rest: the model is never reset.
class RecordRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns its list.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : count(); }
    virtual int count() const = 0;

signals:
    void countChanged();

protected:
    template <class Record> void replaceRows(QList<Record> &rows, const QList<Record> &next)
    {
        const qsizetype common = qMin(rows.size(), next.size());
        for (qsizetype i = 0; i < common; ++i) {
            if (!(rows.at(i) == next.at(i))) {
                rows[i] = next.at(i);
                emit dataChanged(index(int(i)), index(int(i)));
            }
        }
        if (next.size() > rows.size()) {
            beginInsertRows({}, int(rows.size()), int(next.size() - 1));
            rows.append(next.mid(rows.size()));
            endInsertRows();
            emit countChanged();
        } else if (next.size() < rows.size()) {
            beginRemoveRows({}, int(next.size()), int(rows.size() - 1));
            rows.resize(next.size());
            endRemoveRows();
            emit countChanged();
        }
    }
};

// The tiles of the home grid.
class TileModel : public RecordRowsModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home screen owns its grid.")
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        IdBlogueiraRole,
        NoticiaPicRole,
        BlogueiraPicRole,
        NomeDaBlogueiraRole,
        FavoritaRole, // whether the star shows the favourite icon
        DataPublicacaoRole,
        IsVideoRole, // whether the tile opens the video feed
    };
    using RecordRowsModel::RecordRowsModel;

    int count() const override { return int(m_tiles.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<TileRecord> &tiles() const { return m_tiles; }
    std::optional<TileRecord> at(int row) const;
    void setTiles(const QList<TileRecord> &tiles) { replaceRows(m_tiles, tiles); }
    // The favourite flag of the tile at row.
    void setFavoritada(int row, const QString &favoritada);

private:
    QList<TileRecord> m_tiles;
};

// The rows of the bloggers list.
class BloggerModel : public RecordRowsModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bloggers screen owns its list.")
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        BlogueiraPicRole,
        NomeDaBlogueiraRole,
        FavoritaRole, // whether the star shows the favourite icon
        DataPublicacaoRole,
    };
    using RecordRowsModel::RecordRowsModel;

    int count() const override { return int(m_bloggers.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<BloggerRecord> &bloggers() const { return m_bloggers; }
    std::optional<BloggerRecord> at(int row) const;
    void setBloggers(const QList<BloggerRecord> &bloggers) { replaceRows(m_bloggers, bloggers); }
    void setFavoritada(int row, const QString &favoritada);

private:
    QList<BloggerRecord> m_bloggers;
};
