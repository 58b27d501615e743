/*
 * Creates button skins on their own, without a button, and checks their states, colours, row
 * contents and icon alpha through properties and signals. Most tests are driven by tables that
 * name a skin and a property as text: makeSkin() turns the first into an object, and Qt's property
 * system reaches the second. The colour tests show that a skin's colours can't be changed by
 * assigning to them, though an assignment may still send signals. One test replaces the layout
 * profile shared by the process, so the order of the slots matters.
 */
#include "quelvotest.h"
#include "skins/button/buttonskin.h"
#include "utils/layoututils.h"
#include "utils/layoututilsquelvo.h"

#include <memory>

// The plain-button skins' behaviour: state rectangles, colours read through from the theme, the
// one-time row rule and the pressed Facebook icon.
class TestButtonSkins : public QObject
{
    Q_OBJECT
private slots:
    void stateRectangles_data();
    void stateRectangles();
    void coloursOfTheNetworkProfile_data();
    void coloursOfTheNetworkProfile();
    void assignmentsKeepNothing_data();
    void assignmentsKeepNothing();
    void plainFontColourOfTheSignUpSkin();
    // Qt Test runs the slots in the order declared here, so the tests that compare fixed colour
    // values run before this one sets another profile.
    void newProfileIsAnnounced();
    void translucentRowDecidesOnce_data();
    void translucentRowDecidesOnce();
    void facebookIconDimsWhilePressed();
};

namespace {

// The caller owns the skin. Any name not matched above the last line gives a SkinButtonFacebook.
std::unique_ptr<ButtonSkin> makeSkin(const QString &name)
{
    if (name == QLatin1String("SkinButtonDefault"))
        return std::make_unique<SkinButtonDefault>();
    if (name == QLatin1String("SkinButtonDefaultTranslucent"))
        return std::make_unique<SkinButtonDefaultTranslucent>();
    if (name == QLatin1String("SkinButtonDefaultTranslucentFontBlack"))
        return std::make_unique<SkinButtonDefaultTranslucentFontBlack>();
    if (name == QLatin1String("SkinButtonMenuTranslucent"))
        return std::make_unique<SkinButtonMenuTranslucent>();
    if (name == QLatin1String("SkinButtonCadastrar"))
        return std::make_unique<SkinButtonCadastrar>();
    return std::make_unique<SkinButtonFacebook>();
}

// A skin added here also needs its own branch in makeSkin(), or its rows would run against the
// Facebook skin.
const QStringList kSkins{
    "SkinButtonDefault",         "SkinButtonDefaultTranslucent", "SkinButtonDefaultTranslucentFontBlack",
    "SkinButtonMenuTranslucent", "SkinButtonCadastrar",          "SkinButtonFacebook"};

} // namespace

// One row per skin, all held to the same expectations: the state handling doesn't differ between
// them.
void TestButtonSkins::stateRectangles_data()
{
    QTest::addColumn<QString>("skin");
    for (const QString &skin : kSkins)
        QTest::newRow(qPrintable(skin)) << skin;
}

void TestButtonSkins::stateRectangles()
{
    QFETCH(QString, skin);
    const auto s = makeSkin(skin);
    QCOMPARE(s->minWidth(), 60);
    QCOMPARE(s->minHeight(), 60);
    QCOMPARE(s->currentState(), QStringLiteral("disabled"));
    QCOMPARE(s->shownRect(), QStringLiteral("bgRectDisabled"));
    // The rectangle of the starting state exists before any state is set.
    QCOMPARE(s->madeRects(), QStringList{"bgRectDisabled"});

    // Connected after construction, so the disabled rectangle is not counted: the two signals
    // expected below are for bgRect and bgRectDown.
    QSignalSpy made(s.get(), &ButtonSkin::madeRectsChanged);
    s->setCurrentState(QStringLiteral("up"));
    QCOMPARE(s->shownRect(), QStringLiteral("bgRect"));
    s->setCurrentState(QStringLiteral("over"));
    QCOMPARE(s->shownRect(), QStringLiteral("bgRect")); // the same rectangle as "up"
    s->setCurrentState(QStringLiteral("down"));
    QCOMPARE(s->shownRect(), QStringLiteral("bgRectDown"));
    s->setCurrentState(QStringLiteral("up"));
    s->setCurrentState(QStringLiteral("down"));
    // Each made once, in the order first needed, and reused afterwards.
    QCOMPARE(s->madeRects(), QStringList({"bgRectDisabled", "bgRect", "bgRectDown"}));
    // Five valid state changes, but only the first "up" and the first "down" make something new.
    QCOMPARE(made.count(), 2);

    // An unknown name is ignored and leaves the state as it was, with no fall back to "disabled".
    s->setCurrentState(QStringLiteral("pressed")); // no such state
    QCOMPARE(s->currentState(), QStringLiteral("down"));
}

void TestButtonSkins::coloursOfTheNetworkProfile_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("member");
    // Colours are plain 0xRRGGBB numbers without alpha, so they fit in an int.
    QTest::addColumn<int>("expected");
    QTest::newRow("default, up") << "SkinButtonDefault"
                                 << "buttonBackgroundColor" << 0xAA832D;
    QTest::newRow("default, down") << "SkinButtonDefault"
                                   << "buttonBackgroundColorDown" << 0xAA832D;
    QTest::newRow("default, disabled") << "SkinButtonDefault"
                                       << "buttonBackgroundColorDisabled" << 0xAA832D;
    QTest::newRow("default, text") << "SkinButtonDefault"
                                   << "buttonFontColor" << 0xFFFFFF;
    QTest::newRow("translucent, text") << "SkinButtonDefaultTranslucent"
                                       << "buttonFontColor" << 0x6E6E6E;
    QTest::newRow("font black, text") << "SkinButtonDefaultTranslucentFontBlack"
                                      << "buttonFontColor" << 0x6E6E6E;
    QTest::newRow("menu, fill") << "SkinButtonMenuTranslucent"
                                << "actionBarButtonColor" << 0xAA832D;
    QTest::newRow("menu, text") << "SkinButtonMenuTranslucent"
                                << "buttonFontColor" << 0x6E6E6E;
    QTest::newRow("menu, border") << "SkinButtonMenuTranslucent"
                                  << "colorMenuButtonBorder" << 0xFFFFFF;
    QTest::newRow("sign-up, up") << "SkinButtonCadastrar"
                                 << "buttonBackgroundColor" << 0xAA832D;
    // The only sign-up background that differs: up and disabled both give 0xAA832D, while pressed
    // gives 0x101010.
    QTest::newRow("sign-up, down is fixed") << "SkinButtonCadastrar"
                                            << "buttonBackgroundColorDown" << 0x101010;
    QTest::newRow("sign-up, disabled") << "SkinButtonCadastrar"
                                       << "buttonBackgroundColorDisabled" << 0xAA832D;
    QTest::newRow("sign-up, text") << "SkinButtonCadastrar"
                                   << "buttonFontColor" << 0xFFFFFF;
    // The three Facebook backgrounds are equal, so the pressed state shows in the icon instead, as
    // facebookIconDimsWhilePressed() checks.
    QTest::newRow("facebook, up") << "SkinButtonFacebook"
                                  << "buttonBackgroundColor" << 0x3B5998;
    QTest::newRow("facebook, down") << "SkinButtonFacebook"
                                    << "buttonBackgroundColorDown" << 0x3B5998;
    QTest::newRow("facebook, disabled") << "SkinButtonFacebook"
                                        << "buttonBackgroundColorDisabled" << 0x3B5998;
    QTest::newRow("facebook, text") << "SkinButtonFacebook"
                                    << "buttonFontColor" << 0xFFFFFF;
}

void TestButtonSkins::coloursOfTheNetworkProfile()
{
    QFETCH(QString, skin);
    QFETCH(QString, member);
    QFETCH(int, expected);
    const auto s = makeSkin(skin);
    // A misspelt property name would read as 0, which no row expects, so it can't pass unnoticed.
    QCOMPARE(s->property(member.toLatin1().constData()).toInt(), expected);
}

void TestButtonSkins::assignmentsKeepNothing_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("assigned");
    // Whether the assignment sends signals. That depends on the new value differing from the
    // current one, not on its being kept.
    QTest::addColumn<bool>("announced");
    QTest::newRow("a different text colour") << "SkinButtonDefault"
                                             << "buttonFontColor" << 0 << true;
    QTest::newRow("the theme's own text colour") << "SkinButtonDefault"
                                                 << "buttonFontColor" << 0xFFFFFF << false;
    // The pressed colour that doesn't follow the theme is treated the same way: announced, then
    // not kept.
    QTest::newRow("a different fixed pressed colour") << "SkinButtonCadastrar"
                                                      << "buttonBackgroundColorDown" << 0x00FF00 << true;
    QTest::newRow("facebook fill") << "SkinButtonFacebook"
                                   << "buttonBackgroundColor" << 0x123456 << true;
    QTest::newRow("translucent text") << "SkinButtonDefaultTranslucent"
                                      << "buttonFontColor" << 0x000000 << true;
}

// Assigning leaves the colour as it was. A differing value sends both signals once; an equal one
// sends neither.
void TestButtonSkins::assignmentsKeepNothing()
{
    QFETCH(QString, skin);
    QFETCH(QString, member);
    QFETCH(int, assigned);
    QFETCH(bool, announced);
    const auto s = makeSkin(skin);
    const QByteArray name = member.toLatin1();
    // Read first, because it is both the value that must survive and the old value the signal has
    // to report.
    const int before = s->property(name.constData()).toInt();
    QSignalSpy changes(s.get(), &ButtonSkin::propertyChange);
    QSignalSpy notify(s.get(), &ButtonSkin::coloursChanged);
    // True only for a declared, writable property. An unknown name would create a dynamic property
    // and return false.
    QVERIFY(s->setProperty(name.constData(), assigned));
    QCOMPARE(s->property(name.constData()).toInt(), before);
    QCOMPARE(changes.count(), announced ? 1 : 0);
    QCOMPARE(notify.count(), announced ? 1 : 0);
    if (announced)
        QCOMPARE(changes.first(), QVariantList({member, before, assigned}));
}

// The exception to assignmentsKeepNothing(): here a differing text colour is accepted by
// setProperty() and dropped without a signal, whereas SkinButtonDefault announces the same
// assignment.
void TestButtonSkins::plainFontColourOfTheSignUpSkin()
{
    SkinButtonCadastrar skin;
    QSignalSpy changes(&skin, &ButtonSkin::propertyChange);
    QSignalSpy notify(&skin, &ButtonSkin::coloursChanged);
    QVERIFY(skin.setProperty("buttonFontColor", 0));
    QCOMPARE(skin.buttonFontColor(), 0xFFFFFF);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(notify.count(), 0);
}

void TestButtonSkins::newProfileIsAnnounced()
{
    SkinButtonDefault skin;
    QSignalSpy notify(&skin, &ButtonSkin::coloursChanged);
    LayoutUtilsQuelvo profile;
    LayoutUtils::setLayoutAtual(&profile);
    // Nothing was called on the skin itself: setting the profile is enough to make it tell its
    // listeners to read the colours again.
    QCOMPARE(notify.count(), 1);
}

// The label counts as present when its text is not empty, the icon when the flag is true, and each
// is decided separately.
void TestButtonSkins::translucentRowDecidesOnce_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("labelIncluded");
    QTest::addColumn<bool>("iconIncluded");
    QTest::newRow("label and icon") << "Baixar" << true << true << true;
    QTest::newRow("icon alone") << "" << true << false << true;
    QTest::newRow("label alone") << "Baixar" << false << true << false;
    QTest::newRow("neither") << "" << false << false << false;
}

void TestButtonSkins::translucentRowDecidesOnce()
{
    QFETCH(QString, label);
    QFETCH(bool, icon);
    QFETCH(bool, labelIncluded);
    QFETCH(bool, iconIncluded);
    SkinButtonDefaultTranslucent skin;
    skin.rowCreated(label, icon);
    QCOMPARE(skin.labelIncluded(), labelIncluded);
    QCOMPARE(skin.iconIncluded(), iconIncluded);
    // This second call offers both parts. In the "neither" row both still stay out, which shows
    // that the first call settles the matter.
    skin.rowCreated(QStringLiteral("Later"), true); // what the button gets later changes nothing
    QCOMPARE(skin.labelIncluded(), labelIncluded);
    QCOMPARE(skin.iconIncluded(), iconIncluded);
}

void TestButtonSkins::facebookIconDimsWhilePressed()
{
    SkinButtonFacebook skin;
    skin.setCurrentState(QStringLiteral("up"));
    // A value other than 0.8 and full opacity, so that the check after release can tell a restored
    // alpha from a dimmed or reset one.
    skin.setIconAlpha(0.5);
    skin.setCurrentState(QStringLiteral("down"));
    // The pressed value replaces the one that was set rather than scaling it: 0.5 becomes 0.8, not
    // 0.4.
    QCOMPARE(skin.iconAlpha(), 0.8);
    QCOMPARE(skin.buttonBackgroundColorDown(), skin.buttonBackgroundColor()); // pressing keeps the colour
    skin.setCurrentState(QStringLiteral("up"));
    // The alpha set before the press comes back, so pressing must not overwrite it for good.
    QCOMPARE(skin.iconAlpha(), 0.5);
    skin.setCurrentState(QStringLiteral("over"));
    QCOMPARE(skin.iconAlpha(), 0.5);
}

QUELVO_TEST_MAIN(TestButtonSkins)
#include "tst_buttonskins.moc"
