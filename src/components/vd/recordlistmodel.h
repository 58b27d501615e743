#pragma once

#include <QAbstractListModel>
#include <QList>
#include <algorithm>
#include <optional>

// A list model of plain records, one row each. A new list updates the rows both lists have and
// inserts or removes the rest, so a model on screen is never reset. Subclasses give the roles and
// say in notifyCountChanged() that the number of rows changed.
template <class Record> class RecordListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_records.size());
    }
    const QList<Record> &records() const { return m_records; }
    // The record at row, or nothing.
    std::optional<Record> recordAt(int row) const
    {
        if (row < 0 || row >= m_records.size())
            return std::nullopt;
        return m_records.at(row);
    }

protected:
    virtual void notifyCountChanged() = 0;

    // The record of a valid index of this model, or nullptr.
    const Record *recordOf(const QModelIndex &index) const
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return nullptr;
        return &m_records.at(index.row());
    }

    void setRecords(const QList<Record> &records)
    {
        const int before = int(m_records.size());
        const int after = int(records.size());
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            m_records.resize(after);
            endRemoveRows();
        }
        int changedFrom = -1;
        int changedTo = -1;
        for (int row = 0; row < std::min(before, after); ++row) {
            if (m_records[row] == records[row])
                continue;
            m_records[row] = records[row];
            if (changedFrom < 0)
                changedFrom = row;
            changedTo = row;
        }
        if (changedFrom >= 0)
            emit dataChanged(index(changedFrom), index(changedTo));
        if (after > before) {
            beginInsertRows({}, before, after - 1);
            m_records.append(records.mid(before));
            endInsertRows();
        }
        if (after != before)
            notifyCountChanged();
    }

    // Replaces one row's record.
    void setRecord(int row, const Record &record)
    {
        if (row < 0 || row >= m_records.size() || m_records[row] == record)
            return;
        m_records[row] = record;
        emit dataChanged(index(row), index(row));
    }

private:
    QList<Record> m_records;
};
