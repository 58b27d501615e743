/*
 * Interpolates between two variant values and rounds the result to a whole number held as a
 * double. interpolate() takes the plain result of numberInterpolation(), replaces a non-numeric
 * one with 0 and hands the rest to roundHalfUp(). No call changes the instance, which has no
 * state.
 */
#include "effects/integerinterpolator.h"

#include <cmath>
#include <limits>

namespace {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

double asNumber(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

IntegerInterpolator *IntegerInterpolator::getInstance()
{
    static IntegerInterpolator instance;
    return &instance;
}

double IntegerInterpolator::roundHalfUp(double value)
{
    if (!std::isfinite(value))
        return value;
    // floor(value + 0.5) would turn 0.49999999999999994 into 1.
    const double whole = std::floor(value);
    // -1.2 has the floor -2 and the remainder 0.8, so it gives -1.
    return value - whole >= 0.5 ? whole + 1 : whole;
}

QVariant IntegerInterpolator::numberInterpolation(double fraction, const QVariant &startValue, const QVariant &endValue)
{
    // The ends skip the arithmetic and so keep their own type and value. Other fractions are not
    // clamped: 1.5 from 0 to 10 gives 15.
    if (fraction == 0)
        return startValue;
    if (fraction == 1)
        return endValue;
    const double start = asNumber(startValue);
    return start + fraction * (asNumber(endValue) - start);
}

QVariant IntegerInterpolator::interpolate(double fraction, const QVariant &startValue, const QVariant &endValue) const
{
    const QVariant plain = numberInterpolation(fraction, startValue, endValue);
    // Only an untouched end can fail this test: the text "5" gives 0 at fraction 0, yet counts as
    // 5 in between.
    if (!isNumber(plain))
        return 0.0;
    return roundHalfUp(plain.toDouble());
}

QVariant IntegerInterpolator::increment(const QVariant &baseValue, const QVariant &incrementValue) const
{
    return asNumber(baseValue) + asNumber(incrementValue);
}

QVariant IntegerInterpolator::decrement(const QVariant &baseValue, const QVariant &decrementValue) const
{
    return asNumber(baseValue) - asNumber(decrementValue);
}
