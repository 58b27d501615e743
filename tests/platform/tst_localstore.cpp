#include "quelvotest.h"
#include "platform/localstore.h"

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// While it lives, the process cannot open one more file: the soft limit of open files is put at
// the lowest free descriptor, so that every descriptor below it is taken.
class NoFreeFileDescriptors
{
public:
    NoFreeFileDescriptors()
    {
        getrlimit(RLIMIT_NOFILE, &m_saved);
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit limit = m_saved;
        limit.rlim_cur = rlim_t(lowestFree);
        m_active = setrlimit(RLIMIT_NOFILE, &limit) == 0;
    }
    ~NoFreeFileDescriptors() { setrlimit(RLIMIT_NOFILE, &m_saved); }
    bool isActive() const { return m_active; }

private:
    rlimit m_saved{};
    bool m_active = false;
};

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestLocalStore : public QObject
{
    Q_OBJECT
private slots:
    void valuesKeepTheirTypeAcrossRestarts_data();
    void valuesKeepTheirTypeAcrossRestarts();
    void neverWrittenKeyIsInvalid();
    void writeThatChangesNothingLeavesTheFile_data();
    void writeThatChangesNothingLeavesTheFile();
    void batchCommitsItsWritesTogether();
    void corruptFileIsMovedAsideAndStoreStartsEmpty_data();
    void corruptFileIsMovedAsideAndStoreStartsEmpty();
    void unreadableFileIsLeftAloneAndStoreKeepsToMemory_data();
    void unreadableFileIsLeftAloneAndStoreKeepsToMemory();
    void unmovableUnreadableFileIsNeverOverwritten_data();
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

void TestLocalStore::writeThatChangesNothingLeavesTheFile_data()
{
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");
    QTest::addColumn<bool>("written");
    QTest::newRow("same text") << QVariant(QStringLiteral("0")) << QVariant(QStringLiteral("0")) << false;
    QTest::newRow("same empty text") << QVariant(QString()) << QVariant(QString()) << false;
    QTest::newRow("same truth") << QVariant(true) << QVariant(true) << false;
    QTest::newRow("same number, other C++ type") << QVariant(1) << QVariant(1.0) << false;
    QTest::newRow("same null") << QVariant::fromValue(nullptr) << QVariant::fromValue(nullptr) << false;
    QTest::newRow("other text") << QVariant(QStringLiteral("0")) << QVariant(QStringLiteral("1")) << true;
    QTest::newRow("text after number") << QVariant(1) << QVariant(QStringLiteral("1")) << true;
    QTest::newRow("false after 0") << QVariant(0) << QVariant(false) << true;
    QTest::newRow("empty text after null") << QVariant::fromValue(nullptr) << QVariant(QString()) << true;
}

void TestLocalStore::writeThatChangesNothingLeavesTheFile()
{
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    QFETCH(bool, written);
    QTemporaryDir dir;
    LocalStore store(QStringLiteral("s"), dir.path());
    store.setValue(QStringLiteral("k"), first);
    store.setValue(QStringLiteral("other"), 2);
    // With the file gone, any write shows as a new file.
    QVERIFY(QFile::remove(store.filePath()));
    store.setValue(QStringLiteral("k"), second);
    store.remove(QStringLiteral("never written"));
    QCOMPARE(QFile::exists(store.filePath()), written);
    if (written) {
        LocalStore again(QStringLiteral("s"), dir.path());
        QCOMPARE(again.value(QStringLiteral("k")), store.value(QStringLiteral("k")));
        QCOMPARE(again.value(QStringLiteral("other")).toInt(), 2);
    }
}

void TestLocalStore::batchCommitsItsWritesTogether()
{
    QTemporaryDir dir;
    const auto onDisk = [&](const char *key) { return LocalStore(QStringLiteral("s"), dir.path()).value(key); };
    LocalStore store(QStringLiteral("s"), dir.path());
    store.setValue(QStringLiteral("gone"), 1);
    store.endBatch(); // without a batch: nothing happens
    {
        LocalStore::Batch outer(store);
        store.setValue(QStringLiteral("a"), QStringLiteral("x"));
        {
            LocalStore::Batch inner(store);
            store.setValue(QStringLiteral("b"), true);
            store.remove(QStringLiteral("gone"));
        }
        // Nothing reaches the disk before the outermost batch ends; the store answers at once.
        QCOMPARE(store.value(QStringLiteral("b")), QVariant(true));
        QVERIFY(!onDisk("a").isValid());
        QCOMPARE(onDisk("gone").toInt(), 1);
    }
    QCOMPARE(onDisk("a").toString(), QStringLiteral("x"));
    QCOMPARE(onDisk("b"), QVariant(true));
    QVERIFY(!onDisk("gone").isValid());

    // A store closed inside a batch keeps what the batch held.
    {
        LocalStore closing(QStringLiteral("s"), dir.path());
        closing.beginBatch();
        closing.setValue(QStringLiteral("c"), 3);
    }
    QCOMPARE(onDisk("c").toInt(), 3);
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
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be parsed; it was moved to")));
    LocalStore store(QStringLiteral("s"), dir.path());
    QVERIFY(!store.contains(QStringLiteral("_first")));
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("s.json.corrupt-*")});
    QCOMPARE(aside.size(), 1);
    QFile kept(dir.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);

    store.setValue(QStringLiteral("k"), QStringLiteral("v"));
    LocalStore again(QStringLiteral("s"), dir.path());
    QCOMPARE(again.value(QStringLiteral("k")).toString(), QStringLiteral("v"));
}

void TestLocalStore::unreadableFileIsLeftAloneAndStoreKeepsToMemory_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("no read permission") << QStringLiteral("permission");
    QTest::newRow("too many open files") << QStringLiteral("descriptors");
    QTest::newRow("input/output error") << QStringLiteral("io");
}

// A sound store that merely cannot be read now keeps the user's values for a later run.
void TestLocalStore::unreadableFileIsLeftAloneAndStoreKeepsToMemory()
{
    QFETCH(QString, cause);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.json"));
    const QByteArray sound("{\"_usernameJoomla\":\"ana\",\"UUID\":\"6F9619FF-8B86-D011-B42D-00CF4FC964FF\"}");
    if (cause == QLatin1String("io")) {
        // Reading a process's own memory at address 0 fails with EIO, for root as well.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(sound);
    }
    if (cause == QLatin1String("permission")) {
        if (geteuid() == 0)
            QSKIP("root reads any file; the other rows fail the read for root too");
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    const QStringList before = folderEntries(dir.path());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read .* left as it is")));
    std::optional<LocalStore> store;
    {
        std::optional<NoFreeFileDescriptors> exhausted;
        if (cause == QLatin1String("descriptors")) {
            exhausted.emplace();
            QVERIFY(exhausted->isActive());
        }
        store.emplace(QStringLiteral("s"), dir.path());
    }
    QVERIFY(!store->isPersistent());
    QVERIFY(!store->contains(QStringLiteral("_usernameJoomla")));

    // Said once: the writes of the run go to memory without a word and touch no file.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    store->setValue(QStringLiteral("_first"), QStringLiteral("0"));
    {
        LocalStore::Batch batch(*store);
        store->setValue(QStringLiteral("_usernameJoomla"), QString());
        store->remove(QStringLiteral("UUID"));
    }
    QCOMPARE(store->value(QStringLiteral("_first")).toString(), QStringLiteral("0"));
    store.reset();
    QCOMPARE(folderEntries(dir.path()), before);

    if (cause == QLatin1String("io")) {
        QCOMPARE(QFileInfo(path).symLinkTarget(), QStringLiteral("/proc/self/mem"));
        return;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), sound);
    LocalStore nextRun(QStringLiteral("s"), dir.path());
    QCOMPARE(nextRun.value(QStringLiteral("_usernameJoomla")).toString(), QStringLiteral("ana"));
}

void TestLocalStore::unmovableUnreadableFileIsNeverOverwritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only folder") << QStringLiteral("s") << true;
    // The name of the copy aside ends in ".corrupt-" and a 19-character time: for a store name of
    // 240 characters it passes the file system's 255, so that the rename fails for root as well.
    QTest::newRow("name of the copy too long") << QString(240, QLatin1Char('s')) << false;
}

void TestLocalStore::unmovableUnreadableFileIsNeverOverwritten()
{
    QFETCH(QString, name);
    QFETCH(bool, readOnlyFolder);
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("root moves any file; the other row fails the move for root too");
    QTemporaryDir dir;
    const QString path = dir.filePath(name + QStringLiteral(".json"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not json");
    }
    if (readOnlyFolder)
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!readOnlyFolder)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("File name too long")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nor moved aside")));
    LocalStore store(name, dir.path());
    store.setValue(QStringLiteral("k"), 1);
    QVERIFY(!store.isPersistent());
    QCOMPARE(store.value(QStringLiteral("k")).toInt(), 1);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(folderEntries(dir.path()), QStringList{QFileInfo(path).fileName()});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("not json"));
}

QUELVO_TEST_MAIN(TestLocalStore)
#include "tst_localstore.moc"
