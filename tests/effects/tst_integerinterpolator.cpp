/*
 * Checks an interpolator that returns whole numbers as doubles, reached through one shared
 * instance. The table for interpolate() covers rounding and the special treatment of the two ends,
 * and separate tests cover not-a-number values and the unrounded increment and decrement.
 */
#include "quelvotest.h"
#include "effects/integerinterpolator.h"

#include <cmath>
#include <limits>

// The whole-number interpolator: plain interpolation rounded half up, stepping unrounded.
class TestIntegerInterpolator : public QObject
{
    Q_OBJECT
private slots:
    void oneSharedInstance();
    void interpolate_data();
    void interpolate();
    void notANumberStaysNotANumber();
    void steppingIsNotRounded();
};

void TestIntegerInterpolator::oneSharedInstance()
{
    QVERIFY(IntegerInterpolator::getInstance());
    QCOMPARE(IntegerInterpolator::getInstance(), IntegerInterpolator::getInstance());
}

void TestIntegerInterpolator::interpolate_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("end");
    QTest::addColumn<double>("expected");

    QTest::newRow("fraction 0 gives the start rounded") << 0.0 << QVariant(2.5) << QVariant(9) << 3.0;
    QTest::newRow("fraction 1 gives the end rounded") << 1.0 << QVariant(0) << QVariant(-7.5) << -7.0;
    QTest::newRow("2.5 goes up") << 0.5 << QVariant(0) << QVariant(5) << 3.0;
    QTest::newRow("-2.5 goes up too") << 0.5 << QVariant(0) << QVariant(-5) << -2.0;
    QTest::newRow("-2.6 goes down") << 0.52 << QVariant(0) << QVariant(-5) << -3.0;
    QTest::newRow("10 to 11 below the half") << 0.49 << QVariant(10) << QVariant(11) << 10.0;
    QTest::newRow("10 to 11 at the half") << 0.5 << QVariant(10) << QVariant(11) << 11.0;
    QTest::newRow("10 to 11 above the half") << 0.75 << QVariant(10) << QVariant(11) << 11.0;
    // Adding 0.5 to this fraction in double precision gives exactly 1, so a plain floor(x + 0.5)
    // would return 1 here instead of 0.
    QTest::newRow("just below a half stays down") << 0.49999999999999994 << QVariant(0) << QVariant(1) << 0.0;
    // Between the ends, text is converted to numbers: 2 + 0.5 * (7 - 2) is 4.5, which rounds to 5.
    // At fraction 0 or 1 the end value is taken directly, and one that is not a number gives 0, as
    // the next three rows show, even for the text "7".
    QTest::newRow("numbers given as text in between") << 0.5 << QVariant("2") << QVariant("7") << 5.0;
    QTest::newRow("absent start value at fraction 0") << 0.0 << QVariant() << QVariant(4) << 0.0;
    QTest::newRow("text start value at fraction 0") << 0.0 << QVariant("7") << QVariant(4) << 0.0;
    QTest::newRow("absent end value at fraction 1") << 1.0 << QVariant(3) << QVariant() << 0.0;
}

void TestIntegerInterpolator::interpolate()
{
    QFETCH(double, fraction);
    QFETCH(QVariant, start);
    QFETCH(QVariant, end);
    QFETCH(double, expected);
    const QVariant value = IntegerInterpolator::getInstance()->interpolate(fraction, start, end);
    QCOMPARE(value.typeId(), QMetaType::Double);
    QCOMPARE(value.toDouble(), expected);
}

void TestIntegerInterpolator::notANumberStaysNotANumber()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const IntegerInterpolator *interpolator = IntegerInterpolator::getInstance();
    // At fraction 0 a start that is a number but NaN stays NaN, unlike the absent or text start
    // values in the table, which give 0.
    QVERIFY(std::isnan(interpolator->interpolate(0.0, nan, 4).toDouble()));
    QVERIFY(std::isnan(interpolator->interpolate(0.5, 1, nan).toDouble()));
    // An end that is no number makes the plain interpolation not-a-number, not 0.
    QVERIFY(std::isnan(interpolator->interpolate(0.5, 1, QStringLiteral("abc")).toDouble()));
}

// The values are exact in binary, so the results are too. Rounding would have turned 2.75 into 3
// and 1.75 into 2.
void TestIntegerInterpolator::steppingIsNotRounded()
{
    const IntegerInterpolator *interpolator = IntegerInterpolator::getInstance();
    QCOMPARE(interpolator->increment(2.25, 0.5).toDouble(), 2.75);
    QCOMPARE(interpolator->decrement(2.25, 0.5).toDouble(), 1.75);
}

QUELVO_TEST_MAIN(TestIntegerInterpolator)
#include "tst_integerinterpolator.moc"
