/*
 * Checks the numbers the text-input skins compute, with the skins as plain objects and no text
 * field on screen. A test sets paddings, font or text height and size, then reads measured sizes
 * or rectangles, which must follow from the values just set. Three skins share the TextSkinFamily
 * rules and are made by name through family(), while NativeTextAreaSkinOrvani is built directly
 * and follows rules of its own, such as counting the right padding. Each test builds its own
 * skins, so no slot depends on another.
 */
#include "quelvotest.h"
#include "skins/inputText/textinputskin.h"

#include <memory>

// Where the text-input skins put the text field and the prompt, how large they measure and how they
// draw their background.
class TestTextInputSkins : public QObject
{
    Q_OBJECT
private slots:
    void characterWidth_data();
    void characterWidth();
    void familyMeasurement_data();
    void familyMeasurement();
    void familyLayout_data();
    void familyLayout();
    void familyBackgroundIgnoresTheHostsAlpha();
    void iosKeyboardDropsTheBottomPadding();
    void nativeAreaDefaultHeight_data();
    void nativeAreaDefaultHeight();
    void nativeAreaLayoutAndBackground();
};

namespace {

// Names other than the two compared here give a SkinTextInputVD, and the iOS behaviour stays off
// unless asked for.
std::unique_ptr<TextSkinFamily> family(const QString &name, bool ios = false)
{
    if (name == QLatin1String("SkinTextAreaVD"))
        return std::make_unique<SkinTextAreaVD>(ios, nullptr);
    if (name == QLatin1String("SkinDefaultTextInput"))
        return std::make_unique<SkinDefaultTextInput>(ios, nullptr);
    return std::make_unique<SkinTextInputVD>(ios, nullptr);
}

} // namespace

void TestTextInputSkins::characterWidth_data()
{
    QTest::addColumn<qreal>("fontSize");
    QTest::addColumn<qreal>("expected");
    QTest::newRow("16") << 16.0 << 14.0;
    QTest::newRow("15.5 keeps the whole part") << 15.5 << 13.0;
    QTest::newRow("3.9 is at least 1") << 3.9 << 1.0;
    // The lower limit of 1 keeps the measured width growing with the maximum number of characters
    // even when the font size is 0.
    QTest::newRow("0 is at least 1") << 0.0 << 1.0;
}

void TestTextInputSkins::characterWidth()
{
    QFETCH(qreal, fontSize);
    QFETCH(qreal, expected);
    QCOMPARE(TextSkinFamily::characterWidth(fontSize), expected);
}

void TestTextInputSkins::familyMeasurement_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<qreal>("sampleLine"); // below 0: no text field
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    const qreal pad = TextSkinFamily::kTextFieldWidthPadding;
    // The 14 is characterWidth(16) and the 8 is the left padding, so the text needs 140 + 8 plus
    // the class's own allowance. The height is top padding, sample line and bottom padding: 6 + 22
    // + 4 = 32.
    QTest::newRow("ten characters") << "SkinTextInputVD" << 10 << 22.0 << 14 * 10 + 8 + pad << 6 + 22.0 + 4;
    QTest::newRow("no maximum: the base width") << "SkinTextInputVD" << 0 << 22.0 << 300.0 << 32.0;
    // A negative sample line stands for a missing text field, so the font size takes its place: 6
    // + 16 + 4 = 26.
    QTest::newRow("no text field: the font size") << "SkinDefaultTextInput" << 0 << -1.0 << 300.0 << 6 + 16.0 + 4;
    QTest::newRow("a multi-line area is one line high") << "SkinTextAreaVD" << 0 << 22.0 << 300.0 << 32.0;
}

void TestTextInputSkins::familyMeasurement()
{
    QFETCH(QString, skin);
    QFETCH(int, maxChars);
    QFETCH(qreal, sampleLine);
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    const auto s = family(skin);
    s->setPaddingLeft(8);
    s->setPaddingTop(6);
    s->setPaddingBottom(4);
    s->setPaddingRight(50); // counts as 0
    s->setFontSize(16);
    s->setMaxChars(maxChars);
    s->setSampleLineHeight(sampleLine);
    QCOMPARE(s->measuredWidth(), width);
    QCOMPARE(s->measuredHeight(), height);
}

// The text is centred in the height left by the paddings, then moved down by the top padding. For
// a height of 50 that is (50 - 10 - 21) / 2 = 9.5, rounded to 10, plus 6 = 16. The field is the
// text height plus the bottom padding, 21 + 4 = 25, whatever the control's height.
void TestTextInputSkins::familyLayout_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<QRectF>("field");
    QTest::addColumn<QRectF>("prompt");
    QTest::addColumn<QRectF>("border");
    // 200 wide, paddings left 10, top 6, bottom 4, text 21 high: usable height h - 10.
    QTest::newRow("form field") << "SkinTextInputVD" << 50.0 << QRectF(10, 6 + 10, 190, 25) << QRectF(10, 16, 190, 25)
                                << QRectF(0, 0, 200, 50);
    QTest::newRow("area") << "SkinTextAreaVD" << 50.0 << QRectF(10, 16, 190, 25) << QRectF(10, 16, 190, 25)
                          << QRectF(0, 0, 200, 50);
    // The search box: the text starts at the left edge, the prompt after the padding, no border.
    QTest::newRow("search box") << "SkinDefaultTextInput" << 50.0 << QRectF(0, 16, 200, 25) << QRectF(10, 16, 190, 25)
                                << QRectF();
    // (40 - 10 - 21) / 2 = 4.5 rounds up to 5.
    QTest::newRow("a half rounds up") << "SkinTextInputVD" << 40.0 << QRectF(10, 11, 190, 25) << QRectF(10, 11, 190, 25)
                                      << QRectF(0, 0, 200, 40);
    // A control lower than its text: the text top falls above the top padding.
    QTest::newRow("lower than the text") << "SkinTextInputVD" << 20.0 << QRectF(10, 1, 190, 25)
                                         << QRectF(10, 1, 190, 25) << QRectF(0, 0, 200, 20);
    // (0 - 10 - 21) / 2 = -15.5 becomes -15, and 6 - 15 = -9. Halves go up below zero too;
    // rounding away from zero, as std::round does, would give -10.
    QTest::newRow("much lower") << "SkinTextInputVD" << 0.0 << QRectF(10, -9, 190, 25) << QRectF(10, -9, 190, 25)
                                << QRectF(0, 0, 200, 0);
}

void TestTextInputSkins::familyLayout()
{
    QFETCH(QString, skin);
    QFETCH(qreal, height);
    QFETCH(QRectF, field);
    QFETCH(QRectF, prompt);
    QFETCH(QRectF, border);
    const auto s = family(skin);
    s->setPaddingLeft(10);
    s->setPaddingTop(6);
    s->setPaddingBottom(4);
    s->setTextHeight(21);
    s->setWidth(200);
    s->setHeight(height);
    QCOMPARE(s->textFieldRect(), field);
    QCOMPARE(s->promptRect(), prompt);
    QCOMPARE(s->borderRect(), border);
    // The background lies 1 inside each edge and is not clamped: at height 0 the expected
    // rectangle is -2 high.
    QCOMPARE(s->backgroundRect(), QRectF(1, 1, 198, height - 2));
    QCOMPARE(s->cornerRadius(), 2.0);
}

void TestTextInputSkins::familyBackgroundIgnoresTheHostsAlpha()
{
    SkinTextInputVD skin(false, nullptr);
    // The family keeps its own 0.8 whether the host's value is set or reset, unlike the native
    // area below, which takes the host's value.
    skin.setContentBackgroundAlpha(0.3);
    QCOMPARE(skin.backgroundAlpha(), 0.8);
    skin.resetContentBackgroundAlpha();
    QCOMPARE(skin.backgroundAlpha(), 0.8);
}

void TestTextInputSkins::iosKeyboardDropsTheBottomPadding()
{
    for (const bool ios : {true, false}) {
        SkinTextInputVD skin(ios, nullptr);
        skin.setPaddingBottom(4);
        skin.setTextHeight(20);
        skin.setWidth(100);
        skin.setHeight(40);
        // Text height plus bottom padding, 20 + 4. While editing on iOS the 4 is dropped, and
        // closing the keyboard brings it back; elsewhere the field never changes.
        QCOMPARE(skin.textFieldRect().height(), 24.0);
        skin.softKeyboardActivating(true); // prevented: nothing happens
        QVERIFY(!skin.isEditing());
        skin.softKeyboardActivating();
        QCOMPARE(skin.isEditing(), ios);
        QCOMPARE(skin.textFieldRect().height(), ios ? 20.0 : 24.0);
        skin.softKeyboardDeactivate();
        QVERIFY(!skin.isEditing());
        QCOMPARE(skin.textFieldRect().height(), 24.0);
    }
}

// The heights are fixed per density and not scaled from 70: scaling would give about 93 at 320,
// where 106 is expected. A density without an entry of its own, such as 213, gets the same 53 as
// 160.
void TestTextInputSkins::nativeAreaDefaultHeight_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("height");
    QTest::newRow("640") << 640 << 212;
    QTest::newRow("480") << 480 << 140;
    QTest::newRow("320") << 320 << 106;
    QTest::newRow("240, the design density") << 240 << 70;
    QTest::newRow("120") << 120 << 35;
    QTest::newRow("160") << 160 << 53;
    QTest::newRow("any other") << 213 << 53;
}

void TestTextInputSkins::nativeAreaDefaultHeight()
{
    QFETCH(int, dpi);
    QFETCH(int, height);
    NativeTextAreaSkinOrvani skin;
    // Before a density is set the skin answers with the height for 240.
    QCOMPARE(skin.defaultHeight(), 70);
    skin.setApplicationDpi(dpi);
    QCOMPARE(skin.measuredHeight(), qreal(height));
}

void TestTextInputSkins::nativeAreaLayoutAndBackground()
{
    NativeTextAreaSkinOrvani skin;
    skin.setPaddingLeft(8);
    skin.setPaddingTop(6);
    skin.setPaddingRight(12);
    skin.setPaddingBottom(4);
    skin.setWidth(300);
    skin.setHeight(90);
    // All four paddings count here: 300 - 8 - 12 = 280 wide and 90 - 6 - 4 = 80 high.
    QCOMPARE(skin.textFieldRect(), QRectF(8, 6, 280, 80));
    QCOMPARE(skin.promptRect(), skin.textFieldRect());
    QCOMPARE(skin.backgroundRect(), QRectF(0, 0, 300, 90));
    QCOMPARE(skin.innerBackgroundRect(), QRectF(1, 1, 298, 88));
    QCOMPARE(skin.backgroundAlpha(), 1.0); // no alpha from the host: opaque
    skin.setContentBackgroundAlpha(0.5);
    QCOMPARE(skin.backgroundAlpha(), 0.5);

    // Smaller than its paddings: the text never goes below 0 by 0.
    skin.setWidth(10);
    // The paddings need 20 by 10, so the plain sums would be -10 and -5. Both are held at 0 while
    // the corner stays at 8, 6.
    skin.setHeight(5);
    QCOMPARE(skin.textFieldRect(), QRectF(8, 6, 0, 0));
}

QUELVO_TEST_MAIN(TestTextInputSkins)
#include "tst_textinputskins.moc"
