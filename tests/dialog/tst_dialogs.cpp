/*
 * Drives the dialog classes directly, with no layouts loaded, and checks their states, close
 * events, placement, back-key handling and retries. Requests go to a local ContentServer whose
 * answers are scripted per action, and the overlay's changes are recorded in the host's waiting
 * list. init() gives each test a new DialogHost, wired into both the HTTP service and the
 * PopupManager, while the server and the manager are shared and put back between tests. Several
 * checks depend on deletion being deferred: a closed dialog can still be read until the posted
 * DeferredDelete events are sent by hand.
 */
#include "quelvotest.h"
#include "recordingrequesthost.h"
#include "contentserver.h"
#include "components/buttons/twolabelbutton.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertretry.h"
#include "platform/credentialstore.h"
#include "platform/resourcebundle.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"

#include <QKeyEvent>

// The application side: app events, the overlay, real retry dialogs, and the app's own
// back-key handler at its usual priority.
class DialogHost : public RecordingRequestHost
{
public:
    // Goes up only when a back key gets past the dialogs, so 0 after a press means that a pop-up
    // consumed it.
    int appBackKeys = 0;
    BackKeyRouter router;
    // Context object for the handler below. Being declared after the router, it is destroyed
    // before it, so the router still exists when the context goes.
    QObject context;

    DialogHost() : RecordingRequestHost(true)
    {
        router.addHandler(
            &context,
            [this](const QKeyEvent *) {
                // Returning true marks the key as handled, so pressBack() gives true whether a
                // dialog or the application took it. Tests tell the two apart by appBackKeys.
                ++appBackKeys;
                return true;
            },
            BackKeyRouter::kAppPriority);
    }
    bool pressBack()
    {
        // Escape plays the part of the back key. The event lives on the stack, so it is valid only
        // while route() runs.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        return router.route(&key);
    }
};

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showWithoutArgumentsIsAnEmptyInformation();
    void controlsCloseWithTheirCommitFlag_data();
    void controlsCloseWithTheirCommitFlag();
    void emptyReasonIsRefusedAndTheFormStays();
    void backKeyClosesWithoutCommitAndGoesNoFurther();
    void closedDialogStaysInTheLayerWhileItsLayoutFades_data();
    void closedDialogStaysInTheLayerWhileItsLayoutFades();
    void placementFromTheApplicationSize();
    void retryDialogsChangeSkinWhenCreated();
    void termsArriveInTheChainsLanguage_data();
    void termsArriveInTheChainsLanguage();
    void termsThatCannotBeReadOpenNothing_data();
    void termsThatCannotBeReadOpenNothing();

    void twoDialogsOneTryAgainFirstGoodAnswerClosesBoth();
    void renewedFailureReturnsToTryAgain();
    void backKeyOnEachRetryDialog();
    void cancelHidesTheOverlayAtOnce();

    void twoLabelButtonTakesIconTextAtAttachOnly();
    void parametroAnnouncesOnlyChanges();

private:
    // Builds a service without sending it. The failure comes from what the caller scripts on the
    // server, not from this helper.
    QSharedPointer<HTTPServiceOrvani> failingService(const QString &action);
    ContentServer *m_server = nullptr;
    DialogHost *m_host = nullptr;
};

void TestDialogs::initTestCase()
{
    // The store is handed over through the unique_ptr and lives in memory, so a run leaves no
    // stored credentials behind.
    SessionCookieUtils::setCredentialStore(std::make_unique<MemoryCredentialStore>());
    m_server = new ContentServer(this);
    // A failed QVERIFY in initTestCase() makes Qt Test skip the test functions, so none of them
    // runs without a server.
    QVERIFY(m_server->listen());
}

void TestDialogs::init()
{
    // The reset comes before configure(), so the base URL set here is the one the test works with.
    JoomlaUtils::resetForTests();
    JoomlaUtils::configure(m_server->baseUrl());
    // Restored for every test because termsArriveInTheChainsLanguage() narrows the chain to a
    // single locale.
    ResourceBundle::instance()->setLocaleChain({"pt_BR", "en_US"});
    m_server->resetScripts();
    m_server->clearLog();
    m_host = new DialogHost;
    HTTPServiceOrvani::setHost(m_host);
    PopupManager::instance()->setBackKeyRouter(&m_host->router);
    // The placement figures in these tests come from this size: for example, the maximum height of
    // 720 is 90% of 800.
    PopupManager::instance()->setApplicationSize(QSizeF(480, 800));
}

void TestDialogs::cleanup()
{
    // Pop-ups are reset while the host and its router are still alive, and the host is deleted
    // last. Moving the delete up would let the reset and the pending deletions run with a router
    // that no longer exists.
    PopupManager::instance()->reset();
    HTTPServiceOrvani::setHost(nullptr);
    // Deferred deletions are sent explicitly because no event loop is running between test
    // functions to deliver them. Otherwise dialogs closed in one test could live on into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_host;
}

void TestDialogs::showWithoutArgumentsIsAnEmptyInformation()
{
    auto *alert = new Alert;
    // A new dialog starts as a Confirmation, and it is show() without a state that turns it into
    // an Information. The check before show() proves that the state really changes.
    QCOMPARE(alert->state(), QStringLiteral("Confirmation"));
    QVERIFY(!alert->isOpen());
    alert->show();
    QVERIFY(alert->isOpen());
    QCOMPARE(alert->state(), QStringLiteral("Information"));
    QCOMPARE(alert->message(), QString());
    QCOMPARE(alert->alertMaxHeight(), 720.0);
    QCOMPARE(PopupManager::instance()->popups(), QList<QObject *>{alert});
}

void TestDialogs::controlsCloseWithTheirCommitFlag_data()
{
    QTest::addColumn<QString>("state");
    // Name of the method to run, called through the meta-object system. A renamed method therefore
    // still compiles here and shows up as a failing invokeMethod().
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("commit");
    QTest::addColumn<QVariant>("data");
    QTest::newRow("information ok") << "Information"
                                    << "acknowledge"
                                    << "" << false << QVariant();
    QTest::newRow("confirmation yes") << "Confirmation"
                                      << "confirm"
                                      << "" << true << QVariant();
    QTest::newRow("confirmation no") << "Confirmation"
                                     << "cancel"
                                     << "" << false << QVariant();
    // The two photo choices are the rows whose close event carries data: the name of the chosen
    // control, by which a listener tells them apart.
    QTest::newRow("new photo") << "WhereToTakePicture"
                               << "newPhoto"
                               << "" << true << QVariant("newPhoto");
    QTest::newRow("choose photo") << "WhereToTakePicture"
                                  << "choosePhoto"
                                  << "" << true << QVariant("choosePhoto");
    QTest::newRow("photo cancel") << "WhereToTakePicture"
                                  << "cancel"
                                  << "" << false << QVariant();
    QTest::newRow("report with reason") << "cad_denunciaConteudoTexto"
                                        << "caddentexto_clickHandler"
                                        << "spam" << true << QVariant();
    // Three blanks count as a reason and commit the form. Only the empty string is refused, as
    // emptyReasonIsRefusedAndTheFormStays() shows.
    QTest::newRow("report of blanks") << "cad_denunciaConteudoTexto"
                                      << "caddentexto_clickHandler"
                                      << "   " << true << QVariant();
    QTest::newRow("report cancel") << "cad_denunciaConteudoTexto"
                                   << "caddentexto_cancelar_clickHandler"
                                   << "spam" << false << QVariant();
}

void TestDialogs::controlsCloseWithTheirCommitFlag()
{
    QFETCH(QString, state);
    QFETCH(QString, control);
    QFETCH(QString, reason);
    QFETCH(bool, commit);
    QFETCH(QVariant, data);
    // QPointer turns null when the dialog is deleted, which lets the last check see the deletion
    // without touching a dangling pointer.
    QPointer<Alert> alert = new Alert;
    QObject listener;
    QList<std::pair<bool, QVariant>> closes;
    QString readReason;
    alert->onClose(&listener, [&](bool c, const QVariant &d) {
        closes.append({c, d});
        // The reason is not part of the close data, which stays an invalid QVariant for the report
        // form. A listener has to read it from the dialog, and the dialog is still alive during
        // the callback.
        readReason = alert->textareaDentexto();
    });
    alert->show(QStringLiteral("texto"), state);
    QCOMPARE(alert->state(), state);
    // Set after show(), as a user would type it, and for states without a form too, where the
    // reason is simply empty.
    alert->setTextareaDentexto(reason);
    QVERIFY(QMetaObject::invokeMethod(alert, control.toLatin1().constData()));
    QCOMPARE(closes.size(), 1);
    QCOMPARE(closes.first().first, commit);
    QCOMPARE(closes.first().second, data);
    if (commit && state == QLatin1String("cad_denunciaConteudoTexto"))
        QCOMPARE(readReason, reason);
    // The dialog leaves the open count at once but is deleted later. With no layout reported as
    // shown there is no fade to wait for, so sending the deferred deletions is enough to remove
    // it.
    QCOMPARE(PopupManager::instance()->openCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alert.isNull());
}

void TestDialogs::emptyReasonIsRefusedAndTheFormStays()
{
    auto *form = new Alert;
    form->show(QString(), "cad_denunciaConteudoTexto");
    // The reason was never filled in, so the handler leaves the form open and puts an Information
    // dialog over it, which makes two open Alerts.
    form->caddentexto_clickHandler();
    QVERIFY(form->isOpen());
    const QList<Alert *> open = PopupManager::instance()->open<Alert>();
    QCOMPARE(open.size(), 2);
    // The list is in opening order, so last() is the message and the form comes before it.
    QCOMPARE(open.last()->state(), QStringLiteral("Information"));
    QCOMPARE(open.last()->message(), qtTrId("DENUNCIA_MOTIVO"));
    // The message takes the back key first; afterwards the form does again.
    QVERIFY(m_host->pressBack());
    QCOMPARE(PopupManager::instance()->openCount(), 1);
    QVERIFY(m_host->pressBack());
    QCOMPARE(PopupManager::instance()->openCount(), 0);
    // Two presses closed two dialogs, and neither of them reached the application.
    QCOMPARE(m_host->appBackKeys, 0);
}

void TestDialogs::backKeyClosesWithoutCommitAndGoesNoFurther()
{
    auto *alert = new Alert;
    QObject listener;
    int closes = 0;
    // Starts as true so that the later check passes only if the callback really delivered false.
    bool committed = true;
    alert->onClose(&listener, [&](bool c, const QVariant &) {
        ++closes;
        committed = c;
    });
    alert->show("Sair do aplicativo?", "Confirmation");
    QVERIFY(m_host->pressBack());
    QCOMPARE(closes, 1);
    QVERIFY(!committed);
    QCOMPARE(m_host->appBackKeys, 0);
    QVERIFY(m_host->pressBack()); // the next one reaches the application again
    QCOMPARE(m_host->appBackKeys, 1);
}

void TestDialogs::closedDialogStaysInTheLayerWhileItsLayoutFades_data()
{
    // Which of three events ends the fade. The test body compares these strings, and any value
    // other than the first two takes the path that waits for the time limit.
    QTest::addColumn<QString>("end");
    QTest::newRow("the fade ends") << "faded";
    QTest::newRow("the layout is taken away") << "taken away";
    QTest::newRow("no word from the layout") << "silent";
}

// A closed dialog is no longer open and its close event has gone out at once; with its layout on
// screen it stays in the layer until the layout has faded out (or has gone, or the wait is over).
void TestDialogs::closedDialogStaysInTheLayerWhileItsLayoutFades()
{
    QFETCH(QString, end);
    PopupList *layer = PopupManager::instance()->popupList();
    QPointer<Alert> alert = new Alert;
    int closes = 0;
    alert->onClose(this, [&](bool, const QVariant &) { ++closes; });
    alert->show(QStringLiteral("texto"));
    // Stands in for a layout reporting itself on screen. Without this call the dialog would not
    // fade and could go as soon as it is closed.
    alert->setLayoutShown(true);
    alert->acknowledge();
    QCOMPARE(closes, 1);
    QVERIFY(!alert->isOpen());
    QVERIFY(alert->isFadingOut());
    QCOMPARE(PopupManager::instance()->openCount(), 0);
    QVERIFY(PopupManager::instance()->open<Alert>().isEmpty());
    QVERIFY(PopupManager::instance()->popups().isEmpty());
    // The layer's model and the manager's lists differ on purpose here: openCount(), open() and
    // popups() leave out a fading dialog, while the layer keeps its row so that the layout has
    // something to show.
    QCOMPARE(layer->rowCount(), 1);
    m_host->pressBack(); // the back key reaches the application
    QCOMPARE(m_host->appBackKeys, 1);
    // Runs pending events and deferred deletions to prove that nothing has yet scheduled the
    // dialog's removal. A deletion posted by acknowledge() would make the next check fail.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alert);

    if (end == QLatin1String("faded")) {
        alert->fadeOutFinished();
        QCOMPARE(layer->rowCount(), 1); // not inside the layout's own animation
        // Removal is queued as a meta call on the dialog. Sending just that event takes the row
        // away without running timers, so the time limit cannot be what removed it.
        QCoreApplication::sendPostedEvents(alert, QEvent::MetaCall);
    } else if (end == QLatin1String("taken away")) {
        // With the layout gone there is no animation to protect, so the row goes within this call.
        alert->setLayoutShown(false);
    } else {
        // Nothing reports the end of the fade, so the dialog's own limit has to remove it. The
        // wait is ten times that limit to leave room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(layer->rowCount(), 0, 10 * Popup::kFadeOutLimitMs);
    }
    QCOMPARE(layer->rowCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alert.isNull());
    // The close event went out on acknowledge(); the end of the fade must not send a second one.
    QCOMPARE(closes, 1);
}

void TestDialogs::placementFromTheApplicationSize()
{
    auto *alert = new Alert;
    alert->show("x");
    alert->layoutReady(200);
    // The width is 80% of 480, so 384, with 48 left on each side. The height of 200 gives y = (800
    // - 200) / 2 - 5 = 295, five above the exact centre.
    QCOMPARE(alert->x(), 48.0);
    QCOMPARE(alert->width(), 384.0);
    QCOMPARE(alert->y(), 295.0);
    PopupManager::instance()->setApplicationSize(QSizeF(800, 480));
    alert->layoutReady(300); // the layout settles; the application size stays the one it had
    // (800 - 300) / 2 - 5 = 245, still from the height of 800. Had the new height of 480 been
    // used, y would be 85.
    QCOMPARE(alert->y(), 245.0);
    QCOMPARE(alert->width(), 384.0);
    // The retry dialog is made after this, so it is placed by the portrait size again.
    PopupManager::instance()->setApplicationSize(QSizeF(480, 800));

    auto *retry = new AlertRetryInternet;
    retry->show();
    retry->layoutReady(300);
    // Retry dialogs are wider, 90% of 480, with 24 on each side. They sit at the exact centre:
    // (800 - 300) / 2 = 250, without the five that Alert takes off.
    QCOMPARE(retry->width(), 432.0);
    QCOMPARE(retry->x(), 24.0);
    QCOMPARE(retry->y(), 250.0);
    QCOMPARE(PopupManager::instance()->applicationBackground(), QColor(0xE6E6E6));
}

// The retry dialogs wear their outlined first skin only until their creation completes.
void TestDialogs::retryDialogsChangeSkinWhenCreated()
{
    for (AlertRetryBase *retry :
         std::initializer_list<AlertRetryBase *>{new AlertRetryInternet, new AlertRetryNoCancel}) {
        QCOMPARE(retry->skinClass(), QStringLiteral("AlertConexaoSkin"));
        // The spy is attached before show(), since the skin changes during that call. A count of 1
        // rules out passing through some other skin on the way.
        QSignalSpy changed(retry, &AlertRetryBase::skinClassChanged);
        retry->show();
        QCOMPARE(retry->skinClass(), QStringLiteral("AlertSkin"));
        QCOMPARE(changed.size(), 1);
    }
}

void TestDialogs::termsArriveInTheChainsLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("pt_BR") << "pt_BR";
    QTest::newRow("en_US") << "en_US";
}

void TestDialogs::termsArriveInTheChainsLanguage()
{
    QFETCH(QString, locale);
    // With a single locale in the chain there is no fallback, so both the request and the text
    // must match this one.
    ResourceBundle::instance()->setLocaleChain({locale});
    JoomlaUtils::setUsernameJoomla("ana");
    auto *alert = new Alert;
    alert->show("ignored", "Termo");
    // Terms have to be fetched first, so show() returns with the dialog still closed and it opens
    // when the answer arrives.
    QVERIFY(!alert->isOpen());
    QTRY_VERIFY(alert->isOpen());
    QCOMPARE(alert->state(), QStringLiteral("Termo"));
    QCOMPARE(alert->termoMessage(), termsText(locale));
    // value(0) yields an empty request if none was logged, so the comparisons below fail instead
    // of reading past the end of the list.
    const ContentRequest r = m_server->requests("termos").value(0);
    QCOMPARE(r.value("linguagem"), locale);
    QCOMPARE(r.values("username").value(0), QStringLiteral("ana"));
}

void TestDialogs::termsThatCannotBeReadOpenNothing_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<bool>("retryDialog");
    // The first two rows are answers that arrive without any terms, where trying again is not
    // offered. The last two are failed requests, which bring up a retry dialog.
    QTest::newRow("empty body") << Behaviour::empty() << false;
    QTest::newRow("no termos") << Behaviour::rawBody("<xml><message><valor>ok</valor></message></xml>") << false;
    QTest::newRow("server unreachable") << Behaviour::http500() << true;
    QTest::newRow("bare error text") << Behaviour::bareText() << true;
}

void TestDialogs::termsThatCannotBeReadOpenNothing()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(bool, retryDialog);
    m_server->script("termos", behaviour);
    QPointer<Alert> alert = new Alert;
    alert->show(QString(), "Termo");
    QTRY_VERIFY(!m_host->waiting.isEmpty()); // the service has handled its answer
    // The Alert may already have been deleted at this point, so the pointer is tested before it is
    // used.
    QVERIFY(!alert || !alert->isOpen());
    QCOMPARE(PopupManager::instance()->open<AlertRetryInternet>().size(), retryDialog ? 1 : 0);
    QCOMPARE(PopupManager::instance()->open<Alert>().size(), 0);
    // A dialog that will never open goes; one whose request failed waits for the retry.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(alert.isNull(), !retryDialog);
    if (retryDialog) { // a retry that succeeds opens the terms then
        // The script must change before the tap, because the tap sends the request again. The
        // Alert kept from the first attempt is the one that opens, so no new one is made.
        m_server->script("termos", Behaviour::normal());
        PopupManager::instance()->open<AlertRetryInternet>().first()->ehPraOutro_clickHandler();
        QTRY_VERIFY(alert->isOpen());
        QCOMPARE(PopupManager::instance()->open<AlertRetryInternet>().size(), 0);
    }
}

QSharedPointer<HTTPServiceOrvani> TestDialogs::failingService(const QString &action)
{
    auto s = HTTPServiceOrvani::create();
    // The shared pointer is returned before send(), so a caller can set up several services and
    // keep hold of them while their requests run.
    s->setUrl(JoomlaUtils::requestFrame(action));
    return s;
}

void TestDialogs::twoDialogsOneTryAgainFirstGoodAnswerClosesBoth()
{
    m_server->script("termos", Behaviour::http500());
    m_server->script("checarDispositivo", Behaviour::http500());
    auto a = failingService("termos");
    auto b = failingService("checarDispositivo");
    a->send();
    b->send();
    QTRY_COMPARE(PopupManager::instance()->open<AlertRetryInternet>().size(), 2);
    const QList<AlertRetryInternet *> dialogs = PopupManager::instance()->open<AlertRetryInternet>();
    QCOMPARE(dialogs.first()->labeltext(), qtTrId("ALERT_CONEXAO_CAIU_QUELVO"));
    // qtTrId() returns the id itself when there is no translation, and then the comparison above
    // would pass with the bare id on both sides. This check rules that out.
    QVERIFY(dialogs.first()->labeltext() != QLatin1String("ALERT_CONEXAO_CAIU_QUELVO"));

    m_server->script("termos", Behaviour::normal());
    // Holding this answer leaves termos as the only one that can come back, so it alone must be
    // what closes both dialogs.
    m_server->script("checarDispositivo", Behaviour::held());
    dialogs.last()->ehPraOutro_clickHandler();
    QCOMPARE(m_host->waiting.last(), true);
    QVERIFY(dialogs.last()->waiting()); // the tapped one shows its gears
    QVERIFY(!dialogs.first()->waiting());
    QTRY_COMPARE(PopupManager::instance()->openCount(), 0);          // the first good answer closes both
    // The count of 2 is the first, failed request plus the one sent again, which shows that one
    // tap resends both services and not only its own.
    QVERIFY(m_server->waitForRequest("checarDispositivo", 5000, 2)); // and both were sent again
    // The held answer is let go only after the dialogs have closed, so that the second service can
    // finish and clear its failure too.
    m_server->release("checarDispositivo");
    QTRY_VERIFY(!b->internetBugou());
}

void TestDialogs::renewedFailureReturnsToTryAgain()
{
    m_server->script("termos", Behaviour::http500());
    auto a = failingService("termos");
    a->send();
    QTRY_COMPARE(PopupManager::instance()->openCount(), 1);
    AlertRetryInternet *dialog = PopupManager::instance()->open<AlertRetryInternet>().first();
    // The script still answers with a failure, so this second request fails as well. The same
    // dialog must return to its first state instead of a new one being opened.
    dialog->ehPraOutro_clickHandler();
    QVERIFY(dialog->waiting());
    QTRY_VERIFY(!dialog->waiting());
    QVERIFY(dialog->isOpen());
    QCOMPARE(m_server->requestCount("termos"), 2);
    m_server->script("termos", Behaviour::normal());
    dialog->ehPraOutro_clickHandler();
    QTRY_COMPARE(PopupManager::instance()->openCount(), 0);
    // One original request and two taps make three.
    QCOMPARE(m_server->requestCount("termos"), 3);
}

void TestDialogs::backKeyOnEachRetryDialog()
{
    auto *noCancel = new AlertRetryNoCancel;
    noCancel->show();
    // This dialog consumes the key without closing, so the press succeeds but neither the dialog
    // nor the application reacts.
    QVERIFY(m_host->pressBack());
    QVERIFY(noCancel->isOpen());
    QCOMPARE(m_host->appBackKeys, 0);
    // Closed by hand so that it no longer takes the back key in the second half of the test.
    noCancel->close(true);

    auto *internet = new AlertRetryInternet;
    internet->show();
    internet->ehPraOutro_clickHandler();
    // The tap has already recorded an entry. Clearing the list means that anything found in it
    // later was caused by the back key.
    m_host->waiting.clear();
    QVERIFY(m_host->pressBack());
    QVERIFY(!internet->isOpen());
    QVERIFY(m_host->waiting.isEmpty()); // the overlay stays until the resent request ends
    QCOMPARE(m_host->appBackKeys, 0);
}

void TestDialogs::cancelHidesTheOverlayAtOnce()
{
    auto *internet = new AlertRetryInternet;
    internet->show();
    internet->ehPraOutro_clickHandler();
    internet->cancelar_clickHandler();
    QVERIFY(!internet->isOpen());
    // The tap records true and the cancel handler false. No service was created here, so the false
    // can come only from the handler, whereas the back key leaves the overlay alone.
    QCOMPARE(m_host->waiting, QList<bool>({true, false}));
}

void TestDialogs::twoLabelButtonTakesIconTextAtAttachOnly()
{
    TwoLabelButton none;
    none.partAdded("labelIcon");
    QCOMPARE(none.labelIconText(), QString());

    TwoLabelButton button;
    button.setIconText("12");
    button.partAdded("labelDisplay");
    // Attaching a different part leaves the icon label untouched, even though a text is already
    // set.
    QCOMPARE(button.labelIconText(), QString());
    button.partAdded("labelIcon");
    QCOMPARE(button.labelIconText(), QStringLiteral("12"));
    button.setIconText("13");
    // The text is copied when the part is attached, not bound to it, so the label keeps 12 until
    // labelIcon is attached again.
    QCOMPARE(button.labelIconText(), QStringLiteral("12"));
    button.partAdded("labelIcon"); // a new skin takes the text again
    QCOMPARE(button.labelIconText(), QStringLiteral("13"));
}

void TestDialogs::parametroAnnouncesOnlyChanges()
{
    TwoLabelButton button;
    QSignalSpy spy(&button, &TwoLabelButton::_parametroChanged);
    button.setParametro("a");
    button.setParametro("a");
    button.setParametro("b");
    // Empty to a, then a to b; the repeated a is silent. The signal carries the old value first
    // and the new one second.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().value(0).toString(), QStringLiteral("a"));
    QCOMPARE(spy.last().value(1).toString(), QStringLiteral("b"));
    QCOMPARE(button.parametro(), QStringLiteral("b"));
}

QUELVO_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
