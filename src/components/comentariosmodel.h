#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "components/comentariorecord.h"

class ComentariosListSkin;
class FilhosComentariosListSkin;
class RespostasModel;
Q_MOC_INCLUDE("components/comentarioslistskin.h")
Q_MOC_INCLUDE("components/filhoscomentarioslistskin.h")

// The comments of a thread, one row each. A row keeps its record, with whatever the user changed
// (likes, replies), and its comment item, made the first time a view asks for it (role "item") and
// kept with the row so that a recycled delegate finds it again. Rows are only appended, updated
// in place or removed from the end; the model is never reset.
class ComentariosModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The comment screen owns its list.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        NomeRole = Qt::UserRole + 1,
        MensagemRole,
        TempoRole,
        LikesRole,
        ReplyCountRole,
        EuCurtiRole,
        EuComenteiRole,
        IsBlogueiraRole,
        MeuIdRole,
        ItemRole,
    };

    explicit ComentariosModel(QObject *parent = nullptr);
    ~ComentariosModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_records.size()); }

    const QList<CommentRecord> &records() const { return m_records; }
    const CommentRecord &recordAt(int row) const { return m_records.at(row); }
    // The row of the comment with this id, or -1.
    int rowOf(const QString &meuID) const;

    // The thread's comments in place of the present ones: rows both lists have are updated (a row
    // that now shows another comment gets a new item), the rest inserted or removed at the end.
    void replaceAll(const QList<CommentRecord> &records);
    void append(const CommentRecord &record);
    // Changes one row's record and tells the views.
    void updateRow(int row, const std::function<void(CommentRecord &)> &change);
    // Appends a reply to one row's replies (and to its open replies list).
    void appendReply(int row, const ReplyRecord &reply);
    // Changes one reply of one row.
    void updateReply(int row, int reply, const std::function<void(ReplyRecord &)> &change);

    // The item of a row, made when first asked for.
    Q_INVOKABLE ComentariosListSkin *itemAt(int row) const;
    // The item of a row when it has been made, else nullptr.
    ComentariosListSkin *existingItemAt(int row) const { return m_items.value(row); }

signals:
    void countChanged();

private:
    friend class RespostasModel;
    Q_MOC_INCLUDE("components/comentarioslistskin.h")
    Q_MOC_INCLUDE("components/filhoscomentarioslistskin.h")
    QList<CommentRecord> m_records;
    mutable QList<ComentariosListSkin *> m_items; // parallel to the records; nullptr until asked for
};

// The replies of one comment, made when its item opens: a view of that row's replies in the
// comment list, so that a reply's like is kept with the row. Each reply's item is made when first
// asked for (role "item").
class RespostasModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A comment item owns its replies.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        NomeRole = Qt::UserRole + 1,
        MensagemRole,
        TempoRole,
        LikesRole,
        EuCurtiRole,
        IdElementoRole,
        ItemRole,
    };

    RespostasModel(ComentariosModel *comments, int row, QObject *parent = nullptr);
    ~RespostasModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return rowCount(); }

    const ReplyRecord &replyAt(int reply) const;
    ComentariosModel *comments() const { return m_comments; }
    int commentRow() const { return m_row; }

    Q_INVOKABLE FilhosComentariosListSkin *itemAt(int reply) const;

signals:
    void countChanged();

private:
    friend class ComentariosModel;
    // The comment list changes this row's replies through these, so that views follow.
    QList<ReplyRecord> &filhos() const;
    void appendReply(const ReplyRecord &reply);
    void replyChanged(int reply);
    void replaceReplies(const QList<ReplyRecord> &next);

    ComentariosModel *m_comments;
    int m_row;
    mutable QList<FilhosComentariosListSkin *> m_items;
};
