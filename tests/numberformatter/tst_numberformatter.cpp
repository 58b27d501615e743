/*
 * Checks the text that NumberFormat makes from a double, using a table of values, separators and
 * decimal counts. Every row goes through the static function and through an instance, and both
 * must give the same text. The rows pin one rule: take the shortest decimal text of the number,
 * cut or pad its fraction, and group the whole part by threes. A second test reads back what an
 * instance keeps, defaults included.
 */
#include "quelvotest.h"
#include "numberformat.h"

#include <cmath>
#include <limits>

class TestNumberFormatter : public QObject
{
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
    void instanceKeepsWhatItFormatted();
};

void TestNumberFormatter::formats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<QString>("thousandsSeparator");
    QTest::addColumn<double>("decimals");
    QTest::addColumn<QString>("text");

    const QString c = QStringLiteral(","), p = QStringLiteral(".");
    // Zero, of either sign, has no sign.
    QTest::newRow("0") << 0.0 << c << p << 2.0 << "0,00";
    QTest::newRow("0, no decimals") << 0.0 << c << p << 0.0 << "0";
    QTest::newRow("-0") << -0.0 << c << p << 2.0 << "0,00";
    // Grouping.
    QTest::newRow("12") << 12.0 << c << p << 2.0 << "12,00";
    QTest::newRow("999") << 999.0 << c << p << 2.0 << "999,00";
    // The whole part 1234 becomes "1.234" and the fraction "5" is padded to "50".
    QTest::newRow("1234.5") << 1234.5 << c << p << 2.0 << "1.234,50";
    QTest::newRow("123456") << 123456.0 << c << p << 0.0 << "123.456";
    QTest::newRow("1234567.891") << 1234567.891 << c << p << 2.0 << "1.234.567,89";
    // The sign is not counted as a digit when grouping, otherwise six digits would give
    // "-.123.456".
    QTest::newRow("-123456.5") << -123456.5 << c << p << 2.0 << "-123.456,50";
    QTest::newRow("-12345, no decimals") << -12345.0 << c << p << 0.0 << "-12.345";
    // Cut, never rounded; the digits of the shortest text.
    QTest::newRow("1.239") << 1.239 << c << p << 2.0 << "1,23";
    QTest::newRow("999.999") << 999.999 << c << p << 2.0 << "999,99";
    // Scaling would fail here: 0.29 * 100 is 28.999999999999996 in a double, and cutting that
    // gives 0,28.
    QTest::newRow("0.29") << 0.29 << c << p << 2.0 << "0,29";
    // The sum is 0.30000000000000004, whose digits after the second decimal are dropped.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << c << p << 2.0 << "0,30";
    QTest::newRow("1.005") << 1.005 << c << p << 2.0 << "1,00";
    // The stored double lies just under 2.675, so cutting its exact digits would give 2,674. The
    // shortest text that reads back as the same double is "2.675".
    QTest::newRow("2.675, three decimals") << 2.675 << c << p << 3.0 << "2,675";
    QTest::newRow("5, three decimals") << 5.0 << c << p << 3.0 << "5,000";
    QTest::newRow("eight decimals") << 0.12345678912 << c << p << 8.0 << "0,12345678";
    // Below 1 and negative.
    QTest::newRow("0.5") << 0.5 << c << p << 2.0 << "0,50";
    QTest::newRow("-0.5") << -0.5 << c << p << 2.0 << "-0,50";
    QTest::newRow("-0.05") << -0.05 << c << p << 2.0 << "-0,05";
    // The sign follows the value and not the digits shown, so this keeps its minus while -0.0 has
    // none.
    QTest::newRow("-0.001 shows only zeros") << -0.001 << c << p << 2.0 << "-0,00";
    // The like button's form.
    QTest::newRow("like count 1234.9") << 1234.9 << c << "" << 0.0 << "1234";
    QTest::newRow("like count 12.7") << 12.7 << c << "" << 0.0 << "12";
    QTest::newRow("like count 1500") << 1500.0 << c << "" << 0.0 << "1500";
    QTest::newRow("like count -0.5") << -0.5 << c << "" << 0.0 << "-0";
    // Other separators.
    QTest::newRow("point and comma, 0.5") << 0.5 << p << c << 2.0 << "0.50";
    QTest::newRow("point and comma, 1234.5") << 1234.5 << p << c << 2.0 << "1,234.50";
    QTest::newRow("space grouping") << -123456.0 << c << " " << 0.0 << "-123 456";
    // Separators are texts of any length, not single characters; the fraction 25 is cut to 2.
    QTest::newRow("longer separators") << 1234567.25 << " dec "
                                       << "'" << 1.0 << "1'234'567 dec 2";
    // Outside the rule: some text, and no failure.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << c << p << 2.0 << "0,00";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << c << p << 2.0 << "0,00";
    // Infinity is shown as zero and, unlike a small negative number, without its sign.
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << c << p << 0.0 << "0";
    // The short form of this number has an exponent, which must be written out as plain digits
    // before the cut.
    QTest::newRow("tiny negative") << -1e-7 << c << p << 2.0 << "-0,00";
    QTest::newRow("1e21") << 1e21 << c << p << 2.0 << "1.000.000.000.000.000.000.000,00";
    // The 17 significant digits and 292 zeros make the 309 digits of the number; the zeros replace
    // the digits of its exact value.
    QTest::newRow("largest double has no exponent")
        << std::numeric_limits<double>::max() << c << "" << 0.0 << "17976931348623157" + QString(292, QLatin1Char('0'));
    QTest::newRow("decimals cut toward zero") << 1.999 << c << p << 2.9 << "1,99";
    // A negative count acts as 0, so the fraction is cut off whole.
    QTest::newRow("negative decimals") << 1.5 << c << p << -1.0 << "1";
    QTest::newRow("nine decimals held at eight") << 0.123456789 << c << p << 9.0 << "0,12345678";
    // A count that is not a number also acts as 0.
    QTest::newRow("decimals not a number") << 7.25 << c << p << std::numeric_limits<double>::quiet_NaN() << "7";
}

void TestNumberFormatter::formats()
{
    QFETCH(double, value);
    QFETCH(QString, decimalSeparator);
    QFETCH(QString, thousandsSeparator);
    QFETCH(double, decimals);
    QFETCH(QString, text);
    QCOMPARE(NumberFormat::getMyNumberFormated(value, decimalSeparator, thousandsSeparator, decimals), text);
    QCOMPARE(NumberFormat(value, decimalSeparator, thousandsSeparator, decimals).getFormatedNumber(), text);
}

void TestNumberFormatter::instanceKeepsWhatItFormatted()
{
    // Called with the value alone: comma, point and two decimals are the defaults.
    QCOMPARE(NumberFormat::getMyNumberFormated(1234.5), QStringLiteral("1.234,50"));

    const NumberFormat defaults(-1234.5);
    QCOMPARE(defaults.NumeroNumerico(), -1234.5);
    QCOMPARE(defaults.NumeroTexto(), QStringLiteral("-1.234,50"));
    QCOMPARE(defaults.separadorDeDecimal(), QStringLiteral(","));
    QCOMPARE(defaults.separadorDeMilhar(), QStringLiteral("."));
    QCOMPARE(defaults.qtdeCasasDecimais(), 2.0);

    const NumberFormat whole(1234.9, QStringLiteral(","), QString(), 0);
    QCOMPARE(whole.NumeroTexto(), QStringLiteral("1234"));
    // A comma was passed in, but with no decimals the instance reports an empty separator: it
    // keeps what it used, not what it was given.
    QCOMPARE(whole.separadorDeDecimal(), QString());
    QCOMPARE(whole.qtdeCasasDecimais(), 0.0);
}

QUELVO_TEST_MAIN(TestNumberFormatter)
#include "tst_numberformatter.moc"
