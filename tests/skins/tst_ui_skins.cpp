/*
 * Loads one QML scene into a real window and checks what the skins show when their controls are
 * disabled, hovered, pressed or dragged. initTestCase() builds the scene once; the slots then find
 * controls by objectName and reach a skin's parts inside their control. Since the window is
 * shared, a change made by one slot is still there for the next, so the slots that press or
 * disable a button release and enable it again. cleanupTestCase() can save a picture of the final
 * window before taking it down.
 */
#include "quelvotest.h"
#include "skins/button/buttonskin.h"
#include "skins/button/twolabelbuttonskin.h"
#include "utils/joomlautils.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The skins' layouts: buttons in their state rectangles and theme colours, and where the text-input
// skins put the text, the prompt and the border. QUELVO_SCREENSHOTS=<folder> saves the window.
class TestUiSkins : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void emptyButtonsKeepTheirMinimumSize_data();
    void emptyButtonsKeepTheirMinimumSize();
    void defaultButtonFollowsItsButton();
    void facebookButtonDimsItsIconWhilePressed();
    void translucentRowLeavesOutWhatWasMissing();
    void menuButtonShowsItsLabelOnly();
    void twoLabelButtonShowsItsStateRectangle();
    void twoLabelButtonLeavesOutAnEmptyLabel();
    void twoLabelSkinsLayOutTheirLabels_data();
    void twoLabelSkinsLayOutTheirLabels();
    void twoLabelSkinsShowTheirStatesBackgrounds_data();
    void twoLabelSkinsShowTheirStatesBackgrounds();
    void scrollerSkinsShowOrHideTheirBars_data();
    void scrollerSkinsShowOrHideTheirBars();
    void textInputSkinsPlaceTextAndPrompt();

private:
    // Searches the whole window and gives nullptr when nothing has the name. It suits the
    // controls, whose names are unique in the scene; names such as "bgRect" occur in many buttons
    // and need part().
    QQuickItem *item(const QString &name) const { return m_window->findChild<QQuickItem *>(name); }
    // Limits the search to one button. It gives nullptr both for an unknown button and for a part
    // the skin doesn't have, and some tests rely on the latter to prove that an item is absent.
    QQuickItem *part(const QString &button, const QString &name) const
    {
        QQuickItem *host = item(button);
        return host ? host->findChild<QQuickItem *>(name) : nullptr;
    }
    // The item a state rectangle's loader shows, or nullptr while it is not made.
    QQuickItem *rect(const QString &button, const QString &name) const
    {
        // The loader carries the rectangle's name, so part() tells whether the loader exists and
        // is visible, while this tells whether it has made its rectangle. A loader's "item" is
        // null until something is loaded.
        QQuickItem *loader = part(button, name);
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }
    // The way from a button to its C++ rules: the button's contentItem is the skin, and the skin's
    // "logic" property holds the ButtonSkin. The button has to exist, because the result of item()
    // is used unchecked; a skin without such a property gives nullptr.
    ButtonSkin *logic(const QString &button) const
    {
        QQuickItem *skin = item(button)->property("contentItem").value<QQuickItem *>();
        return skin ? skin->property("logic").value<ButtonSkin *>() : nullptr;
    }

    // Members are destroyed in reverse order, so the window goes before the engine that made its
    // items, and the folder with the icon is removed last.
    QTemporaryDir m_dir;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestUiSkins::initTestCase()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::white);
    // The scene loads its icon by URL, so the generated image has to be a file on disk before the
    // QML is created.
    QVERIFY(icon.save(m_dir.filePath("icon.png")));
    m_engine = std::make_unique<QQmlEngine>();
    // The scene's Quelvo modules are looked up below this resource path; without it their imports
    // would fail and the component would not become ready.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    // The bindings on iconUrl are evaluated while the scene is created, so the name has to be in
    // the context by then.
    m_engine->rootContext()->setContextProperty("iconUrl", QUrl::fromLocalFile(m_dir.filePath("icon.png")));
    QQmlComponent component(m_engine.get());
    // The scene holds the cases the slots look for: six buttons with neither text nor icon,
    // buttons with one of the two or both, two-label buttons with their default skin and with six
    // others, three scrollers and three text controls. Each skin set as a contentItem gets its own
    // button as host through the id. The scrollers are 60 by 60 over content of 200 by 200, so
    // there is room to drag in both directions.
    component.setData(R"(
        import QtQuick
        import QtQuick.Templates as T
        import Quelvo.Core as Core
        import Quelvo.Ui
        Window {
            width: 480; height: 1000; visible: true; color: "#ffffff"
            Column {
                x: 20; y: 20; spacing: 12; width: 440
                Row {
                    spacing: 8
                    T.Button { id: e1; objectName: "emptyDefault"; contentItem: SkinButtonDefault { host: e1 } }
                    T.Button { id: e2; objectName: "emptyTranslucent"; contentItem: SkinButtonDefaultTranslucent { host: e2 } }
                    T.Button { id: e3; objectName: "emptyFontBlack"; contentItem: SkinButtonDefaultTranslucentFontBlack { host: e3 } }
                    T.Button { id: e4; objectName: "emptyMenu"; contentItem: SkinButtonMenuTranslucent { host: e4 } }
                    T.Button { id: e5; objectName: "emptyCadastrar"; contentItem: SkinButtonCadastrar { host: e5 } }
                    T.Button { id: e6; objectName: "emptyFacebook"; contentItem: SkinButtonFacebook { host: e6 } }
                }
                Row {
                    spacing: 8
                    TwoLabelButton { objectName: "twoLabels"; text: "Enviar"; iconText: ">"; hoverEnabled: true }
                    TwoLabelButton { objectName: "mainLabelOnly"; text: "Cancelar"; primary: true }
                    TwoLabelButton { objectName: "noLabels" }
                }
                Flow {
                    width: 440; spacing: 6
                    TwoLabelButton { id: t1; objectName: "green"; text: "Sim"; iconText: "1"
                                     contentItem: SkinButtonGreenColor { host: t1 } }
                    TwoLabelButton { id: t2; objectName: "grey"; text: "Nao"; iconText: "2"
                                     contentItem: SkinButtonGreyColor { host: t2 } }
                    TwoLabelButton { id: t3; objectName: "pink"; text: "Rosa"; iconText: "3"
                                     contentItem: SkinButtonVerticalPinkColor { host: t3 } }
                    TwoLabelButton { id: t4; objectName: "transparent"; text: "Data"; iconText: "4"
                                     contentItem: SkinButtonTransparentData { host: t4 } }
                    TwoLabelButton { id: t5; objectName: "favorito"; text: "Salvar"; iconText: "5"
                                     contentItem: SkinButtonVerticalFooterVelisaDurvaneFavorito { host: t5 } }
                    TwoLabelButton { id: t6; objectName: "datePicker"; text: "+"; iconText: "6"
                                     contentItem: SkinButtonDatePickerUP { host: t6 } }
                }
                Row {
                    spacing: 8
                    component Scroller: Flickable {
                        required property Item skin
                        width: 60; height: 60; clip: true
                        contentWidth: 200; contentHeight: 200
                        T.ScrollBar.vertical: skin.verticalScrollBar
                        T.ScrollBar.horizontal: skin.horizontalScrollBar
                        Rectangle { width: 200; height: 200; color: "#cccccc" }
                    }
                    AlwaysVisibleScrollerSkin { id: always }
                    NeverVisibleScrollerSkin { id: never }
                    ScrollerSkinVelisa { id: velisa }
                    Scroller { objectName: "alwaysScroller"; skin: always }
                    Scroller { objectName: "neverScroller"; skin: never }
                    Scroller { objectName: "velisaScroller"; skin: velisa }
                }
                T.Button { id: b1; objectName: "default"; width: 440; text: "Entrar"; font.pixelSize: 20
                           contentItem: SkinButtonDefault { host: b1 } }
                T.Button { id: b2; objectName: "facebook"; width: 440; text: "Entrar com Facebook"; font.pixelSize: 20
                           icon.source: iconUrl; contentItem: SkinButtonFacebook { host: b2 } }
                T.Button { id: b3; objectName: "cadastrar"; width: 440; text: "Criar conta"; font.pixelSize: 20
                           contentItem: SkinButtonCadastrar { host: b3 } }
                T.Button { id: b4; objectName: "iconOnly"; icon.source: iconUrl
                           contentItem: SkinButtonDefaultTranslucent { host: b4 } }
                T.Button { id: b5; objectName: "labelOnly"; text: "Baixar"; font.pixelSize: 20
                           contentItem: SkinButtonDefaultTranslucent { host: b5 } }
                T.Button { id: b6; objectName: "link"; text: "Esqueci minha senha"; font.pixelSize: 18
                           contentItem: SkinButtonDefaultTranslucentFontBlack { host: b6 } }
                T.Button { id: b7; objectName: "menu"; text: "Menu"; font.pixelSize: 18; icon.source: iconUrl
                           contentItem: SkinButtonMenuTranslucent { host: b7 } }
                TextInputRestrictVelisaDurvane { objectName: "form"; width: 440; placeholderText: "E-mail" }
                TextInputRestrictVelisaDurvane {
                    objectName: "search"; width: 440; placeholderText: "Buscar"
                    skin: Core.SkinDefaultTextInput { paddingLeft: 10; paddingTop: 8; paddingBottom: 8 }
                }
                TextAreaRestrictVelisaDurvane {
                    objectName: "comment"; width: 440
                    area.placeholderText: "Comentar"
                    skin: Core.NativeTextAreaSkinOrvani {
                        paddingLeft: 12; paddingTop: 10; paddingRight: 8; paddingBottom: 6
                        contentBackgroundAlpha: 0.5
                    }
                }
            }
        })",
                      QUrl(QStringLiteral("qrc:/tst_ui_skins.qml")));
    // A syntax error or an unknown type in the scene shows up here, and errorString() puts the QML
    // messages into the test log.
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // create() hands the root object to the caller, so m_window owns it from here. The cast gives
    // nullptr if creation failed or the root is not a window, which the next check catches.
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY(m_window);
    // Mouse events and visibility mean little before the window is on screen, so the slots start
    // after it has been exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestUiSkins::cleanupTestCase()
{
    const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS");
    // The picture has to be taken while the window still exists, and it shows the controls as the
    // last slot left them.
    if (!folder.isEmpty())
        m_window->grabWindow().save(folder + "/skins.png");
    // The window goes first: its items and bindings belong to the engine and must not outlive it.
    m_window.reset();
    m_engine.reset();
}

void TestUiSkins::emptyButtonsKeepTheirMinimumSize_data()
{
    QTest::addColumn<QString>("button");
    for (const char *name :
         {"emptyDefault", "emptyTranslucent", "emptyFontBlack", "emptyMenu", "emptyCadastrar", "emptyFacebook"})
        QTest::newRow(name) << name;
}

// The scene gives these buttons no size, text or icon, so a width and height of at least 60 can't
// come from their content.
void TestUiSkins::emptyButtonsKeepTheirMinimumSize()
{
    QFETCH(QString, button);
    QQuickItem *b = item(button);
    QVERIFY(b);
    QVERIFY(b->width() >= 60);
    QVERIFY(b->height() >= 60);
}

void TestUiSkins::defaultButtonFollowsItsButton()
{
    QQuickItem *b = item("default");
    QCOMPARE(logic("default")->currentState(), QStringLiteral("up"));
    QVERIFY(rect("default", "bgRect")->isVisible());
    // The number is read as an RGB value and taken as opaque, so the comparison also fails if the
    // skin's colour is translucent.
    QCOMPARE(rect("default", "bgRect")->property("color").value<QColor>(), QColor(0xAA832D));
    QCOMPARE(part("default", "labelDisplay")->property("color").value<QColor>(), QColor(0xFFFFFF));
    QVERIFY(!rect("default", "bgRectDown")); // not made before the first press

    b->setEnabled(false);
    QCOMPARE(logic("default")->currentState(), QStringLiteral("disabled"));
    QVERIFY(rect("default", "bgRectDisabled")->isVisible());
    // The plain rectangle is hidden, not necessarily destroyed; it has to be visible again once
    // the button is enabled.
    QVERIFY(!part("default", "bgRect")->isVisible());
    QCOMPARE(rect("default", "bgRectDisabled")->property("color").value<QColor>(), QColor(0xAA832D));
    // Other slots and the final picture use the same window, so the button is put back to its
    // usual state.
    b->setEnabled(true);
    QVERIFY(rect("default", "bgRect")->isVisible());
}

void TestUiSkins::facebookButtonDimsItsIconWhilePressed()
{
    QQuickItem *b = item("facebook");
    QQuickItem *icon = part("facebook", "iconDisplay");
    QCOMPARE(icon->opacity(), 1.0);
    // QTest takes mouse positions in window coordinates, so the button's centre is mapped out of
    // the nested rows and columns first.
    const QPoint centre = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
    // mousePress() delivers the event before it returns, so the new state can be compared without
    // waiting.
    QCOMPARE(logic("facebook")->currentState(), QStringLiteral("down"));
    QVERIFY(rect("facebook", "bgRectDown")->isVisible());
    QCOMPARE(rect("facebook", "bgRectDown")->property("color").value<QColor>(), QColor(0x3B5998));
    QCOMPARE(icon->opacity(), 0.8);
    // The release also ends the button's hold on the mouse; without it the next slot's press would
    // arrive while this one is still down.
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(icon->opacity(), 1.0);
    QVERIFY(rect("facebook", "bgRect")->isVisible());
}

void TestUiSkins::translucentRowLeavesOutWhatWasMissing()
{
    // The label item exists but is hidden. part() would give nullptr for an absent one, and this
    // line would then crash instead of failing.
    QVERIFY(!part("iconOnly", "labelDisplay")->isVisible());
    QVERIFY(part("iconOnly", "iconDisplay")->isVisible());
    QVERIFY(part("labelOnly", "labelDisplay")->isVisible());
    QVERIFY(!part("labelOnly", "iconDisplay")->isVisible());
    // What the buttons are given later stays out.
    item("iconOnly")->setProperty("text", "Baixar");
    QVERIFY(!part("iconOnly", "labelDisplay")->isVisible());
}

void TestUiSkins::menuButtonShowsItsLabelOnly()
{
    QVERIFY(part("menu", "labelDisplay")->isVisible());
    // The scene does give this button an icon source, so the missing item shows that the skin
    // makes no icon at all, where the translucent skin merely hides one.
    QVERIFY(!part("menu", "iconDisplay"));
}

// One rectangle at a time: the plain one for "up" and "over", its own for "down" and "disabled".
void TestUiSkins::twoLabelButtonShowsItsStateRectangle()
{
    QQuickItem *b = item("twoLabels");
    QQuickItem *skin = b->property("contentItem").value<QQuickItem *>();
    // Collects the visible rectangles in a fixed order. Comparing the result with a list of one
    // name proves at once that this rectangle is shown and the other two are not.
    auto shown = [this] {
        QStringList names;
        for (const char *name : {"bgRect", "bgRectDown", "bgRectDisabled"}) {
            if (part("twoLabels", name)->isVisible())
                names << name;
        }
        return names;
    };
    QCOMPARE(skin->state(), QStringLiteral("up"));
    QCOMPARE(shown(), QStringList{"bgRect"});

    const QPoint centre = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
    QTest::mouseMove(m_window.get(), centre);
    // Hovering may be handled after mouseMove() returns, hence the wait. The state depends on
    // hoverEnabled, which the scene sets for this button.
    QTRY_COMPARE(skin->state(), QStringLiteral("over"));
    QCOMPARE(shown(), QStringList{"bgRect"});
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(skin->state(), QStringLiteral("down"));
    QCOMPARE(shown(), QStringList{"bgRectDown"});
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
    // The pointer is still on the button after the release, so the state may be "over" and not
    // "up". Both show bgRect, so the test compares the rectangle and leaves the state alone.
    QCOMPARE(shown(), QStringList{"bgRect"});
    // Takes the pointer off the button, to a corner outside the column that starts at 20, 20, so
    // hovering plays no part in the steps that follow.
    QTest::mouseMove(m_window.get(), QPoint(1, 1));

    b->setEnabled(false);
    QCOMPARE(skin->state(), QStringLiteral("disabled"));
    QCOMPARE(shown(), QStringList{"bgRectDisabled"});
    // The next slot reads the labels of this same button, so it is enabled again.
    b->setEnabled(true);
    QCOMPARE(shown(), QStringList{"bgRect"});
}

// A label without text when the skin is made takes no room, and stays out when given text later.
void TestUiSkins::twoLabelButtonLeavesOutAnEmptyLabel()
{
    QQuickItem *display = part("twoLabels", "labelDisplay");
    QQuickItem *icon = part("twoLabels", "labelIcon");
    QVERIFY(display->isVisible() && icon->isVisible());
    QCOMPARE(icon->property("text").toString(), QStringLiteral(">"));
    // The second label has to begin where the first one ends or further right; the gap between
    // them is left open.
    QVERIFY(icon->x() >= display->x() + display->width()); // side by side

    QQuickItem *b = item("mainLabelOnly");
    display = part("mainLabelOnly", "labelDisplay");
    icon = part("mainLabelOnly", "labelIcon");
    QVERIFY(display->isVisible());
    QVERIFY(!icon->isVisible());
    // Alone in the middle: no room is kept for the missing label.
    const QPointF middle = display->mapToItem(b, QPointF(display->width() / 2, display->height() / 2));
    // Less than one pixel of difference is accepted, since a centred label can land on a fraction.
    // Room kept for the missing label would push the text further off than that.
    QVERIFY2(qAbs(middle.x() - b->width() / 2) < 1, qPrintable(QString::number(middle.x())));
    b->setProperty("iconText", "+");
    // The decision was made with the skin: the button now has a second text, but its label stays
    // hidden.
    QVERIFY(!icon->isVisible());

    // With both texts missing the two label items still exist and are merely hidden, so calling
    // isVisible() on them works.
    QVERIFY(!part("noLabels", "labelDisplay")->isVisible());
    QVERIFY(!part("noLabels", "labelIcon")->isVisible());
}

// The row tags are the skin classes, for the log; the first column holds the objectName by which
// the button is found.
void TestUiSkins::twoLabelSkinsLayOutTheirLabels_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("SkinButtonGreenColor") << "green" << false;
    QTest::newRow("SkinButtonGreyColor") << "grey" << false;
    QTest::newRow("SkinButtonVerticalPinkColor") << "pink" << true;
    QTest::newRow("SkinButtonTransparentData") << "transparent" << false;
    QTest::newRow("SkinButtonVerticalFooterVelisaDurvaneFavorito") << "favorito" << true;
    QTest::newRow("SkinButtonDatePickerUP") << "datePicker" << false;
}

// Side by side in a row, one above the other in a column; the see-through skin keeps its second
// label outside its row "paidetodos".
void TestUiSkins::twoLabelSkinsLayOutTheirLabels()
{
    QFETCH(QString, button);
    QFETCH(bool, vertical);
    QQuickItem *b = item(button);
    QQuickItem *display = part(button, "labelDisplay");
    QQuickItem *icon = part(button, "labelIcon");
    QVERIFY(display && icon);
    QVERIFY(display->isVisible() && icon->isVisible());
    // The two labels can have different parents, as in the see-through skin, so their own x and y
    // can't be compared. Both rectangles are brought into the button's coordinates first.
    const QRectF d = display->mapRectToItem(b, display->boundingRect());
    const QRectF i = icon->mapRectToItem(b, icon->boundingRect());
    // A column needs the second label's top at or below the first one's bottom, a row its left
    // edge at or beyond the first one's right edge. The message prints both numbers, so a failure
    // shows the size of the overlap.
    if (vertical)
        QVERIFY2(i.top() >= d.bottom(), qPrintable(QString("%1 %2").arg(i.top()).arg(d.bottom())));
    else
        QVERIFY2(i.left() >= d.right(), qPrintable(QString("%1 %2").arg(i.left()).arg(d.right())));
    // Labels that are laid out in the right order could still stick out of the button, so both
    // must lie within its bounds.
    QVERIFY(b->boundingRect().contains(d) && b->boundingRect().contains(i));
    QQuickItem *paidetodos = part(button, "paidetodos");
    // The comparison works both ways: the see-through skin must have this item and the other five
    // must not.
    QCOMPARE(paidetodos != nullptr, button == QLatin1String("transparent"));
    if (paidetodos) {
        QCOMPARE(display->parentItem(), paidetodos);
        QVERIFY(icon->parentItem() != paidetodos);
    }
}

// The flags mirror the rules of the C++ skins: the see-through skin has no rectangle for
// "disabled", and the footer and date-picker skins have none for "up". "down" needs no column,
// because the test expects bgRectDown for each button.
void TestUiSkins::twoLabelSkinsShowTheirStatesBackgrounds_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("backgroundWhileUp");
    QTest::addColumn<bool>("backgroundWhileDisabled");
    QTest::newRow("SkinButtonGreenColor") << "green" << true << true;
    QTest::newRow("SkinButtonVerticalPinkColor") << "pink" << true << true;
    QTest::newRow("SkinButtonTransparentData") << "transparent" << true << false;
    QTest::newRow("SkinButtonVerticalFooterVelisaDurvaneFavorito") << "favorito" << false << true;
    QTest::newRow("SkinButtonDatePickerUP") << "datePicker" << false << true;
}

void TestUiSkins::twoLabelSkinsShowTheirStatesBackgrounds()
{
    QFETCH(QString, button);
    QFETCH(bool, backgroundWhileUp);
    QFETCH(bool, backgroundWhileDisabled);
    QQuickItem *b = item(button);
    auto shown = [&] {
        QStringList names;
        for (const char *name : {"bgRect", "bgRectDown", "bgRectDisabled"}) {
            QQuickItem *r = part(button, name);
            // A loader can be visible while it has made nothing, and a skin may lack a loader
            // altogether. A name therefore counts when the loader exists, is visible and holds an
            // item.
            if (r && r->isVisible() && rect(button, name))
                names << name;
        }
        return names;
    };
    QCOMPARE(shown(), backgroundWhileUp ? QStringList{"bgRect"} : QStringList());
    const QPoint centre = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(shown(), QStringList{"bgRectDown"});
    // The date picker's pressed colour depends on the edition. This test forces none, so it asks
    // the same function for the edition in force instead of comparing with a fixed number.
    if (button == QLatin1String("datePicker"))
        QCOMPARE(rect(button, "bgRectDown")->property("color").value<QColor>(),
                 QColor(QRgb(SkinButtonDatePickerUP::pegaCorDoRectComentario(JoomlaUtils::isVelisa()))));
    // The button is released before it is disabled, so the next comparison sees "disabled" alone
    // and not a press cut short.
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
    b->setEnabled(false);
    QCOMPARE(shown(), backgroundWhileDisabled ? QStringList{"bgRectDisabled"} : QStringList());
    b->setEnabled(true);
    // Enabling brings back the first picture, so a skin without a rectangle for "up" must show
    // none again, although it has made two by now.
    QCOMPARE(shown(), backgroundWhileUp ? QStringList{"bgRect"} : QStringList());
}

void TestUiSkins::scrollerSkinsShowOrHideTheirBars_data()
{
    QTest::addColumn<QString>("scroller");
    QTest::addColumn<bool>("barsShown");
    QTest::newRow("AlwaysVisibleScrollerSkin") << "alwaysScroller" << true;
    QTest::newRow("NeverVisibleScrollerSkin") << "neverScroller" << false;
    QTest::newRow("ScrollerSkinVelisa") << "velisaScroller" << false;
}

// A drag moves the content; the bars are shown before, during and after it, or never.
void TestUiSkins::scrollerSkinsShowOrHideTheirBars()
{
    QFETCH(QString, scroller);
    QFETCH(bool, barsShown);
    QQuickItem *flickable = item(scroller);
    QVERIFY(flickable);
    // The bars are properties of the skin object, which the scene hands to the scroller, so they
    // are fetched from there and not from the flickable.
    QQuickItem *skin = flickable->property("skin").value<QQuickItem *>();
    auto *vertical = skin->property("verticalScrollBar").value<QQuickItem *>();
    auto *horizontal = skin->property("horizontalScrollBar").value<QQuickItem *>();
    auto check = [&](const char *when) {
        QVERIFY2(vertical->isVisible() == barsShown && horizontal->isVisible() == barsShown, when);
        // Visibility and opacity have to agree: a shown bar is fully opaque, and a hidden one must
        // have some opacity other than 1. The text passed as "when" tells which phase failed.
        QVERIFY2((vertical->opacity() == 1) == barsShown, when);
        QCOMPARE(vertical->scale(), 1.0);
    };
    check("before");
    // The scroller has taken the bars in and laid them along its right and bottom edges.
    QCOMPARE(vertical->parentItem(), flickable);
    QCOMPARE(vertical->x() + vertical->width(), flickable->width());
    QCOMPARE(horizontal->y() + horizontal->height(), flickable->height());
    // The drag starts near the lower right corner of the view and goes up and left by 8 steps of
    // 5, from 50, 50 to 10, 10. It stays inside the 60 by 60 scroller, and the 40 pixels are
    // enough to pass the distance at which a press becomes a drag.
    QPoint at = flickable->mapToScene(QPointF(50, 50)).toPoint();
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, at);
    for (int step = 0; step < 8; ++step) {
        at -= QPoint(5, 5);
        QTest::mouseMove(m_window.get(), at);
    }
    // The flickable reports "moving" once it has taken the press over as a drag, which may come
    // after the last mouse move, hence the wait.
    QTRY_VERIFY(flickable->property("moving").toBool());
    // The bar is active while the content moves, even under a skin that hides it. This is the
    // moment a common scroll bar would fade in, so check("during") has something to catch.
    QVERIFY(vertical->property("active").toBool());
    check("during");
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, at);
    // After the release the content can glide on or spring back, so the end of the movement is
    // waited for.
    QTRY_VERIFY(!flickable->property("moving").toBool());
    // Dragging up moves the view down the content. A position above 0 shows that the scroller
    // works even when its bars are hidden.
    QVERIFY(flickable->property("contentY").toReal() > 0);
    // The bar can stay active for a moment after the content stops; the last check waits for that
    // to end, the time at which a common bar would fade out.
    QTRY_VERIFY(!vertical->property("active").toBool());
    check("after");
}

void TestUiSkins::textInputSkinsPlaceTextAndPrompt()
{
    QQuickItem *form = item("form");
    QQuickItem *search = item("search");
    QCOMPARE(form->property("leftPadding").toReal(), 14.0);
    QQuickItem *formBorder = form->findChild<QQuickItem *>("border");
    QVERIFY(formBorder->isVisible());
    // The border runs around the whole control and not just around its text.
    QCOMPARE(formBorder->size(), form->size());

    // The search box: typed text from the left edge, the prompt after the padding, no border.
    QCOMPARE(search->property("leftPadding").toReal(), 0.0);
    // The 10 is the paddingLeft that the scene gives to the search skin. It moves the prompt but
    // not the typed text, whose padding is 0.
    QCOMPARE(search->findChild<QQuickItem *>("prompt")->x(), 10.0);
    QVERIFY(!search->findChild<QQuickItem *>("border")->isVisible());
    // Text centred: as much room above the text as below its field's bottom padding allows.
    const qreal top = search->property("topPadding").toReal();
    // The skin's top padding of 8 is the least; centring the text can add to it.
    QVERIFY(top >= 8);
    // The scene sets no background alpha for this skin, so this is the skin's own value.
    QCOMPARE(search->findChild<QQuickItem *>("contentBackground")->opacity(), 0.8);

    // The comment box: its default height, the text within the paddings, the background twice.
    QQuickItem *comment = item("comment");
    // The scene gives the comment box a width but no height, so the 70 comes from its skin.
    QCOMPARE(comment->height(), 70.0);
    auto *area = comment->property("area").value<QQuickItem *>();
    // The skin's paddings may reach the inner text area after the scene is built, so the first of
    // the four is waited for and the others are then compared directly.
    QTRY_COMPARE(area->property("leftPadding").toReal(), 12.0);
    QCOMPARE(area->property("topPadding").toReal(), 10.0);
    QCOMPARE(area->property("rightPadding").toReal(), 8.0);
    QCOMPARE(area->property("bottomPadding").toReal(), 6.0);
    QQuickItem *inner = comment->findChild<QQuickItem *>("innerBackground");
    QVERIFY(inner->isVisible());
    // The inner background lies 1 inside each edge of the 440 by 70 box: 440 - 2 = 438 and 70 - 2
    // = 68.
    QCOMPARE(inner->size(), QSizeF(438, 68));
    // Unlike the search box, this skin follows the alpha it is given, here the 0.5 from the scene.
    QCOMPARE(inner->opacity(), 0.5);
}

// A QQuickWindow needs a GUI application object, so this test uses the GUI form of the main macro.
QUELVO_GUI_TEST_MAIN(TestUiSkins)
#include "tst_ui_skins.moc"
