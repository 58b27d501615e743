#include "quelvotest.h"

#include "utils/layoututils.h"
#include "utils/layoututilscasca.h"
#include "utils/layoututilsquelvo.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>

// The layouts' theme facade (the Ui module's Theme) over the profile in force.
class TestUiTheme : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void facadeGivesEveryProfileValue();
    void everyColourOfTheFacadeIsAColour();
    void profileIsKeptUntilLayoutAtualIsWritten();
    void everyThemePathIsAPicture_data();
    void everyThemePathIsAPicture();

private:
    QObject *theme() const { return m_holder->property("theme").value<QObject *>(); }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_holder;
};

void TestUiTheme::initTestCase()
{
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick\nimport Quelvo.Ui\nQtObject { readonly property QtObject theme: Theme }",
                      QUrl(QStringLiteral("qrc:/holder.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    m_holder.reset(component.create());
    QVERIFY(m_holder);
    QVERIFY(theme());
}

void TestUiTheme::cleanupTestCase()
{
    m_holder.reset();
    m_engine.reset();
}

// Each profile value is in the facade under the profile's name (the main Quelvo logo under the
// facade's own name), a colour as a QML colour, a path as the address of its packaged picture.
void TestUiTheme::facadeGivesEveryProfileValue()
{
    const LayoutUtilsQuelvo network;
    const QMetaObject *meta = network.metaObject();
    int checked = 0;
    for (int i = EventDispatcher::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        const QByteArray name = QByteArray(p.name()) == "imageMainQuelvo" ? "imageMainLogoQuelvo" : p.name();
        const QVariant value = p.read(&network);
        const QVariant fromTheme = theme()->property(name);
        QVERIFY2(fromTheme.isValid(), name.constData());
        if (value.typeId() == QMetaType::Int) {
            QCOMPARE(fromTheme.value<QColor>(), QColor::fromRgb(QRgb(value.toUInt())));
        } else if (value.typeId() == QMetaType::QString) {
            QString path = value.toString();
            while (path.startsWith(QLatin1Char('/')))
                path.remove(0, 1);
            QCOMPARE(fromTheme.toUrl(), QUrl(QStringLiteral("qrc:/Quelvo/Ui/") + path));
        } else {
            QCOMPARE(fromTheme.toUrl(), value.toUrl());
        }
        ++checked;
    }
    QCOMPARE(checked, 41);
    // The accent of the network look is the profile's gold.
    QCOMPARE(theme()->property("accent").value<QColor>(), QColor(0xAA, 0x83, 0x2D));
}

// A named entry that does not evaluate (a typo, a name QML reads as a handler) is an invalid colour.
void TestUiTheme::everyColourOfTheFacadeIsAColour()
{
    const QMetaObject *meta = theme()->metaObject();
    int colours = 0;
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.metaType().id() != QMetaType::QColor)
            continue;
        QVERIFY2(p.read(theme()).value<QColor>().isValid(), p.name());
        ++colours;
    }
    QVERIFY(colours > 40);
}

void TestUiTheme::profileIsKeptUntilLayoutAtualIsWritten()
{
    QPointer<QObject> kept = theme()->property("profile").value<QObject *>();
    QVERIFY(qobject_cast<LayoutUtilsQuelvo *>(kept));
    QCOMPARE(theme()->property("profile").value<QObject *>(), kept.data());
    // The engine's collector leaves the kept profile alone.
    m_engine->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(kept);
    QCOMPARE(theme()->property("profile").value<QObject *>(), kept.data());

    // A write is announced; the facade reads the profile in force again, still the network's.
    LayoutUtilsCasca base;
    LayoutUtils::setLayoutAtual(&base);
    auto *reread = theme()->property("profile").value<QObject *>();
    QVERIFY(qobject_cast<LayoutUtilsQuelvo *>(reread));
    QVERIFY(reread != kept.data());
    QCOMPARE(theme()->property("getRendererMenuBackgroundColor").value<QColor>(), QColor(0xAA, 0x83, 0x2D));
}

void TestUiTheme::everyThemePathIsAPicture_data()
{
    QTest::addColumn<QString>("path");
    const LayoutUtilsCasca base;
    const LayoutUtilsQuelvo network;
    QSet<QString> paths;
    for (const LayoutUtilsCasca *profile : std::initializer_list<const LayoutUtilsCasca *>{&base, &network}) {
        const QMetaObject *meta = profile->metaObject();
        for (int i = EventDispatcher::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QVariant value = meta->property(i).read(profile);
            if (value.typeId() == QMetaType::QString)
                paths.insert(value.toString());
        }
    }
    QCOMPARE(paths.size(), 15);
    for (const QString &path : std::as_const(paths))
        QTest::newRow(qPrintable(path)) << path;
}

// Whoever reads a theme path, through the facade or from the app's root, finds a picture there.
void TestUiTheme::everyThemePathIsAPicture()
{
    QFETCH(QString, path);
    QUrl resolved;
    QVERIFY(QMetaObject::invokeMethod(theme(), "picture", Q_RETURN_ARG(QUrl, resolved), Q_ARG(QString, path)));
    const QString file = QLatin1Char(':') + resolved.path();
    QCOMPARE(file, QStringLiteral(":/Quelvo/Ui/") + (path.startsWith(QLatin1Char('/')) ? path.mid(1) : path));
    const QImage picture(file);
    QVERIFY2(!picture.isNull(), qPrintable(file));
    QVERIFY(std::min(picture.width(), picture.height()) >= 96);
    // Something is drawn: not every pixel is clear.
    bool drawn = false;
    for (int y = 0; y < picture.height() && !drawn; y += 4) {
        for (int x = 0; x < picture.width() && !drawn; x += 4)
            drawn = qAlpha(picture.pixel(x, y)) > 0;
    }
    QVERIFY(drawn);
}

QUELVO_GUI_TEST_MAIN(TestUiTheme)
#include "tst_ui_theme.moc"
