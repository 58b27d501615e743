/*
 * Checks the ordering and lifetime rules of event listeners by registering lambdas that write into
 * local counters or a list and then dispatching by event name. Each test builds its own
 * dispatcher, and the QObject given at registration ties a listener to that object's life. The
 * later tests change the set of listeners from inside a running dispatch.
 */
#include "quelvotest.h"
#include "platform/eventdispatcher.h"

class TestEventDispatcher : public QObject
{
    Q_OBJECT
private slots:
    void ordersByPriorityThenRegistration();
    void stopPropagationEndsTheWalk();
    void listenerDiesWithItsContext();
    void removalDuringDispatchSkipsTheRemoved();
    void listenerAddedDuringDispatchWaitsForTheNext();
};

void TestEventDispatcher::ordersByPriorityThenRegistration()
{
    EventDispatcher d;
    QObject ctx;
    QStringList seen;
    d.addEventListener("e", &ctx, [&](AppEvent &) { seen << "a0"; });
    d.addEventListener(
        "e", &ctx, [&](AppEvent &) { seen << "b20"; }, 20);
    d.addEventListener(
        "e", &ctx, [&](AppEvent &) { seen << "c10"; }, 10);
    d.addEventListener(
        "e", &ctx, [&](AppEvent &) { seen << "d20"; }, 20);
    d.addEventListener(
        "other", &ctx, [&](AppEvent &) { seen << "x"; }, 99);
    d.addEventListener("e", &ctx, [&](AppEvent &) { seen << "e0"; });
    QVERIFY(d.dispatchEvent("e"));
    // Higher priorities come first and equal ones keep their registration order: b20 before d20,
    // then c10, then a0 and e0, which were added without a priority. The listener of the other
    // event stays silent despite its 99.
    QCOMPARE(seen, QStringList({"b20", "d20", "c10", "a0", "e0"}));
}

void TestEventDispatcher::stopPropagationEndsTheWalk()
{
    EventDispatcher d;
    QObject ctx;
    int low = 0;
    d.addEventListener(
        "back", &ctx, [](AppEvent &e) { e.stopPropagation(); }, 20);
    d.addEventListener(
        "back", &ctx, [&](AppEvent &) { ++low; }, 10);
    // A false result tells the caller that a listener stopped the event.
    QVERIFY(!d.dispatchEvent("back"));
    QCOMPARE(low, 0);
}

void TestEventDispatcher::listenerDiesWithItsContext()
{
    EventDispatcher d;
    int calls = 0;
    auto *ctx = new QObject;
    d.addEventListener("e", ctx, [&](AppEvent &) { ++calls; });
    QVERIFY(d.hasEventListener("e"));
    delete ctx;
    QVERIFY(!d.hasEventListener("e"));
    d.dispatchEvent("e");
    QCOMPARE(calls, 0);
}

void TestEventDispatcher::removalDuringDispatchSkipsTheRemoved()
{
    EventDispatcher d;
    QObject ctx;
    auto *victim = new QObject;
    int victimCalls = 0;
    // Priority 5 puts this listener ahead of the victim's, so the context dies while its listener
    // is still waiting for its turn in the same walk.
    d.addEventListener(
        "e", &ctx, [&](AppEvent &) { delete victim; }, 5);
    d.addEventListener("e", victim, [&](AppEvent &) { ++victimCalls; });
    // Declared before the lambda that captures it by reference; the id is filled in when
    // registration returns, which is before the first dispatch of f.
    EventDispatcher::ListenerId self = 0;
    int selfCalls = 0;
    self = d.addEventListener("f", &ctx, [&](AppEvent &) {
        ++selfCalls;
        d.removeEventListener(self);
    });
    d.dispatchEvent("e");
    d.dispatchEvent("f");
    d.dispatchEvent("f");
    QCOMPARE(victimCalls, 0);
    QCOMPARE(selfCalls, 1);
}

void TestEventDispatcher::listenerAddedDuringDispatchWaitsForTheNext()
{
    EventDispatcher d;
    QObject ctx;
    int late = 0;
    d.addEventListener("e", &ctx, [&](AppEvent &) { d.addEventListener("e", &ctx, [&](AppEvent &) { ++late; }); });
    d.dispatchEvent("e");
    QCOMPARE(late, 0);
    d.dispatchEvent("e");
    // The second dispatch runs the listener added by the first and adds another one, which again
    // has to wait, so the count is 1 and not 2.
    QCOMPARE(late, 1);
}

QUELVO_TEST_MAIN(TestEventDispatcher)
#include "tst_eventdispatcher.moc"
