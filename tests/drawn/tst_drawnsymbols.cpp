/*
 * Drives the state objects of buttons, icons and the background fill directly, without building a
 * window or loading QML. Each test makes its own object, calls pointer methods and setters in a
 * chosen order, and reads back opacities, flags and captions. The order around firstShown() is the
 * main theme: some effects start with that step, while writes made before it have to survive it.
 * Slots ending in _data supply the rows that the slot of the same name fetches with QFETCH. The
 * .moc include at the end is needed because the class with Q_OBJECT is declared in a .cpp file.
 */
#include "quelvotest.h"
#include "components/kesto/rects/backgroundfill.h"
#include "drawnbutton.h"
#include "drawnicon.h"

// The states behind the drawn buttons and icons, and the page background fill.
class TestDrawnSymbols : public QObject
{
    Q_OBJECT
private slots:
    void pressShowsTheHighlightOnceShown();
    void disablingAndEnablingAgain_data();
    void disablingAndEnablingAgain();
    void shareIconFollowsPortraitAndDisable();
    void heartSetText_data();
    void heartSetText();
    void heartTextSetterAndPrompt();
    void captionsAndTheirIcons();
    void iconPaintsAtEveryWrite_data();
    void iconPaintsAtEveryWrite();
    void iconFilledBeforeItIsShownStaysTrue();
    void backgroundFillKeepsItsAlpha();
};

void TestDrawnSymbols::pressShowsTheHighlightOnceShown()
{
    DrawnButton button;
    QSignalSpy clicks(&button, &DrawnButton::clicked);
    button.pointerPressed();
    QCOMPARE(button.fundoOpacity(), 0.0); // no highlight before the first-shown step
    QVERIFY(!button.buttonMode());
    button.click();
    QCOMPARE(clicks.count(), 1); // the ordinary click is there from the start

    button.firstShown();
    QVERIFY(button.buttonMode());
    button.pointerPressed();
    QCOMPARE(button.fundoOpacity(), 1.0);
    button.pointerLeft(); // before any release
    QCOMPARE(button.fundoOpacity(), 0.0);
    // A second press, so that the release has a highlight of its own to clear and does not just
    // find the 0 left by pointerLeft().
    button.pointerPressed();
    button.pointerReleased();
    QCOMPARE(button.fundoOpacity(), 0.0);
}

// Both orders of disable and first-shown have to end in the same look, so the test body runs once
// for each.
void TestDrawnSymbols::disablingAndEnablingAgain_data()
{
    QTest::addColumn<bool>("beforeShown");
    QTest::newRow("disabled once shown") << false;
    QTest::newRow("disabled before it is shown") << true;
}

void TestDrawnSymbols::disablingAndEnablingAgain()
{
    QFETCH(bool, beforeShown);
    DisablableDrawnButton button;
    // A new button reads as not enabled although nothing has disabled it, and it is not tinted
    // either. The grey look therefore follows a write of false, not the initial value of the flag.
    QVERIFY(!button.is_enabled());
    if (!beforeShown)
        button.firstShown();
    QVERIFY(!button.iconeTinted());
    // In the row that disables before showing, the flag has just read false, so this writes an
    // equal value. The setter still has to tint the icon and block input; an early return on "no
    // change" would break that row.
    button.setIs_enabled(false);
    if (beforeShown)
        button.firstShown();
    QVERIFY(button.iconeTinted()); // the first-shown step does not undo the disable
    QCOMPARE(button.iconeOpacity(), 1.0);
    QVERIFY(!button.inputEnabled());
    QSignalSpy clicks(&button, &DrawnButton::clicked);
    button.pointerPressed();
    button.click();
    QCOMPARE(button.fundoOpacity(), 0.0);
    QCOMPARE(clicks.count(), 0);

    // Enabling lifts the input block and the tint together. The icon's opacity is 1 both before
    // and after, so the disabled look comes from the tint and not from fading. The spy keeps
    // counting from the disabled phase: 0 clicks there, then 1 in total.
    button.setIs_enabled(true);
    QVERIFY(button.is_enabled());
    QVERIFY(!button.iconeTinted());
    QCOMPARE(button.iconeOpacity(), 1.0);
    QVERIFY(button.inputEnabled());
    button.pointerPressed();
    QCOMPARE(button.fundoOpacity(), 1.0);
    button.click();
    QCOMPARE(clicks.count(), 1);
}

// Portrait works on the icon's opacity, disabling on its tint, and the two meet in one place:
// disabling also brings a hidden icon back. Traced through: portrait gives 0, disable gives 1 with
// tint, portrait again gives 0 with tint, leaving portrait gives 1, and enabling while in portrait
// removes the tint but keeps 0.
void TestDrawnSymbols::shareIconFollowsPortraitAndDisable()
{
    ShareDrawnButton share;
    share.firstShown();
    QVERIFY(share.is_enabled());
    share.setIs_portrait(true);
    QCOMPARE(share.iconeOpacity(), 0.0);
    QSignalSpy clicks(&share, &DrawnButton::clicked);
    share.pointerPressed();
    QCOMPARE(share.fundoOpacity(), 1.0); // hiding the icon leaves the button working
    share.click();
    QCOMPARE(clicks.count(), 1);

    share.setIs_enabled(false); // the grey icon shows again
    QCOMPARE(share.iconeOpacity(), 1.0);
    QVERIFY(share.iconeTinted());
    // True was also the last value written to this property, so the setter has to act on a
    // repeated value to hide the icon that the disable brought back.
    share.setIs_portrait(true);
    QCOMPARE(share.iconeOpacity(), 0.0);
    QVERIFY(share.iconeTinted());
    share.setIs_portrait(false);
    QCOMPARE(share.iconeOpacity(), 1.0);
    share.setIs_portrait(true);
    share.setIs_enabled(true); // enabled again in portrait, the icon stays hidden
    QCOMPARE(share.iconeOpacity(), 0.0);
    QVERIFY(!share.iconeTinted());
}

// A value above zero counts as a number of likes: it is cut to a whole number and raises the
// caption. The test for "above zero" comes before the cut, since 0.5 is shown as "0" and still
// raises. Text is converted too, so " 1234.9" gives "1234". Other values are shown as they came,
// which is why " 0" keeps its space, and they leave the opacity alone.
void TestDrawnSymbols::heartSetText_data()
{
    QTest::addColumn<QVariant>("value"); // invalid: called without a value
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("raised"); // the caption comes to full opacity
    QTest::newRow("1500") << QVariant(1500) << "1500" << true;
    QTest::newRow("12.7") << QVariant(12.7) << "12" << true;
    QTest::newRow("0.5") << QVariant(0.5) << "0" << true;
    QTest::newRow("text 1234.9") << QVariant(QStringLiteral(" 1234.9")) << "1234" << true;
    QTest::newRow("0") << QVariant(0) << "0" << false;
    QTest::newRow("-3") << QVariant(-3) << "-3" << false;
    QTest::newRow("a word") << QVariant(QStringLiteral("Curtir")) << "Curtir" << false;
    QTest::newRow("a space and 0") << QVariant(QStringLiteral(" 0")) << " 0" << false;
    QTest::newRow("no value") << QVariant() << "" << false;
}

void TestDrawnSymbols::heartSetText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QFETCH(bool, raised);
    CoracaoDrawnButton heart;
    heart.firstShown();
    // Read after firstShown() and required to be below 1; otherwise a raised caption could not be
    // told from an untouched one.
    const qreal before = heart.textoOpacity();
    QVERIFY(before < 1);
    // The row with an invalid QVariant means a call with no argument at all. It goes through the
    // meta-object by name, as a script call would, and that finds the method only if it can be
    // invoked without parameters.
    if (value.isValid())
        heart.setText(value);
    else
        QVERIFY(QMetaObject::invokeMethod(&heart, "setText"));
    QCOMPARE(heart.texto(), shown);
    QCOMPARE(heart.text().toString(), shown);
    QCOMPARE(heart.textoOpacity(), raised ? 1.0 : before);
}

// Two ways of writing the caption behave differently. writeText() falls back to the prompt when
// the value is not a count, while setText() shows what it is given, even 0.
void TestDrawnSymbols::heartTextSetterAndPrompt()
{
    CoracaoDrawnButton heart;
    heart.setPrompt(QStringLiteral("Gostei"));
    QCOMPARE(heart.texto(), QStringLiteral("Gostei"));
    heart.firstShown(); // the prompt becomes "Curtir" without being shown
    QCOMPARE(heart.prompt(), QStringLiteral("Curtir"));
    QCOMPARE(heart.texto(), QStringLiteral("Gostei"));

    for (const QVariant &notACount : {QVariant(0), QVariant(QString()), QVariant(QStringLiteral("abc"))}) {
        heart.writeText(notACount);
        QCOMPARE(heart.texto(), QStringLiteral("Curtir"));
    }
    heart.writeText(7);
    QCOMPARE(heart.texto(), QStringLiteral("7"));
    heart.setPrompt(QStringLiteral("Amei")); // a count stays
    QCOMPARE(heart.texto(), QStringLiteral("7"));
    // setText(0) leaves "0" as the caption, which is not a count, so the next setPrompt() may
    // replace it. The same prompt was written just before, so the setter has to act on a repeated
    // value.
    heart.setText(0);
    heart.setPrompt(QStringLiteral("Amei")); // anything else becomes the prompt
    QCOMPARE(heart.texto(), QStringLiteral("Amei"));
    QCOMPARE(heart.textoOpacity(), 1.0); // nothing lowers it again
}

// The caption has two names on the balloon button, so it is written through one and read through
// the other. The cheio flag is shared between button and icon in both directions: a write on the
// button fills the icon, and clearing the icon reads back on the button.
void TestDrawnSymbols::captionsAndTheirIcons()
{
    BalaoDrawnButton balloon;
    balloon.setQuantidade(QStringLiteral("3"));
    QCOMPARE(balloon.text().toString(), QStringLiteral("3"));
    balloon.writeText(QStringLiteral("Comentar"));
    QCOMPARE(balloon.property("quantidade").toString(), QStringLiteral("Comentar"));
    balloon.setCheio(true);
    QVERIFY(balloon.icone()->cheio());
    QCOMPARE(balloon.icone()->preenchimentoOpacity(), 1.0);
    balloon.icone()->setCheio(false);
    QVERIFY(!balloon.cheio());

    EstrelaDrawnButton star;
    // The star's caption keeps the fraction, where the heart's setText() would cut 12.5 to 12. A
    // null value, the form in which a script's null arrives, becomes the word "null".
    star.writeText(12.5);
    QCOMPARE(star.texto(), QStringLiteral("12.5"));
    star.writeText(QVariant::fromValue(nullptr));
    QCOMPARE(star.texto(), QStringLiteral("null"));

    VerPostDrawnButton verPost; // a plain icon keeps the flag and paints nothing
    QVERIFY(!verPost.cheio());
    verPost.setCheio(true);
    QVERIFY(verPost.cheio());
    QCOMPARE(verPost.icone()->preenchimentoOpacity(), 0.0);
}

void TestDrawnSymbols::iconPaintsAtEveryWrite_data()
{
    QTest::addColumn<DrawnIcon::Kind>("kind");
    QTest::addColumn<bool>("outline"); // the empty look shows an outline layer
    QTest::newRow("star") << DrawnIcon::Star << true;
    QTest::newRow("balloon") << DrawnIcon::Balloon << false;
    QTest::newRow("heart") << DrawnIcon::Heart << false;
    QTest::newRow("dot") << DrawnIcon::Dot << false;
}

void TestDrawnSymbols::iconPaintsAtEveryWrite()
{
    QFETCH(DrawnIcon::Kind, kind);
    QFETCH(bool, outline);
    DrawnIcon icon(kind);
    icon.firstShown();
    QVERIFY(!icon.cheio()); // never written: the drawing's own look
    QCOMPARE(icon.preenchimentoOpacity(), 0.0);
    // The sequence repeats both true and false, so equal writes are checked as well as changes.
    // For the star, true gives fill 1 and outline 0; for the other kinds the second layer stays at
    // 1 and just the fill changes.
    for (bool cheio : {true, true, false, false, true}) {
        icon.setCheio(cheio);
        QCOMPARE(icon.cheio(), cheio);
        QCOMPARE(icon.preenchimentoOpacity(), cheio ? 1.0 : 0.0);
        if (outline)
            QCOMPARE(icon.vazioOpacity(), cheio ? 0.0 : 1.0);
        else
            QCOMPARE(icon.vazioOpacity(), 1.0);
    }
}

// The flag is written first and firstShown() follows, so that step has to leave the fill in place
// instead of going back to the empty look of an icon that was never written.
void TestDrawnSymbols::iconFilledBeforeItIsShownStaysTrue()
{
    DrawnIcon star(DrawnIcon::Star);
    star.setCheio(true);
    star.firstShown();
    QVERIFY(star.buttonMode());
    QVERIFY(star.cheio()); // the flag says what is painted
    QCOMPARE(star.preenchimentoOpacity(), 1.0);
    star.setCheio(false);
    QCOMPARE(star.vazioOpacity(), 1.0);
    QCOMPARE(star.preenchimentoOpacity(), 0.0);
    star.setCheio(true);
    QCOMPARE(star.preenchimentoOpacity(), 1.0);
}

// The colour number carries red, green and blue but no alpha, so writing it has to keep the alpha
// already set through setBack().
void TestDrawnSymbols::backgroundFillKeepsItsAlpha()
{
    BackgroundFill fill;
    QCOMPARE(fill.getRadiosX(), 0.0);
    QCOMPARE(fill.getRadiosY(), 0.0);
    QColor translucent(10, 20, 30);
    translucent.setAlphaF(0.5);
    fill.setBack(translucent);
    fill.setBackgroundColor(0xF16D6E);
    QCOMPARE(fill.getBackgroundColor(), 0xF16D6Eu);
    // Compared with what QColor stored and not with 0.5, because QColor keeps alpha as an integer
    // and 0.5 does not come back exactly.
    QCOMPARE(fill.back().alphaF(), translucent.alphaF());
    fill.setRadiosX(12.5);
    fill.setRadiosY(4);
    QCOMPARE(fill.getRadiosX(), 12.5);
    QCOMPARE(fill.getRadiosY(), 4.0);
}

QUELVO_TEST_MAIN(TestDrawnSymbols)
#include "tst_drawnsymbols.moc"
