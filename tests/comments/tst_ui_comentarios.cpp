/*
 * Shows the QML comment screen in a real window over a thread of 40 comments with two replies
 * each, and works it with mouse clicks. Application, screen and window are built once and shared,
 * so the second test starts from what the first leaves behind and undoes the part that is in its
 * way. Items are looked up by object name inside the list's delegates, while the expected values
 * come from the screen's model in C++.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "components/comentarios.h"
#include "components/comentarioslistskin.h"
#include "components/comentariosmodel.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/textinput/textarearestrictvelisadurvane.h"
#include "platform/deviceservices.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/sessionmanagerutils.h"
#include "views/viewnames.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The comment screen's layout over a long thread from the local content server: comments open to
// their replies, a like tapped with the pointer stays when the comment scrolls out of sight and
// back. With QUELVO_SCREENSHOTS=<folder> each state is saved as a picture to look at.
class TestUiComentarios : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsALongThread();
    void likeSurvivesScrolling();

private:
    // Searches all levels below the item by object name and gives null when nothing matches.
    QQuickItem *find(QQuickItem *in, const QString &name) const { return in->findChild<QQuickItem *>(name); }
    QQuickItem *list() const { return m_window->findChild<QQuickItem *>(QStringLiteral("lista")); }
    // Does nothing unless the variable is set. The folder has to exist, as saving does not create
    // it. A failed QVERIFY leaves only this helper: the failure is recorded while the calling test
    // runs on.
    void shot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS");
        if (!folder.isEmpty())
            QVERIFY(
                m_window->grabWindow().save(folder + QStringLiteral("/comentarios-") + name + QStringLiteral(".png")));
    }
    // Clicks the middle of the item in window coordinates, so the item must be in sight. The click
    // goes through the normal pointer handling and not straight to a handler.
    void tap(QQuickItem *item)
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    // The delegate showing a row, when one does.
    QQuickItem *delegateOf(int row) const
    {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(list(), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item;
    }

    ContentServer *m_server = nullptr;
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    // Not owned here, and not to be used once m_app is reset.
    Comentarios *m_screen = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

// The server's thread is seeded before the screen is pushed, since the push requests it. The
// window comes last and is given a screen that already has its 40 rows.
void TestUiComentarios::initTestCase()
{
    quelvotest::freshAppState();
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
    m_server->interactions().setThreadPost(QStringLiteral("101"), {QStringLiteral("fotos"), QStringLiteral("5")});
    m_server->interactions().seedThread(QStringLiteral("101"), 40, 2);
    m_server->interactions().setBaseLikes(QStringLiteral("101"), QStringLiteral("fotos"), 12);
    JoomlaUtils::configure(m_server->baseUrl());
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    m_app->start();
    JoomlaUtils::setUsernameJoomla(QStringLiteral("ana"));
    JoomlaUtils::setPasswordJoomla(QStringLiteral("h-ana-1"));
    JoomlaUtils::setIsUserLogged(true);
    QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall);
    m_app->mainvn()->pushView(QString(ViewNames::kComentarios),
                              QVariantMap{{"id_elemento", "101"},
                                          {"tipo_elemento", "fotos"},
                                          {"id_blogueira", "5"},
                                          {"comentarios", 40.0},
                                          {"curtidas", 12.0},
                                          {"titulo", "Look do dia: linho e couro para o fim de semana"},
                                          {"txt_tempo", "há 2 horas"}});
    QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall);
    m_screen = qobject_cast<Comentarios *>(m_app->mainvn()->activeView());
    QVERIFY(m_screen);
    QTRY_COMPARE(m_screen->lista()->rowCount(), 40);

    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine.get());
    // The size equals the application size set above. The screen is a required property, so it has
    // to be passed at creation and cannot be set afterwards.
    component.setData(R"(
        import QtQuick
        import Quelvo.Core as Core
        import Quelvo.Ui
        Window {
            id: window
            required property Core.Comentarios screen
            width: 480; height: 800; visible: true
            Comentarios {
                anchors.fill: parent
                view: window.screen
            }
        })",
                      QUrl(QStringLiteral("qrc:/tst_ui_comentarios.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    m_window.reset(qobject_cast<QQuickWindow *>(
        component.createWithInitialProperties({{QStringLiteral("screen"), QVariant::fromValue(m_screen)}})));
    QVERIFY2(m_window, qPrintable(component.errorString()));
    // Clicks and pictures need a window that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The window's bindings read the screen, which belongs to the running application, so the window
// goes first, then its engine, and the application last.
void TestUiComentarios::cleanupTestCase()
{
    m_window.reset();
    m_engine.reset();
    m_app.reset();
    SessionManagerUtils::resetForTests();
}

void TestUiComentarios::showsALongThread()
{
    QTRY_VERIFY(delegateOf(0));
    QQuickItem *first = delegateOf(0);
    auto *message = find(first, QStringLiteral("mensagem"));
    QVERIFY(message);
    QCOMPARE(message->property("text").toString(), m_screen->lista()->recordAt(0).mensagem);
    QVERIFY(!find(first, QStringLiteral("meusFilhos"))->isVisible());
    // A short pause so that the picture shows a finished layout; the checks do not depend on it.
    QTest::qWait(50);
    shot(QStringLiteral("thread"));

    tap(find(first, QStringLiteral("abreFecha")));
    QTRY_VERIFY(find(first, QStringLiteral("meusFilhos"))->isVisible());
    ComentariosListSkin *item = m_screen->lista()->itemAt(0);
    QCOMPARE(item->state(), QStringLiteral("aberto"));
    QTRY_COMPARE(find(first, QStringLiteral("listaDeFilhos"))->childItems().size(), 3); // two replies, the repeater
    // Fills the box for the picture only. The text is never sent.
    m_screen->mensagem()->setText(QStringLiteral("Que combinação linda, quero ver mais looks assim"));
    QTest::qWait(50);
    shot(QStringLiteral("open"));
}

void TestUiComentarios::likeSurvivesScrolling()
{
    m_screen->lista()->itemAt(0)->setAberto(false); // the second comment back in sight
    QMetaObject::invokeMethod(list(), "positionViewAtBeginning");
    QTRY_VERIFY(!find(delegateOf(0), QStringLiteral("meusFilhos"))->isVisible());
    QQuickItem *second = delegateOf(1);
    QVERIFY(second);
    QTest::qWait(50);
    // The seeded number is not assumed: the expected value is worked out from the record as it is
    // before the tap.
    const QString before = m_screen->lista()->recordAt(1).likes;
    auto *heart = find(second, QStringLiteral("coracaoVD"));
    QVERIFY(heart);
    tap(heart);
    const QString after = commentrecords::plusOne(before);
    QTRY_COMPARE(m_screen->lista()->recordAt(1).likes, after);

    // Far down and back up: the row's new view shows the like.
    QMetaObject::invokeMethod(list(), "positionViewAtEnd");
    // Waits until the old delegate is gone. Otherwise the check below could read the item that was
    // tapped instead of a newly built one. From here second and heart must not be used.
    QTRY_VERIFY(!delegateOf(1));
    QMetaObject::invokeMethod(list(), "positionViewAtBeginning");
    QTRY_VERIFY(delegateOf(1));
    QCOMPARE(find(delegateOf(1), QStringLiteral("likes"))->property("text").toString(), after);
    QVERIFY(m_screen->lista()->itemAt(1)->coracaoVD()->cheio());
    // One tap, one request: building the row's view again must not send the like a second time.
    QCOMPARE(m_server->requestCount("curtir"), 1);
}

QUELVO_GUI_TEST_MAIN(TestUiComentarios)
#include "tst_ui_comentarios.moc"
