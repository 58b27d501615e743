/*
 * Loads the real QML symbols into one window and tests them through rendered pixels, synthetic
 * mouse events and the C++ state behind each item. initTestCase() builds the sheet once, and the
 * tests share that window, so a state changed by one test stays changed for the next. A test names
 * a cell by its label; cell() finds the loaded item and controller() the state object, while
 * centre() and grab() turn the item into a mouse position or a picture. The window has to be
 * exposed before any of this works, and it is destroyed before the engine that made it.
 */
#include "quelvotest.h"
#include "components/kesto/rects/backgroundfill.h"
#include "drawnbutton.h"
#include "drawnicon.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The items a Repeater makes have no object parent: search the item tree.
static QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    // The search goes depth first and stops at the first match, so labels on the sheet have to be
    // unique. Null means that no item below the root has the name.
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Every drawn symbol on one sheet, filled and empty, enabled and not, pressed and not, driven with
// the pointer. With QUELVO_SCREENSHOTS=<folder> the sheet is saved as a picture to look at.
class TestUiDrawnSymbols : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sheetShowsEveryLook();
    void disabledButtonTakesNoPointer();
    void pressAndLeaveHidesTheHighlight();
    void disabledIconIsTheThemesGrey();
    void starFilledBeforeItIsShown();
    void backgroundFillFollowsItsParent();

private:
    QQuickItem *cell(const QString &name) const;
    // Reaches the state object through the symbol's "controller" property. The result is null if
    // no cell has the name or if the object is not a T. A base class works as T too, as
    // sheetShowsEveryLook() does when it asks for a DrawnButton.
    template <typename T> T *controller(const QString &name) const
    {
        QQuickItem *symbol = cell(name);
        return symbol ? qvariant_cast<T *>(symbol->property("controller")) : nullptr;
    }
    // Scene coordinates are also window coordinates, which is what the QTest mouse functions
    // expect.
    QPoint centre(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // The grabbed image is in device pixels while items measure in logical ones, so the area is
    // scaled first. With a ratio of 2, an item at (10, 20) of size 96 by 96 is cut out at (20, 40)
    // with size 192 by 192.
    QImage grab(QQuickItem *item) const
    {
        const QImage window = m_window->grabWindow();
        const qreal dpr = window.devicePixelRatio();
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return window.copy(QRectF(area.topLeft() * dpr, area.size() * dpr).toRect());
    }

    // Declared above the window because members are destroyed in reverse order, so the engine
    // outlives the window even if cleanupTestCase() has not run.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestUiDrawnSymbols::initTestCase()
{
    m_engine = std::make_unique<QQmlEngine>();
    // Lets "import Quelvo.Ui" find the module under qrc:/Quelvo/Ui, the same folder the Loaders
    // below take the symbol files from.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine.get());
    // Each row of the model becomes a Loader named after its label. When the symbol is loaded,
    // setUp() first writes the row's values into the controller and then calls the row's method,
    // if it names one: "like 1500" sets cheio to true and then calls setText(1500). Rows without
    // values, such as "magnifier", write nothing, and an item without a controller is skipped.
    // These writes come after the item has been made; the menuStar Loader covers the case where
    // the flag is given during creation.
    component.setData(R"(
        import QtQuick
        import Quelvo.Ui
        Window {
            width: 760; height: 900; visible: true; color: "#ffffff"
            // [symbol, label, what is written into its state, a call on it, the call's argument]
            readonly property var cells: [
                ["vd_icone_estrela", "star", {cheio: false}], ["vd_icone_estrela", "star filled", {cheio: true}],
                ["vd_icone_balao", "balloon", {cheio: false}], ["vd_icone_balao", "balloon filled", {cheio: true}],
                ["vd_icone_coracao", "heart", {cheio: false}], ["vd_icone_coracao", "heart filled", {cheio: true}],
                ["vd_icone_bolinha", "dot", {cheio: false}], ["vd_icone_bolinha", "dot filled", {cheio: true}],
                ["vd_icone_share_redondo", "share mark"], ["vd_icone_lupa", "magnifier"],
                ["vd_btn_foto_redondo", "photos", {}], ["vd_btn_foto_redondo", "photos off", {is_enabled: false}],
                ["vd_btn_video_redondo", "videos", {}], ["vd_btn_video_redondo", "videos down", {}, "pointerPressed"],
                ["vd_btn_share_redondo", "share", {}], ["vd_btn_share_redondo", "share off", {is_enabled: false}],
                ["vd_btn_share_redondo", "share portrait", {is_portrait: true}],
                ["vd_btn_fotos", "photo tab", {}], ["vd_btn_fotos", "photo tab down", {}, "pointerPressed"],
                ["vd_btn_videos", "video tab", {}], ["vd_btn_videos", "video tab off", {is_enabled: false}],
                ["vd_btn_coracao_vert", "like", {text: 0}],
                ["vd_btn_coracao_vert", "like 1500", {cheio: true}, "setText", 1500],
                ["vd_btn_balao_vert", "comment", {quantidade: "Comentar"}],
                ["vd_btn_balao_vert", "comment 3", {quantidade: "3", cheio: true}],
                ["vd_btn_estrela_vert", "save", {text: " Salvar"}],
                ["vd_btn_estrela_vert", "save filled", {text: " Salvar", cheio: true}],
                ["vd_btn_ver_post", "see post", {text: "Ver post"}],
                ["vd_btn_ver_post", "see post down", {text: "Ver post"}, "pointerPressed"]
            ]
            function setUp(state, cell) {
                const written = cell[2] || {}
                for (const key in written)
                    state[key] = written[key]
                if (cell[3])
                    state[cell[3]](cell[4])
            }
            Grid {
                objectName: "sheet"
                x: 10; y: 10
                columns: 6; spacing: 8
                Repeater {
                    model: cells
                    Column {
                        required property var modelData
                        width: 116
                        spacing: 2
                        Rectangle {
                            width: 116; height: 104; color: "#eef0f3"
                            Loader {
                                objectName: parent.parent.modelData[1]
                                anchors.centerIn: parent
                                readonly property bool tab: /^vd_btn_(fotos|videos)$/.test(parent.parent.modelData[0])
                                width: tab ? 112 : 96
                                height: tab ? 60 : 96
                                source: "qrc:/Quelvo/Ui/" + parent.parent.modelData[0] + ".qml"
                                onLoaded: {
                                    if (item.controller !== undefined)
                                        setUp(item.controller, parent.parent.modelData)
                                }
                            }
                        }
                        Text { width: 116; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 12; text: parent.modelData[1] }
                    }
                }
            }
            Item {
                objectName: "fillParent"
                x: 10; y: 790; width: 200; height: 90
                BackgroundFill { objectName: "fill" }
            }
            Loader { id: menuStar; objectName: "menuStar"; x: 300; y: 800; width: 60; height: 60 }
            // As the side menu shows its star: the flag written while the icon is made.
            function loadMenuStar() { menuStar.setSource("qrc:/Quelvo/Ui/vd_icone_estrela.qml", {cheio: true}) }
        })",
                      QUrl(QStringLiteral("qrc:/tst_ui_drawnsymbols.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // create() hands ownership to the caller, and m_window takes it. If the root were not a
    // window, the cast would give null and the next check would fail.
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY(m_window);
    // Grabbing pictures and sending mouse events both depend on a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestUiDrawnSymbols::cleanupTestCase()
{
    m_window.reset();
    m_engine.reset();
}

// The label sits on the Loader and not on the symbol, so the loaded object is taken from the
// Loader's "item" property. Null covers both an unknown label and a Loader that has loaded
// nothing.
QQuickItem *TestUiDrawnSymbols::cell(const QString &name) const
{
    QQuickItem *loader = findItem(m_window->contentItem(), name);
    return loader ? qvariant_cast<QQuickItem *>(loader->property("item")) : nullptr;
}

void TestUiDrawnSymbols::sheetShowsEveryLook()
{
    // One cell from the start of the model and the last one, so a Repeater that stopped halfway is
    // noticed before the controllers are used.
    QVERIFY(cell("star filled") && cell("see post down"));
    QCOMPARE(controller<DrawnIcon>("star filled")->preenchimentoOpacity(), 1.0);
    // This cell wrote 0 as its text, which is no count, so the prompt shows instead. The next cell
    // went through setText() with 1500 and shows the number.
    QCOMPARE(controller<CoracaoDrawnButton>("like")->texto(), QStringLiteral("Curtir"));
    QCOMPARE(controller<CoracaoDrawnButton>("like 1500")->texto(), QStringLiteral("1500"));
    QVERIFY(controller<DrawnButton>("photos")->buttonMode()); // the first-shown step ran
    // Without the variable no picture is written. With it, a folder that cannot be written to
    // fails the test, because save() then returns false.
    const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(m_window->grabWindow().save(folder + QStringLiteral("/drawn-symbols.png")));
}

void TestUiDrawnSymbols::disabledButtonTakesNoPointer()
{
    for (const char *name : {"photos", "photos off", "video tab", "video tab off"}) {
        auto *button = controller<DisablableDrawnButton>(QString::fromLatin1(name));
        QVERIFY(button);
        QSignalSpy clicks(button, &DrawnButton::clicked);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre(cell(QString::fromLatin1(name))));
        // The expected count is taken from the tint and not from is_enabled(), because a button
        // that was never written also reads as not enabled. So "photos" expects 1 click and
        // "photos off" expects 0.
        QCOMPARE(clicks.count(), button->iconeTinted() ? 0 : 1);
    }
}

void TestUiDrawnSymbols::pressAndLeaveHidesTheHighlight()
{
    QQuickItem *like = cell("like");
    auto *heart = controller<CoracaoDrawnButton>("like");
    QSignalSpy clicks(heart, &DrawnButton::clicked);
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre(like));
    QCOMPARE(heart->fundoOpacity(), 1.0);
    // One full width to the right of the centre is half a width beyond the edge: with a width of
    // 96, the pointer ends 48 pixels outside. The release happens at the same place, so the press
    // must not turn into a click.
    QTest::mouseMove(m_window.get(), centre(like) + QPoint(int(like->width()), 0));
    QCOMPARE(heart->fundoOpacity(), 0.0);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre(like) + QPoint(int(like->width()), 0));
    QCOMPARE(clicks.count(), 0);
}

void TestUiDrawnSymbols::disabledIconIsTheThemesGrey()
{
    // Counts the pixels that are exactly (188, 188, 188). Smoothed edges blend with the background
    // and fall out of the count, so the disabled icon is asked for more than 20 pixels and not for
    // a full area. The enabled icon has none, which shows that the grey comes from the disabled
    // look and not from the drawing or the cell behind it.
    auto greyPixels = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                count += qRed(p) == 188 && qGreen(p) == 188 && qBlue(p) == 188 ? 1 : 0;
            }
        }
        return count;
    };
    QVERIFY(greyPixels(grab(cell("photos off"))) > 20);
    QCOMPARE(greyPixels(grab(cell("photos"))), 0);
}

void TestUiDrawnSymbols::starFilledBeforeItIsShown()
{
    // The Loader reads a qrc file and is not asynchronous, so its item is there as soon as the
    // call returns and no wait is needed.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "loadMenuStar"));
    QQuickItem *loader = findItem(m_window->contentItem(), QStringLiteral("menuStar"));
    auto *star = qvariant_cast<QQuickItem *>(loader->property("item"));
    QVERIFY(star);
    auto *icon = qvariant_cast<DrawnIcon *>(star->property("controller"));
    QVERIFY(icon->buttonMode());
    QVERIFY(icon->cheio());
    QCOMPARE(icon->preenchimentoOpacity(), 1.0);
    QCOMPARE(icon->vazioOpacity(), 0.0);
}

void TestUiDrawnSymbols::backgroundFillFollowsItsParent()
{
    QQuickItem *parent = findItem(m_window->contentItem(), QStringLiteral("fillParent"));
    QQuickItem *fill = findItem(m_window->contentItem(), QStringLiteral("fill"));
    auto *state = qvariant_cast<BackgroundFill *>(fill->property("controller"));
    QVERIFY(state);
    state->setBackgroundColor(0xAA832D);
    state->setRadiosX(20);
    state->setRadiosY(10);
    // The parent goes from 200 by 90 to 300 by 70, so the fill has to follow a growing width and a
    // shrinking height at once.
    parent->setSize(QSizeF(300, 70));
    QCOMPARE(fill->size(), QSizeF(300, 70));
    const QImage picture = grab(parent);
    const QRgb middle = picture.pixel(picture.width() / 2, picture.height() / 2);
    // The mask drops the alpha byte, since the colour was given as red, green and blue only. The
    // pixel at (0, 0) lies outside the curve made by the radii 20 and 10 and shows the window
    // behind the fill.
    QCOMPARE(QColor(middle).rgb() & 0xFFFFFFu, 0xAA832Du);
    QVERIFY(QColor(picture.pixel(0, 0)).rgb() != QColor(middle).rgb()); // a rounded corner
}

QUELVO_GUI_TEST_MAIN(TestUiDrawnSymbols)
#include "tst_ui_drawnsymbols.moc"
