#pragma once

#include <QVariant>

// A value interpolator for animations that must pass through whole numbers only: the plain number
// interpolation (start + fraction * (end - start)) rounded to the nearest whole number, halves going
// up (2.5 gives 3, -2.5 gives -2). Stepping a value up or down is the plain number interpolator's,
// not rounded. One shared instance serves every user.
class IntegerInterpolator
{
public:
    // The shared instance, made at the first call.
    static IntegerInterpolator *getInstance();

    // The rounded value for the fraction of the animation. A plain result that is absent or not a
    // number gives 0; a not-a-number result stays not-a-number.
    QVariant interpolate(double fraction, const QVariant &startValue, const QVariant &endValue) const;
    QVariant increment(const QVariant &baseValue, const QVariant &incrementValue) const;
    QVariant decrement(const QVariant &baseValue, const QVariant &decrementValue) const;

    // The plain number interpolation: the start value itself at fraction 0, the end value itself at
    // fraction 1, otherwise a number (not-a-number when either end is no number).
    static QVariant numberInterpolation(double fraction, const QVariant &startValue, const QVariant &endValue);
    // Half-up rounding: floor(x), plus one when the fraction part is a half or more.
    static double roundHalfUp(double value);

private:
    IntegerInterpolator() = default;
};
