#include "components/vd/postlistmodel.h"

PostListModel::PostListModel(QObject *parent) : RecordListModel(parent) {}

QVariant PostListModel::data(const QModelIndex &index, int role) const
{
    const PostRecord *post = recordOf(index);
    if (!post)
        return {};
    switch (role) {
    case IdRole:
        return post->id;
    case IdElementoRole:
        return post->id_elemento;
    case TipoElementoRole:
        return post->tipo_elemento;
    case TituloRole:
        return post->titulo;
    case NomeBlogRole:
        return post->nome_blog;
    case PrimeiraImagemRole:
        return primeiraImagem(index.row());
    case ItemCountRole:
        return int(post->filhos.size());
    default:
        return {};
    }
}

QHash<int, QByteArray> PostListModel::roleNames() const
{
    return {{IdRole, "id"},
            {IdElementoRole, "id_elemento"},
            {TipoElementoRole, "tipo_elemento"},
            {TituloRole, "titulo"},
            {NomeBlogRole, "nome_blog"},
            {PrimeiraImagemRole, "primeiraImagem"},
            {ItemCountRole, "itemCount"}};
}

QString PostListModel::primeiraImagem(int row) const
{
    const std::optional<PostRecord> post = recordAt(row);
    if (!post || post->filhos.isEmpty())
        return {};
    return post->filhos.first().getImageURL();
}
