/*
 * Serves the records of the home grid and of the bloggers list to QML views, one role per delegate
 * property. A view finds the roles through roleNames() and reads them through data(), which takes
 * its record from at(), the range check for reads. Whole lists come in through the base class's
 * replaceRows(), while setFavoritada() changes one flag in place and reports that role alone.
 */
#include "components/home/homemodels.h"

#include "renderers/rendererlistblogueiras.h"
#include "renderers/rendererlistblogueiraspost.h"

QVariant TileModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, which at() refuses just as it does a row past the end.
    const std::optional<TileRecord> tile = at(index.row());
    if (!index.isValid() || !tile)
        return {};
    switch (role) {
    case IdRole:
        return tile->id;
    case IdBlogueiraRole:
        return tile->id_blogueira;
    case NoticiaPicRole:
        return tile->NoticiaPic;
    case BlogueiraPicRole:
        return tile->BlogueiraPic;
    case NomeDaBlogueiraRole:
        return tile->nomeDaBlogueira;
    case FavoritaRole:
        // Views get the renderer's yes or no; the raw flag text stays in the record.
        return RendererListBlogueirasPost::isFavourite(tile->favoritada);
    case DataPublicacaoRole:
        return tile->dataPublicacao;
    case IsVideoRole:
        return tile->isVideoPost();
    default:
        return {};
    }
}

// Role names are the delegates' property names, which QML wants in lower case at the start.
QHash<int, QByteArray> TileModel::roleNames() const
{
    // A new role needs an entry here as well as a case in data(), since delegates find it by name.
    return {{IdRole, "id"},
            {IdBlogueiraRole, "id_blogueira"},
            {NoticiaPicRole, "noticiaPic"},
            {BlogueiraPicRole, "blogueiraPic"},
            {NomeDaBlogueiraRole, "nomeDaBlogueira"},
            {FavoritaRole, "favorita"},
            {DataPublicacaoRole, "dataPublicacao"},
            {IsVideoRole, "isVideo"}};
}

std::optional<TileRecord> TileModel::at(int row) const
{
    if (row < 0 || row >= m_tiles.size())
        return std::nullopt;
    return m_tiles.at(row);
}

void TileModel::setFavoritada(int row, const QString &favoritada)
{
    // The texts are compared, not their meaning: "1" to "2" is still a change and is reported.
    if (row < 0 || row >= m_tiles.size() || m_tiles.at(row).favoritada == favoritada)
        return;
    m_tiles[row].favoritada = favoritada;
    emit dataChanged(index(row), index(row), {FavoritaRole});
}

QVariant BloggerModel::data(const QModelIndex &index, int role) const
{
    const std::optional<BloggerRecord> blogger = at(index.row());
    if (!index.isValid() || !blogger)
        return {};
    switch (role) {
    case IdRole:
        return blogger->id;
    case BlogueiraPicRole:
        return blogger->BlogueiraPic;
    case NomeDaBlogueiraRole:
        return blogger->nomeDaBlogueira;
    case FavoritaRole:
        return RendererListBlogueiras::isFavourite(blogger->favoritada);
    case DataPublicacaoRole:
        return blogger->dataPublicacao;
    default:
        return {};
    }
}

QHash<int, QByteArray> BloggerModel::roleNames() const
{
    // Role numbers are not shared between the models: Qt::UserRole + 3 is NoticiaPicRole in
    // TileModel but NomeDaBlogueiraRole here.
    return {{IdRole, "id"},
            {BlogueiraPicRole, "blogueiraPic"},
            {NomeDaBlogueiraRole, "nomeDaBlogueira"},
            {FavoritaRole, "favorita"},
            {DataPublicacaoRole, "dataPublicacao"}};
}

std::optional<BloggerRecord> BloggerModel::at(int row) const
{
    if (row < 0 || row >= m_bloggers.size())
        return std::nullopt;
    return m_bloggers.at(row);
}

void BloggerModel::setFavoritada(int row, const QString &favoritada)
{
    if (row < 0 || row >= m_bloggers.size() || m_bloggers.at(row).favoritada == favoritada)
        return;
    // Writing through the index detaches the list, so a copy taken earlier from bloggers() keeps
    // the old flag.
    m_bloggers[row].favoritada = favoritada;
    emit dataChanged(index(row), index(row), {FavoritaRole});
}
