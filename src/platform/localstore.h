#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

// A small persistent key-value store. Values keep their type: a text, a truth value and a
// number are read back as the same type, and null stays null. A write goes to disk atomically
// (QSaveFile, synced) before it returns, unless it changes nothing (then nothing is written) or
// a batch is open (then it goes with the batch's one commit).
//
// A file that was read and does not parse is moved aside next to itself and reported once on
// the console; the store then starts empty. A file that cannot be read at all (permission
// denied, too many open files, an I/O error) is left as it is: the store says so once and keeps
// its values in memory for the run, as it does when a damaged file cannot be moved aside. Such a
// file is never overwritten.
class LocalStore
{
public:
    // The file is <folder>/<name>.json; an empty folder means the app's data folder.
    explicit LocalStore(const QString &name, const QString &folder = QString());
    // Commits what an open batch still holds.
    ~LocalStore();
    LocalStore(const LocalStore &) = delete;
    LocalStore &operator=(const LocalStore &) = delete;

    bool contains(const QString &key) const { return m_values.contains(key); }
    // Invalid QVariant when the key was never written.
    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    // Several writes in one commit: writes made between beginBatch() and the matching
    // endBatch() reach the disk together at the outermost endBatch(). Batches nest; an
    // endBatch() without a beginBatch() does nothing.
    void beginBatch();
    void endBatch();
    bool inBatch() const { return m_batchDepth > 0; }

    // A scope whose writes are committed together when it ends.
    class Batch
    {
    public:
        explicit Batch(LocalStore &store) : m_store(store) { m_store.beginBatch(); }
        ~Batch() { m_store.endBatch(); }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        LocalStore &m_store;
    };

    QString filePath() const { return m_path; }
    // True while writes reach the disk (false for a file that could not be read, or could not
    // be moved aside after it did not parse).
    bool isPersistent() const { return m_persistent; }
    // How many commits reached the disk since the store was opened.
    quint64 commitCount() const { return m_commits; }

private:
    void load();
    void changed();
    void save();

    QString m_path;
    QJsonObject m_values;
    int m_batchDepth = 0;
    bool m_dirty = false;
    bool m_persistent = true;
    quint64 m_commits = 0;
};
