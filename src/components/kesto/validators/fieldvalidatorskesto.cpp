/*
 * Tests texts against fixed formats and generates numbers that pass the same tests. Most checks
 * match one pattern against the whole text. The CPF and CNPJ checks then strip the separators,
 * recompute the two check digits and compare the result with the input; the generators use the
 * same check digit helpers, so both sides agree. The random source can be passed in, which makes
 * generated numbers repeatable.
 */
#include "fieldvalidatorskesto.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>

namespace {

QRegularExpression whole(const QString &pattern,
                         QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption)
{
    // match() alone would also accept a fitting piece inside a longer text.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern), options);
}

bool matchesWhole(const QRegularExpression &re, const QString &text)
{
    return re.match(text).hasMatch();
}

// Takes out the first separator, one at a time, at most 200 times.
QString removeSeparators(QString text, const QString &separators)
{
    // "12.3-4" becomes "1234". Separators beyond the 200th stay in the text, and a digits-only
    // test on the result then fails.
    for (int removed = 0; removed < 200; ++removed) {
        qsizetype at = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (separators.contains(text.at(i))) {
                at = i;
                break;
            }
        }
        if (at < 0)
            break;
        text.remove(at, 1);
    }
    return text;
}

// Modulus 11 check digit over digits weighted by weights (same length).
int checkDigit(const QString &digits, const QList<int> &weights)
{
    int sum = 0;
    for (qsizetype i = 0; i < weights.size(); ++i)
        sum += digits.at(i).digitValue() * weights.at(i);
    // For 111444777 with weights 10 down to 2 the sum is 162, the rest 8 and the digit 3. Rests 0
    // and 1 give 0, because 11 minus them would not fit in one digit.
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

QString withCpfCheckDigits(const QString &nine)
{
    QString digits = nine;
    digits += QChar(u'0' + checkDigit(digits, {10, 9, 8, 7, 6, 5, 4, 3, 2}));
    // The second digit also covers the first, so the order is fixed: 111444777 gets 3, then 5.
    digits += QChar(u'0' + checkDigit(digits, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return digits;
}

QString withCnpjCheckDigits(const QString &twelve)
{
    // For 112223330001 the sums are 102 and 120, the rests 3 and 10, and the digits 8 and 1.
    QString digits = twelve;
    digits += QChar(u'0' + checkDigit(digits, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    digits += QChar(u'0' + checkDigit(digits, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return digits;
}

QString drawDigits(int count, const FieldValidatorsKesto::DigitDraw &draw)
{
    QString digits;
    for (int i = 0; i < count; ++i) {
        // The nearest whole number, halves up.
        const int digit = qBound(0, int(std::floor(draw() + 0.5)), 9);
        digits += QChar(u'0' + digit);
    }
    return digits;
}

double uniformDraw()
{
    return QRandomGenerator::global()->bounded(9.0);
}

} // namespace

bool FieldValidatorsKesto::validateEmail(const QString &text)
{
    static const QRegularExpression localPart(QStringLiteral("\\A[A-Za-z0-9]+(?:[._][A-Za-z0-9]+)*@"));
    const QRegularExpressionMatch match = localPart.match(text);
    if (!match.hasMatch())
        return false;
    // The local part cannot contain "@", so the split is at the first one, and a second "@" fails
    // the domain check. Dots and underscores must stand singly between letters or digits: "a.b"
    // fits, "a..b" does not.
    return validateDomain(text.mid(match.capturedEnd()));
}

bool FieldValidatorsKesto::validateDomain(const QString &text)
{
    // One label is followed by one or two endings of two to six letters: "abc.de.fg" fits,
    // "abc.de.fg.hi" does not.
    static const QRegularExpression re = whole(QStringLiteral("[A-Za-z0-9][A-Za-z0-9-]*(?:\\.[A-Za-z]{2,6}){1,2}"));
    return matchesWhole(re, text);
}

bool FieldValidatorsKesto::validateDDD(const QString &text)
{
    static const QRegularExpression re = whole(QStringLiteral("0?[0-9]{2}"));
    return matchesWhole(re, text);
}

bool FieldValidatorsKesto::validatePhone(const QString &text)
{
    // The Unicode option widens \s to separators such as the no-break space; the digits stay 0 to
    // 9.
    static const QRegularExpression re =
        whole(QStringLiteral("[0-9]{4}[-\\s]?[0-9]{4}"), QRegularExpression::UseUnicodePropertiesOption);
    return matchesWhole(re, text);
}

bool FieldValidatorsKesto::validateCellphone(const QString &text)
{
    // Only the start is anchored, so text may follow the eight digits. The run of seven equal
    // digits is searched for everywhere: "21111111" is refused.
    static const QRegularExpression eightDigits(QStringLiteral("\\A[0-9]{8}"));
    static const QRegularExpression sevenEqual(QStringLiteral("([0-9])\\1{6}"));
    if (!eightDigits.match(text).hasMatch())
        return false;
    if (text.startsWith(QLatin1Char('1')) || text.startsWith(QLatin1Char('0')))
        return false;
    return !sevenEqual.match(text).hasMatch();
}

bool FieldValidatorsKesto::validateCEPBrasileiro(const QString &text)
{
    // Both "12345678" and "12.345-678" fit, as each separator is optional.
    static const QRegularExpression re = whole(QStringLiteral("[0-9]{2}[-.\\s]?[0-9]{3}[-.\\s]?[0-9]{3}"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    return matchesWhole(re, text);
}

bool FieldValidatorsKesto::validateCPF(const QString &text)
{
    static const QRegularExpression re = whole(QStringLiteral("[0-9]{3}[-. ]?[0-9]{3}[-. ]?[0-9]{3}[-. ]?[0-9]{2}"));
    if (!matchesWhole(re, text))
        return false;
    const QString digits = removeSeparators(text, QStringLiteral("-. "));
    // The pattern guarantees exactly eleven digits here, so the first nine are there to compute
    // from.
    return withCpfCheckDigits(digits.left(9)) == digits;
}

QString FieldValidatorsKesto::generateValidCPF(const QString &layout)
{
    return generateValidCPF(layout, uniformDraw);
}

QString FieldValidatorsKesto::generateValidCPF(const QString &layout, const DigitDraw &draw)
{
    const QString digits = withCpfCheckDigits(drawDigits(9, draw));
    struct Layout
    {
        const QString &name;
        char16_t first, second, third;
    };
    static const Layout layouts[] = {
        {DOT_DOT, u'.', u'.', u'.'},     {DOT_DASH, u'.', u'.', u'-'},  {DOT_SPACE, u'.', u'.', u' '},
        {DASH_DASH, u'-', u'-', u'-'},   {DASH_DOT, u'-', u'-', u'.'},  {DASH_SPACE, u'-', u'-', u' '},
        {SPACE_SPACE, u' ', u' ', u' '}, {SPACE_DOT, u' ', u' ', u'.'}, {SPACE_DASH, u' ', u' ', u'-'},
    };
    // With DOT_DASH, 11144477735 becomes 111.444.777-35. An unknown layout name falls through to
    // the bare digits.
    for (const Layout &l : layouts) {
        if (l.name == layout)
            return digits.mid(0, 3) + QChar(l.first) + digits.mid(3, 3) + QChar(l.second) + digits.mid(6, 3) +
                   QChar(l.third) + digits.mid(9, 2);
    }
    return digits;
}

bool FieldValidatorsKesto::validateCNPJ(const QString &text)
{
    static const QRegularExpression re =
        whole(QStringLiteral("[0-9]{2}[-. /]?[0-9]{3}[-. /]?[0-9]{3}[-. /]?[0-9]{4}[-. /]?[0-9]{2}"));
    if (!matchesWhole(re, text))
        return false;
    const QString digits = removeSeparators(text, QStringLiteral("-. /"));
    return withCnpjCheckDigits(digits.left(12)) == digits;
}

QString FieldValidatorsKesto::generateValidCNPJ(bool formatted)
{
    return generateValidCNPJ(formatted, uniformDraw);
}

QString FieldValidatorsKesto::generateValidCNPJ(bool formatted, const DigitDraw &draw)
{
    // Eight drawn digits and the fixed "0001" make the twelve that the check digits need;
    // formatted, the result looks like 11.222.333/0001-81.
    const QString digits = withCnpjCheckDigits(drawDigits(8, draw) + QStringLiteral("0001"));
    if (!formatted)
        return digits;
    return digits.mid(0, 2) + QLatin1Char('.') + digits.mid(2, 3) + QLatin1Char('.') + digits.mid(5, 3) +
           QLatin1Char('/') + digits.mid(8, 4) + QLatin1Char('-') + digits.mid(12, 2);
}

std::optional<double> FieldValidatorsKesto::cleanNumberString(const QString &text, QString *errorMessage)
{
    // Points and minus signs are dropped as separators, not read as part of the number: "1.234"
    // gives 1234. A text with nothing but separators ends up empty and is refused.
    const QString digits = removeSeparators(text, QStringLiteral("-. _()/"));
    if (!isNumber(digits)) {
        if (errorMessage)
            *errorMessage = qtTrId("VALIDATOR_NUMBER_STRING_UNRECOGNISED");
        return std::nullopt;
    }
    // Digits only: the C conversion reads them the same in every locale.
    const QByteArray latin = digits.toLatin1();
    return std::strtod(latin.constData(), nullptr);
}

bool FieldValidatorsKesto::isNumber(const QString &text)
{
    static const QRegularExpression re = whole(QStringLiteral("[0-9]+"));
    return matchesWhole(re, text);
}

bool FieldValidatorsKesto::isAlphaNumeric(const QString &text)
{
    static const QRegularExpression re = whole(QStringLiteral("[A-Za-z0-9]+"));
    return matchesWhole(re, text);
}

bool FieldValidatorsKesto::minMax(const QString &text, quint32 minimum, quint32 maximum)
{
    // Both limits are included. The length counts UTF-16 units, so a character outside the basic
    // plane counts as two.
    const quint64 length = quint64(text.size());
    return length >= minimum && length <= maximum;
}
