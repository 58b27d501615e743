/*
 * Serves the comments and their replies to the views as two list models and creates the item
 * object of a row when it is first asked for. The comment model owns the records, replies
 * included; the replies model reads and changes the reply list inside its comment's record and has
 * no copy. Both keep a list of items as long as their list of rows, with null where no item exists
 * yet. Rows are added and removed at the end only, so an item's row number stays right for its
 * whole life.
 */
#include "components/comentariosmodel.h"

#include "components/comentarioslistskin.h"
#include "components/filhoscomentarioslistskin.h"

ComentariosModel::ComentariosModel(QObject *parent) : QAbstractListModel(parent) {}

ComentariosModel::~ComentariosModel()
{
    // The items go here, while the records they refer to still exist; null entries are harmless to
    // delete.
    qDeleteAll(m_items);
}

int ComentariosModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant ComentariosModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CommentRecord &r = m_records.at(index.row());
    switch (role) {
    case NomeRole:
        return r.nome;
    case MensagemRole:
        return r.mensagem;
    case TempoRole:
        return r.tempo;
    case LikesRole:
        return r.likes;
    case ReplyCountRole:
        return r.replyCountLabel;
    case EuCurtiRole:
        return r.eu_curti;
    case EuComenteiRole:
        return r.eu_comentei;
    case IsBlogueiraRole:
        return r.isBlogueira == QLatin1String("1");
    case MeuIdRole:
        return r.meuID;
    // Reading this role creates the item if the row has none, so even a const read can fill
    // m_items.
    case ItemRole:
        return QVariant::fromValue(itemAt(index.row()));
    default:
        return {};
    }
}

// The QML name "comentarios" delivers the reply-count label, not the record's `comentarios` field,
// which holds the count as received.
QHash<int, QByteArray> ComentariosModel::roleNames() const
{
    return {{NomeRole, "nome"},
            {MensagemRole, "mensagem"},
            {TempoRole, "tempo"},
            {LikesRole, "likes"},
            {ReplyCountRole, "comentarios"},
            {EuCurtiRole, "eu_curti"},
            {EuComenteiRole, "eu_comentei"},
            {IsBlogueiraRole, "isBlogueira"},
            {MeuIdRole, "meuID"},
            {ItemRole, "item"}};
}

// Gives the first match, or -1 when no record has the id; callers use that to avoid adding a
// comment twice.
int ComentariosModel::rowOf(const QString &meuID) const
{
    for (int row = 0; row < m_records.size(); ++row) {
        if (m_records.at(row).meuID == meuID)
            return row;
    }
    return -1;
}

// Works by position so that views keep their rows: surplus rows are removed, shared ones
// overwritten, new ones added. Going from 5 records to 3 removes rows 3 and 4 and updates 0 to 2;
// going from 2 to 5 updates 0 and 1 and inserts 2 to 4.
void ComentariosModel::replaceAll(const QList<CommentRecord> &records)
{
    const int before = int(m_records.size());
    const int after = int(records.size());
    const int common = std::min(before, after);
    if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        for (int row = after; row < before; ++row)
            delete m_items.at(row);
        m_records.resize(after);
        m_items.resize(after);
        endRemoveRows();
    }
    for (int row = 0; row < common; ++row) {
        // Compared before the record is overwritten below; afterwards the two ids would be equal
        // in any case.
        const bool same = m_records.at(row).meuID == records.at(row).meuID;
        ComentariosListSkin *item = m_items.at(row);
        if (item && !same) {
            // A row that shows another comment gets a new item when a view asks for it.
            m_items[row] = nullptr;
            // Deleted later and not at once, because a view may still be using the item until it
            // handles dataChanged().
            item->deleteLater();
            item = nullptr;
        }
        // Must come before the record is overwritten. The replies model works on the list inside
        // that record, so afterwards it would compare the new replies with themselves and report
        // no inserted or removed rows.
        if (item && item->respostas())
            item->respostas()->replaceReplies(records.at(row).filhos);
        m_records[row] = records.at(row);
        // Called after the record is written, since the item reads the new liked flag from it.
        if (item)
            item->recordReplaced(same);
    }
    if (common > 0)
        emit dataChanged(index(0), index(common - 1));
    if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        m_records.append(records.mid(before));
        // Grown before endInsertRows(), because a view may ask for an item at once and itemAt()
        // gives null past the end of m_items.
        m_items.resize(after, nullptr);
        endInsertRows();
    }
    if (after != before)
        emit countChanged();
}

void ComentariosModel::append(const CommentRecord &record)
{
    const int row = int(m_records.size());
    beginInsertRows(QModelIndex(), row, row);
    m_records.append(record);
    m_items.append(nullptr);
    endInsertRows();
    emit countChanged();
}

// The change is made in place and then reported for all roles; a row out of range is ignored and
// `change` is not called.
void ComentariosModel::updateRow(int row, const std::function<void(CommentRecord &)> &change)
{
    if (row < 0 || row >= m_records.size())
        return;
    change(m_records[row]);
    emit dataChanged(index(row), index(row));
}

void ComentariosModel::appendReply(int row, const ReplyRecord &reply)
{
    if (row < 0 || row >= m_records.size())
        return;
    // With a replies model, the reply goes through it so that its views see the insertion; without
    // one, it goes straight into the record. Both paths reach the same list, so taking both would
    // add the reply twice.
    ComentariosListSkin *item = m_items.at(row);
    if (item && item->respostas())
        item->respostas()->appendReply(reply);
    else
        m_records[row].filhos.append(reply);
}

void ComentariosModel::updateReply(int row, int reply, const std::function<void(ReplyRecord &)> &change)
{
    if (row < 0 || row >= m_records.size() || reply < 0 || reply >= m_records.at(row).filhos.size())
        return;
    // The record is changed first and the replies model told afterwards, so its views read the new
    // values.
    change(m_records[row].filhos[reply]);
    ComentariosListSkin *item = m_items.at(row);
    if (item && item->respostas())
        item->respostas()->replyChanged(reply);
}

// Const because data() calls it; the cast is needed as the item changes its row through the model.
ComentariosListSkin *ComentariosModel::itemAt(int row) const
{
    if (row < 0 || row >= m_items.size())
        return nullptr;
    if (!m_items.at(row))
        m_items[row] = new ComentariosListSkin(const_cast<ComentariosModel *>(this), row);
    return m_items.at(row);
}

RespostasModel::RespostasModel(ComentariosModel *comments, int row, QObject *parent)
    : QAbstractListModel(parent), m_comments(comments), m_row(row)
{
    // Replies that are already in the record get an empty slot each, so itemAt() can serve them
    // from the start.
    m_items.resize(filhos().size(), nullptr);
}

RespostasModel::~RespostasModel()
{
    qDeleteAll(m_items);
}

// Looked up on each call, because a kept reference would dangle once the comment list reallocates.
// The row is not checked: it must exist in the comment model.
QList<ReplyRecord> &RespostasModel::filhos() const
{
    return m_comments->m_records[m_row].filhos;
}

int RespostasModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(filhos().size());
}

// Unchecked, so the caller must pass an index below rowCount().
const ReplyRecord &RespostasModel::replyAt(int reply) const
{
    return filhos().at(reply);
}

QVariant RespostasModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ReplyRecord &r = filhos().at(index.row());
    switch (role) {
    case NomeRole:
        return r.nome;
    case MensagemRole:
        return r.mensagem;
    case TempoRole:
        return r.tempo;
    case LikesRole:
        return r.likes;
    case EuCurtiRole:
        return r.eu_curti;
    case IdElementoRole:
        return r.idelemento;
    case ItemRole:
        return QVariant::fromValue(itemAt(index.row()));
    default:
        return {};
    }
}

QHash<int, QByteArray> RespostasModel::roleNames() const
{
    return {{NomeRole, "nome"},        {MensagemRole, "mensagem"},     {TempoRole, "tempo"}, {LikesRole, "likes"},
            {EuCurtiRole, "eu_curti"}, {IdElementoRole, "idelemento"}, {ItemRole, "item"}};
}

FilhosComentariosListSkin *RespostasModel::itemAt(int reply) const
{
    if (reply < 0 || reply >= m_items.size())
        return nullptr;
    if (!m_items.at(reply))
        m_items[reply] = new FilhosComentariosListSkin(const_cast<RespostasModel *>(this), reply);
    return m_items.at(reply);
}

void RespostasModel::appendReply(const ReplyRecord &reply)
{
    // The size before the insertion is the new row's number: with 2 replies, the new one becomes
    // row 2.
    const int at = int(filhos().size());
    beginInsertRows(QModelIndex(), at, at);
    filhos().append(reply);
    m_items.append(nullptr);
    endInsertRows();
    emit countChanged();
}

// Reports only; the comment model has already changed the reply.
void RespostasModel::replyChanged(int reply)
{
    emit dataChanged(index(reply), index(reply));
}

// Follows the same steps as the comment model's replaceAll(), with replies matched by idelemento
// at the same position. A reply that merely moved to another position therefore counts as a
// different one.
void RespostasModel::replaceReplies(const QList<ReplyRecord> &next)
{
    QList<ReplyRecord> &kept = filhos();
    const int before = int(kept.size());
    const int after = int(next.size());
    const int common = std::min(before, after);
    if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        for (int reply = after; reply < before; ++reply)
            delete m_items.at(reply);
        kept.resize(after);
        m_items.resize(after);
        endRemoveRows();
    }
    for (int reply = 0; reply < common; ++reply) {
        // Taken before the next line overwrites the old id. An item of the same reply is kept and
        // told of its new record; one of another reply is dropped, and a new one is made on
        // demand.
        const bool same = kept.at(reply).idelemento == next.at(reply).idelemento;
        kept[reply] = next.at(reply);
        if (FilhosComentariosListSkin *item = m_items.at(reply)) {
            if (same) {
                item->recordReplaced();
            } else {
                m_items[reply] = nullptr;
                item->deleteLater();
            }
        }
    }
    if (common > 0)
        emit dataChanged(index(0), index(common - 1));
    if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        kept.append(next.mid(before));
        m_items.resize(after, nullptr);
        endInsertRows();
    }
    if (after != before)
        emit countChanged();
}
