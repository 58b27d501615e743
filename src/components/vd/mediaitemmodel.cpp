#include "components/vd/mediaitemmodel.h"

MediaItemModel::MediaItemModel(QObject *parent) : QAbstractListModel(parent) {}

int MediaItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant MediaItemModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MediaItemRecord &item = m_items.at(index.row());
    switch (role) {
    case ImagemRole:
        return item.getImageURL();
    case MediaIdRole:
        return item.media_id;
    case MediaConteudoRole:
        return item.media_conteudo;
    case TipoRole:
        return item.tipo;
    case IdVideoRole:
        return item.idvideo;
    default:
        return {};
    }
}

QHash<int, QByteArray> MediaItemModel::roleNames() const
{
    return {{ImagemRole, "imagem"},
            {MediaIdRole, "media_id"},
            {MediaConteudoRole, "media_conteudo"},
            {TipoRole, "tipo"},
            {IdVideoRole, "idvideo"}};
}

std::optional<MediaItemRecord> MediaItemModel::at(int row) const
{
    if (row < 0 || row >= count())
        return std::nullopt;
    return m_items.at(row);
}

void MediaItemModel::setItems(const QList<MediaItemRecord> &items)
{
    const int before = count();
    const int after = int(items.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_items.resize(after);
        endRemoveRows();
    }
    int changedFrom = -1;
    int changedTo = -1;
    for (int row = 0; row < std::min(before, after); ++row) {
        if (m_items[row] == items[row])
            continue;
        m_items[row] = items[row];
        if (changedFrom < 0)
            changedFrom = row;
        changedTo = row;
    }
    if (changedFrom >= 0)
        emit dataChanged(index(changedFrom), index(changedTo));
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_items.append(items.mid(before));
        endInsertRows();
    }
    if (after != before)
        emit countChanged();
}
