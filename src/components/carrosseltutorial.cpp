/*
 * Turns the media items of a post into carousel pages and keeps the dot indicator in step with
 * them. setDataProvider replaces the pages and resets the indicator, while scroll positions move
 * the indicator only after creationComplete has been called.
 */
#include "components/carrosseltutorial.h"

#include "components/vd/carrosseldestaques.h"

QVariant TutorialPageModel::data(const QModelIndex &index, int role) const
{
    // Two kinds of absence meet here: a null pointer means the index has no record, an empty
    // optional means a page without a media item.
    const std::optional<MediaItemRecord> *page = recordOf(index);
    if (!page)
        return {};
    switch (role) {
    case HasItemRole:
        return page->has_value();
    case ImagemRole:
        return page->has_value() ? (*page)->getImageURL() : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> TutorialPageModel::roleNames() const
{
    return {{HasItemRole, "hasItem"}, {ImagemRole, "imagem"}};
}

CarrosselTutorial::CarrosselTutorial(QObject *parent)
    : QObject(parent), m_lista(new TutorialPageModel(this)), m_compBolinhas(new currentMediaIndicator(this))
{
}

void CarrosselTutorial::setDataProvider(const std::optional<QList<MediaItemRecord>> &items)
{
    if (!items)
        return;
    QList<std::optional<MediaItemRecord>> pages;
    for (const MediaItemRecord &item : *items)
        pages << item;
    // An empty list still gives one page, so the indicator's maximum is 1 and not 0.
    if (pages.isEmpty())
        pages << std::nullopt;
    m_lista->setPages(pages);
    m_compBolinhas->setValorMaximo(int(pages.size()));
    m_compBolinhas->setValor(0);
    emit voltarAoInicio();
}

void CarrosselTutorial::creationComplete()
{
    m_following = true;
}

void CarrosselTutorial::setPageWidth(qreal width)
{
    m_pageWidth = width;
}

void CarrosselTutorial::bindScrolHorizontal(qreal position)
{
    if (m_following)
        m_compBolinhas->setValor(CarrosselDestaques::pageIndex(position, m_pageWidth));
}
