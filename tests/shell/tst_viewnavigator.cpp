/*
 * Drives the view navigator with small probe views that write their lifecycle hooks to one shared
 * log, then checks the stack, the active view, the recorded call name and the hook order.
 * Navigation calls only queue their work, so a test makes its calls, delivers them with flush()
 * and then looks at the result. The view classes are registered once for the run, while each test
 * gets a new navigator that already shows view A and starts with an empty log. Tests that need a
 * different starting stack push their views and flush first.
 */
#include "quelvotest.h"

#include "components/view_navigator/viewnavigatororvani2.h"
#include "platform/viewregistry.h"

#include <QPointer>

namespace {

// Shared by the probe views and by a signal handler in hookOrderOfAPush(), so entries from
// different objects stand in the order they happened. It is global because covered views are
// deleted while their entries are still needed.
QStringList s_log;

// Logs its hooks as "<class> <hook>"; the data hook also logs the navigator's recorded call.
class ProbeView : public View
{
    Q_OBJECT
public:
    using View::View;
    // Tests also call this directly to change a view's data, and such a call adds a log entry too;
    // they clear the log before comparing it.
    void setData(const QVariant &data) override
    {
        View::setData(data);
        const auto *nav = qobject_cast<ViewNavigatorOrvani2 *>(navigator());
        // The name is read while the data arrives, so "B data popView" shows that the pop was
        // recorded before B got its data. Without a navigator of the expected type the entry ends
        // after "data ".
        s_log << className() + QStringLiteral(" data ") + (nav ? nav->minhaUltimaAcaoDeNavegacao() : QString());
    }

protected:
    void creationComplete() override { s_log << className() + QStringLiteral(" created"); }
    void activated() override { s_log << className() + QStringLiteral(" activated"); }
    void deactivated() override { s_log << className() + QStringLiteral(" deactivated"); }
};

// A view that stays on top until the end.
class FinalView : public ProbeView
{
    Q_OBJECT
public:
    using ProbeView::ProbeView;
    // Once such a view is on top, the navigator still records later calls but carries none of them
    // out, which the "Final" rows of navigation_data() check.
    bool isFinal() const override { return true; }
};

} // namespace

// The view stack: recorded call names, deferred navigation, view lifecycle and transitions.
class TestViewNavigator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void navigation_data();
    void navigation();
    void callsOfOneEventRunAfterIt();
    void hookOrderOfAPush();
    void coveredViewIsRebuiltFromClassAndData();
    void keptAliveViewSurvivesBeingCovered();
    void transitions_data();
    void transitions();
    void hostDisposesRetiredViews();

private:
    // Delivers only the queued calls addressed to the navigator. Deferred deletions and events for
    // other objects stay queued, so a test that waits for a deferred deletion has to send it
    // separately.
    void flush() { QCoreApplication::sendPostedEvents(m_nav.get(), QEvent::MetaCall); }
    // Runs "push:X", "replace:X", "pop", "first", "all" or "flush".
    void run(const QString &op);
    // Null once the stack is empty, as after popAll().
    View *active() const { return m_nav->activeView(); }

    std::unique_ptr<ViewNavigatorOrvani2> m_nav;
};

void TestViewNavigator::initTestCase()
{
    ViewRegistry &registry = ViewRegistry::instance();
    // One factory serves all three names, so the className() seen in the log has to follow the
    // registered name, not the C++ type.
    for (const char *name : {"A", "B", "C"})
        registry.add(QString::fromLatin1(name), [] { return new ProbeView; });
    // Same factory as A, B and C: retention is the only difference, so any change in behaviour
    // when covered comes from it.
    registry.add(
        QStringLiteral("Kept"), [] { return new ProbeView; }, ViewRegistry::Retention::KeepAlive);
    registry.add(QStringLiteral("Final"), [] { return new FinalView; });
}

// showFirstView() takes effect without a flush: callsOfOneEventRunAfterIt() finds one view on the
// stack before its first flush. The log is cleared last so that the hooks of A's first showing
// don't appear in a test's expected list.
void TestViewNavigator::init()
{
    m_nav = std::make_unique<ViewNavigatorOrvani2>();
    m_nav->setFirstView(QStringLiteral("A"));
    m_nav->showFirstView();
    s_log.clear();
}

void TestViewNavigator::cleanup()
{
    m_nav.reset();
}

// The part after the colon is the class name: "push:B" pushes B with the data {k: "B"}, while a
// replace passes no data. Text that matches no navigation call, "flush" among it, delivers the
// queue.
void TestViewNavigator::run(const QString &op)
{
    const QString arg = op.section(QLatin1Char(':'), 1);
    if (op.startsWith(QLatin1String("push")))
        m_nav->pushView(arg, QVariantMap{{QStringLiteral("k"), arg}});
    else if (op.startsWith(QLatin1String("replace")))
        m_nav->replaceView(arg);
    else if (op == QLatin1String("pop"))
        m_nav->popView();
    else if (op == QLatin1String("first"))
        m_nav->popToFirstView();
    else if (op == QLatin1String("all"))
        m_nav->popAll();
    else
        flush();
}

void TestViewNavigator::navigation_data()
{
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<QString>("recorded");
    // With no call made by the test, the recorded name is already "popToFirstView".
    QTest::newRow("before any call") << QStringList{} << QStringList{"A"} << "popToFirstView";
    QTest::newRow("push") << QStringList{"push:B"} << QStringList{"A", "B"} << "pushView";
    QTest::newRow("push, pop") << QStringList{"push:B", "pop"} << QStringList{"A"} << "popView";
    QTest::newRow("pop stays recorded") << QStringList{"push:B", "flush", "pop", "flush", "flush"} << QStringList{"A"}
                                        << "popView";
    QTest::newRow("popToFirstView") << QStringList{"push:B", "push:C", "flush", "first"} << QStringList{"A"}
                                    << "popToFirstView";
    // After the pop only A is left, so the last call has nothing to remove, yet its name is still
    // recorded.
    QTest::newRow("popToFirstView on a single view")
        << QStringList{"push:B", "flush", "pop", "flush", "first"} << QStringList{"A"} << "popToFirstView";
    QTest::newRow("popAll") << QStringList{"push:B", "all"} << QStringList{} << "popAll";
    QTest::newRow("replaceView") << QStringList{"push:B", "replace:C"} << QStringList{"A", "C"} << "replaceView";
    QTest::newRow("pop of the last view") << QStringList{"pop"} << QStringList{} << "popView";
    // The name is recorded although the push fails and leaves the stack as it was.
    QTest::newRow("unknown class") << QStringList{"push:Nope"} << QStringList{"A"} << "pushView";
    // Final is on top after the flush. The five calls behind it each change the recorded name,
    // ending with "popAll", but the stack stays A, Final.
    QTest::newRow("final view stays on top")
        << QStringList{"push:Final", "flush", "push:B", "replace:C", "pop", "first", "all"} << QStringList{"A", "Final"}
        << "popAll";
    // Here Final is not on the stack yet when the other two calls are made. They are dropped when
    // the queue runs, so finality is judged when a call is carried out, not when it is made.
    QTest::newRow("calls behind a final view's push are dropped")
        << QStringList{"push:Final", "push:B", "pop"} << QStringList{"A", "Final"} << "popView";
}

void TestViewNavigator::navigation()
{
    QFETCH(QStringList, ops);
    QFETCH(QStringList, stack);
    QFETCH(QString, recorded);
    const QHash<QString, QString> names{{"push", "pushView"},
                                        {"replace", "replaceView"},
                                        {"pop", "popView"},
                                        {"first", "popToFirstView"},
                                        {"all", "popAll"}};
    // Must come before the operations run, since the warning has to be expected before it is
    // printed. The test also fails if the warning never appears.
    if (ops.contains(QStringLiteral("push:Nope")))
        QTest::ignoreMessage(QtWarningMsg, "ViewNavigator: no view class named \"Nope\" is registered");
    for (const QString &op : ops) {
        run(op);
        const QString call = op.section(QLatin1Char(':'), 0, 0);
        if (call != QLatin1String("flush")) // recorded at the call, before the change is carried out
            QCOMPARE(m_nav->minhaUltimaAcaoDeNavegacao(), names.value(call));
    }
    // Rows without a closing "flush" still have work queued here; for the others this changes
    // nothing.
    flush();
    QCOMPARE(m_nav->stackClassNames(), stack);
    QCOMPARE(m_nav->length(), stack.size());
    QCOMPARE(active() ? active()->className() : QString(), stack.isEmpty() ? QString() : stack.last());
    QCOMPARE(m_nav->minhaUltimaAcaoDeNavegacao(), recorded);
}

// The four queued calls take the stack from A to A,B, then A,B,C, back to A,B and finally
// A,B,Kept. Until the flush the stack, the active view, the log and the signal stay untouched.
void TestViewNavigator::callsOfOneEventRunAfterIt()
{
    QSignalSpy activeChanges(m_nav.get(), &ViewNavigator::activeViewChanged);
    View *first = active();
    m_nav->pushView(QStringLiteral("B"));
    m_nav->pushView(QStringLiteral("C"));
    m_nav->popView();
    m_nav->pushView(QStringLiteral("Kept"));
    QCOMPARE(active(), first);
    QCOMPARE(m_nav->length(), 1);
    QVERIFY(s_log.isEmpty());
    QCOMPARE(activeChanges.count(), 0);

    flush();
    QCOMPARE(m_nav->stackClassNames(), QStringList({"A", "B", "Kept"}));
    // The leading space in the filter keeps "deactivated" entries out. B appears twice because
    // popping C makes it active again.
    QCOMPARE(s_log.filter(QStringLiteral(" activated")),
             QStringList({"B activated", "C activated", "B activated", "Kept activated"}));
}

void TestViewNavigator::hookOrderOfAPush()
{
    // Writing the signal into the same log shows where it falls among the hooks: after the data,
    // before creation.
    connect(m_nav.get(), &ViewNavigator::viewAdded, this, [](View *v) { s_log << v->className() + " added"; });
    m_nav->pushView(QStringLiteral("B"));
    flush();
    QCOMPARE(s_log, QStringList({"A deactivated", "B data pushView", "B added", "B created", "B activated"}));
}

void TestViewNavigator::coveredViewIsRebuiltFromClassAndData()
{
    m_nav->pushView(QStringLiteral("B"), QVariantMap{{"k", 1}});
    flush();
    QPointer<View> b = active();
    b->setData(QVariantMap{{"k", 2}, {"visao_salvo", "inicio"}}); // a screen may change its own data
    m_nav->pushView(QStringLiteral("C"));
    flush();
    // flush() sends no deferred deletions, so the covered view was deleted during the navigation
    // itself.
    QVERIFY(b.isNull());
    // B keeps its place on the stack although its object is gone.
    QCOMPARE(m_nav->length(), 3);

    s_log.clear();
    m_nav->popView();
    flush();
    QVERIFY(active());
    QCOMPARE(active()->className(), QStringLiteral("B"));
    // The new B gets the data as last changed, k = 2 with the extra key, not the k = 1 it was
    // pushed with.
    QCOMPARE(active()->data().toMap(), QVariantMap({{"k", 2}, {"visao_salvo", "inicio"}}));
    QCOMPARE(s_log, QStringList({"C deactivated", "B data popView", "B created", "B activated"}));
}

void TestViewNavigator::keptAliveViewSurvivesBeingCovered()
{
    m_nav->pushView(QStringLiteral("Kept"), QVariantMap{{"k", 1}});
    flush();
    QPointer<View> kept = active();
    kept->setData(QVariantMap{{"k", 2}}); // a screen may change its own data
    m_nav->pushView(QStringLiteral("B"));
    flush();
    QVERIFY(!kept.isNull());
    QVERIFY(!kept->isActive());

    // Uncovered, it gets its own data again, with the pop already recorded.
    s_log.clear();
    m_nav->popView();
    flush();
    QCOMPARE(active(), kept.data());
    // There is no "Kept created" entry, unlike for a rebuilt view: the same object only gets its
    // data and becomes active.
    QCOMPARE(s_log, QStringList({"B deactivated", "Kept data popView", "Kept activated"}));
    QCOMPARE(kept->data().toMap(), QVariantMap({{"k", 2}}));

    // KeepAlive protects a view while it is covered, not once it has been popped.
    m_nav->popView(); // off the stack for good
    flush();
    QVERIFY(kept.isNull());
}

void TestViewNavigator::transitions_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("argument"); // the call's transition argument: default, or none
    QTest::addColumn<int>("kind");
    QTest::newRow("push") << "push:B" << true << true << int(ViewNavigator::PushTransition);
    QTest::newRow("pop") << "pop" << true << true << int(ViewNavigator::PopTransition);
    QTest::newRow("popToFirstView") << "first" << true << true << int(ViewNavigator::PopTransition);
    QTest::newRow("replace") << "replace:C" << true << true << int(ViewNavigator::ReplaceTransition);
    // A call that asks for no transition is reported as Immediate, not as a push.
    QTest::newRow("push without transition") << "push:B" << true << false << int(ViewNavigator::Immediate);
    QTest::newRow("transitions off") << "push:B" << false << true << int(ViewNavigator::Immediate);
    QTest::newRow("pop, transitions off") << "pop" << false << true << int(ViewNavigator::Immediate);
}

void TestViewNavigator::transitions()
{
    QFETCH(QString, op);
    QFETCH(bool, enabled);
    QFETCH(bool, argument);
    QFETCH(int, kind);
    // Puts a view above A so that the pop rows have something to remove and the replace row leaves
    // A in place.
    m_nav->pushView(QStringLiteral("C"));
    flush();
    m_nav->setTransitionsEnabled(enabled);
    // Made after the first flush, so the push of C is not counted.
    QSignalSpy navigated(m_nav.get(), &ViewNavigator::navigated);
    const auto transition = argument ? ViewNavigator::DefaultTransition : ViewNavigator::NoTransition;
    if (op == QLatin1String("pop"))
        m_nav->popView(transition);
    else if (op == QLatin1String("first"))
        m_nav->popToFirstView(transition);
    else if (op.startsWith(QLatin1String("push")))
        m_nav->pushView(op.section(':', 1), {}, transition);
    else
        m_nav->replaceView(op.section(':', 1), {}, transition);
    flush();
    QCOMPARE(navigated.count(), 1);
    QCOMPARE(navigated.first().at(0).value<View *>(), active());
    QCOMPARE(navigated.first().at(1).toInt(), kind);
}

void TestViewNavigator::hostDisposesRetiredViews()
{
    // With a host attached, a popped view is announced through viewRetired and kept until the host
    // disposes of it.
    m_nav->setHostAttached(true);
    m_nav->pushView(QStringLiteral("B"));
    flush();
    QPointer<View> b = active();
    QSignalSpy retired(m_nav.get(), &ViewNavigator::viewRetired);
    m_nav->popView();
    flush();
    QCOMPARE(retired.count(), 1);
    QCOMPARE(retired.first().at(0).value<View *>(), b.data());
    QVERIFY(!b.isNull()); // its item may still be leaving

    m_nav->disposeView(active()); // the active view is not the host's to dispose
    m_nav->disposeView(b);
    // flush() would leave a deferred deletion waiting, so those of all objects are sent here. The
    // last check then also shows that the active view was not queued for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(b.isNull());
    QVERIFY(active());
}

QUELVO_TEST_MAIN(TestViewNavigator)
#include "tst_viewnavigator.moc"
