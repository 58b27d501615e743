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
    void profileIsKeptUntilLayoutAtualIsWritten();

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

QUELVO_GUI_TEST_MAIN(TestUiTheme)
#include "tst_ui_theme.moc"
