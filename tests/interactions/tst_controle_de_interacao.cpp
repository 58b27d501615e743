/*
 * Drives the interaction controller's like, save and comment calls against a local server and
 * checks what goes out and which events come back. init() gives each test a new app, a new
 * controller and listeners that write every result event as one line of text into m_results. A
 * test usually logs in, scripts the server's next answer with enqueue(), makes the call, waits for
 * the request or the answer and compares the recorded lines. A call made while logged out is held
 * until a login, which one test follows from end to end.
 */
#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "components/controls/controle_de_interacao.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "events/acabei_de_comentar_event.h"
#include "events/acabei_de_curtir_event.h"
#include "events/acabei_de_salvar_event.h"
#include "events/appevents.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/sessionmanagerutils.h"
#include "views/viewnames.h"

using namespace AppEvents;
using namespace ViewNames;

// The interaction controller against the local content server: the addresses it sends, the login
// gate in front of them, and the result events its answers give.
class TestControleDeInteracao : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addressesAsTheServerDecodesThem_data();
    void addressesAsTheServerDecodesThem();
    void twoLikesBeforeTheFirstAnswerGiveTwoEvents();
    void loggedOutLikeWaitsForTheLoginAndGoesOutOnce();
    void answers_data();
    void answers();
    void failedAnswerGivesNoEventAndItsRetryOne_data();
    void failedAnswerGivesNoEventAndItsRetryOne();

private:
    // Writes the stored login directly instead of going through the app's doLogin(), so it must
    // come before the call under test.
    void logIn()
    {
        JoomlaUtils::setUsernameJoomla(QStringLiteral("ana"));
        JoomlaUtils::setPasswordJoomla(QStringLiteral("h-ana-1"));
        JoomlaUtils::setIsUserLogged(true);
    }
    void listen(Controle_de_interacao *controller);
    void call(const QString &action, const QString &comment = QStringLiteral("bom"));
    // The first open login sheet, or null if none is open.
    AlertCadastrar *sheet() const
    {
        const auto open = PopupManager::instance()->open<AlertCadastrar>();
        return open.isEmpty() ? nullptr : open.first();
    }

    // A child of the test object, started once and kept for all tests; init() clears its scripts,
    // its log and its stored interactions.
    ContentServer *m_server = nullptr;
    // Declared before the app, which is given its address, so it outlives the app on destruction
    // too.
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    // A shared pointer, because a request waiting for the login may keep the controller alive
    // after the test has dropped its own reference.
    QSharedPointer<Controle_de_interacao> m_controller;
    QStringList m_results; // "type id tipo [idPai tipo_pai]"
};

void TestControleDeInteracao::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

void TestControleDeInteracao::init()
{
    quelvotest::freshAppState();
    JoomlaUtils::configure(m_server->baseUrl());
    m_server->resetScripts();
    m_server->clearLog();
    m_server->interactions().reset();
    m_app = std::make_unique<quelvo>(&m_device);
    // The host is static and points at this test's app, which cleanup() destroys, so each test has
    // to set it anew.
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    m_app->start();
    // Delivers the calls queued for the navigator right away, since no event loop runs here. The
    // same is done after pushView(), so that the view is in place before a test begins.
    QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall);
    m_app->mainvn()->pushView(kViewVelisaFotos);
    QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall);
    // Forgets what start-up and the view change requested, so the counts and first() in the tests
    // see only the test's own requests.
    m_server->clearLog();
    m_results.clear();
    m_controller = Controle_de_interacao::create();
    // Listeners are attached before any call, so no result can be missed.
    listen(m_controller.data());
}

void TestControleDeInteracao::cleanup()
{
    // The controller is let go before the app whose services it uses. The login sheet, if open, is
    // closed by the reset of the popups.
    m_controller.reset();
    PopupManager::instance()->reset();
    m_app.reset();
    SessionManagerUtils::resetForTests();
    // Objects marked with deleteLater() would otherwise live on into the next test; a null
    // receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One recorder serves all three event types. A comment gives five words, such as
// "acabei_de_comentar 9001 comentario 57 fotos", and a like or a save gives three, such as
// "acabei_de_curtir 57 fotos".
void TestControleDeInteracao::listen(Controle_de_interacao *controller)
{
    // The context is this test, so that results still count once the test lets go of the controller.
    auto record = [this](AppEvent &e) {
        if (e.type() == Acabei_De_Comentar_Event::ACABEI_DE_COMENTAR) {
            const auto c = Acabei_De_Comentar_Event::from(e);
            m_results << QStringList{c.type(), c.fieldText("id_elemento"), c.fieldText("tipo_elemento"),
                                     c.fieldText("id_pai"), c.fieldText("tipo_pai")}
                             .join(QLatin1Char(' '));
            return;
        }
        // Saves are read through the like event as well, since both carry the same two fields. The
        // recorded type comes from the event itself and keeps them apart.
        const auto r = Acabei_De_Curtir_Event::from(e);
        m_results << QStringList{r.type(), r.fieldText("id_elemento"), r.fieldText("tipo_elemento")}.join(
            QLatin1Char(' '));
    };
    for (QLatin1String type : {Acabei_De_Curtir_Event::ACABEI_DE_CURTIR, Acabei_De_Comentar_Event::ACABEI_DE_COMENTAR,
                               Acabei_De_Salvar_Event::ACABEI_DE_SALVAR})
        controller->events().addEventListener(QString(type), this, record);
}

// The text is used only for comments, and any action other than "curtir" and "salvar" is taken as
// a comment.
void TestControleDeInteracao::call(const QString &action, const QString &comment)
{
    if (action == QLatin1String("curtir"))
        m_controller->curtir();
    else if (action == QLatin1String("salvar"))
        m_controller->salvar();
    else
        m_controller->comentar(comment);
}

void TestControleDeInteracao::addressesAsTheServerDecodesThem_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariant>("identity"); // written into all three; invalid: never written
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QStringList>("keys");   // after the frame, up to sem_pre_nao
    QTest::addColumn<QStringList>("values"); // the same keys' values, decoded

    // The order matters, as the test compares keys and values by position.
    const QStringList likeKeys{"action_id", "elemento_tipo", "id_blogueira"};
    const QStringList commentKeys{"elemento_id", "elemento_tipo", "comentario", "id_blogueira"};
    // Holds a space, an ampersand, an equals sign, a plus and a non-ASCII letter. Sent without
    // encoding, the ampersand would end the value early and the plus could be read as a space.
    const QString odd = QString::fromUtf8("a b&c=d+é");
    // A field never set goes out as an empty value, while one set to null goes out as the text
    // "null".
    QTest::newRow("like, never set") << "curtir" << QVariant() << "" << likeKeys << QStringList{"", "", ""};
    QTest::newRow("like, null") << "curtir" << QVariant::fromValue(nullptr) << "" << likeKeys
                                << QStringList{"null", "null", "null"};
    QTest::newRow("like, odd text") << "curtir" << QVariant(odd) << "" << likeKeys << QStringList{odd, odd, odd};
    QTest::newRow("save, odd text") << "salvar" << QVariant(odd) << "" << likeKeys << QStringList{odd, odd, odd};
    QTest::newRow("comment, odd text") << "comentar" << QVariant(QStringLiteral("101")) << odd << commentKeys
                                       << QStringList{"101", "101", odd, "101"};
    QTest::newRow("comment, empty text") << "comentar" << QVariant(QStringLiteral("101")) << "" << commentKeys
                                         << QStringList{"101", "101", "", "101"};
}

void TestControleDeInteracao::addressesAsTheServerDecodesThem()
{
    QFETCH(QString, action);
    QFETCH(QVariant, identity);
    QFETCH(QString, comment);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    logIn();
    // An invalid variant leaves the setters uncalled, which is the "never set" case.
    if (identity.isValid()) {
        m_controller->setId_elemento(identity);
        m_controller->setTipo_elemento(identity);
        m_controller->setId_blogueira(identity);
    }
    call(action, comment);
    QVERIFY(m_server->waitForRequest(action));
    const ContentRequest sent = m_server->requests(action).first();
    // Both texts are empty when the server found nothing to object to in the address's fixed
    // beginning and its common ending.
    QCOMPARE(sent.frameProblem, QString());
    QCOMPARE(sent.suffixProblem, QString());
    QCOMPARE(sent.path, QStringLiteral("/app_vd/index.php"));
    const QStringList sentKeys = sent.keys();
    QCOMPARE(sentKeys.mid(0, 4), QStringList({"option", "view", "tmpl", "action"}));
    // Four frame keys come first. A like has three keys of its own, so positions 4 to 7 are
    // compared, the last being sem_pre_nao; a comment has four and runs to position 8.
    QCOMPARE(sentKeys.mid(4, keys.size() + 1), keys + QStringList{"sem_pre_nao"});
    for (qsizetype i = 0; i < keys.size(); ++i)
        QCOMPARE(sent.pairs.at(4 + i).second, values.at(i));
    bool number = false;
    const double random = sent.value("sem_pre_nao").toDouble(&number);
    // The extra parameter has to be a number from 0 up to but not including 1.
    QVERIFY(number && random >= 0 && random < 1);
    // The controller adds no credentials of its own: they come once, with the common suffix.
    QCOMPARE(sent.values("username"), QStringList{"ana"});
    // Also lets the answer arrive before cleanup() takes the app down.
    QTRY_COMPARE(m_results.size(), 1);
}

void TestControleDeInteracao::twoLikesBeforeTheFirstAnswerGiveTwoEvents()
{
    logIn();
    m_controller->setId_elemento(QStringLiteral("101"));
    m_controller->setTipo_elemento(QStringLiteral("fotos"));
    // Only the first request is held; the second finds no script left and is answered normally, so
    // the answers come in reverse order.
    m_server->enqueue("curtir", Behaviour::held());
    m_controller->curtir();
    m_controller->curtir();
    QVERIFY(m_server->waitForRequest("curtir", 5000, 2));
    const QList<ContentRequest> sent = m_server->requests("curtir");
    // Apart from this random number the two likes are the same, so it is what makes their
    // addresses differ.
    QVERIFY(sent.at(0).value("sem_pre_nao") != sent.at(1).value("sem_pre_nao"));
    // One event while the first answer is still held: the second like neither cancels the first
    // nor waits for it.
    QTRY_COMPARE(m_results, QStringList{"acabei_de_curtir 101 fotos"});
    // The returned 1 confirms that exactly one answer was waiting.
    QCOMPARE(m_server->release("curtir"), 1);
    QTRY_COMPARE(m_results, QStringList({"acabei_de_curtir 101 fotos", "acabei_de_curtir 101 fotos"}));
}

// Follows a like from the logged-out call through the login to its single answer. The call opens
// the login sheet and sends nothing; the session remembers the service to resume and the view the
// user was on.
void TestControleDeInteracao::loggedOutLikeWaitsForTheLoginAndGoesOutOnce()
{
    m_controller->setId_elemento(QStringLiteral("101"));
    m_controller->setTipo_elemento(QStringLiteral("fotos"));
    m_controller->setId_blogueira(QStringLiteral("5"));
    m_controller->curtir();
    QVERIFY(sheet());
    QCOMPARE(SessionManagerUtils::ultimaDataSource(), m_controller->dataSourceCurtir());
    QCOMPARE(SessionManagerUtils::ultimaViewDeslogada(), kViewVelisaFotos);
    // Gives queued work a turn, so that the count of zero below is not merely taken too early.
    QTest::qWait(0);
    QCOMPARE(m_server->requestCount("curtir"), 0);

    // The owner goes away meanwhile: the waiting request keeps its controller.
    QPointer<Controle_de_interacao> watch = m_controller.data();
    m_controller.reset();
    // If dropping the last reference had scheduled a deletion, it would happen here, so the check
    // below means that something else still holds the controller.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch);

    // Unlike logIn(), this goes through the app and so resumes the waiting request.
    m_app->doLogin({{"usernameJoomla", "ana"}, {"passwordJoomla", "h-ana-1"}, {"nomeCompleto", "Ana Souza"}});
    QVERIFY(m_server->waitForRequest("curtir"));
    QTRY_COMPARE(m_results, QStringList{"acabei_de_curtir 101 fotos"});
    const ContentRequest sent = m_server->requests("curtir").first();
    QCOMPARE(sent.value("action_id"), QStringLiteral("101"));
    QCOMPARE(sent.value("id_blogueira"), QStringLiteral("5"));
    QCOMPARE(sent.values("username"), QStringList({"ana", "ana"})); // the resumed credentials, then the suffix's
    QCOMPARE(sent.value("password"), QStringLiteral("h-ana-1"));
    // The like is recorded under the user who logged in after the call was made.
    QVERIFY(m_server->interactions().liked("ana", "101", "fotos"));
    QTRY_VERIFY(watch.isNull()); // let go once its answer was handled
    // Counted at the very end, so a second sending after the login would show.
    QCOMPARE(m_server->requestCount("curtir"), 1);
}

void TestControleDeInteracao::answers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<QStringList>("results");

    // Wraps the given data in the page markup around griddata, so that the rows differ only in
    // what lies inside it.
    const auto body = [](const char *griddata) {
        return Behaviour::rawBody(QByteArray("<html><body><pre><xml><griddata>") + griddata +
                                  "</griddata></xml></pre></body></html>");
    };
    QTest::newRow("like") << "curtir" << Behaviour::normal() << QStringList{"acabei_de_curtir 57 fotos"};
    QTest::newRow("save") << "salvar" << Behaviour::normal() << QStringList{"acabei_de_salvar 57 fotos"};
    // The first pair is the new comment, with the number the server gave it, and the second is the
    // element commented on.
    QTest::newRow("comment") << "comentar" << Behaviour::normal()
                             << QStringList{"acabei_de_comentar 9001 comentario 57 fotos"};
    // An empty body gives no event at all, unlike a body that only lacks the expected element.
    QTest::newRow("empty") << "curtir" << Behaviour::empty() << QStringList();
    QTest::newRow("like without resposta")
        << "curtir" << body("<outra>1</outra>") << QStringList{"acabei_de_curtir -1 semtipo"};
    // Without resposta each id reads -1 and each type "semtipo". When resposta is there but lacks
    // a field, as in the rows below, that field reads "undefined".
    QTest::newRow("comment without resposta")
        << "comentar" << body("") << QStringList{"acabei_de_comentar -1 semtipo -1 semtipo"};
    QTest::newRow("resposta without tipo")
        << "curtir" << body("<resposta><id>57</id></resposta>") << QStringList{"acabei_de_curtir 57 undefined"};
    QTest::newRow("comment resposta without parent")
        << "comentar" << body("<resposta><id>8</id><tipo>comentario</tipo></resposta>")
        << QStringList{"acabei_de_comentar 8 comentario undefined undefined"};
    // Plain text that is not an error counts as an answer without resposta and still gives an
    // event.
    QTest::newRow("bare text without error")
        << "salvar" << Behaviour::bareText("ok") << QStringList{"acabei_de_salvar -1 semtipo"};
}

void TestControleDeInteracao::answers()
{
    QFETCH(QString, action);
    QFETCH(Behaviour, behaviour);
    QFETCH(QStringList, results);
    logIn();
    m_controller->setId_elemento(QStringLiteral("57"));
    m_controller->setTipo_elemento(QStringLiteral("fotos"));
    m_server->enqueue(action, behaviour);
    QObject answered;
    bool done = false;
    // The service's own handler runs after the controller's: once it ran, the answer was handled.
    HTTPServiceOrvani *service = action == QLatin1String("curtir")   ? m_controller->dataSourceCurtir()
                                 : action == QLatin1String("salvar") ? m_controller->dataSourceSalvar()
                                                                     : m_controller->dataSourceComentar();
    // Waiting for this flag instead of for m_results also works for the empty row, where no event
    // is due.
    service->onResult(&answered, [&](const QVariant &) { done = true; });
    call(action);
    QTRY_VERIFY(done);
    // One more round of events, so that a surplus result would be recorded before the comparison.
    QCoreApplication::processEvents();
    QCOMPARE(m_results, results);
}

void TestControleDeInteracao::failedAnswerGivesNoEventAndItsRetryOne_data()
{
    QTest::addColumn<Behaviour>("failure");
    QTest::newRow("bare error text") << Behaviour::bareText();
    QTest::newRow("HTTP 500") << Behaviour::http500();
}

void TestControleDeInteracao::failedAnswerGivesNoEventAndItsRetryOne()
{
    QFETCH(Behaviour, failure);
    logIn();
    m_controller->setId_elemento(QStringLiteral("101"));
    m_controller->setTipo_elemento(QStringLiteral("fotos"));
    m_server->enqueue("curtir", failure);
    m_controller->curtir();
    // The service's failure flag marks the moment when the failed answer has been handled.
    QTRY_VERIFY(m_controller->dataSourceCurtir()->internetBugou());
    QCoreApplication::processEvents();
    QCOMPARE(m_results, QStringList());

    // An app-wide event asks for the retry, not the controller. The scripted failure is used up by
    // then, so the repeated request gets a normal answer.
    m_app->events()->dispatchEvent(kInternetTentarNovamente);
    QTRY_COMPARE(m_results, QStringList{"acabei_de_curtir 101 fotos"});
    QTRY_VERIFY(!m_controller->dataSourceCurtir()->internetBugou());
    // The failed request and its retry, with nothing sent beyond those two.
    QCOMPARE(m_server->requestCount("curtir"), 2);
    // Gives a duplicate event the chance to arrive before the final count.
    QCoreApplication::processEvents();
    QCOMPARE(m_results.size(), 1);
}

// As the test class is declared in this source file, its generated code is included after the main
// function.
QUELVO_TEST_MAIN(TestControleDeInteracao)
#include "tst_controle_de_interacao.moc"
