#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "components/currentmediaindicator.h"
#include "components/vd/postrecord.h"
#include "components/vd/recordlistmodel.h"

// The pages of the tutorial carousel: one per media item of the post in view, or a single page
// without an item for a post that has none.
class TutorialPageModel : public RecordListModel<std::optional<MediaItemRecord>>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tutorial carousel owns its pages.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        HasItemRole = Qt::UserRole + 1, // whether the page has a media item (and so a picture source)
        ImagemRole,                     // the address its picture loads ("undefined" without `imagem`)
    };
    using RecordListModel::RecordListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    void setPages(const QList<std::optional<MediaItemRecord>> &pages) { setRecords(pages); }

signals:
    void countChanged();

private:
    void notifyCountChanged() override { emit countChanged(); }
};

// The tutorial carousel: the pages of one post side by side in a horizontal list (`lista`), with the
// dot indicator `compBolinhas` marking the page in view. Its layout (CarrosselTutorial.qml) calls
// creationComplete() once, setPageWidth() at every resize and bindScrolHorizontal() at every change
// of the list's scroll position, and shows the first page again on voltarAoInicio().
class CarrosselTutorial : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tutorial owns its carousel.")
    Q_PROPERTY(TutorialPageModel *lista READ lista CONSTANT)
    Q_PROPERTY(currentMediaIndicator *compBolinhas READ compBolinhas CONSTANT)
public:
    explicit CarrosselTutorial(QObject *parent = nullptr);

    TutorialPageModel *lista() const { return m_lista; }
    currentMediaIndicator *compBolinhas() const { return m_compBolinhas; }

    // The media items to show, from the first page; nothing (null) keeps what is shown.
    void setDataProvider(const std::optional<QList<MediaItemRecord>> &items);

    // From now on the indicator follows the list's scroll position.
    Q_INVOKABLE void creationComplete();
    // The width of a page (the application's width).
    Q_INVOKABLE void setPageWidth(qreal width);
    // The list's horizontal scroll position changed (pixels from the first page).
    Q_INVOKABLE void bindScrolHorizontal(qreal position);

signals:
    void voltarAoInicio();

private:
    TutorialPageModel *m_lista;
    currentMediaIndicator *m_compBolinhas;
    qreal m_pageWidth = 0;
    bool m_following = false;
};
