/*
 * Keeps a JSON object in memory as the working copy of one file: load() fills it once at
 * construction, and reads are answered from it. setValue() and remove() change it and pass through
 * changed(), which saves at once or leaves the dirty flag for the outermost endBatch(). Each save
 * writes the whole object, and the persistent flag cleared by load() turns later saves into
 * no-ops.
 */
#include "platform/localstore.h"

#include "platform/logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>
#include <QStandardPaths>

LocalStore::LocalStore(const QString &name, const QString &folder)
{
    QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : folder;
    QDir().mkpath(dir);
    m_path = QDir(dir).filePath(name + QStringLiteral(".json"));
    load();
}

LocalStore::~LocalStore()
{
    // Outside a batch changed() has already saved, so the flag is still set here only when a batch
    // was left open.
    if (m_dirty)
        save();
}

QVariant LocalStore::value(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return {};
    const QJsonValue v = it.value();
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool();
    // Numbers come back as double whatever type was written: an int 3 is read as 3.0.
    case QJsonValue::Double:
        return v.toDouble();
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Null:
        return QVariant::fromValue(nullptr);
    default:
        return v.toVariant();
    }
}

// Fixes the stored type before setValue() compares. An invalid QVariant becomes null, so it is
// read back as a null value, while a key never written gives an invalid one.
static QJsonValue toJson(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QJsonValue::Null;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return value.toString();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    default:
        return QJsonValue::fromVariant(value);
    }
}

void LocalStore::setValue(const QString &key, const QVariant &value)
{
    const QJsonValue json = toJson(value);
    const auto it = m_values.constFind(key);
    // The comparison is made on the JSON form, so writing the int 3 over a stored 3.0 changes
    // nothing and causes no commit.
    if (it != m_values.constEnd() && it.value() == json)
        return;
    m_values.insert(key, json);
    changed();
}

void LocalStore::remove(const QString &key)
{
    if (m_values.contains(key)) {
        m_values.remove(key);
        changed();
    }
}

void LocalStore::beginBatch()
{
    ++m_batchDepth;
}

void LocalStore::endBatch()
{
    if (m_batchDepth == 0)
        return;
    // With two nested batches the first call takes the depth from 2 to 1 and writes nothing; the
    // second reaches 0 and saves if something changed.
    if (--m_batchDepth == 0 && m_dirty)
        save();
}

void LocalStore::changed()
{
    m_dirty = true;
    if (m_batchDepth == 0)
        save();
}

void LocalStore::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // The first test catches a failed open, the second a read that broke off midway, whose partial
    // bytes must not be taken for a damaged file.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        // A file that may well be sound but cannot be read now (no permission, too many open
        // files, an I/O error) is left alone: moving it aside would lose the login and the
        // device id for good.
        m_persistent = false;
        qCWarning(lcStore,
                  "Local store %s cannot be read (%s); it is left as it is and this run keeps the "
                  "store's values in memory only.",
                  qPrintable(m_path), qPrintable(file.errorString()));
        return;
    }
    file.close();

    // An empty file or a top-level array also counts as damaged, since only an object can hold the
    // keys.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError && doc.isObject()) {
        m_values = doc.object();
        return;
    }

    const QString aside = m_path + QStringLiteral(".corrupt-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    if (QFile::rename(m_path, aside)) {
        qCWarning(lcStore, "Local store %s could not be parsed; it was moved to %s and the store starts empty.",
                  qPrintable(QFileInfo(m_path).fileName()), qPrintable(aside));
    } else {
        m_persistent = false;
        qCWarning(lcStore,
                  "Local store %s could not be parsed nor moved aside; this run keeps its values in memory only.",
                  qPrintable(m_path));
    }
}

void LocalStore::save()
{
    // Cleared even when nothing gets written; the next change saves the whole object again,
    // including values from a failed attempt.
    m_dirty = false;
    if (!m_persistent)
        return;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStore, "Local store %s cannot be written: %s", qPrintable(m_path), qPrintable(file.errorString()));
        return;
    }
    file.write(QJsonDocument(m_values).toJson(QJsonDocument::Compact));
    // QSaveFile remembers a failed write, so commit() reports it too and the previous file stays
    // in place.
    if (file.commit())
        ++m_commits;
    else
        qCWarning(lcStore, "Local store %s cannot be written: %s", qPrintable(m_path), qPrintable(file.errorString()));
}
