/*
 * Checks that a JSON-backed key-value store keeps values and their types on disk and does not
 * destroy a file it cannot read. A restart is played by opening a second store with the same name
 * and directory. Damaged files are written by hand as s.json before the store is opened: one that
 * can be moved is set aside and replaced, while one that cannot be moved leaves the store working
 * in memory.
 */
#include "quelvotest.h"
#include "platform/localstore.h"

#include <QDir>
#include <QTemporaryDir>
#include <unistd.h>

class TestLocalStore : public QObject
{
    Q_OBJECT
private slots:
    void valuesKeepTheirTypeAcrossRestarts_data();
    void valuesKeepTheirTypeAcrossRestarts();
    void neverWrittenKeyIsInvalid();
    void corruptFileIsMovedAsideAndStoreStartsEmpty_data();
    void corruptFileIsMovedAsideAndStoreStartsEmpty();
    void unmovableUnreadableFileIsNeverOverwritten();
};

void TestLocalStore::valuesKeepTheirTypeAcrossRestarts_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("type");
    QTest::newRow("text") << QVariant(QStringLiteral("0")) << int(QMetaType::QString);
    QTest::newRow("empty text") << QVariant(QString()) << int(QMetaType::QString);
    QTest::newRow("true") << QVariant(true) << int(QMetaType::Bool);
    QTest::newRow("false") << QVariant(false) << int(QMetaType::Bool);
    // JSON has a single number type, so an int is expected back as a double; the value 1 still
    // compares equal as text.
    QTest::newRow("int") << QVariant(1) << int(QMetaType::Double);
    QTest::newRow("zero") << QVariant(0) << int(QMetaType::Double);
    QTest::newRow("fraction") << QVariant(1.5) << int(QMetaType::Double);
    // A stored null comes back as a valid QVariant of type Nullptr, unlike a key that was not
    // written, which gives an invalid one.
    QTest::newRow("null") << QVariant::fromValue(nullptr) << int(QMetaType::Nullptr);
}

void TestLocalStore::valuesKeepTheirTypeAcrossRestarts()
{
    QFETCH(QVariant, value);
    QFETCH(int, type);
    QTemporaryDir dir;
    {
        // The inner scope destroys the first store before the second opens, so the value can reach
        // the second one only through the file.
        LocalStore store(QStringLiteral("s"), dir.path());
        store.setValue(QStringLiteral("k"), value);
    }
    LocalStore again(QStringLiteral("s"), dir.path());
    const QVariant read = again.value(QStringLiteral("k"));
    QCOMPARE(read.typeId(), type);
    if (type != int(QMetaType::Nullptr))
        QCOMPARE(read.toString(), value.toString());
}

void TestLocalStore::neverWrittenKeyIsInvalid()
{
    QTemporaryDir dir;
    LocalStore store(QStringLiteral("s"), dir.path());
    QVERIFY(!store.value(QStringLiteral("nothing")).isValid());
    QVERIFY(!store.contains(QStringLiteral("nothing")));
}

void TestLocalStore::corruptFileIsMovedAsideAndStoreStartsEmpty_data()
{
    QTest::addColumn<QByteArray>("content");
    // The closing brace is missing. The _first entry looks readable, yet the test expects nothing
    // to be salvaged from a broken file.
    QTest::newRow("garbage") << QByteArray("{\"_first\": \"0\"");
    QTest::newRow("not an object") << QByteArray("[1,2,3]");
    // The length is given because the content begins with a zero byte, which would otherwise end
    // the string at once.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
}

void TestLocalStore::corruptFileIsMovedAsideAndStoreStartsEmpty()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.json"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read; it was moved to")));
    LocalStore store(QStringLiteral("s"), dir.path());
    QVERIFY(!store.contains(QStringLiteral("_first")));
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("s.json.corrupt-*")});
    QCOMPARE(aside.size(), 1);
    QFile kept(dir.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The file set aside must hold the original bytes, so that its data can still be recovered by
    // hand.
    QCOMPARE(kept.readAll(), content);

    // Once the damaged file is out of the way, the store must persist again under the normal name.
    store.setValue(QStringLiteral("k"), QStringLiteral("v"));
    LocalStore again(QStringLiteral("s"), dir.path());
    QCOMPARE(again.value(QStringLiteral("k")).toString(), QStringLiteral("v"));
}

void TestLocalStore::unmovableUnreadableFileIsNeverOverwritten()
{
    if (geteuid() == 0)
        QSKIP("root reads and moves any file");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.json"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not json");
    }
    // Renaming a file needs write permission on its directory, so without it s.json can be read
    // but not moved aside.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nor moved aside")));
    LocalStore store(QStringLiteral("s"), dir.path());
    store.setValue(QStringLiteral("k"), 1);
    // The store admits that it no longer persists, but still serves the value from memory for the
    // rest of the run.
    QVERIFY(!store.isPersistent());
    QCOMPARE(store.value(QStringLiteral("k")).toInt(), 1);
    // Write permission is given back so that the temporary directory can be removed with its
    // contents.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("not json"));
}

QUELVO_TEST_MAIN(TestLocalStore)
#include "tst_localstore.moc"
