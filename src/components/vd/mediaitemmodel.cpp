#include "components/vd/mediaitemmodel.h"

MediaItemModel::MediaItemModel(QObject *parent) : RecordListModel(parent) {}

QVariant MediaItemModel::data(const QModelIndex &index, int role) const
{
    const MediaItemRecord *record = recordOf(index);
    if (!record)
        return {};
    const MediaItemRecord &item = *record;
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
