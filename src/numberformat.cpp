/*
 * Builds the whole text once, in the constructor, and keeps it with the settings actually used.
 * The count of decimals is settled first, then the value becomes its shortest plain text, which is
 * split, grouped and cut as characters, so no arithmetic touches the digits. The static helper
 * does the same through a temporary instance.
 */
#include "numberformat.h"

#include <QLocale>
#include <cmath>

namespace {

int decimalsToUse(double decimals)
{
    // Converting NaN to int is undefined, so it is answered before the conversion.
    if (std::isnan(decimals))
        return 0;
    // Bounding while still a double keeps a huge count from overflowing int: 2.9 gives 2, -3 gives
    // 0, 1e300 gives 8.
    return int(qBound(0.0, std::trunc(decimals), 8.0));
}

QString grouped(const QString &digits, const QString &separator)
{
    if (separator.isEmpty())
        return digits;
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // n - i digits are still to come: "1234567" gets separators at i = 1 and i = 4. The i > 0
        // test keeps "123" from starting with one.
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits.at(i);
    }
    return out;
}

QString format(double value, const QString &decimalSeparator, const QString &thousandsSeparator, int decimals)
{
    const QString zeros(decimals, QLatin1Char('0'));
    // -0.0 equals 0 as well, so it leaves here without a sign.
    if (value == 0 || !std::isfinite(value))
        return QLatin1Char('0') + decimalSeparator + zeros;

    // Shortest text that reads back as the same value, never with an exponent.
    const QString shortest = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = shortest.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? shortest : shortest.left(point);
    const QString fraction = point < 0 ? QString() : shortest.mid(point + 1);

    QString text = value < 0 ? QStringLiteral("-") : QString();
    text += grouped(whole, thousandsSeparator);
    text += decimalSeparator;
    // Padding before cutting serves both cases: with two decimals "5" becomes "50" and "999"
    // becomes "99".
    text += (fraction + zeros).left(decimals);
    return text;
}

} // namespace

NumberFormat::NumberFormat(double value, const QString &decimalSeparator, const QString &thousandsSeparator,
                           double decimals)
{
    const int used = decimalsToUse(decimals);
    m_numeroNumerico = value;
    m_separadorDeMilhar = thousandsSeparator;
    // format() appends the separator unconditionally, so it must be empty here or 5 would read
    // "5,".
    m_separadorDeDecimal = used == 0 ? QStringLiteral("") : decimalSeparator;
    m_qtdeCasasDecimais = used;
    m_numeroTexto = format(value, m_separadorDeDecimal, m_separadorDeMilhar, used);
}

QString NumberFormat::getMyNumberFormated(double value, const QString &decimalSeparator,
                                          const QString &thousandsSeparator, double decimals)
{
    return NumberFormat(value, decimalSeparator, thousandsSeparator, decimals).getFormatedNumber();
}
