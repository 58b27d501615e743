/*
 * Drives the QML layouts of the restricted text controls in a real window, with key events, a
 * mouse click and the clipboard. Each test gets its own engine and window, holding two inputs and
 * one area. A test acts on the visible item and then compares the item's text and caret with the
 * C++ controller behind it, because the two must agree after an edit from either side.
 */
#include "quelvotest.h"
#include "components/textinput/textarearestrictvelisadurvane.h"
#include "components/textinput/textinputrestrictvelisadurvane.h"

#include <QClipboard>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The layouts of the restricted controls, driven by keys and the clipboard.
class TestUiTextInput : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void inputFiltersTypedAndPastedText();
    void inputConfirmsAndPutsTheCaretAtTheEndOnFocus();
    void areaFiltersTypedAndPastedText();
    void areaHeightIsCapped();

private:
    // Finds an item by the objectName given in init(). controller() uses the result directly, so
    // the name must be one of those.
    QQuickItem *item(const char *name) const { return m_window->findChild<QQuickItem *>(name); }
    template <typename T> T *controller(const char *name) const
    {
        return qvariant_cast<T *>(item(name)->property("controller"));
    }
    void type(const QString &text)
    {
        for (const QChar c : text) {
            // Latin key codes equal the code of the upper-case character: a gives Key_A and ç
            // gives Key_Ccedilla. The text itself travels in the event, which keeps its case.
            const auto key = Qt::Key(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, m_window.get(), key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, m_window.get(), key, QString(c), Qt::NoModifier);
        }
    }
    void focus(QQuickItem *target)
    {
        target->forceActiveFocus();
        QVERIFY(target->hasActiveFocus());
    }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestUiTextInput::init()
{
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine.get());
    component.setData(R"(
        import QtQuick
        import Quelvo.Ui
        Window {
            width: 480; height: 800; visible: true
            Column {
                width: parent.width
                TextInputRestrictVelisaDurvane { objectName: "input"; width: parent.width }
                TextInputRestrictVelisaDurvane { objectName: "other"; width: parent.width }
                TextAreaRestrictVelisaDurvane { objectName: "area"; width: parent.width }
            }
        })",
                      QUrl(QStringLiteral("qrc:/tst_ui_textinput.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // create() leaves the new object to its caller, so m_window owns it. The component may go at
    // the end of init(), but the engine has to stay.
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY(m_window);
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestUiTextInput::cleanup()
{
    // The window was created by the engine and its bindings run in it, so it must be destroyed
    // first.
    m_window.reset();
    m_engine.reset();
}

void TestUiTextInput::inputFiltersTypedAndPastedText()
{
    QQuickItem *input = item("input");
    auto *c = controller<TextInputRestrictVelisaDurvane>("input");
    QVERIFY(c);
    focus(input);
    type(QString::fromUtf8("a#b&ç=d*ñ"));
    QCOMPARE(input->property("text").toString(), QString::fromUtf8("abçd*"));
    QCOMPARE(c->text(), QString::fromUtf8("abçd*"));

    QGuiApplication::clipboard()->setText(QString::fromUtf8("ção%<b>👍"));
    input->setProperty("cursorPosition", 1);
    QVERIFY(QMetaObject::invokeMethod(input, "paste"));
    // Of the pasted text ç, ã, o and b are kept. They go in after the a, and the caret moves from
    // 1 to 5.
    QCOMPARE(c->text(), QString::fromUtf8("açãobbçd*"));
    QCOMPARE(input->property("cursorPosition").toInt(), 5);

    // Now the other direction: a write to the controller is cleaned and must show up in the view.
    c->setText(QStringLiteral("x#y"));
    QCOMPARE(input->property("text").toString(), QStringLiteral("xy"));
}

void TestUiTextInput::inputConfirmsAndPutsTheCaretAtTheEndOnFocus()
{
    QQuickItem *input = item("input");
    auto *c = controller<TextInputRestrictVelisaDurvane>("input");
    c->setText(QStringLiteral("busca"));
    focus(item("other"));
    input->setProperty("cursorPosition", 2);
    focus(input);
    QCOMPARE(input->property("cursorPosition").toInt(), 5);
    QCOMPARE(input->property("selectedText").toString(), QString());

    // A tap that gives the focus puts the caret at the end too.
    focus(item("other"));
    // The click lands near the left edge, where a plain text field would put the caret close to
    // the start. mapToScene() is needed because the click takes window coordinates.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                      input->mapToScene(QPointF(12, input->height() / 2)).toPoint());
    QVERIFY(input->hasActiveFocus());
    QCOMPARE(input->property("cursorPosition").toInt(), 5);

    QSignalSpy enter(c, &TextInputRestrictVelisaDurvane::enter);
    // This signal belongs to the QML layout and has no C++ member to point to, hence the string
    // form.
    QSignalSpy viewEnter(input, SIGNAL(enter()));
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(viewEnter.count(), 1);

    QSignalSpy focusOut(c, &RestrictedTextControl::focusOut);
    focus(item("other"));
    QCOMPARE(focusOut.count(), 1);
}

void TestUiTextInput::areaFiltersTypedAndPastedText()
{
    // The named item only wraps the editor. Keys, text and caret belong to the inner item, and the
    // controller hangs on the outer one.
    QQuickItem *area = qvariant_cast<QQuickItem *>(item("area")->property("area"));
    auto *c = controller<TextAreaRestrictVelisaDurvane>("area");
    QVERIFY(area && c);
    focus(area);
    type(QStringLiteral("ab#c"));
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    // Tab must neither insert a character nor move the focus on, or the d typed next would not end
    // up in the area.
    QTest::keyClick(m_window.get(), Qt::Key_Tab);
    type(QStringLiteral("d"));
    QCOMPARE(area->property("text").toString(), QStringLiteral("abcd"));
    QCOMPARE(c->text(), QStringLiteral("abcd"));
    QCOMPARE(area->property("cursorPosition").toInt(), 4);

    QGuiApplication::clipboard()->setText(QStringLiteral("1\n2#3\t"));
    area->setProperty("cursorPosition", 2);
    QVERIFY(QMetaObject::invokeMethod(area, "paste"));
    // 1, 2 and 3 survive the paste at position 2, so the caret ends at 2 + 3 = 5.
    QCOMPARE(c->text(), QStringLiteral("ab123cd"));
    QCOMPARE(area->property("text").toString(), QStringLiteral("ab123cd"));
    QCOMPARE(area->property("cursorPosition").toInt(), 5);

    c->setText(QString());
    QCOMPARE(area->property("text").toString(), QString());
}

void TestUiTextInput::areaHeightIsCapped()
{
    QQuickItem *view = item("area");
    auto *c = controller<TextAreaRestrictVelisaDurvane>("area");
    QCOMPARE(c->maxHeight(), 200.0);
    // 3200 characters need more room than the cap allows, so the view stops at exactly 200.
    c->setText(QStringLiteral("palavra ").repeated(400));
    QCOMPARE(view->height(), 200.0);
    // A quarter of the new height would be 250, but the cap was fixed at the window's first height
    // of 800.
    m_window->setHeight(1000);
    QCOMPARE(c->maxHeight(), 200.0);
    QCOMPARE(view->height(), 200.0);
}

QUELVO_GUI_TEST_MAIN(TestUiTextInput)
#include "tst_ui_textinput.moc"
