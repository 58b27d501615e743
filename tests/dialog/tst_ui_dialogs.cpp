/*
 * Loads the real QML layouts in one QQuickView and checks what the dialogs show on screen. Dialogs
 * are created and closed in C++, and PopupLayer.qml, loaded once at the start, makes a layout for
 * each; the tests then look up its parts by object name. The view lives for the whole run, so
 * cleanup() has to clear the pop-ups between tests or a search could find parts left by an earlier
 * one. Layouts appear, fade and go over time, which is why many checks wait with the QTRY macros,
 * while those straight after a close deliberately do not.
 */
#include "quelvotest.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/kesto/dialog/alertretry.h"
#include "platform/resourcebundle.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

// Every dialog's layout loads over the pop-up layer and shows its state's parts.
// With QUELVO_SCREENSHOTS=<folder> each one is also saved as a picture to look at.
class TestUiDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void layouts_data();
    void layouts();
    void openLayoutsStayAsOthersComeAndGo();
    void longTextScrollsWithinTheMaximumHeight_data();
    void longTextScrollsWithinTheMaximumHeight();
    void skinStates_data();
    void skinStates();
    void closedDialogFadesOutThenGoes_data();
    void closedDialogFadesOutThenGoes();

private:
    QQuickItem *find(const QString &name) const;
    // Created in initTestCase() and released in cleanupTestCase(), so that the window and its
    // engine do not have to wait for the test object to be destroyed.
    std::unique_ptr<QQuickView> m_view;
};

void TestUiDialogs::initTestCase()
{
    ResourceBundle::instance()->setLocaleChain({"pt_BR"});
    m_view = std::make_unique<QQuickView>();
    // Has to come before setSource(), which resolves the imports of the loaded file through this
    // path.
    m_view->engine()->addImportPath("qrc:/");
    // Makes the root item follow the window, so the later resize(480, 800) also sets the area in
    // which the dialogs are laid out.
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setColor(QColor("#f4f1ee"));
    m_view->setSource(QUrl("qrc:/Quelvo/Ui/PopupLayer.qml"));
}

void TestUiDialogs::cleanupTestCase()
{
    m_view.reset();
}

void TestUiDialogs::cleanup()
{
    PopupManager::instance()->reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Depth-first search through the visual tree, which childItems() follows instead of QObject
// ownership. The first match wins, so with the same name in two layouts the earlier one is
// returned. The item must not be null; a name that is not found gives null.
static QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *TestUiDialogs::find(const QString &name) const
{
    // The root object exists only once the view's source has loaded, so this must not be called
    // before then.
    return findItem(m_view->rootObject(), name);
}

void TestUiDialogs::layouts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("shown");
    // These parts must exist but be invisible, which is stricter than being absent.
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("information") << "Alert"
                                 << "Information" << QStringList{"message", "ok"}
                                 << QStringList{"confirm", "terms", "reportForm"};
    QTest::newRow("confirmation") << "Alert"
                                  << "Confirmation" << QStringList{"message", "confirm", "cancel"}
                                  << QStringList{"ok", "newPhoto"};
    QTest::newRow("photo source") << "Alert"
                                  << "WhereToTakePicture" << QStringList{"newPhoto", "choosePhoto", "cancel"}
                                  << QStringList{"message"};
    QTest::newRow("report form") << "Alert"
                                 << "cad_denunciaConteudoTexto"
                                 << QStringList{"reportForm", "caddentexto", "caddentexto_cancelar"}
                                 << QStringList{"message", "ok"};
    QTest::newRow("retry") << "AlertRetryInternet"
                           << "" << QStringList{"ehPraOutro", "cancelar"} << QStringList{"processandoGroup"};
    QTest::newRow("login sheet") << "AlertCadastrar"
                                 << "" << QStringList{"btnEntrar", "btnCadastrar", "IconeFechar"}
                                 << QStringList{"btnEntrarFacebook"};
    QTest::newRow("retry without cancel") << "AlertRetryNoCancel"
                                          << "" << QStringList{"ehPraOutro"} << QStringList{"cancelar"};
}

void TestUiDialogs::layouts()
{
    QFETCH(QString, kind);
    QFETCH(QString, state);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    // Reports the first QML error, if there is one, so that a layout that fails to load is not
    // mistaken for a missing part.
    QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
    m_view->resize(480, 800);
    m_view->show();

    if (kind == QLatin1String("Alert")) {
        auto *alert = new Alert;
        // Each Alert state gets the same text. The photo source and the report form must keep it
        // out of sight, which is why both list the message as hidden.
        alert->show(QStringLiteral("Deseja sair do aplicativo?"), state);
    } else if (kind == QLatin1String("AlertCadastrar")) {
        (new AlertCadastrar)->show();
    } else if (kind == QLatin1String("AlertRetryInternet")) {
        (new AlertRetryInternet)->show();
    } else {
        (new AlertRetryNoCancel)->show();
    }
    // Layouts are found under one of two names: the login sheet has its own, the other dialogs are
    // recognised by their chrome.
    QTRY_VERIFY(find("chrome") || find("sheet"));
    for (const QString &name : shown) {
        QQuickItem *item = find(name);
        QVERIFY2(item && item->isVisible(), qPrintable(name));
    }
    for (const QString &name : hidden) {
        QQuickItem *item = find(name);
        QVERIFY2(item, qPrintable(name + QStringLiteral(": no such part"))); // a renamed part hides nothing
        QVERIFY2(!item->isVisible(), qPrintable(name));
    }
    const QString folder = qEnvironmentVariable("QUELVO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QTest::qWait(250); // let the fade-in finish for the picture
        // Spaces in the row's name become hyphens, so "photo source" is saved as
        // dialog-photo-source.png.
        m_view->grabWindow().save(folder + "/dialog-" + QString(QTest::currentDataTag()).replace(' ', '-') + ".png");
    }
}

// Opening and closing a pop-up leaves the layouts of the others as they are: the text typed
// into the report form stays on screen, and no dialog fades in again.
void TestUiDialogs::openLayoutsStayAsOthersComeAndGo()
{
    m_view->resize(480, 800);
    m_view->show();
    auto *form = new Alert;
    form->show(QString(), QString::fromLatin1(Alert::kReportForm));
    QTRY_VERIFY(find("reportForm"));
    // Turns null if the layout is destroyed, which is how a rebuilt layout is noticed even when
    // the new one looks the same.
    QPointer<QQuickItem> formLayout = find("reportForm");
    QQuickItem *reason = find("textarea_dentexto");
    QVERIFY(reason);
    // Writes to the QML text as typing would. The next line expects the dialog to have the text
    // already, without any events being processed in between.
    reason->setProperty("text", QStringLiteral("Conteúdo ofensivo"));
    QCOMPARE(form->textareaDentexto(), QStringLiteral("Conteúdo ofensivo"));

    Alert *message = Alert::showMessage(QStringLiteral("Outra mensagem"));
    QTRY_VERIFY(find("message"));
    (new AlertRetryInternet)->show();
    QTRY_VERIFY(find("ehPraOutro"));
    message->acknowledge();
    // The message has gone, and the form and the retry dialog remain.
    QTRY_COMPARE(PopupManager::instance()->openCount(), 2);
    // Completes pending deletions first, so a layout that was merely scheduled to go would already
    // show up as null below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY2(formLayout, "the report form's layout was made again");
    QCOMPARE(find("textarea_dentexto")->property("text").toString(), QStringLiteral("Conteúdo ofensivo"));
    QCOMPARE(form->textareaDentexto(), QStringLiteral("Conteúdo ofensivo"));
}

void TestUiDialogs::longTextScrollsWithinTheMaximumHeight_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("information") << "Information";
    QTest::newRow("confirmation") << "Confirmation";
}

// A message taller than the dialog's maximum height scrolls; the dialog and its controls stay
// inside that height.
void TestUiDialogs::longTextScrollsWithinTheMaximumHeight()
{
    QFETCH(QString, state);
    m_view->resize(480, 800);
    m_view->show();
    QStringList lines;
    // The 120 lines are far more than a window 800 high can show, so the text must overflow in
    // both states.
    for (int i = 0; i < 120; ++i)
        lines << QStringLiteral("Linha %1 de uma mensagem muito longa.").arg(i + 1);
    auto *alert = new Alert;
    alert->show(lines.join(QLatin1Char('\n')), state);
    QTRY_VERIFY(find("alertCard"));
    QQuickItem *card = find("alertCard");
    QQuickItem *scroller = find(QStringLiteral("messageArea"));
    QVERIFY(scroller && scroller->isVisible());
    // The card can be found before it has been laid out, when its height may still be 0 and the
    // limit below would be met for no reason.
    QTRY_VERIFY(card->height() > 0);
    QVERIFY2(card->height() <= alert->alertMaxHeight(), qPrintable(QString::number(card->height())));
    // Asking for more than twice the visible height shows that the text really overflows, not by
    // just a line or so.
    QVERIFY(scroller->property("contentHeight").toReal() > scroller->height() * 2);
    for (const char *control : {"ok", "confirm"}) {
        QQuickItem *button = find(QLatin1String(control));
        // Which button is in use depends on the state: ok for an information, confirm for a
        // confirmation. The other is skipped, since its position has no meaning.
        if (button && button->isVisible())
            QVERIFY(button->mapToItem(card, QPointF(0, button->height())).y() <= card->height());
    }
    QVERIFY(alert->y() >= 0);
}

void TestUiDialogs::skinStates_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("state");
    QTest::addColumn<qreal>("opacity");
    // Follows open alone; being disabled only halves the opacity of an open skin and changes
    // nothing visible in a closed one.
    QTest::addColumn<bool>("chromeShown");
    QTest::newRow("open") << true << true << "normal" << 1.0 << true;
    QTest::newRow("open, disabled") << true << false << "disabled" << 0.5 << true;
    QTest::newRow("closed") << false << true << "closed" << 0.0 << false;
    QTest::newRow("closed, disabled") << false << false << "disabledAndClosed" << 0.0 << false;
}

// The dialogs' skin follows its host: open or closed, enabled or not.
void TestUiDialogs::skinStates()
{
    QFETCH(bool, open);
    QFETCH(bool, enabled);
    QFETCH(QString, state);
    QFETCH(qreal, opacity);
    QFETCH(bool, chromeShown);
    m_view->show();
    QQmlComponent component(m_view->engine());
    // The inline component needs a URL of its own, which QML uses for relative names and in its
    // error messages.
    component.setData("import QtQuick\nimport Quelvo.Ui\n"
                      "AlertSkin { width: 300; Text { text: \"x\" } }",
                      QUrl(QStringLiteral("qrc:/skinStates.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    std::unique_ptr<QQuickItem> skin(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("open"), open}, {QStringLiteral("enabled"), enabled}})));
    QVERIFY(skin);
    // Gives only a visual parent; the unique_ptr still owns the skin. It is needed because
    // isVisible() is false for an item whose parent is not visible.
    skin->setParentItem(m_view->rootObject());
    auto *chrome = skin->property("chrome").value<QQuickItem *>();
    QCOMPARE(skin->state(), state);
    // The state is settled at once, but the opacity may be animated towards its value, so it is
    // waited for.
    QTRY_COMPARE(skin->opacity(), opacity);
    QCOMPARE(chrome->isVisible(), chromeShown);
}

void TestUiDialogs::closedDialogFadesOutThenGoes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("card");
    QTest::newRow("message") << "Alert"
                             << "alertCard";
    QTest::newRow("retry") << "AlertRetryInternet"
                           << "retryCard";
    QTest::newRow("login sheet") << "AlertCadastrar"
                                 << "sheet";
}

// A closed dialog is closed at once, but its card stays on screen while it fades out, its content
// in sight; then the layout and the dialog go.
void TestUiDialogs::closedDialogFadesOutThenGoes()
{
    QFETCH(QString, kind);
    QFETCH(QString, card);
    m_view->resize(480, 800);
    m_view->show();
    QPointer<Popup> popup;
    if (kind == QLatin1String("Alert")) {
        popup = Alert::showMessage(QStringLiteral("Mensagem"));
    } else if (kind == QLatin1String("AlertRetryInternet")) {
        auto *retry = new AlertRetryInternet;
        retry->show();
        popup = retry;
    } else {
        auto *sheet = new AlertCadastrar;
        sheet->show();
        popup = sheet;
    }
    QTRY_VERIFY(find(card));
    QPointer<QQuickItem> skin = find(card);
    // Waits until the fade-in is complete, so the close below starts from a fully visible card.
    QTRY_COMPARE(skin->opacity(), 1.0);
    QCOMPARE(skin->state(), QStringLiteral("normal"));

    popup->close(false);
    // From here to the chrome check no events are processed, so these lines see the moment right
    // after close(): no longer open, yet both the dialog and its layout are alive.
    QCOMPARE(PopupManager::instance()->openCount(), 0);
    QVERIFY(popup);
    QVERIFY2(skin, "the layout went before it faded out");
    QCOMPARE(skin->state(), QStringLiteral("closed"));
    // Unlike a skin created closed in skinStates(), one that is fading out keeps its chrome
    // visible. If it were hidden at once, the user would see the content vanish before the fade.
    QVERIFY(skin->property("chrome").value<QQuickItem *>()->isVisible());
    QTRY_VERIFY(skin.isNull());
    // The dialog must outlive its layout's fade but not stay behind, so its own deletion is waited
    // for after that of the card.
    QTRY_VERIFY(popup.isNull());
}

QUELVO_GUI_TEST_MAIN(TestUiDialogs)
#include "tst_ui_dialogs.moc"
