#include "quelvotest.h"
#include "appstate.h"
#include "contentserver.h"
#include "components/carrosseltutorial.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "platform/adclient.h"
#include "platform/deviceservices.h"
#include "platform/popup.h"
#include "platform/resourcebundle.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionkeys.h"
#include "views/viewnames.h"
#include "views/viewquelvohome.h"
#include "views/viewvelisatutorial.h"

using namespace ViewNames;

namespace {

// A grid answer with one post per entry, each with that many items (pictures named p<post>-<item>).
QByteArray gridBody(const QList<int> &itemsPerPost)
{
    QByteArray posts;
    for (int p = 0; p < itemsPerPost.size(); ++p) {
        posts += "<post><id>" + QByteArray::number(p + 1) + "</id><titulo>Tutorial</titulo>";
        for (int i = 0; i < itemsPerPost.at(p); ++i)
            posts += "<item><imagem>p" + QByteArray::number(p + 1) + "-" + QByteArray::number(i + 1) +
                     ".png</imagem></item>";
        posts += "</post>";
    }
    return "<html><body><pre><xml><griddata>" + posts + "</griddata></xml></pre></body></html>";
}

} // namespace

// The tutorial with the real application object and the local content server: its request, its
// answers, the swipes between posts, the carousel's pages and dots, the back button of a first run
// and the close.
class TestTutorial : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requestNamesEditionAndLanguage_data();
    void requestNamesEditionAndLanguage();
    void answers_data();
    void answers();
    void aSecondAnswerReplacesThePosts();
    void swipesMoveBetweenPosts();
    void indicatorFollowsTheScroll_data();
    void indicatorFollowsTheScroll();
    void backButtonInTheFirstRunOnly_data();
    void backButtonInTheFirstRunOnly();
    void closeWritesTheFlagAndPushesHome_data();
    void closeWritesTheFlagAndPushesHome();

private:
    // Starts the app with the tutorial on top of the stack given (the tutorial is added last) and
    // waits for its answer.
    void startTutorial(const QStringList &under = {});
    ViewVelisaTutorial *tutorial() const { return qobject_cast<ViewVelisaTutorial *>(m_app->mainvn()->activeView()); }
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    // The pictures of the carousel's pages, "-" for a page without an item.
    QStringList pages() const
    {
        QStringList out;
        const TutorialPageModel *model = tutorial()->lista()->lista();
        for (int row = 0; row < model->count(); ++row) {
            const QModelIndex index = model->index(row);
            out << (index.data(TutorialPageModel::HasItemRole).toBool()
                        ? index.data(TutorialPageModel::ImagemRole).toString()
                        : QStringLiteral("-"));
        }
        return out;
    }

    ContentServer *m_server = nullptr;
    RecordingDeviceServices m_device;
    std::unique_ptr<quelvo> m_app;
    FakeAdClient m_ads{false};
    int m_answers = 0;
    QList<QSharedPointer<HTTPServiceOrvani>> m_services;
};

void TestTutorial::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
    AdClient::setInstance(&m_ads);
}

void TestTutorial::init()
{
    quelvotest::freshAppState(false);
    JoomlaUtils::configure(m_server->baseUrl());
    m_server->resetScripts();
    m_server->clearLog();
    m_answers = 0;
}

void TestTutorial::cleanup()
{
    for (const auto &service : std::as_const(m_services))
        QTRY_COMPARE_WITH_TIMEOUT(service->requestsUnderWay(), 0, 10000);
    m_services.clear();
    PopupManager::instance()->reset();
    m_app.reset();
    JoomlaUtils::setIsVelisaForTests(std::nullopt);
    ResourceBundle::instance()->setLocaleChain({"pt_BR"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTutorial::startTutorial(const QStringList &under)
{
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    connect(m_app->mainvn(), &ViewNavigator::viewAdded, this, [this](View *view) {
        if (auto *screen = qobject_cast<ViewVelisaTutorial *>(view)) {
            m_services << screen->datasourceXML()->sharedFromThis();
            screen->datasourceXML()->onResult(screen, [this](const QVariant &) { ++m_answers; });
        }
        if (auto *screen = qobject_cast<ViewQuelvoHome *>(view))
            m_services << screen->ListarNoticias()->sharedFromThis();
    });
    m_app->start();
    flush();
    const QStringList stack = under + QStringList{kViewVelisaTutorial};
    m_app->mainvn()->replaceView(stack.first());
    for (const QString &name : stack.mid(1))
        m_app->mainvn()->pushView(name);
    flush();
    QCOMPARE(m_app->mainvn()->stackClassNames(), stack);
    QTRY_VERIFY_WITH_TIMEOUT(m_answers >= 1, 10000);
}

void TestTutorial::requestNamesEditionAndLanguage_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("apptype");
    QTest::newRow("network, pt_BR") << false << "pt_BR"
                                    << "quelvo";
    QTest::newRow("network, en_US") << false << "en_US"
                                    << "quelvo";
    QTest::newRow("personality") << true << "pt_BR"
                                 << "velisadurvane";
}

void TestTutorial::requestNamesEditionAndLanguage()
{
    QFETCH(bool, velisa);
    QFETCH(QString, locale);
    QFETCH(QString, apptype);
    JoomlaUtils::setIsVelisaForTests(velisa);
    ResourceBundle::instance()->setLocaleChain({locale});
    startTutorial();
    QVERIFY(!m_app->popupWaiting());
    // The last request is the test's screen's (a first run starts on a tutorial of its own).
    const QList<ContentRequest> sent = {m_server->requests("tutorial").last()};
    QStringList keys;
    bool afterAction = false;
    for (const auto &[key, value] : sent.first().pairs) {
        if (key == "versao")
            break;
        if (afterAction)
            keys << key;
        afterAction = afterAction || key == "action";
    }
    QCOMPARE(keys, QStringList({"username", "password", "sem_pre_nao", "apptype", "lang"}));
    bool number = false;
    const double random = sent.first().value("sem_pre_nao").toDouble(&number);
    QVERIFY(number && random >= 0 && random < 1);
    QCOMPARE(sent.first().value("apptype"), apptype);
    QCOMPARE(sent.first().value("lang"), locale);
    QVERIFY2(sent.first().suffixProblem.isEmpty(), qPrintable(sent.first().suffixProblem));
    // The local content server's pictures follow the edition and the language.
    QCOMPARE(tutorial()->meuArrayComTodoXML().size(), 3);
    QVERIFY(pages().first().contains(QStringLiteral("tutorial-%1-%2-1-1").arg(apptype, locale)));
}

void TestTutorial::answers_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("dots");
    QTest::newRow("one post, one item") << Behaviour::rawBody(gridBody({1})) << QStringList{"p1-1.png"} << 0;
    QTest::newRow("three items") << Behaviour::rawBody(gridBody({3, 1}))
                                 << QStringList{"p1-1.png", "p1-2.png", "p1-3.png"} << 3;
    QTest::newRow("a post without items") << Behaviour::rawBody(gridBody({0})) << QStringList{"-"} << 0;
    QTest::newRow("an item without imagem")
        << Behaviour::rawBody("<html><body><pre><xml><griddata><post><id>1</id><item><x>1</x></item></post>"
                              "</griddata></xml></pre></body></html>")
        << QStringList{"undefined"} << 0;
    QTest::newRow("no post") << Behaviour::rawBody("<html><body><pre><xml><griddata/></xml></pre></body></html>")
                             << QStringList{} << 0;
    QTest::newRow("empty answer") << Behaviour::empty() << QStringList{} << 0;
    QTest::newRow("error text") << Behaviour::bareText() << QStringList{} << 0;
}

void TestTutorial::answers()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(QStringList, pages);
    QFETCH(int, dots);
    m_server->script("tutorial", behaviour);
    startTutorial();
    QCOMPARE(this->pages(), pages);
    QCOMPARE(tutorial()->lista()->compBolinhas()->bolinhas().size(), dots);
    if (dots > 0)
        QCOMPARE(tutorial()->lista()->compBolinhas()->bolinhas().first(), true);
    QCOMPARE(tutorial()->itemAtual().has_value(), !pages.isEmpty());
}

void TestTutorial::aSecondAnswerReplacesThePosts()
{
    m_server->script("tutorial", Behaviour::rawBody(gridBody({2, 1})));
    startTutorial();
    tutorial()->lista_gestureSwipeHandler(0, -1);
    QCOMPARE(tutorial()->index_do_meuArrayComTodoXML_atual(), 1);
    m_server->script("tutorial", Behaviour::rawBody(gridBody({1, 3, 2})));
    tutorial()->datasourceXML()->send();
    QTRY_VERIFY_WITH_TIMEOUT(m_answers >= 2, 10000);
    QCOMPARE(tutorial()->meuArrayComTodoXML().size(), 3);
    // The post at the current index is shown.
    QCOMPARE(pages(), QStringList({"p2-1.png", "p2-2.png", "p2-3.png"}));
}

void TestTutorial::swipesMoveBetweenPosts()
{
    m_server->script("tutorial", Behaviour::rawBody(gridBody({2, 3, 1})));
    startTutorial();
    ViewVelisaTutorial *screen = tutorial();
    QSignalSpy backToStart(screen->lista(), &CarrosselTutorial::voltarAoInicio);
    screen->lista_gestureSwipeHandler(0, 1); // downwards on the first post
    QCOMPARE(screen->index_do_meuArrayComTodoXML_atual(), 0);
    QCOMPARE(backToStart.count(), 0);
    screen->lista_gestureSwipeHandler(1, 0); // sideways: the carousel's own
    QCOMPARE(screen->index_do_meuArrayComTodoXML_atual(), 0);
    screen->lista_gestureSwipeHandler(0, -1);
    QCOMPARE(screen->index_do_meuArrayComTodoXML_atual(), 1);
    QCOMPARE(pages(), QStringList({"p2-1.png", "p2-2.png", "p2-3.png"}));
    QCOMPARE(backToStart.count(), 1);
    QCOMPARE(screen->lista()->compBolinhas()->bolinhas(), QList<bool>({true, false, false}));
    screen->lista_gestureSwipeHandler(0, -1);
    screen->lista_gestureSwipeHandler(0, -1); // upwards on the last post: the first
    QCOMPARE(screen->index_do_meuArrayComTodoXML_atual(), 0);
    QCOMPARE(pages(), QStringList({"p1-1.png", "p1-2.png"}));
    screen->lista_gestureSwipeHandler(0, 1);
    QCOMPARE(screen->index_do_meuArrayComTodoXML_atual(), 0);
}

void TestTutorial::indicatorFollowsTheScroll_data()
{
    QTest::addColumn<qreal>("widths");
    QTest::addColumn<int>("dot");
    QTest::newRow("1.5 widths") << 1.5 << 2;
    QTest::newRow("1.4 widths") << 1.4 << 1;
    QTest::newRow("pulled left of the first page") << -0.6 << 0;
}

void TestTutorial::indicatorFollowsTheScroll()
{
    QFETCH(qreal, widths);
    QFETCH(int, dot);
    m_server->script("tutorial", Behaviour::rawBody(gridBody({3})));
    startTutorial();
    CarrosselTutorial *carousel = tutorial()->lista();
    carousel->setPageWidth(480);
    carousel->bindScrolHorizontal(480 * widths); // before the layout is made: not followed yet
    QCOMPARE(carousel->compBolinhas()->valor(), 0);
    carousel->creationComplete();
    carousel->bindScrolHorizontal(480 * widths);
    QCOMPARE(carousel->compBolinhas()->valor(), dot);
    QList<bool> fill{false, false, false};
    fill[dot] = true;
    QCOMPARE(carousel->compBolinhas()->bolinhas(), fill);
}

void TestTutorial::backButtonInTheFirstRunOnly_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("under");
    QTest::addColumn<bool>("shown");
    QTest::newRow("first start, the only view") << "1" << QStringList{} << false;
    QTest::newRow("first run, from the menu") << "1" << QStringList{kViewQuelvoHome} << false;
    QTest::newRow("later run, from the menu") << "0" << QStringList{kViewQuelvoHome} << true;
}

void TestTutorial::backButtonInTheFirstRunOnly()
{
    QFETCH(QString, first);
    QFETCH(QStringList, under);
    QFETCH(bool, shown);
    SessionCookieUtils::setCookieVal(SessionKeys::kFirst, first);
    startTutorial(under);
    QCOMPARE(JoomlaUtils::firstAccess(), first);
    QCOMPARE(m_app->btnVoltar()->isVisible(), shown);
    QCOMPARE(m_app->btnVoltar()->isEnabled(), shown);
    QVERIFY(m_app->btnMenu()->isVisible());
}

void TestTutorial::closeWritesTheFlagAndPushesHome_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<QString>("home");
    QTest::newRow("network") << false << QString(kViewQuelvoHome);
    QTest::newRow("personality") << true << QString(kViewVelisaFotos);
}

void TestTutorial::closeWritesTheFlagAndPushesHome()
{
    QFETCH(bool, velisa);
    QFETCH(QString, home);
    JoomlaUtils::setIsVelisaForTests(velisa);
    startTutorial();
    SessionCookieUtils::setCookieVal(SessionKeys::kFirst, QStringLiteral("1"));
    tutorial()->closeTutorial();
    QCOMPARE(SessionCookieUtils::getCookieVal(SessionKeys::kFirst).toString(), "0");
    flush();
    QCOMPARE(m_app->mainvn()->stackClassNames(), QStringList({kViewVelisaTutorial, home}));
    // Pushed without navigation data (the photo feed notes that it came without any).
    const QVariantMap data = m_app->mainvn()->activeView()->data().toMap();
    QVERIFY(!data.contains("id_elemento") && !data.contains("view_origem") && !data.contains("tipo_elemento"));
    // With two views on the stack the navigator shows the back button again, unless the home
    // screen's own rule hides it.
    QCOMPARE(m_app->btnVoltar()->isVisible(), velisa);
}

QUELVO_GUI_TEST_MAIN(TestTutorial)
#include "tst_tutorial.moc"
