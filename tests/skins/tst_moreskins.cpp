/*
 * Runs skin rule classes as plain C++ objects, without a window or QML, and compares what they
 * report with tables of expected values. A slot ending in _data fills the table, and Qt Test then
 * calls the slot of the same name once per row. Where a row names a class, a factory turns the
 * name into an object behind a base-class pointer, so one test body serves the whole family. The
 * tests share one piece of state, the edition forced through JoomlaUtils, which has to be set
 * before the skin under test is built.
 */
#include "quelvotest.h"
#include "skins/Scroller/scrollbarrules.h"
#include "skins/button/twolabelbuttonskin.h"
#include "skins/plinthcalloutskin.h"
#include "utils/joomlautils.h"

#include <QSignalSpy>
#include <memory>

// The two-label button skins' state rectangles and label rule, the scroll bars' write rules and the
// callout skin's fixed border and arrow size.
class TestMoreSkins : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each row of a data-driven slot, also when the row failed, so an
    // edition forced by one row can't leak into the next.
    void cleanup() { JoomlaUtils::setIsVelisaForTests(std::nullopt); }

    void twoLabelStateRectangles_data();
    void twoLabelStateRectangles();
    void emptyLabelsAreDecidedOnce_data();
    void emptyLabelsAreDecidedOnce();
    void datePickerArrowsTakeTheEditionColour_data();
    void datePickerArrowsTakeTheEditionColour();

    void scrollBarWrites_data();
    void scrollBarWrites();

    void calloutBorderIgnoresWhatIsWritten_data();
    void calloutBorderIgnoresWhatIsWritten();
    void calloutArrowFollowsTheDensityClass_data();
    void calloutArrowFollowsTheDensityClass();
};

namespace {

// A name that matches no branch yields SkinButtonDatePickerUP, so a new class needs its own branch
// here before a row can name it.
std::unique_ptr<TwoLabelButtonSkin> makeTwoLabelSkin(const QString &name)
{
    if (name == QLatin1String("SkinButtonQuelvo"))
        return std::make_unique<SkinButtonQuelvo>();
    if (name == QLatin1String("SkinButtonGreenColor"))
        return std::make_unique<SkinButtonGreenColor>();
    if (name == QLatin1String("SkinButtonGreyColor"))
        return std::make_unique<SkinButtonGreyColor>();
    if (name == QLatin1String("SkinButtonVerticalPinkColor"))
        return std::make_unique<SkinButtonVerticalPinkColor>();
    if (name == QLatin1String("SkinButtonTransparentData"))
        return std::make_unique<SkinButtonTransparentData>();
    if (name == QLatin1String("SkinButtonVerticalFooterVelisaDurvaneFavorito"))
        return std::make_unique<SkinButtonVerticalFooterVelisaDurvaneFavorito>();
    return std::make_unique<SkinButtonDatePickerUP>();
}

// The last class is again the fallback: an unlisted name gives a NeverVisibleHScrollBar.
std::unique_ptr<ScrollBarRules> makeBar(const QString &name)
{
    if (name == QLatin1String("AlwaysVisibleVScrollBar"))
        return std::make_unique<AlwaysVisibleVScrollBar>();
    if (name == QLatin1String("AlwaysVisibleHScrollBar"))
        return std::make_unique<AlwaysVisibleHScrollBar>();
    if (name == QLatin1String("NeverVisibleVScrollBar"))
        return std::make_unique<NeverVisibleVScrollBar>();
    return std::make_unique<NeverVisibleHScrollBar>();
}

} // namespace

void TestMoreSkins::twoLabelStateRectangles_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QString>("upAndOver"); // the rectangle of "up" and "over"; empty for none
    QTest::addColumn<QString>("disabled");
    QTest::newRow("Quelvo") << "SkinButtonQuelvo" << false << "bgRect"
                            << "bgRectDisabled";
    QTest::newRow("GreenColor") << "SkinButtonGreenColor" << false << "bgRect"
                                << "bgRectDisabled";
    QTest::newRow("GreyColor") << "SkinButtonGreyColor" << false << "bgRect"
                               << "bgRectDisabled";
    QTest::newRow("VerticalPinkColor") << "SkinButtonVerticalPinkColor" << true << "bgRect"
                                       << "bgRectDisabled";
    // With no rectangle for "disabled", this skin starts out showing nothing, and the made list
    // shrinks to bgRect and bgRectDown.
    QTest::newRow("TransparentData") << "SkinButtonTransparentData" << false << "bgRect" << QString();
    QTest::newRow("VerticalFooterFavorito")
        << "SkinButtonVerticalFooterVelisaDurvaneFavorito" << true << QString() << "bgRectDisabled";
    QTest::newRow("DatePickerUP") << "SkinButtonDatePickerUP" << false << QString() << "bgRectDisabled";
}

void TestMoreSkins::twoLabelStateRectangles()
{
    QFETCH(QString, skin);
    QFETCH(bool, vertical);
    QFETCH(QString, upAndOver);
    QFETCH(QString, disabled);
    const auto s = makeTwoLabelSkin(skin);
    QCOMPARE(s->vertical(), vertical);
    // A new skin is in "disabled" before any state is set. Its rectangle is therefore the first
    // one made, which is why the expected list further down starts with it.
    QCOMPARE(s->currentState(), QStringLiteral("disabled"));
    QCOMPARE(s->shownRect(), disabled);

    s->setCurrentState(QStringLiteral("up"));
    QCOMPARE(s->shownRect(), upAndOver);
    s->setCurrentState(QStringLiteral("over"));
    QCOMPARE(s->shownRect(), upAndOver);
    s->setCurrentState(QStringLiteral("down"));
    QCOMPARE(s->shownRect(), QStringLiteral("bgRectDown"));
    s->setCurrentState(QStringLiteral("disabled"));
    QCOMPARE(s->shownRect(), disabled);
    // Only rectangles that a state shows are ever made.
    QStringList made{disabled, upAndOver, QStringLiteral("bgRectDown")};
    // A state without a rectangle must not leave an entry, so the empty names go. The comparison
    // depends on order, that of first showing: the pink skin gives bgRectDisabled, bgRect,
    // bgRectDown, while the footer skin, with nothing for "up", gives bgRectDisabled, bgRectDown.
    // Showing "over" and returning to "disabled" add no second entry.
    made.removeAll(QString());
    QCOMPARE(s->madeRects(), made);
}

void TestMoreSkins::emptyLabelsAreDecidedOnce_data()
{
    QTest::addColumn<QString>("mainText");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<bool>("displayIncluded");
    QTest::addColumn<bool>("iconIncluded");
    QTest::newRow("both") << "Ok"
                          << ">" << true << true;
    QTest::newRow("main only") << "Ok" << QString() << true << false;
    QTest::newRow("second only") << QString() << ">" << false << true;
    QTest::newRow("neither") << QString() << QString() << false << false;
}

void TestMoreSkins::emptyLabelsAreDecidedOnce()
{
    QFETCH(QString, mainText);
    QFETCH(QString, secondText);
    QFETCH(bool, displayIncluded);
    QFETCH(bool, iconIncluded);
    SkinButtonGreenColor skin;
    // Until the label group is created both labels count as included; the first
    // labelGroupCreated() call is what can take one out.
    QVERIFY(skin.labelDisplayIncluded() && skin.labelIconIncluded());
    skin.labelGroupCreated(mainText, secondText);
    QCOMPARE(skin.labelDisplayIncluded(), displayIncluded);
    QCOMPARE(skin.labelIconIncluded(), iconIncluded);
    // Later texts change nothing: a label given text stays out, a label emptied keeps its room.
    skin.labelGroupCreated(mainText.isEmpty() ? "Ok" : QString(), secondText.isEmpty() ? ">" : QString());
    // In the row "main only" the second call passes an empty main text and ">", yet the answers
    // stay true and false.
    QCOMPARE(skin.labelDisplayIncluded(), displayIncluded);
    QCOMPARE(skin.labelIconIncluded(), iconIncluded);
}

void TestMoreSkins::datePickerArrowsTakeTheEditionColour_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<int>("colour");
    QTest::newRow("personality") << true << 0xF58380;
    QTest::newRow("network") << false << 0xCEB76B;
}

void TestMoreSkins::datePickerArrowsTakeTheEditionColour()
{
    QFETCH(bool, velisa);
    QFETCH(int, colour);
    // This has to come before the skin is built: a skin made earlier would keep the colour of the
    // edition in force at that moment.
    JoomlaUtils::setIsVelisaForTests(velisa);
    SkinButtonDatePickerUP skin;
    QCOMPARE(skin.fillColorDown(), colour);
    QCOMPARE(skin.fillColorDisabled(), colour);
    // Taken once, when the skin is built.
    JoomlaUtils::setIsVelisaForTests(!velisa);
    QCOMPARE(skin.fillColorDown(), colour);
}

void TestMoreSkins::scrollBarWrites_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<qreal>("alpha"); // after writing 0.5, then 1
    QTest::addColumn<bool>("shown");  // after writing false, then true
    QTest::addColumn<bool>("included");
    QTest::newRow("AlwaysVisibleVScrollBar") << "AlwaysVisibleVScrollBar" << 1.0 << true << false;
    // The one bar here that takes part in the layout; its vertical counterpart stays out even
    // after true is written.
    QTest::newRow("AlwaysVisibleHScrollBar") << "AlwaysVisibleHScrollBar" << 1.0 << true << true;
    QTest::newRow("NeverVisibleVScrollBar") << "NeverVisibleVScrollBar" << 0.0 << false << false;
    QTest::newRow("NeverVisibleHScrollBar") << "NeverVisibleHScrollBar" << 0.0 << false << false;
}

void TestMoreSkins::scrollBarWrites()
{
    QFETCH(QString, bar);
    QFETCH(qreal, alpha);
    QFETCH(bool, shown);
    QFETCH(bool, included);
    const auto b = makeBar(bar);
    // Before anything is written, and after each write, the bar holds what its rules allow.
    auto check = [&] {
        // A failed QCOMPARE returns from the lambda, not from the test: the failure is recorded
        // and the writes that follow still run.
        QCOMPARE(b->alpha(), alpha);
        QCOMPARE(b->shown(), shown);
        QCOMPARE(b->includeInLayout(), included);
        QCOMPARE(b->scaleX(), 1.0);
        QCOMPARE(b->scaleY(), 1.0);
    };
    check();
    b->setAlpha(0.5);
    b->setShown(false);
    b->setIncludeInLayout(false);
    b->setScaleX(2);
    b->setScaleY(0);
    // Alpha and visibility are compared between the two rounds of writes, the layout flag after
    // the second. The scales are not written again, so the last check() proves that the 2 and the
    // 0 had no effect.
    QCOMPARE(b->alpha(), alpha);
    QCOMPARE(b->shown(), shown);
    b->setAlpha(1);
    b->setShown(true);
    b->setIncludeInLayout(true);
    check();
}

void TestMoreSkins::calloutBorderIgnoresWhatIsWritten_data()
{
    QTest::addColumn<bool>("velisa");
    QTest::addColumn<int>("colour");
    QTest::newRow("personality") << true << 0xF16D6E;
    QTest::newRow("network") << false << 0xAA832D;
}

void TestMoreSkins::calloutBorderIgnoresWhatIsWritten()
{
    QFETCH(bool, velisa);
    QFETCH(int, colour);
    JoomlaUtils::setIsVelisaForTests(velisa);
    PlinthCalloutSkin skin;
    auto check = [&] {
        QCOMPARE(int(skin.calloutBorderColor()), colour);
        QCOMPARE(int(skin.calloutArrow()->arrowBorderColor()), colour);
        // QColor built from a QRgb ignores the alpha byte, so 0xF16D6E means opaque 241, 109, 110
        // and not a transparent colour.
        QCOMPARE(skin.borderColour(), QColor(QRgb(colour)));
        QCOMPARE(skin.calloutBorderThickness(), 3.0);
        QCOMPARE(skin.calloutArrow()->arrowBorderThickness(), 3.0);
    };
    check();
    // Neither write may reach the skin or its arrow: check() still expects the edition's colour
    // and a thickness of 3.
    skin.setCalloutBorderColor(0x123456);
    skin.setCalloutBorderThickness(12);
    check();
    QVERIFY(!skin.contentBackgroundInset());
    QCOMPARE(skin.frameThickness(), 0.0);
    QVERIFY(!skin.useBackgroundGradient());
    QVERIFY(!skin.calloutArrow()->useBackgroundGradient());
}

void TestMoreSkins::calloutArrowFollowsTheDensityClass_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<QSizeF>("arrow");
    QTest::newRow("320") << 320 << QSizeF(60, 30);
    QTest::newRow("240") << 240 << QSizeF(45, 15);
    // Densities below and above the two listed ones share one size, so 27 by 9 is a fallback and
    // not a scaled value: 120 and 640 get the same arrow.
    for (int other : {120, 160, 480, 640})
        QTest::newRow(qPrintable(QString::number(other))) << other << QSizeF(27, 9);
}

void TestMoreSkins::calloutArrowFollowsTheDensityClass()
{
    QFETCH(int, density);
    QFETCH(QSizeF, arrow);
    PlinthCalloutSkin skin(density, false);
    QCOMPARE(QSizeF(skin.arrowWidth(), skin.arrowHeight()), arrow);
    // The application is authored for 240.
    PlinthCalloutSkin app;
    QCOMPARE(QSizeF(app.arrowWidth(), app.arrowHeight()), QSizeF(45, 15));
}

// The Q_OBJECT class is defined in this source file, so its moc code has to be included after it;
// without that the class would lack its meta-object.
QUELVO_TEST_MAIN(TestMoreSkins)
#include "tst_moreskins.moc"
