/*
 * Checks which rows the side menu builds and what tapping them changes. Each test calls start(),
 * which fixes edition and session before creating the app, builds a view stack and opens the menu;
 * tap() then finds a row by key and runs its click handler directly. Menu state, selection and
 * session are compared right after the tap, while stack changes wait in the navigator's queue
 * until flush(). A factory set in init hands out a FakeFacebookClient configured from m_facebook,
 * so tests must fill in that configuration before the client is asked for. Edition, session,
 * locale and Facebook state are static and are reset between tests.
 */
#include "quelvotest.h"
#include "recordingdialog.h"
#include "appstate.h"
#include "contentserver.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/renderelemento.h"
#include "events/appevents.h"
#include "platform/appsettings.h"
#include "platform/confirmationdialog.h"
#include "platform/deviceservices.h"
#include "platform/facebookclient.h"
#include "platform/popup.h"
#include "platform/resourcebundle.h"
#include "quelvo.h"
#include "renderers/rendererlistverticalmenu.h"
#include "utils/facebookmanagerutilsspreadium.h"
#include "utils/joomlautils.h"
#include "utils/sessionmanagerutils.h"
#include "views/viewmenulateral.h"
#include "views/viewnames.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "views/postfeed.h"

using namespace AppEvents;
using namespace ViewNames;

#include <QAbstractItemModelTester>

namespace {

// The data a view is expected to hold: one key whose word tells how it was reached, such as
// vimDoMenu for a feed opened from its menu row.
const QVariantMap visao(const char *word)
{
    return {{QStringLiteral("visao_salvo"), QString::fromLatin1(word)}};
}

// The reload a feed was last told to make: its term, or the origin word it wrote into its data.
QStringList atualizaTerms(const View *view)
{
    // A null view or one that is not a feed gives an empty list, so callers can pass whatever is
    // on top of the stack.
    const auto *feed = qobject_cast<const PostFeed *>(view);
    if (!feed)
        return {};
    const RequestUrl &sent = feed->datasourceXML()->lastSentUrl();
    // A refresh value of 1 tells a reload from an ordinary load. Only the last sent address is
    // looked at, so the result has at most one entry and is no history of reloads.
    if (sent.value(QStringLiteral("refresh")) != QLatin1String("1"))
        return {};
    const QString busca = sent.value(QStringLiteral("busca"));
    // A search term wins over the origin word. With an empty busca and visao_salvo set to inicio,
    // the result is the single entry inicio.
    return {busca.isEmpty() ? sent.value(QStringLiteral("visao_salvo")) : busca};
}

} // namespace

// The side menu with the real application object: which rows it holds, and what each tap does
// to the view stack, the menu, the session and the Facebook client.
class TestSideMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsFollowEditionLoginAndInviteSwitch_data();
    void rowsFollowEditionLoginAndInviteSwitch();
    void inviteRowComesWithTheDeviceCheckAnswer();
    void rebuildKeepsTheRowsThatStay();
    void rowTaps_data();
    void rowTaps();
    void languageRowOpensInPlaceUntilTheNextBuild();
    void flagRowChangesTheLanguage_data();
    void flagRowChangesTheLanguage();
    void logoutRow_data();
    void logoutRow();
    void inviteRow_data();
    void inviteRow();
    void desktopInviteSaysInTheAppWhatItCannotDo_data();
    void desktopInviteSaysInTheAppWhatItCannotDo();
    void testaLogadoOpensTheSheetAndRemembersNothing();
    void exitRowAsksOverTheOpenMenu();

private:
    void start(bool velisa, bool logged, const QStringList &stack);
    // Runs the navigator's queued calls and nothing else, which lets a test compare the state
    // before and after navigation without answers arriving in between.
    void flush() { QCoreApplication::sendPostedEvents(m_app->mainvn(), QEvent::MetaCall); }
    QStringList stack() const { return m_app->mainvn()->stackClassNames(); }
    View *active() const { return m_app->mainvn()->activeView(); }
    // Top-level rows in menu order. The flag rows are not among them; they hang under the language
    // row.
    QList<RendererListVerticalMenu *> rows() const { return m_app->viewMenu()->rows(); }
    QStringList viewKeys() const
    {
        QStringList keys;
        for (const RendererListVerticalMenu *row : rows())
            keys << row->viewKey();
        return keys;
    }
    // Looks through the top-level rows and their sub-rows, and gives null when the key is absent.
    // A rebuild may delete a row, so look it up again afterwards or hold it in a QPointer.
    RendererListVerticalMenu *row(const QString &viewKey) const
    {
        for (RendererListVerticalMenu *row : rows()) {
            if (row->viewKey() == viewKey)
                return row;
            for (RendererListVerticalMenu *sub : row->subitensMenu())
                if (sub->viewKey() == viewKey)
                    return sub;
        }
        return nullptr;
    }
    void tap(const QString &viewKey)
    {
        RendererListVerticalMenu *r = row(viewKey);
        // A missing row fails with its key as the message and returns before the pointer is used.
        QVERIFY2(r, qPrintable(viewKey));
        r->menuitem_clickHandler();
    }
    AlertCadastrar *sheet() const
    {
        const auto open = PopupManager::instance()->open<AlertCadastrar>();
        return open.isEmpty() ? nullptr : open.first();
    }

    ContentServer *m_server = nullptr;
    RecordingDeviceServices m_device;
    // Records the texts of the questions asked and keeps their callbacks, so a test can answer a
    // question when it chooses.
    RecordingDialog m_dialog;
    std::unique_ptr<quelvo> m_app;
    // Copied into the fake when the factory runs, so changes made after that do not reach an
    // existing client.
    FakeFacebookClient::Config m_facebook;
    bool m_hasFacebookClient = true;
    // Not owned: the code that asked for the client holds it. Null means that no client was handed
    // out in this test.
    FakeFacebookClient *m_fake = nullptr;
};

void TestSideMenu::initTestCase()
{
    m_server = new ContentServer(this);
    QVERIFY(m_server->listen());
}

void TestSideMenu::init()
{
    quelvotest::freshAppState();
    JoomlaUtils::configure(m_server->baseUrl());
    m_server->resetScripts();
    m_server->clearLog();
    m_server->deviceCheck().resetSwitches();
    // Labels are compared with Portuguese text, and the flag rows change this chain, so it is set
    // again for each test.
    ResourceBundle::instance()->setLocaleChain({QStringLiteral("pt_BR")});
    FacebookManagerUtilsSpreadium::resetForTests();
    m_facebook = {};
    m_hasFacebookClient = true;
    m_fake = nullptr;
    // The lambda reads the members at the time of the call, so a test can set them after init. It
    // holds this object's pointer, and cleanup takes the factory out again.
    FacebookClient::setFactory([this]() -> std::unique_ptr<FacebookClient> {
        if (!m_hasFacebookClient)
            return nullptr;
        auto client = std::make_unique<FakeFacebookClient>(m_facebook);
        // The raw pointer has to be taken before ownership passes to the caller with the return.
        m_fake = client.get();
        return client;
    });
    m_dialog = {};
    m_device.calls.clear();
}

// Popups are closed while the app still exists, because their manager was given its back key
// router. The static edition, Facebook and session state follows, and deferred deletions run last
// so that released objects do not reach into the next test.
void TestSideMenu::cleanup()
{
    PopupManager::instance()->reset();
    m_app.reset();
    quelvo::setIsVelisaForTests(std::nullopt);
    FacebookManagerUtilsSpreadium::resetForTests();
    FacebookClient::setFactory(nullptr);
    SessionManagerUtils::resetForTests();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Starts the app in the edition with the stack, logged in or not, with the menu open and built
// for that session.
void TestSideMenu::start(bool velisa, bool logged, const QStringList &stack)
{
    // Edition and session come before the app is created, so its constructor and start() already
    // find them in place.
    quelvo::setIsVelisaForTests(velisa);
    if (logged) {
        // The session fields are set straight, not through doLogin, so no navigation or resumption
        // of a remembered action is set off.
        JoomlaUtils::setUsernameJoomla(QStringLiteral("ana"));
        JoomlaUtils::setPasswordJoomla(QStringLiteral("h4sh"));
        JoomlaUtils::setIsUserLogged(true);
    }
    m_app = std::make_unique<quelvo>(&m_device);
    HTTPServiceOrvani::setHost(m_app.get());
    m_app->setApplicationSize({480, 800});
    m_app->setConfirmationDialog(&m_dialog);
    PopupManager::instance()->setBackKeyRouter(&m_app->backKeyRouter());
    m_app->start();
    flush();
    // Replaces the view that start() opened, so the stack holds exactly the names given, from
    // bottom to top.
    m_app->mainvn()->replaceView(stack.first());
    for (const QString &name : stack.mid(1))
        m_app->mainvn()->pushView(name);
    flush();
    // The parameter hides the member function of the same name, hence the explicit this.
    QCOMPARE(this->stack(), stack);
    m_app->showVerticalMenu();
    QVERIFY(m_app->menuIsOpened());
}

void TestSideMenu::rowsFollowEditionLoginAndInviteSwitch_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<QString>("invite"); // the device check's invite switch: "1", "0", or unanswered
    QTest::addColumn<QStringList>("keys");

    // The invite switch is on here and mbtn4 is still absent: that row needs a login as well as
    // the switch.
    QTest::newRow("network, logged out") << false << false << "1"
                                         << QStringList{"mbtn11", "mbtn6", "mbtn8", "mbtn9", "sair"};
    QTest::newRow("network, logged in, invite on")
        << false << true << "1"
        << QStringList{"mbtn11", "mbtn2", "mbtn4", "mbtn3", "mbtn5", "mbtn10", "mbtn6", "mbtn8", "mbtn9", "sair"};
    QTest::newRow("network, logged in, invite off")
        << false << true << "0"
        << QStringList{"mbtn11", "mbtn2", "mbtn3", "mbtn5", "mbtn10", "mbtn6", "mbtn8", "mbtn9", "sair"};
    // The null string means that the switch is left undetermined, which gives the same rows as an
    // invite switch that is off.
    QTest::newRow("network, logged in, check unanswered")
        << false << true << QString()
        << QStringList{"mbtn11", "mbtn2", "mbtn3", "mbtn5", "mbtn10", "mbtn6", "mbtn8", "mbtn9", "sair"};
    QTest::newRow("personality, logged in, invite off")
        << true << true << "0" << QStringList{"mbtnHomeVelisa", "mbtn1", "mbtn2", "mbtn3", "mbtn5",
                                              "mbtn6",          "mbtn7", "mbtn8", "mbtn9", "sair"};
    QTest::newRow("personality, logged out")
        << true << false << "1" << QStringList{"mbtnHomeVelisa", "mbtn1", "mbtn6", "mbtn7", "mbtn8", "mbtn9", "sair"};
}

void TestSideMenu::rowsFollowEditionLoginAndInviteSwitch()
{
    QFETCH(bool, velisa);
    QFETCH(bool, logged);
    QFETCH(QString, invite);
    QFETCH(QStringList, keys);

    start(velisa, logged, {velisa ? kViewVelisaFotos : kViewQuelvoHome});
    // The switch is set before init() sends the check, so the answer carries it. Without a value
    // nothing here waits, and the list is compared as it was first built.
    if (!invite.isEmpty()) {
        m_server->deviceCheck().setSwitch(QStringLiteral("invite"), invite);
        RenderElemento::init(); // its answer rebuilds the list
        QTRY_VERIFY(RenderElemento::switchValue(RenderElemento::Invite) != -1);
    }
    // Compares the whole list, so a row in the wrong place fails as well as a missing or extra
    // one.
    QCOMPARE(viewKeys(), keys);

    // Labels in the bundle's locale, the first row selected, icons as the session stands.
    QCOMPARE(rows().first()->label(), QStringLiteral("Início"));
    QCOMPARE(rows().last()->label(), QStringLiteral("Sair"));
    for (const RendererListVerticalMenu *r : rows())
        QCOMPARE(r->isSelected(), r == rows().first());
    const RendererListVerticalMenu *logout = row("mbtn9");
    QCOMPARE(logout->label(), logged ? QStringLiteral("Sair da conta") : QStringLiteral("Entrar"));
    QCOMPARE(logout->icon(), logged ? QStringLiteral("vd_icone_deslogar") : QStringLiteral("vd_icone_logar"));
    QCOMPARE(rows().first()->icon(), QStringLiteral("vd_icone_estrela"));
    QVERIFY(!rows().first()->iconFilled());
    if (logged) {
        QCOMPARE(row("mbtn3")->icon(), QStringLiteral("vd_icone_estrela"));
        QVERIFY(row("mbtn3")->iconFilled());
    }
    if (velisa) {
        QStringList subKeys;
        for (const RendererListVerticalMenu *sub : row("mbtn1")->subitensMenu())
            subKeys << sub->viewKey() + "/" + sub->icon();
        // Key and icon are joined by a slash so that one comparison covers both, along with the
        // order of the flags.
        QCOMPARE(subKeys, QStringList({"subbtn1/vd_icone_flag_brasil", "subbtn2/vd_icone_flag_usa"}));
    }
}

void TestSideMenu::inviteRowComesWithTheDeviceCheckAnswer()
{
    start(false, true, {kViewQuelvoHome});
    // Building the list read the undetermined switch, which sent the device check again.
    QVERIFY(!viewKeys().contains("mbtn4"));
    QVERIFY(m_server->waitForRequest("checarDispositivo"));
    // The test sets no switch itself. The server's default answer turns the invite on, and the
    // rebuild that follows the answer brings the row in.
    QTRY_VERIFY(viewKeys().contains("mbtn4"));
}

// Each "constroiMenu" (every device-check answer among them) keeps the rows whose item stays,
// reset as if new, and inserts and removes only the others.
void TestSideMenu::rebuildKeepsTheRowsThatStay()
{
    start(false, false, {kViewQuelvoHome});
    VerticalMenuRowList *model = m_app->viewMenu()->rowModel();
    // Checks the model's consistency on each change it signals and reports a violation as a test
    // failure, so wrong insert or remove ranges show up even where no comparison looks for them.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->data(model->index(1), VerticalMenuRowList::RowRole).value<RendererListVerticalMenu *>(),
             row("mbtn6"));
    // QPointers, because one of these rows is deleted later and must then read as null instead of
    // dangling.
    QList<QPointer<RendererListVerticalMenu>> before;
    for (RendererListVerticalMenu *r : rows())
        before << r;
    // Moves the selection away from its initial place. Otherwise a rebuild that kept the rows but
    // forgot to reset them would pass.
    row("mbtn6")->setSelected(true);
    rows().first()->setSelected(false);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    // Counts rows, not signals. The arguments are parent, first and last with both ends included,
    // so a signal for rows 2 to 4 counts 4 - 2 + 1 = 3.
    const auto count = [](const QSignalSpy &spy) {
        int rows = 0;
        for (const QList<QVariant> &args : spy)
            rows += args.at(2).toInt() - args.at(1).toInt() + 1;
        return rows;
    };

    m_app->events()->dispatchEvent(kConstroiMenu);
    // The same items as before must produce no signal at all, so the view showing the list has
    // nothing to redo.
    QCOMPARE(inserted.count() + removed.count() + reset.count(), 0);
    QCOMPARE(rows().size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(rows().at(i), before.at(i).data());
    QVERIFY(rows().first()->isSelected());
    QVERIFY(!row("mbtn6")->isSelected());

    // A login: the rows of the logged-in items come, the logout row changes its label and icon.
    JoomlaUtils::setIsUserLogged(true);
    m_app->events()->dispatchEvent(kConstroiMenu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The logout row's key stays in the list, but it is left out here: its label and icon change
    // with the login, so it counts as another item and gets a new row.
    const QStringList kept{"mbtn11", "mbtn6", "mbtn8", "sair"};
    int made = 0;
    for (RendererListVerticalMenu *r : rows()) {
        if (kept.contains(r->viewKey())) {
            QVERIFY2(before.contains(r), qPrintable(r->viewKey()));
        } else {
            QVERIFY2(!before.contains(r), qPrintable(r->viewKey()));
            ++made;
        }
    }
    QVERIFY(made >= 5); // profile, looks, videos, bloggers and the logout row, and the invite row if on
    QCOMPARE(count(inserted), made);
    // The one removal is the logout row in its logged-out form; the other four rows stay.
    QCOMPARE(count(removed), 1);
    QCOMPARE(reset.count(), 0);
    QVERIFY(before.at(3).isNull()); // the logged-out logout row
    QCOMPARE(row("mbtn9")->icon(), QStringLiteral("vd_icone_deslogar"));
}

// A row whose view is already on top leaves the stack alone and writes its data into that view,
// and a photo or video feed is also told to reload. From another view the target is pushed and no
// reload is expected: mbtn3 over the photo feed expects vimDoMenu, while from home it expects an
// empty list.
void TestSideMenu::rowTaps_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<QStringList>("stackBefore");
    QTest::addColumn<QString>("viewKey");
    QTest::addColumn<QStringList>("stackAfter");
    QTest::addColumn<QVariant>("topData");
    QTest::addColumn<QStringList>("atualiza"); // the calls of the top view's atualiza

    const QStringList home{kViewQuelvoHome};
    const QStringList feed{kViewQuelvoHome, kViewVelisaFotos};
    QTest::newRow("looks over its own feed")
        << false << feed << "mbtn3" << feed << QVariant(visao("vimDoMenu")) << QStringList{"vimDoMenu"};
    QTest::newRow("looks from home") << false << home << "mbtn3" << feed << QVariant(visao("vimDoMenu"))
                                     << QStringList();
    QTest::newRow("videos from the feed")
        << false << feed << "mbtn5" << QStringList{kViewQuelvoHome, kViewVelisaFotos, kViewVelisaVideos}
        << QVariant(visao("vimDoMenu")) << QStringList();
    QTest::newRow("videos over its own feed")
        << false << QStringList{kViewQuelvoHome, kViewVelisaVideos} << "mbtn5"
        << QStringList{kViewQuelvoHome, kViewVelisaVideos} << QVariant(visao("vimDoMenu")) << QStringList{"vimDoMenu"};
    QTest::newRow("network home over home")
        << false << home << "mbtn11" << home << QVariant(visao("origemPadrao")) << QStringList();
    QTest::newRow("profile") << false << home << "mbtn2" << QStringList{kViewQuelvoHome, kViewUsuarioCadastro}
                             << QVariant() << QStringList();
    QTest::newRow("bloggers") << false << home << "mbtn10" << QStringList{kViewQuelvoHome, kViewQuelvoBlogueiras}
                              << QVariant() << QStringList();
    // The tutorial gets new data like a feed does, but it expects no reload.
    QTest::newRow("tutorial over the tutorial")
        << false << QStringList{kViewQuelvoHome, kViewVelisaTutorial} << "mbtn6"
        << QStringList{kViewQuelvoHome, kViewVelisaTutorial} << QVariant(visao("origemPadrao")) << QStringList();
    QTest::newRow("about the network") << false << home << "mbtn8" << QStringList{kViewQuelvoHome, kViewSobre}
                                       << QVariant() << QStringList();
    // This view is opened with an empty map, which differs from the invalid QVariant expected for
    // views opened without data.
    QTest::newRow("about the personality")
        << true << QStringList{kViewVelisaFotos} << "mbtn7" << QStringList{kViewVelisaFotos, kViewSobreVelisa}
        << QVariant(QVariantMap()) << QStringList();
    QTest::newRow("personality home over its feed")
        << true << QStringList{kViewVelisaFotos} << "mbtnHomeVelisa" << QStringList{kViewVelisaFotos}
        << QVariant(visao("inicio")) << QStringList{"inicio"};
}

void TestSideMenu::rowTaps()
{
    QFETCH(bool, velisa);
    QFETCH(QStringList, stackBefore);
    QFETCH(QString, viewKey);
    QFETCH(QStringList, stackAfter);
    QFETCH(QVariant, topData);
    QFETCH(QStringList, atualiza);

    // Logged in for all cases, since the profile, looks, videos and bloggers rows are absent
    // otherwise.
    start(velisa, true, stackBefore);
    tap(viewKey);
    // These three hold before the queue is flushed: the tap itself closes the menu, turns the
    // transitions off and moves the selection, and the navigation follows later.
    QVERIFY(!m_app->menuIsOpened());
    QVERIFY(!m_app->mainvn()->transitionsEnabled());
    QVERIFY(row(viewKey)->isSelected());
    flush();
    QCOMPARE(stack(), stackAfter);
    QCOMPARE(active()->data(), topData);
    QCOMPARE(atualizaTerms(active()), atualiza);
    // A screen that asks the server for something (the profile) is answered before the next case.
    QTRY_VERIFY(!m_app->popupWaiting());
}

// The language row does not navigate. A first tap opens its flags inside the menu and selects it,
// a second tap undoes both, and the menu stays open through either.
void TestSideMenu::languageRowOpensInPlaceUntilTheNextBuild()
{
    start(true, false, {kViewVelisaFotos, kViewVelisaTutorial});
    View *tutorial = active();
    RendererListVerticalMenu *language = row("mbtn1");

    language->menuitem_clickHandler();
    QVERIFY(language->menuAberto());
    QVERIFY(language->isSelected());
    QVERIFY(!rows().first()->isSelected());
    // The row keeps the view that was active at the tap.
    QCOMPARE(language->mViewTeste(), tutorial);
    QVERIFY(m_app->menuIsOpened());
    flush();
    QCOMPARE(stack(), QStringList({kViewVelisaFotos, kViewVelisaTutorial}));
    // The view under the menu has its data overwritten although the stack did not change.
    QCOMPARE(active()->data(), QVariant(visao("inicio")));

    language->menuitem_clickHandler();
    QVERIFY(!language->menuAberto());
    QVERIFY(!language->isSelected());
    QVERIFY(m_app->menuIsOpened());
    flush();
    QCOMPARE(stack(), QStringList({kViewVelisaFotos, kViewVelisaTutorial}));

    // Over the feed the language row writes its word without reloading the feed.
    m_app->mainvn()->popView();
    flush();
    row("mbtn1")->menuitem_clickHandler();
    flush();
    QCOMPARE(active()->data(), QVariant(visao("inicio")));
    QCOMPARE(atualizaTerms(active()), QStringList());
    QVERIFY(m_app->menuIsOpened());

    // A rebuild starts every row afresh: the language row is closed again.
    m_app->events()->dispatchEvent(kConstroiMenu);
    QVERIFY(!row("mbtn1")->menuAberto());
    QVERIFY(!row("mbtn1")->mViewTeste());
    QVERIFY(rows().first()->isSelected());
}

void TestSideMenu::flagRowChangesTheLanguage_data()
{
    QTest::addColumn<QStringList>("stackBefore");
    QTest::addColumn<QString>("viewKey");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("homeLabel");
    QTest::addColumn<QStringList>("stackAfter");
    QTest::addColumn<QVariantList>("dataFromTop"); // the data of the views the language change pushed
    QTest::addColumn<QStringList>("atualiza");     // the calls of the atualiza of the view active at the tap
    QTest::addColumn<bool>("newRows");             // labels in another language: no row is kept

    // From this stack the tutorial is popped and two feeds are pushed over the bottom one, which
    // gives the three feeds expected below.
    const QStringList tutorial{kViewVelisaFotos, kViewVelisaTutorial};
    const QStringList threeFeeds{kViewVelisaFotos, kViewVelisaFotos, kViewVelisaFotos};
    // A feed pushed without data gives itself the data of a feed opened without it.
    const QVariantList feedOverHome{visao("inicio"), visao("chegouNull")};
    QTest::newRow("english over the tutorial") << tutorial << "subbtn2"
                                               << "en_US"
                                               << "Home" << threeFeeds << feedOverHome << QStringList() << true;
    // The locale is already Portuguese, so the labels come out the same and the rows are kept,
    // while the views are still replaced as in the English case.
    QTest::newRow("portuguese over the tutorial") << tutorial << "subbtn1"
                                                  << "pt_BR"
                                                  << "Início" << threeFeeds << feedOverHome << QStringList() << false;
    // The feed at the tap is popped, after being told to reload; only the home is pushed.
    QTest::newRow("english over a feed") << QStringList{kViewVelisaTutorial, kViewVelisaFotos} << "subbtn2"
                                         << "en_US"
                                         << "Home" << QStringList{kViewVelisaTutorial, kViewVelisaFotos}
                                         << QVariantList{visao("chegouNull")} << QStringList{"inicio"} << true;
}

void TestSideMenu::flagRowChangesTheLanguage()
{
    QFETCH(QStringList, stackBefore);
    QFETCH(QString, viewKey);
    QFETCH(QString, locale);
    QFETCH(QString, homeLabel);
    QFETCH(QStringList, stackAfter);
    QFETCH(QVariantList, dataFromTop);
    QFETCH(QStringList, atualiza);
    QFETCH(bool, newRows);

    start(true, false, stackBefore);
    // The language row is opened first, as a user would do to reach the flags; this also gives it
    // the view that was active.
    tap("mbtn1");
    // Both may be deleted by the language change, so they are held in pointers that turn null.
    QPointer<View> before = active();
    QPointer<RendererListVerticalMenu> oldRow = row(viewKey);
    tap(viewKey);
    QCOMPARE(ResourceBundle::instance()->localeChain(), QStringList{locale});
    QVERIFY(!m_app->menuIsOpened());
    // Has to come before the flush, because the queued navigation pops this view and its last
    // request could no longer be read.
    QCOMPARE(atualizaTerms(before), atualiza);
    flush();
    QCOMPARE(stack(), stackAfter);
    QCOMPARE(rows().first()->label(), homeLabel);
    // Popping after each comparison uncovers the next view, so the expected data is listed from
    // the top of the stack down.
    for (const QVariant &data : dataFromTop) {
        QCOMPARE(active()->data(), data);
        m_app->mainvn()->popView();
        flush();
    }

    // A replaced row is only scheduled for deletion, so the QPointer turns null after this and not
    // before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(oldRow.isNull(), newRows);
    QVERIFY(!row("mbtn1")->menuAberto());
    QVERIFY(!row("mbtn1")->isSelected());
}

// For a logged-in user the logout clears the views above the bottom one and pushes a new home, so
// three views become two of the home type. With nobody logged in the same row pushes the login
// view and keeps the stack beneath it.
void TestSideMenu::logoutRow_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<bool>("facebookUser");
    QTest::addColumn<QStringList>("stackAfter");
    QTest::addColumn<QStringList>("keysAfter");

    const QStringList networkOut{"mbtn11", "mbtn6", "mbtn8", "mbtn9", "sair"};
    QTest::newRow("network user") << false << true << false << QStringList{kViewQuelvoHome, kViewQuelvoHome}
                                  << networkOut;
    QTest::newRow("facebook user") << false << true << true << QStringList{kViewQuelvoHome, kViewQuelvoHome}
                                   << networkOut;
    QTest::newRow("personality user") << true << true << false << QStringList{kViewVelisaFotos, kViewVelisaFotos}
                                      << QStringList{"mbtnHomeVelisa", "mbtn1", "mbtn6", "mbtn7",
                                                     "mbtn8",          "mbtn9", "sair"};
    QTest::newRow("nobody logged in: to the login screen")
        << false << false << false << QStringList{kViewQuelvoHome, kViewVelisaTutorial, kViewSobre, kViewLogin}
        << networkOut;
}

void TestSideMenu::logoutRow()
{
    QFETCH(bool, velisa);
    QFETCH(bool, logged);
    QFETCH(bool, facebookUser);
    QFETCH(QStringList, stackAfter);
    QFETCH(QStringList, keysAfter);

    start(velisa, logged, {velisa ? kViewVelisaFotos : kViewQuelvoHome, kViewVelisaTutorial, kViewSobre});
    // With an argument this call sets the flag; the call without one further down reads it.
    JoomlaUtils::isFacebookUser(facebookUser);
    tap("mbtn9");
    QVERIFY(!JoomlaUtils::isUserLogged());
    QVERIFY(!JoomlaUtils::isFacebookUser());
    // A case that never asked for a client has no fake, which counts as no logout. A Facebook
    // session is ended just for a user marked as one.
    QCOMPARE(m_fake ? m_fake->logoutCount : 0, facebookUser ? 1 : 0);
    QCOMPARE(viewKeys(), keysAfter);
    QVERIFY(!m_app->menuIsOpened());
    flush();
    QCOMPARE(stack(), stackAfter);
}

void TestSideMenu::inviteRow_data()
{
    QTest::addColumn<bool>("hasClient");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("authenticated");
    QTest::addColumn<QStringList>("authentications");
    QTest::addColumn<int>("appRequests");

    // One entry holding all permissions, because the list records one string per authentication
    // and a single authentication is expected.
    const QStringList permissions{"email, public_profile, user_friends"};
    QTest::newRow("no client") << false << false << false << QStringList() << 0;
    QTest::newRow("no Facebook support") << true << false << false << QStringList() << 0;
    // Logging in to Facebook and sending the invitation happen in the same tap, so one
    // authentication and one request are expected together.
    QTest::newRow("supported, logged out of Facebook") << true << true << false << permissions << 1;
    QTest::newRow("supported, logged in to Facebook") << true << true << true << QStringList() << 1;
}

void TestSideMenu::inviteRow()
{
    QFETCH(bool, hasClient);
    QFETCH(bool, supported);
    QFETCH(bool, authenticated);
    QFETCH(QStringList, authentications);
    QFETCH(int, appRequests);

    AppSettings::current().setValue(QStringLiteral("facebookAppId"), QStringLiteral("fb-app-7"));
    // These have to be set before start(), so that the client is made from them whenever the app
    // first asks for it.
    m_hasFacebookClient = hasClient;
    m_facebook.supported = supported;
    m_facebook.authenticated = authenticated;
    start(false, true, {kViewQuelvoHome});
    RenderElemento::init();
    QTRY_VERIFY(viewKeys().contains("mbtn4"));

    tap("mbtn4");
    // Unlike the rows that navigate, the invite row leaves the menu open and the transitions on.
    QVERIFY(m_app->menuIsOpened());
    QVERIFY(m_app->mainvn()->transitionsEnabled());
    QVERIFY(!sheet());
    QCOMPARE(bool(m_fake), hasClient);
    if (m_fake) {
        QCOMPARE(m_fake->authentications, authentications);
        // The client is initialised once for the request and not at all when Facebook is
        // unsupported, so both counts share one expectation.
        QCOMPARE(m_fake->inits.size(), appRequests);
        QCOMPARE(m_fake->appRequests.size(), appRequests);
        if (appRequests) {
            QCOMPARE(m_fake->inits.first().first, QStringLiteral("fb-app-7"));
            QCOMPARE(m_fake->appRequests.first().first, RendererListVerticalMenu::inviteMessage());
            QCOMPARE(m_fake->appRequests.first().second, QStringLiteral("Quelvo"));
        }
    }
    QVERIFY(PopupManager::instance()->open<Alert>().isEmpty()); // a client without notices says nothing
    flush();
    QCOMPARE(stack(), QStringList{kViewQuelvoHome});
    // Puts the setting back to empty, since init does not touch it by name.
    AppSettings::current().setValue(QStringLiteral("facebookAppId"), QString());
}

void TestSideMenu::desktopInviteSaysInTheAppWhatItCannotDo_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no test profile") << "" << QByteArray("FACEBOOK_INDISPONIVEL");
    QTest::newRow("a test profile") << R"({"id": "1001", "token": "fb-token-1001"})"
                                    << QByteArray("FACEBOOK_CONVITE_INDISPONIVEL");
}

// The desktop stand-in has no invitation dialog: the invite row says so in a message over the
// open menu, whether or not it can log a test profile in.
void TestSideMenu::desktopInviteSaysInTheAppWhatItCannotDo()
{
    QFETCH(QString, profile);
    QFETCH(QByteArray, message);
    // Takes out the factory that init installed, so the client the platform itself provides is
    // used instead of the fake.
    FacebookClient::setFactory(nullptr);
    AppSettings::current().setValue(QStringLiteral("facebookTestProfile"), profile);
    start(false, true, {kViewQuelvoHome});
    RenderElemento::init();
    QTRY_VERIFY(viewKeys().contains("mbtn4"));

    tap("mbtn4");
    const QList<Alert *> shown = PopupManager::instance()->open<Alert>();
    QCOMPARE(shown.size(), 1);
    // qtTrId returns the identifier itself when no translation is found. Without this check the
    // next comparison would pass even if the text were missing.
    QVERIFY(qtTrId(message.constData()) != QLatin1String(message));
    QCOMPARE(shown.first()->message(), qtTrId(message.constData()));
    QCOMPARE(shown.first()->state(), QStringLiteral("Information"));
    QVERIFY(m_app->menuIsOpened());
    flush();
    QCOMPARE(stack(), QStringList{kViewQuelvoHome});
    // Emptied again so that the profile does not carry over through the settings.
    AppSettings::current().setValue(QStringLiteral("facebookTestProfile"), QString());
}

void TestSideMenu::testaLogadoOpensTheSheetAndRemembersNothing()
{
    start(false, false, {kViewQuelvoHome, kViewSobre});
    QVERIFY(!rows().first()->testaLogado());
    QVERIFY(sheet());
    QVERIFY(!SessionManagerUtils::hasPendingAction());
    QVERIFY(SessionManagerUtils::ultimaViewDeslogada().isEmpty());
    // Closed here so that the last check in this test can only fail because of a sheet the second
    // call opened.
    sheet()->close(false);

    // The menu is not rebuilt, so a row built while logged out must look up the session at the
    // time of the call.
    JoomlaUtils::setIsUserLogged(true);
    QVERIFY(rows().first()->testaLogado());
    QVERIFY(!sheet());
}

void TestSideMenu::exitRowAsksOverTheOpenMenu()
{
    start(false, false, {kViewQuelvoHome, kViewSobre});
    tap("sair");
    QCOMPARE(m_dialog.texts, QStringList{qtTrId("POPUP_SAIR")});
    QVERIFY(m_app->menuIsOpened());
    // Answers the recorded question with no. The menu stays open, the device is not asked to leave
    // and the stack is untouched.
    m_dialog.closed.front()(false);
    QVERIFY(m_app->menuIsOpened());
    QVERIFY(!m_device.calls.contains("leave"));
    flush();
    QCOMPARE(stack(), QStringList({kViewQuelvoHome, kViewSobre}));
}

QUELVO_TEST_MAIN(TestSideMenu)
#include "tst_sidemenu.moc"
