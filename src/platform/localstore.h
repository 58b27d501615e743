#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

// A small persistent key-value store. Values keep their type: a text, a truth value
// and a number are read back as the same type, and null stays null. Every write goes
// to disk atomically (QSaveFile) before it returns.
//
// A file that cannot be read or parsed is moved aside next to itself and reported once
// on the console; the store then starts empty. If it cannot be moved aside, the store
// keeps working in memory and never overwrites the file.
class LocalStore
{
public:
    // The file is <folder>/<name>.json; an empty folder means the app's data folder.
    explicit LocalStore(const QString &name, const QString &folder = QString());

    bool contains(const QString &key) const { return m_values.contains(key); }
    // Invalid QVariant when the key was never written.
    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    QString filePath() const { return m_path; }
    // True while writes reach the disk (false after an unreadable file could not be moved aside).
    bool isPersistent() const { return m_persistent; }

private:
    void load();
    void save();

    QString m_path;
    QJsonObject m_values;
    bool m_persistent = true;
};
