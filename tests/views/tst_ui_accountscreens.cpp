/*
 * Drives the application's main window against a local ContentServer with synthetic clicks and key
 * presses, then checks QML properties, view objects and the requests the server recorded. The app,
 * engine and window are built once in initTestCase, so the tests share them, together with the
 * view stack, the login state and the recorded browser calls. A test therefore brings up its view
 * with show() and ends by popping it or logging out, which leaves the next test the stack it
 * expects. Screen changes, pop-ups and server answers arrive later than the click that causes
 * them, so they are polled with QTRY macros, while results due at once are compared directly.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"

#include "components/kesto/dialog/alert.h"
#include "components/renderelemento.h"
#include "components/textinput/textinputrestrictvelisadurvane.h"
#include "platform/appsettings.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "platform/systembrowser.h"
#include "quelvo.h"
#include "views/viewlogin.h"
#include "views/viewnames.h"
#include "views/viewsobre.h"
#include "views/viewusuariocadastro.h"
#include "components/datepicker/datespinnervd.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

using namespace ViewNames;

// The login, recovery and about screens in the main window, offscreen, as a user drives them.
// QUELVO_SCREENSHOTS=<folder> saves each screen as a picture to look at.
class TestUiAccountScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void loginScreenStatesAndFields();
    void loginByTyping();
    void recoveryScreen();
    void aboutScreens();
    void registrationByTypingAndTheProfile();

private:
    // Looked up again on each call, because currentItem changes with a push or a pop; a pointer
    // kept from before a screen change still names the old screen.
    QQuickItem *shownItem() const
    {
        return m_window->findChild<QQuickItem *>("mainvn")->property("currentItem").value<QQuickItem *>();
    }
    // Stops the whole run when the name is missing. A QVERIFY cannot stand here, since it returns
    // without a value, so qFatal is what lets callers use the result without a null check.
    QQuickItem *part(const char *name) const
    {
        QQuickItem *shown = shownItem();
        QQuickItem *found = shown ? shown->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
        if (!found)
            qFatal("no part %s on the screen", name);
        return found;
    }
    // An item of the window by its name, wherever it lies (the pop-up layer's included).
    QQuickItem *anywhere(const char *name) const { return find(m_window->contentItem(), QLatin1String(name)); }
    // Depth first through the visual tree, the item itself before its children, so the first match
    // wins when a name occurs twice. findChild follows QObject ownership instead and can miss an
    // item that is only placed in this window.
    static QQuickItem *find(QQuickItem *in, QLatin1String name)
    {
        if (in->objectName() == name)
            return in;
        for (QQuickItem *child : in->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }
    void show(const QString &viewClass);
    void waitForTheTransition();
    void save(const QString &name);
    // A tap in the middle of the item, once the window has laid out what the last step changed.
    void click(QQuickItem *target)
    {
        // Must come before mapToScene: the tap point is computed from the geometry as it is now. A
        // 100 by 40 item is hit at its own (50, 20), wherever the new layout has put it.
        settle();
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    // Asks for a repaint and waits until that frame has been shown. Without update() an unchanged
    // window may draw nothing, and the wait would run its 2 seconds and fail. A failure here
    // returns from settle() only; the caller goes on with the test already marked as failed.
    void settle()
    {
        m_window->update();
        QSignalSpy frame(m_window, &QQuickWindow::frameSwapped);
        QVERIFY(frame.wait(2000));
    }
    // The keys go to the window, which hands them to the item with active focus, so a field has to
    // be clicked first. Characters outside Latin-1 become 0 in toLatin1(), which limits what can
    // be typed this way.
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
    }

    // Members are destroyed in reverse order, so the server and the recording services, declared
    // first, outlive the app that is given a pointer to m_device.
    ContentServer m_server;
    RecordingDeviceServices m_device;
    RecordingSystemBrowser m_browser;
    std::unique_ptr<quelvo> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // The engine's root object, not owned here; it is gone once m_engine is reset.
    QQuickWindow *m_window = nullptr;
};

void TestUiAccountScreens::initTestCase()
{
    quelvotest::freshAppState();
    QVERIFY(m_server.listen());
    JoomlaUtils::configure(m_server.baseUrl());
    QString error;
    // The list has the form of a command line, program name first, and names the same server that
    // JoomlaUtils was configured with.
    QVERIFY2(AppSettings::current().load({"quelvo", "--server", m_server.baseUrl()}, &error), qPrintable(error));
    SystemBrowser::setCurrent(&m_browser);
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    // Connected before start(), so that a device check requested during the start already finds
    // its receiver.
    connect(m_app.get(), &quelvo::deviceCheckRequested, this, [] { RenderElemento::init(); });
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/Quelvo/Ui/Main.qml")));
    // A QML file that fails to load leaves no root object, so this is where such an error shows,
    // before first() is called on the list.
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    m_app->start(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Reports the splash screen's minimum time as over instead of waiting for it.
    m_app->splashScreen()->minimumTimeElapsed();
    // The start has gone far enough for the tests once the Login switch reads 1; the value is
    // polled because it is not there as soon as start() returns.
    QTRY_COMPARE(RenderElemento::switchValue(RenderElemento::Login), 1);
}

// Runs before each test function, which is needed because QtTest forgets failOnWarning patterns
// when a function ends.
void TestUiAccountScreens::init()
{
    // A themed picture that the app does not ship is drawn in its place, never asked for.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Cannot open")));
}

// The engine goes first: its QML items hold pointers to the app's views in their "view" property,
// so the app has to outlive them.
void TestUiAccountScreens::cleanupTestCase()
{
    SystemBrowser::setCurrent(nullptr);
    m_engine.reset();
    m_app.reset();
}

void TestUiAccountScreens::show(const QString &viewClass)
{
    m_app->mainvn()->pushView(viewClass);
    // Queued calls travel as MetaCall events. Delivering those of mainvn here lets the next line
    // find the pushed view already active, without a turn of the event loop.
    QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall);
    QCOMPARE(m_app->mainvn()->activeView()->className(), viewClass);
    // The C++ view stack is ahead of the QML side, so this waits until the item on display belongs
    // to the view just pushed. Otherwise part() could search the previous screen.
    QTRY_VERIFY(shownItem() && shownItem()->property("view").value<View *>() == m_app->mainvn()->activeView());
    waitForTheTransition();
}

// The screen has arrived when it stands at x 0 and is fully opaque. Both are awaited, since a tap
// aimed at a moving item would miss it.
void TestUiAccountScreens::waitForTheTransition()
{
    QTRY_COMPARE(shownItem()->x(), 0.0);
    QTRY_COMPARE(shownItem()->opacity(), 1.0);
}

void TestUiAccountScreens::save(const QString &name)
{
    const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS");
    // An unset variable reads as empty and ends the method before the wait, so runs without
    // pictures do not pay the 300 ms per screen.
    if (folder.isEmpty())
        return;
    QTest::qWait(300); // let transitions and fades finish for the picture
    m_window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void TestUiAccountScreens::loginScreenStatesAndFields()
{
    show(kViewLogin);
    auto *view = shownItem()->property("view").value<ViewLogin *>();
    QVERIFY(view);
    for (const char *name :
         {"homeLoginPic", "userName", "password", "btnEntrar", "forgottenPwd", "btnCadastrar", "btnEntrarFacebook"})
        QVERIFY2(part(name)->isVisible(), name);
    save("login");

    // The password field masks its text and says it is sensitive.
    QQuickItem *password = part("password");
    QCOMPARE(password->property("echoMode").toInt(), 2); // TextInput.Password
    // The hints are a bit mask, so each flag is tested by itself and further hints do no harm.
    QVERIFY(password->property("inputMethodHints").toInt() & Qt::ImhSensitiveData);
    QVERIFY(password->property("inputMethodHints").toInt() & Qt::ImhNoPredictiveText);

    // Focus in a field puts the view in its "focus" state, in which the picture goes away and the
    // enter button stays.
    click(part("userName"));
    QCOMPARE(view->currentState(), QStringLiteral("focus"));
    QTRY_VERIFY(!part("homeLoginPic")->isVisible());
    QVERIFY(part("btnEntrar")->isVisible());
    save("login-focus");
    m_app->mainvn()->popView();
}

// The server refuses "quelvo12" and accepts "quelvo123". The second attempt adds just the missing
// character, which also shows that the refused text was still in the field.
void TestUiAccountScreens::loginByTyping()
{
    show(kViewLogin);
    click(part("userName"));
    type("ana");
    click(part("password"));
    type("quelvo12");
    // What is typed into the password stays in its field: its controller never holds it.
    auto *controller = part("password")->property("controller").value<TextInputRestrictVelisaDurvane *>();
    QCOMPARE(controller->text(), QString());
    QCOMPARE(part("password")->property("text").toString(), QStringLiteral("quelvo12"));
    click(part("btnEntrar"));
    QTRY_COMPARE(PopupManager::instance()->open<Alert>().size(), 1);
    QCOMPARE(PopupManager::instance()->open<Alert>().first()->message(), QStringLiteral("usuário ou senha inválidos"));
    QCOMPARE(m_server.requests("userLogin").last().value("password"), QStringLiteral("quelvo12"));
    save("login-refused");
    PopupManager::instance()->open<Alert>().first()->acknowledge();
    // The closed dialog covers the screen until it has faded out.
    QTRY_COMPARE(PopupManager::instance()->popupList()->rowCount(), 0);

    click(part("password"));
    // The click lands in the middle of the field and may put the cursor inside the text. End moves
    // it behind the last character, so that "quelvo12" and "3" give "quelvo123".
    QTest::keyClick(m_window, Qt::Key_End);
    type("3");
    click(part("btnEntrar"));
    QTRY_VERIFY(JoomlaUtils::isUserLogged());
    QTRY_COMPARE(shownItem()->property("view").value<View *>()->className(), kViewQuelvoHome);
    // Later tests share this app, so the login must not outlast this one; logging out brings the
    // stack back to its single bottom view.
    m_app->doLogout();
    QTRY_COMPARE(m_app->mainvn()->length(), 1);
}

void TestUiAccountScreens::recoveryScreen()
{
    show(kViewLogin);
    click(part("forgottenPwd"));
    // The app pushes this view itself in answer to the tap, so show() has no part in it and its
    // waiting steps are repeated here.
    QTRY_COMPARE(shownItem()->property("view").value<View *>()->className(), kViewRecuperarSenha);
    waitForTheTransition();
    for (const char *name : {"homeLoginPic", "label", "userEmail", "btnEnviar"})
        QVERIFY2(part(name)->isVisible(), name);
    save("recovery");
    click(part("userEmail"));
    QTRY_VERIFY(!part("homeLoginPic")->isVisible());
    type("ana@example.com");
    click(part("btnEnviar"));
    QTRY_COMPARE(PopupManager::instance()->open<Alert>().size(), 1);
    QCOMPARE(m_server.requests("userRecuperarSenha").last().value("userEmail"), QStringLiteral("ana@example.com"));
    save("recovery-sent");
    PopupManager::instance()->open<Alert>().first()->acknowledge();
    QTRY_COMPARE(PopupManager::instance()->popupList()->rowCount(), 0);
    QCOMPARE(part("userEmail")->property("text").toString(), QStringLiteral("ana@example.com")); // kept
    // Returns to the bottom view in one step, however many views the test has stacked up.
    m_app->mainvn()->popToFirstView();
    QTRY_COMPARE(m_app->mainvn()->length(), 1);
}

void TestUiAccountScreens::aboutScreens()
{
    show(kViewSobre);
    for (const char *name : {"logo_quelvo_23", "sobre_quelvo_paragrafo_1", "sobre_quelvo_paragrafo_2", "versionLabel"})
        QVERIFY2(part(name)->isVisible(), name);
    QVERIFY(!part("googlePlayDownload")->isVisible()); // the network edition shows no badge
    QVERIFY(!part("iOSDownload")->isVisible());
    QVERIFY(part("versionLabel")->property("content").toString().endsWith(QStringLiteral("versão:1.10.42")));
    save("about");
    m_app->mainvn()->popView();

    // The personality edition on Android: the Google Play badge, which opens the store's page.
    ViewSobre::setPlatformForTests(ViewSobre::Platform{true, true, false});
    show(kViewSobre);
    QVERIFY(part("googlePlayDownload")->isVisible());
    QVERIFY(!part("iOSDownload")->isVisible());
    save("about-personality-edition");
    click(part("googlePlayDownload"));
    // The recorded list is not cleared between tests, so a size of 1 also says that no earlier
    // test opened a page.
    QCOMPARE(m_browser.opened.size(), 1);
    QCOMPARE(m_browser.opened.first().host(), QStringLiteral("play.google.com"));
    // Takes the override back, so that screens opened later see the real platform again.
    ViewSobre::setPlatformForTests(std::nullopt);
    m_app->mainvn()->popView();

    show(kViewSobreVelisa);
    for (const char *name : {"homeLoginPic", "sobre_velisa_paragrafo_1", "sobre_velisa_paragrafo_2"})
        QVERIFY2(part(name)->isVisible(), name);
    save("about-velisa");
    m_app->mainvn()->popView();
}

// A new registration typed into the form, the birth date chosen in its callout; then the same
// screen as the logged-in user's profile.
void TestUiAccountScreens::registrationByTypingAndTheProfile()
{
    show(kViewUsuarioCadastro);
    auto *view = shownItem()->property("view").value<ViewUsuarioCadastro *>();
    QVERIFY(view);
    QCOMPARE(view->currentState(), QStringLiteral("novoCadastro"));
    for (const char *name : {"rctPageAction", "scrllr", "userLogin", "userEmail", "userNasc", "userSenha", "userSenhaC",
                             "sexFeminino", "sexMasculino", "groupTermos", "userTermosCheckBox", "btnCadastrar"})
        QVERIFY2(part(name)->isVisible(), name);
    // Labels are compared with the translated text of their ids, so the check does not depend on
    // the wording.
    QCOMPARE(part("btnCadastrar")->property("text").toString(), qtTrId("FORM_BOTAO_CADASTRO"));
    QCOMPARE(part("title")->property("text").toString(), qtTrId("TITULO_CADASTRO"));
    save("registration");

    click(part("userLogin"));
    type("Rita Sousa");
    click(part("userEmail"));
    type("rita@example.com");
    click(part("userSenha"));
    type("segredo9");
    click(part("userSenhaC"));
    type("segredo9");
    click(part("sexMasculino"));
    QCOMPARE(view->sexualidade(), QStringLiteral("sexMasculino"));

    // The callout opens below the birth-date field, its box drawn above its arrow.
    click(part("groupNasc"));
    QTRY_VERIFY(view->calloutOpen());
    QQuickItem *box = nullptr;
    // The box can exist before it has been laid out, and at height 0 the position checks below
    // would mean nothing. The && keeps height() from being called while nothing has been found.
    QTRY_VERIFY((box = anywhere("calloutBox")) && box->height() > 0);
    QQuickItem *arrow = anywhere("arrow");
    QVERIFY(arrow);
    settle();
    // Field and box have different parents, so both are converted to scene coordinates before they
    // are compared.
    const QRectF field = part("groupNasc")->mapRectToScene(part("groupNasc")->boundingRect());
    const QRectF boxArea = box->mapRectToScene(box->boundingRect());
    QVERIFY2(boxArea.top() >= field.bottom(), qPrintable(QString::number(boxArea.top())));
    QVERIFY(boxArea.bottom() <= m_window->height());
    QCOMPARE(box->property("border").value<QObject *>()->property("width").toReal(), 3.0);
    QCOMPARE(box->parentItem(), arrow->parentItem());
    // Siblings of equal z are painted in child order, the later one on top. The index comparison
    // says something about drawing only because the line above has shown that both share one
    // parent.
    QVERIFY(box->parentItem()->childItems().indexOf(box) > box->parentItem()->childItems().indexOf(arrow));
    QCOMPARE(arrow->width(), 45.0);
    QCOMPARE(arrow->height(), 15.0);
    save("registration-callout");
    // The spinner's own starting date, not the system clock, is the base for the expected value.
    const QDate today = view->dateSpinner()->selectedDate();
    click(anywhere("btnYearDown"));
    click(anywhere("btnDayUp"));
    // Same order as the clicks, year before day, because the order can matter: 29 February less a
    // year becomes 28 February, and a day more gives 1 March.
    const QDate chosen = today.addYears(-1).addDays(1);
    QCOMPARE(view->dateSpinner()->selectedDate(), chosen);
    click(anywhere("btnOkEntrega"));
    QTRY_VERIFY(!view->calloutOpen());
    QCOMPARE(part("userNasc")->property("text").toString(), chosen.toString(QStringLiteral("dd/MM/yyyy")));
    // The callout must have left the pop-up layer before the next tap, or it could still lie over
    // the check box.
    QTRY_COMPARE(PopupManager::instance()->popupList()->rowCount(), 0);

    click(part("userTermosCheckBox"));
    QVERIFY(view->termsTicked());
    click(part("btnCadastrar"));
    QTRY_VERIFY(JoomlaUtils::isUserLogged());
    // Read only after the login has been seen, by which time the registration request must have
    // reached the server.
    const ContentRequest sent = m_server.requests("userCadastro").last();
    QCOMPARE(sent.value("name"), QStringLiteral("Rita Sousa"));
    QCOMPARE(sent.value("userEmail"), QStringLiteral("rita@example.com"));
    QCOMPARE(sent.value("sexo"), QStringLiteral("masculino"));
    QTRY_COMPARE(PopupManager::instance()->open<Alert>().size(), 1);
    PopupManager::instance()->open<Alert>().first()->acknowledge();
    QTRY_COMPARE(PopupManager::instance()->popupList()->rowCount(), 0);
    QTRY_COMPARE(shownItem()->property("view").value<View *>()->className(), kViewQuelvoHome);

    // The profile: the saved values, the e-mail fixed, no terms row, the save label.
    show(kViewUsuarioCadastro);
    // Fetched anew, since this is another instance of the same view class; with a user logged in
    // it comes up as "normal" instead of "novoCadastro".
    view = shownItem()->property("view").value<ViewUsuarioCadastro *>();
    QCOMPARE(view->currentState(), QStringLiteral("normal"));
    QTRY_COMPARE(part("btnCadastrar")->property("text").toString(), qtTrId("FORM_BOTAO_SALVAR"));
    QCOMPARE(part("title")->property("text").toString(), qtTrId("MENU_BUTTON_2"));
    // The saved values come with the profile's answer, which fills every field at once.
    QTRY_COMPARE(part("userLogin")->property("text").toString(), QStringLiteral("Rita Sousa"));
    QCOMPARE(part("userEmail")->property("text").toString(), QStringLiteral("rita@example.com"));
    QCOMPARE(part("userNasc")->property("text").toString(), chosen.toString(QStringLiteral("dd/MM/yyyy")));
    QVERIFY(!part("userEmail")->isEnabled());
    QVERIFY(!part("groupTermos")->isVisible());
    QVERIFY(part("sexMasculino")->property("checked").toBool());
    save("profile");
    m_app->doLogout();
    QTRY_COMPARE(m_app->mainvn()->length(), 1);
}

// The Q_OBJECT class is defined in a .cpp, so its generated moc code has to be included after it.
QUELVO_GUI_TEST_MAIN(TestUiAccountScreens)
#include "tst_ui_accountscreens.moc"
