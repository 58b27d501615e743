/*
 * Drives one footer controller through a real QML window and checks both ends: what the items show
 * and which requests the local server counts. initTestCase builds the server, app, footer and
 * window once, and the tests share them, so state carries from one test to the next. Qt Test runs
 * the slots in declaration order, and the first test needs the like count still at 10, because the
 * second raises it to 11. Taps enter at the window, pass through the QML items to the controller,
 * and come back as changed button texts and fills.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "components/footer/footervelisadurvane.h"
#include "platform/deviceservices.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/sessionmanagerutils.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The post footer's layout under a post, tapped with the pointer, against the local content server.
// With QUELVO_SCREENSHOTS=<folder> each state is saved as a picture to look at.
class TestUiFooter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsThePostAndItsBlog();
    void tapsLikeAndSave();
    void hidesTheTitleGroup();

private:
    // Matches on objectName, so renaming an item in the QML breaks the lookup; the result is null
    // when nothing matches.
    QQuickItem *find(const QString &name) const { return m_window->findChild<QQuickItem *>(name); }
    void shot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS");
        // A QVERIFY that fails here returns from shot() alone: the calling test runs on, but is
        // still recorded as failed.
        if (!folder.isEmpty())
            QVERIFY(m_window->grabWindow().save(folder + QStringLiteral("/footer-") + name + QStringLiteral(".png")));
    }
    void tap(QQuickItem *item)
    {
        // The click needs window coordinates, so the item's centre is mapped to the scene first.
        // It is delivered through the window, so an item lying on top would take it.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    ContentServer *m_server = nullptr;
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    footerVelisaDurvane *m_footer = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestUiFooter::initTestCase()
{
    quelvotest::freshAppState();
    m_server = new ContentServer(this);
    // The server has to be listening before its base URL is handed on below.
    QVERIFY(m_server->listen());
    JoomlaUtils::configure(m_server->baseUrl());
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    m_app->start();
    JoomlaUtils::setUsernameJoomla(QStringLiteral("ana"));
    JoomlaUtils::setPasswordJoomla(QStringLiteral("h-ana-1"));
    JoomlaUtils::setIsUserLogged(true);

    // Parented to the test object, so the controller outlives the window that is bound to it.
    m_footer = new footerVelisaDurvane(this);
    m_footer->setComentarios(0);
    m_footer->setCurtidas(10);
    m_footer->setTitulo(QStringLiteral("Look do dia: linho e <b>couro</b> para o fim de semana"));
    m_footer->setTxt_tempo(QStringLiteral("há 2 horas"));
    m_footer->setNome_blog(QStringLiteral("Blog da Ana"));
    m_footer->setId_elemento(QStringLiteral("101"));
    m_footer->setTipo_elemento(QStringLiteral("fotos"));
    m_footer->setId_blogueira(QStringLiteral("5"));

    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine.get());
    component.setData(R"(
        import QtQuick
        import Quelvo.Core as Core
        import Quelvo.Ui
        Window {
            id: window
            required property Core.FooterVelisaDurvane footerController
            width: 480; height: 420; visible: true
            color: Theme.footerStrip
            FooterVelisaDurvane {
                objectName: "footer"
                anchors.bottom: parent.bottom
                controller: window.footerController
            }
        })",
                      QUrl(QStringLiteral("qrc:/tst_ui_footer.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // footerController is a required property, so it must be given at creation and not set
    // afterwards. The cast yields null when creation fails or the root is no window, and the check
    // below catches both.
    m_window.reset(qobject_cast<QQuickWindow *>(
        component.createWithInitialProperties({{QStringLiteral("footerController"), QVariant::fromValue(m_footer)}})));
    QVERIFY2(m_window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestUiFooter::cleanupTestCase()
{
    // The window goes before the engine its QML objects run on; footer and server stay until the
    // test object deletes its children.
    m_window.reset();
    m_engine.reset();
    m_app.reset();
    SessionManagerUtils::resetForTests();
}

void TestUiFooter::showsThePostAndItsBlog()
{
    QTRY_VERIFY(!m_footer->blogPicture().isNull());
    // 480 is the width given to setApplicationSize, which makes the expected size 88.8.
    QCOMPARE(m_footer->meuTamanho(), 0.185 * 480);
    QQuickItem *bar = find(QStringLiteral("footer"));
    QVERIFY(bar);
    auto *strip = bar->findChild<QQuickItem *>(QStringLiteral("footerQuelvo"));
    QVERIFY(strip && strip->isVisible());
    QVERIFY(qAbs(strip->height() - 0.3 * bar->height()) <= 1);
    QCOMPARE(m_footer->btn_coracao()->texto(), QStringLiteral("10"));
    // With comentarios at 0 the balloon shows a word in place of a number.
    QCOMPARE(m_footer->btn_balao()->texto(), QStringLiteral("Comentar"));
    QTest::qWait(50);
    shot(QStringLiteral("post"));
}

void TestUiFooter::tapsLikeAndSave()
{
    QQuickItem *bar = find(QStringLiteral("footer"));
    auto *heart = bar->findChild<QQuickItem *>(QStringLiteral("btn_coracao"));
    auto *star = bar->findChild<QQuickItem *>(QStringLiteral("btn_estrela"));
    QVERIFY(heart && star);
    tap(heart);
    // The 10 set in initTestCase plus this like.
    QTRY_COMPARE(m_footer->btn_coracao()->texto(), QStringLiteral("11"));
    QVERIFY(m_footer->btn_coracao()->cheio());
    tap(heart); // liked: nothing more is sent
    tap(star);
    QTRY_VERIFY(m_footer->btn_estrela()->cheio());
    QCOMPARE(m_server->requestCount("curtir"), 1);
    QCOMPARE(m_server->requestCount("salvar"), 1);
    QTest::qWait(50);
    shot(QStringLiteral("liked-and-saved"));
}

void TestUiFooter::hidesTheTitleGroup()
{
    QQuickItem *bar = find(QStringLiteral("footer"));
    auto *group = bar->findChild<QQuickItem *>(QStringLiteral("grupoDoTitulo"));
    QVERIFY(group && group->height() > 0);
    const qreal before = bar->height();
    m_footer->setEscondeGrupoDoTitulo(true);
    QCOMPARE(group->height(), 0.0);
    QVERIFY(!group->isVisible());
    QTRY_VERIFY(bar->height() < before);      // the column places its children on its next polish
    m_footer->setEscondeGrupoDoTitulo(false); // collapsed still, back in the layout
    // Undoing the hiding restores visibility but not height, so a test added after this one would
    // start with the group collapsed.
    QCOMPARE(group->height(), 0.0);
    QVERIFY(group->isVisible());
}

QUELVO_GUI_TEST_MAIN(TestUiFooter)
#include "tst_ui_footer.moc"
