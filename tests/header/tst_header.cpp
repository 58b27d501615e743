#include "quelvotest.h"
#include "components/header/headervelisadurvane.h"
#include "components/kesto/dialog/alert.h"
#include "components/view_navigator/viewnavigatororvani2.h"
#include "platform/popup.h"
#include "platform/resourcebundle.h"
#include "views/appviews.h"
#include "views/postfeed.h"
#include "views/viewnames.h"

using namespace Qt::StringLiterals;
using namespace ViewNames;

// The feed header without a window: what a search, a tab and the video switch do to the view stack,
// the message it shows, and the unit it sizes its parts in.
class TestHeader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void search_data();
    void search();
    void searchOnAScreenWithoutReload();
    void tabs_data();
    void tabs();
    void videoSwitchGreysTheTabUntilAVideoComes();
    void unit_data();
    void unit();

private:
    void flush() { QCoreApplication::sendPostedEvents(m_nav.get(), QEvent::MetaCall); }
    // The stack made of these screens, the last one on top.
    void stackOf(const QStringList &classes);
    QStringList atualizaTerms() const
    {
        const auto *feed = qobject_cast<const PostFeed *>(m_nav->activeView());
        return feed ? feed->atualizaTerms() : QStringList();
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const Alert *alert : PopupManager::instance()->open<Alert>())
            texts << alert->state() + u": "_s + alert->message();
        return texts;
    }

    std::unique_ptr<ViewNavigatorOrvani2> m_nav;
    std::unique_ptr<headerVelisaDurvane> m_header;
};

void TestHeader::initTestCase()
{
    registerAppViews();
    ResourceBundle::instance()->setLocaleChain({u"pt_BR"_s});
}

void TestHeader::init()
{
    PopupManager::instance()->setApplicationSize(QSizeF(480, 800));
    m_nav = std::make_unique<ViewNavigatorOrvani2>();
    m_header = std::make_unique<headerVelisaDurvane>();
    m_header->setNavigator(m_nav.get());
}

void TestHeader::cleanup()
{
    m_header.reset();
    m_nav.reset();
    PopupManager::instance()->reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestHeader::stackOf(const QStringList &classes)
{
    for (const QString &name : classes)
        m_nav->pushView(name);
    flush();
    QCOMPARE(m_nav->stackClassNames(), classes);
}

void TestHeader::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("searched");

    const QStringList refused;
    QTest::newRow("empty") << "" << refused;
    QTest::newRow("three letters") << "mod" << refused;
    QTest::newRow("four letters") << "moda" << QStringList{u"moda"_s};
    QTest::newRow("a leading space and three letters") << " mod" << refused;
    QTest::newRow("two, a space, two") << "mo da" << QStringList{u"mo da"_s};
    QTest::newRow("letter, space, letter, space, letter") << "a b c" << QStringList{u"a b c"_s};
    QTest::newRow("two leading spaces and two letters") << "  ab" << refused;
    QTest::newRow("a trailing space counts once the first is out") << "ab c " << QStringList{u"ab c "_s};
    QTest::newRow("a marker word goes as typed") << "vimDoHeadear" << QStringList{u"vimDoHeadear"_s};
    // The box keeps only the admitted characters, so "&" and "=" never reach the search.
    QTest::newRow("cleaned by the box") << "a&b=c#" << refused;
    QTest::newRow("cleaned and long enough") << "sa&ia=s" << QStringList{u"saias"_s};
}

// Enter in the box reloads the screen on top with the box's whole text, or shows the message and
// leaves the box as it was.
void TestHeader::search()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, searched);
    stackOf({kViewVelisaVideos, kViewVelisaFotos});

    m_header->caixaBusca()->setText(typed);
    const QString inTheBox = m_header->caixaBusca()->text();
    emit m_header->caixaBusca()->enter();
    flush();

    QCOMPARE(atualizaTerms(), searched);
    const QStringList message{u"Information: "_s + qtTrId("BUSCA_COM_MAIS_QUE_3_CHARS")};
    QCOMPARE(messages(), searched.isEmpty() ? message : QStringList());
    QVERIFY(message.first() != u"Information: BUSCA_COM_MAIS_QUE_3_CHARS"_s); // the text, not its key
    QCOMPARE(m_header->caixaBusca()->text(), inTheBox);
    QCOMPARE(m_nav->stackClassNames(), QStringList({kViewVelisaVideos, kViewVelisaFotos}));
}

// A screen with nothing to reload takes the search without a message.
void TestHeader::searchOnAScreenWithoutReload()
{
    stackOf({kViewVelisaFotos, kViewSobre});
    m_header->caixaBusca()->setText(u"vestidos"_s);
    m_header->busca();
    flush();
    QCOMPARE(messages(), QStringList());
    QCOMPARE(m_nav->stackClassNames(), QStringList({kViewVelisaFotos, kViewSobre}));
}

void TestHeader::tabs_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("videoTab");
    QTest::addColumn<QString>("pushed"); // empty: the screen on top reloads

    for (const QString &top : {QString(kViewVelisaFotos), QString(kViewVelisaVideos), QString(kViewSobre)}) {
        for (const bool videoTab : {false, true}) {
            const QString feed = videoTab ? kViewVelisaVideos : kViewVelisaFotos;
            QTest::addRow("%s tab on %s", videoTab ? "video" : "photo", qPrintable(top))
                << top << videoTab << (top == feed ? QString() : feed);
        }
    }
}

// A tab reloads its feed when that feed is on top, and otherwise pushes it with the kind and the
// blogger of the post in view.
void TestHeader::tabs()
{
    QFETCH(QString, top);
    QFETCH(bool, videoTab);
    QFETCH(QString, pushed);
    stackOf({kViewQuelvoHome, top});
    m_header->setTipo_elemento(u"video"_s);
    m_header->setId_blogueira(u"007"_s);
    m_header->setId_elemento(u"12e4"_s);
    m_header->btnFotos()->firstShown();
    m_header->btnVideos()->firstShown();

    (videoTab ? m_header->btnVideos() : m_header->btnFotos())->click();
    flush();

    if (pushed.isEmpty()) {
        QCOMPARE(m_nav->stackClassNames(), QStringList({kViewQuelvoHome, top}));
        QCOMPARE(atualizaTerms(), QStringList{u"vimDoHeadear"_s});
    } else {
        QCOMPARE(m_nav->stackClassNames(), QStringList({kViewQuelvoHome, top, pushed}));
        const QVariantMap data{
            {u"tipo_elemento"_s, u"video"_s}, {u"id_blogueira"_s, u"007"_s}, {u"visao_salvo"_s, u"vimDoHeadear"_s}};
        QCOMPARE(m_nav->activeView()->data().toMap(), data);
        QCOMPARE(atualizaTerms(), QStringList());
    }
    QCOMPARE(messages(), QStringList());
}

// tem_video false greys the video tab and drops its taps; true afterwards gives the tab back.
void TestHeader::videoSwitchGreysTheTabUntilAVideoComes()
{
    stackOf({kViewVelisaFotos});
    QVERIFY(m_header->tem_video());
    m_header->btnVideos()->firstShown();
    QVERIFY(!m_header->btnVideos()->iconeTinted());

    m_header->setTem_video(false);
    QVERIFY(!m_header->tem_video());
    QVERIFY(m_header->btnVideos()->iconeTinted());
    QVERIFY(!m_header->btnVideos()->inputEnabled());
    m_header->btnVideos()->click();
    flush();
    QCOMPARE(m_nav->stackClassNames(), QStringList{kViewVelisaFotos});

    // A later post with a video gives the switch back.
    m_header->setTem_video(true);
    QVERIFY(m_header->tem_video());
    QVERIFY(!m_header->btnVideos()->iconeTinted());
    QVERIFY(m_header->btnVideos()->inputEnabled());
    m_header->btnVideos()->click();
    flush();
    QCOMPARE(m_nav->stackClassNames(), QStringList({kViewVelisaFotos, kViewVelisaVideos}));

    // The photo tab has no switch.
    m_header->setTem_foto(false);
    QVERIFY(m_header->tem_foto());
    QVERIFY(!m_header->btnFotos()->iconeTinted());
}

void TestHeader::unit_data()
{
    QTest::addColumn<QSizeF>("application");
    QTest::addColumn<qreal>("rowWidth");
    QTest::addColumn<int>("unit");
    QTest::addColumn<qreal>("tabWidth");

    QTest::newRow("portrait 540 x 960") << QSizeF(540, 960) << 524.0 << 43 << 121.26;
    QTest::newRow("landscape 960 x 540: 8% of the height") << QSizeF(960, 540) << 944.0 << 43 << 121.26;
    QTest::newRow("phone 480 x 800") << QSizeF(480, 800) << 464.0 << 38 << 107.16;
    QTest::newRow("height just below the row") << QSizeF(700, 599) << 600.0 << 47 << 132.54;
    QTest::newRow("height equal to the row") << QSizeF(700, 600) << 600.0 << 56 << 157.92;
}

// The unit is 40 until the first resize, then the whole part of 8% of the application's width, or
// of its height when that is less than the tab row's width.
void TestHeader::unit()
{
    QFETCH(QSizeF, application);
    QFETCH(qreal, rowWidth);
    QFETCH(int, unit);
    QFETCH(qreal, tabWidth);
    m_header->setApplicationSize([application] { return application; });
    QCOMPARE(m_header->unit(), 40);

    QSignalSpy changed(m_header.get(), &headerVelisaDurvane::unitChanged);
    m_header->hgroup1_resizeHandler(rowWidth);
    QCOMPARE(m_header->unit(), unit);
    QCOMPARE(m_header->tabWidth(), tabWidth);
    QCOMPARE(changed.size(), 1);
    m_header->hgroup1_resizeHandler(rowWidth);
    QCOMPARE(changed.size(), 1);
}

QUELVO_TEST_MAIN(TestHeader)
#include "tst_header.moc"
