/*
 * Qt Test cases for the form checks, in two groups. The first feeds texts to the static checks and
 * generators of FieldValidatorsKesto, with scripted draws in place of random ones where the digits
 * must be known. The second builds validator objects, points each at a source object and a
 * property name, runs them by validate(), validateAll() or a trigger signal, and looks at the
 * results and at the error mark left on the field. Messages are mostly compared as translation
 * ids, which holds as long as no translator is installed.
 */
#include "quelvotest.h"
#include "components/kesto/validators/datevalidator.h"
#include "components/kesto/validators/emailvalidator.h"
#include "components/kesto/validators/fieldvalidatorskesto.h"
#include "components/kesto/validators/stringvalidator.h"
#include "components/textinput/textinputrestrictvelisadurvane.h"
#include "utils/validator/comparevalidator.h"

#include <QTranslator>

using V = FieldValidatorsKesto;

namespace {

// A field stand-in with a text and a validity mark.
class Field : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool ticked MEMBER ticked)
public:
    explicit Field(const QString &t = QString()) : text(t) {}
    // Bound to the text property, which validators look up by name. A test can assign it directly
    // between two runs; no change signal is declared, so the new text is seen when a check reads
    // it.
    QString text;
    bool ticked = false;
};

// Hands out the given reals, one per draw.
V::DigitDraw scripted(QList<double> reals)
{
    // The queue is shared, so copies of the returned callable go on from the same position instead
    // of each starting over. takeFirst() needs a non-empty list, so there must be at least as many
    // reals as draws: nine for a CPF, eight for a CNPJ.
    auto queue = std::make_shared<QList<double>>(std::move(reals));
    return [queue] { return queue->takeFirst(); };
}

QList<double> repeated(double real, int count)
{
    return QList<double>(count, real);
}

// Turns each digit into a whole real, which rounding leaves as it is, so the generator gets
// exactly these digits: "11222333" gives 1, 1, 2, 2, 2, 3, 3, 3. The text must hold digits alone,
// as digitValue() is -1 for other characters.
QList<double> draws(const QString &digits)
{
    QList<double> reals;
    for (QChar c : digits)
        reals << c.digitValue();
    return reals;
}

} // namespace

// There is no init() here: each test builds its own fields and validators. The one thing shared is
// the application's list of translators, so a test that installs one has to remove it before it
// ends.
class TestValidators : public QObject
{
    Q_OBJECT
private slots:
    void textTests_data();
    void textTests();
    void cpf_data();
    void cpf();
    void cnpj_data();
    void cnpj();
    void cpfLayouts_data();
    void cpfLayouts();
    void drawnDigitsRoundHalfUp_data();
    void drawnDigitsRoundHalfUp();
    void generatedNumbersAreValid();
    void cnpjGenerator();
    void cleanNumberString_data();
    void cleanNumberString();
    void minMax_data();
    void minMax();

    void compareValidator_data();
    void compareValidator();
    void compareValidatorReadsTheSourceItself();
    void requiredTestComesFirst_data();
    void requiredTestComesFirst();
    void frameworkChecks_data();
    void frameworkChecks();
    void marksPerFieldAndValidateAllInOrder();
    void triggerEventRunsTheCheck();
    void messagesHaveBothLocales();
};

// The first column picks the check by the name under which textTests() lists it; the rows for one
// check stand together and mark the edges of what it takes.
void TestValidators::textTests_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");

    // validateEmail
    QTest::newRow("email plain") << "email"
                                 << "user@example.com" << true;
    QTest::newRow("email in capitals") << "email"
                                       << "USER@EXAMPLE.COM" << true;
    QTest::newRow("email dots and underscores") << "email"
                                                << "ana.maria_s@site.com.br" << true;
    QTest::newRow("email digits") << "email"
                                  << "a1@b2.com" << true;
    QTest::newRow("email hyphen in domain") << "email"
                                            << "a@my-site.com" << true;
    // Hyphens pass in the domain, as in the row before, but not ahead of the at sign, where
    // letters, digits, dots and underscores pass.
    QTest::newRow("email hyphen in local part") << "email"
                                                << "ana-maria@site.com" << false;
    QTest::newRow("email plus in local part") << "email"
                                              << "ana+x@site.com" << false;
    // A dot ahead of the at sign has to stand between other characters. This row and the next two
    // try it doubled, at the start and at the end.
    QTest::newRow("email two dots in a row") << "email"
                                             << "ana..maria@site.com" << false;
    QTest::newRow("email leading dot") << "email"
                                       << ".ana@site.com" << false;
    QTest::newRow("email dot before at") << "email"
                                         << "ana.@site.com" << false;
    QTest::newRow("email space before") << "email"
                                        << " ana@site.com" << false;
    QTest::newRow("email space after") << "email"
                                       << "ana@site.com " << false;
    // In QRegularExpression a plain $ also matches before a final newline. A pattern that ends
    // that way would let this text through, so the end must be tied to the very last character.
    QTest::newRow("email trailing newline") << "email"
                                            << "ana@site.com\n"
                                            << false;
    QTest::newRow("email second at") << "email"
                                     << "ana@b@site.com" << false;
    QTest::newRow("email no local part") << "email"
                                         << "@site.com" << false;
    QTest::newRow("email no domain") << "email"
                                     << "ana@" << false;
    QTest::newRow("email accented") << "email" << QString::fromUtf8("joão@site.com") << false;
    // At most two labels may follow the first one: site.com.br passes, while mail.site.com.br has
    // three after mail.
    QTest::newRow("email three labels") << "email"
                                        << "ana@mail.site.com.br" << false;

    // validateDomain
    QTest::newRow("domain name and suffix") << "domain"
                                            << "example.com" << true;
    QTest::newRow("domain country suffix") << "domain"
                                           << "example.com.br" << true;
    QTest::newRow("domain hyphen and digits") << "domain"
                                              << "1ex-am-ple.org" << true;
    // The last label takes two to six letters. The rows show both ends: br with two and museum
    // with six pass, c with one and abcdefg with seven fail.
    QTest::newRow("domain six letters") << "domain"
                                        << "example.museum" << true;
    QTest::newRow("domain three dot-labels") << "domain"
                                             << "a.example.com.br" << false;
    QTest::newRow("domain seven letters") << "domain"
                                          << "example.abcdefg" << false;
    QTest::newRow("domain one letter") << "domain"
                                       << "example.c" << false;
    QTest::newRow("domain digit in last label") << "domain"
                                                << "example.c0m" << false;
    QTest::newRow("domain no suffix") << "domain"
                                      << "example" << false;
    // A hyphen is fine inside the name but not at its start, whereas a digit may come first, as in
    // 1ex-am-ple.org.
    QTest::newRow("domain leading hyphen") << "domain"
                                           << "-example.com" << false;
    QTest::newRow("domain underscore") << "domain"
                                       << "ex_ample.com" << false;
    QTest::newRow("domain trailing newline") << "domain"
                                             << "example.com\n"
                                             << false;

    // validateDDD
    QTest::newRow("ddd two digits") << "ddd"
                                    << "11" << true;
    // One zero may precede the two digits. So 021 passes, 121 fails because its extra digit is not
    // a zero, and 0011 fails because it has one zero too many.
    QTest::newRow("ddd leading zero") << "ddd"
                                      << "021" << true;
    QTest::newRow("ddd one digit") << "ddd"
                                   << "1" << false;
    QTest::newRow("ddd three digits") << "ddd"
                                      << "121" << false;
    QTest::newRow("ddd two zeros") << "ddd"
                                   << "0011" << false;
    QTest::newRow("ddd trailing newline") << "ddd"
                                          << "11\n"
                                          << false;

    // validatePhone
    QTest::newRow("phone eight digits") << "phone"
                                        << "32145678" << true;
    // Four digits, at most one separator, four digits. The separator may be a hyphen or white
    // space; a dot or a doubled hyphen is refused.
    QTest::newRow("phone hyphen") << "phone"
                                  << "3214-5678" << true;
    QTest::newRow("phone space") << "phone"
                                 << "3214 5678" << true;
    QTest::newRow("phone tab") << "phone"
                               << "3214\t5678" << true;
    // A plain \s in QRegularExpression covers ASCII white space, not U+00A0. Turning on Unicode
    // properties would add it, but would also make \d accept the Arabic-Indic digits that the last
    // phone row refuses.
    QTest::newRow("phone no-break space") << "phone" << QString::fromUtf16(u"3214\u00a05678") << true;
    QTest::newRow("phone two separators") << "phone"
                                          << "3214--5678" << false;
    QTest::newRow("phone nine digits") << "phone"
                                       << "321456789" << false;
    QTest::newRow("phone five after hyphen") << "phone"
                                             << "3214-56789" << false;
    QTest::newRow("phone seven digits") << "phone"
                                        << "3214567" << false;
    QTest::newRow("phone dot") << "phone"
                               << "3214.5678" << false;
    QTest::newRow("phone trailing newline") << "phone"
                                            << "32145678\n"
                                            << false;
    // These are the digits 32145678 of the first phone row in Arabic-Indic form. They must fail,
    // so the check cannot rely on QChar::isDigit(), which accepts them.
    QTest::newRow("phone other digits") << "phone"
                                        << QString::fromUtf16(u"\u0663\u0662\u0661\u0664\u0665\u0666\u0667\u0668")
                                        << false;

    // validateCellphone
    QTest::newRow("cell eight digits") << "cell"
                                       << "98765432" << true;
    QTest::newRow("cell nine digits") << "cell"
                                      << "987654321" << true;
    // The digits are tested from the start of the text and what follows is left alone, unlike in
    // the phone check, where the whole text must fit.
    QTest::newRow("cell tail not tested") << "cell"
                                          << "98765432 ramal" << true;
    // Six equal digits in a row still pass: 9, then six times 1, then 2. The limit lies at seven,
    // which the row with 99999998 reaches.
    QTest::newRow("cell six equal") << "cell"
                                    << "91111112" << true;
    QTest::newRow("cell starts with 1") << "cell"
                                        << "18765432" << false;
    QTest::newRow("cell starts with 0") << "cell"
                                        << "08765432" << false;
    QTest::newRow("cell seven equal") << "cell"
                                      << "99999998" << false;
    // The start, 98765432, is fine by itself. The seven equal digits after the hyphen make it
    // fail, so the search for repeats covers the whole text and not just the leading number.
    QTest::newRow("cell seven equal in the tail") << "cell"
                                                  << "98765432-1111111" << false;
    QTest::newRow("cell seven digits") << "cell"
                                       << "9876543" << false;
    // The leading digits must be unbroken: a hyphen after the fourth leaves too few of them,
    // although the phone check takes the same layout.
    QTest::newRow("cell hyphen within") << "cell"
                                        << "9876-5432" << false;

    // validateCEPBrasileiro
    QTest::newRow("cep hyphen") << "cep"
                                << "01310-100" << true;
    // There are two places for a separator, after the second and after the fifth digit, and each
    // may be empty or hold one character.
    QTest::newRow("cep dot and hyphen") << "cep"
                                        << "01.310-100" << true;
    QTest::newRow("cep digits") << "cep"
                                << "01310100" << true;
    QTest::newRow("cep white space") << "cep"
                                     << "01 310\t100" << true;
    QTest::newRow("cep two separators") << "cep"
                                        << "01310--100" << false;
    QTest::newRow("cep slash") << "cep"
                               << "01310/100" << false;
    // Eight digits in all, but the hyphen stands after the fourth, where no separator is allowed.
    QTest::newRow("cep misplaced") << "cep"
                                   << "0131-0100" << false;
    QTest::newRow("cep trailing newline") << "cep"
                                          << "01310-100\n"
                                          << false;

    // isNumber, isAlphaNumeric
    QTest::newRow("number digits") << "number"
                                   << "0123" << true;
    // At least one digit is needed. The test is on characters and not on a numeric value, so 12.3
    // and -1 fail as well, while the leading zero of 0123 does no harm.
    QTest::newRow("number empty") << "number"
                                  << "" << false;
    QTest::newRow("number decimal point") << "number"
                                          << "12.3" << false;
    QTest::newRow("number sign") << "number"
                                 << "-1" << false;
    QTest::newRow("number other digits") << "number" << QString::fromUtf16(u"\u0661\u0662") << false;
    QTest::newRow("number trailing newline") << "number"
                                             << "12\n"
                                             << false;
    QTest::newRow("alnum letters and digits") << "alnum"
                                              << "abcXYZ123" << true;
    QTest::newRow("alnum underscore") << "alnum"
                                      << "a_b" << false;
    QTest::newRow("alnum space") << "alnum"
                                 << "a b" << false;
    QTest::newRow("alnum accented") << "alnum" << QString::fromUtf8("ação") << false;
    // U+212A folds to the letter k. A case-insensitive [a-z] would match it in QRegularExpression,
    // so the pattern has to spell out both letter ranges.
    QTest::newRow("alnum Kelvin sign") << "alnum" << QString::fromUtf16(u"\u212a") << false;
    QTest::newRow("alnum empty") << "alnum"
                                 << "" << false;
}

void TestValidators::textTests()
{
    QFETCH(QString, test);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    const QHash<QString, std::function<bool(const QString &)>> tests = {
        {"email", V::validateEmail}, {"domain", V::validateDomain},  {"ddd", V::validateDDD},
        {"phone", V::validatePhone}, {"cell", V::validateCellphone}, {"cep", V::validateCEPBrasileiro},
        {"number", V::isNumber},     {"alnum", V::isAlphaNumeric},
    };
    // value() gives an empty std::function for an unknown name, and calling that throws
    // std::bad_function_call. A new name in the table therefore needs an entry in the hash above.
    QCOMPARE(tests.value(test)(text), passes);
}

void TestValidators::cpf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    // The check digits are worked out with weights 10 down to 2, then 11 down to 2. First sum 162,
    // rest 8 by 11, digit 11 - 8 = 3. With the 3 included the sum is 204, rest 6, digit 5.
    QTest::newRow("dots and hyphen") << "111.444.777-35" << true;
    QTest::newRow("digits only") << "11144477735" << true;
    // Each of the three places between the groups takes a dot, a hyphen, a space or nothing,
    // whatever the others hold.
    QTest::newRow("mixed separators") << "111-444 777.35" << true;
    QTest::newRow("some separators") << "111444.77735" << true;
    // Equal digits are judged by the same sums as others: 54 leaves 10 by 11, which gives 1, and
    // 65 leaves 10 too, which gives the second 1.
    QTest::newRow("eleven equal digits") << "11111111111" << true;
    QTest::newRow("eleven zeros") << "000.000.000-00" << true;
    QTest::newRow("another valid number") << "529.982.247-25" << true;
    // The sum is 298, which leaves 1 by 11. Since 11 - 1 = 10 does not fit in one digit, the check
    // digit becomes 0. The second one is then regular: 346 leaves 5, so 6.
    QTest::newRow("first check digit from rest 1") << "704.999.622-06" << true;
    // The same case in the second place: 273 leaves 9 and gives 2, then 320 leaves 1 and gives 0.
    QTest::newRow("second check digit from rest 1") << "736.625.851-20" << true;
    QTest::newRow("wrong second check digit") << "111.444.777-36" << false;
    QTest::newRow("wrong first check digit") << "111.444.777-45" << false;
    QTest::newRow("two separators in a row") << "111..444.777-35" << false;
    QTest::newRow("tab as separator") << "111.444.777\t35" << false;
    QTest::newRow("slash as separator") << "111.444.777/35" << false;
    QTest::newRow("ten digits") << "1114447773" << false;
    QTest::newRow("twelve digits") << "111444777350" << false;
    QTest::newRow("trailing newline") << "111.444.777-35\n" << false;
    QTest::newRow("empty") << "" << false;
}

void TestValidators::cpf()
{
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QCOMPARE(V::validateCPF(text), passes);
}

void TestValidators::cnpj_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    // Here the weights run from 2 to 9 and start again, counted from the right. The first sum is
    // 102, rest 3 by 11, digit 8; the second is 120, rest 10, digit 1.
    QTest::newRow("formatted") << "11.222.333/0001-81" << true;
    QTest::newRow("digits only") << "11222333000181" << true;
    QTest::newRow("spaces") << "11 222 333 0001 81" << true;
    QTest::newRow("fourteen zeros") << "00000000000000" << true;
    QTest::newRow("wrong second check digit") << "11.222.333/0001-82" << false;
    QTest::newRow("wrong first check digit") << "11.222.333/0001-91" << false;
    QTest::newRow("two separators in a row") << "11.222.333//0001-81" << false;
    // The underscore is no separator in a CNPJ, although cleanNumberString() does drop it.
    QTest::newRow("underscore") << "11.222.333_0001-81" << false;
    QTest::newRow("thirteen digits") << "1122233300018" << false;
    QTest::newRow("trailing newline") << "11.222.333/0001-81\n" << false;
}

void TestValidators::cnpj()
{
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QCOMPARE(V::validateCNPJ(text), passes);
}

void TestValidators::cpfLayouts_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("cpf");
    // The first word of a layout stands between the three groups of digits, the second before the
    // check digits: DASH_DOT gives 111-444-777.35.
    QTest::newRow("dotDot") << V::DOT_DOT << "111.444.777.35";
    QTest::newRow("dotDash") << V::DOT_DASH << "111.444.777-35";
    QTest::newRow("dotSpace") << V::DOT_SPACE << "111.444.777 35";
    QTest::newRow("dashDash") << V::DASH_DASH << "111-444-777-35";
    QTest::newRow("dashDot") << V::DASH_DOT << "111-444-777.35";
    QTest::newRow("dashSpace") << V::DASH_SPACE << "111-444-777 35";
    QTest::newRow("spaceSpace") << V::SPACE_SPACE << "111 444 777 35";
    QTest::newRow("spaceDot") << V::SPACE_DOT << "111 444 777.35";
    QTest::newRow("spaceDash") << V::SPACE_DASH << "111 444 777-35";
    QTest::newRow("none") << V::NONE << "11144477735";
    // An unknown layout name is no error; it gives bare digits, the same as NONE and as an empty
    // name.
    QTest::newRow("unknown layout") << "dotdash"
                                    << "11144477735";
    QTest::newRow("empty layout") << ""
                                  << "11144477735";
}

void TestValidators::cpfLayouts()
{
    QFETCH(QString, layout);
    QFETCH(QString, cpf);
    // Nine digits are drawn and the last two, 35, are computed from them, so the outcome is fixed
    // apart from the separators.
    QCOMPARE(V::generateValidCPF(layout, scripted(draws("111444777"))), cpf);
}

// Halves go up: 4.5 must give 5, where rounding half to even would give 4. Over reals from 0 to
// below 9, the digits 0 and 9 each get half the width of the others, since 0 ends at 0.5 and 9
// starts at 8.5.
void TestValidators::drawnDigitsRoundHalfUp_data()
{
    QTest::addColumn<double>("real");
    QTest::addColumn<QString>("digit");
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("just below a half") << 0.4999 << "0";
    QTest::newRow("a half") << 0.5 << "1";
    QTest::newRow("four and a half") << 4.5 << "5";
    QTest::newRow("just below eight and a half") << 8.4999 << "8";
    QTest::newRow("eight and a half") << 8.5 << "9";
    QTest::newRow("just below nine") << 8.9999 << "9";
}

void TestValidators::drawnDigitsRoundHalfUp()
{
    QFETCH(double, real);
    QFETCH(QString, digit);
    // The cut to nine digits drops the two check digits. For the CNPJ, eight drawn digits are left
    // once the branch number and its check digits are cut off.
    QCOMPARE(V::generateValidCPF(V::NONE, scripted(repeated(real, 9))).left(9), digit.repeated(9));
    QCOMPARE(V::generateValidCNPJ(false, scripted(repeated(real, 8))).left(8), digit.repeated(8));
}

void TestValidators::generatedNumbersAreValid()
{
    // Random draws are used here, so the loop gives rare cases such as a rest of 0 or 1 a chance
    // to appear.
    for (int i = 0; i < 200; ++i) {
        const QString cpf = V::generateValidCPF();
        QVERIFY2(V::validateCPF(cpf), qPrintable(cpf));
        // The default layout is dots and a hyphen. In 111.444.777-35 the first dot is at index 3
        // and the hyphen at index 11.
        QCOMPARE(cpf.at(3), QLatin1Char('.'));
        QCOMPARE(cpf.at(11), QLatin1Char('-'));
        const QString cnpj = V::generateValidCNPJ();
        QVERIFY2(V::validateCNPJ(cnpj), qPrintable(cnpj));
        QVERIFY2(V::validateCNPJ(V::generateValidCNPJ(false)), qPrintable(cnpj));
    }
}

void TestValidators::cnpjGenerator()
{
    // The eight drawn digits are followed by a fixed 0001 and two computed check digits, here 81;
    // the flag decides whether separators are put in.
    QCOMPARE(V::generateValidCNPJ(true, scripted(draws("11222333"))), QStringLiteral("11.222.333/0001-81"));
    QCOMPARE(V::generateValidCNPJ(false, scripted(draws("11222333"))), QStringLiteral("11222333000181"));
}

void TestValidators::cleanNumberString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    // The result is a number, not a cleaned text, which is why the expected column is a double.
    QTest::newRow("phone with parentheses") << "(11) 9876-5432" << true << 1198765432.0;
    QTest::newRow("every separator") << "1-2.3 4_5(6)7/8" << true << 12345678.0;
    QTest::newRow("leading zeros vanish") << "007" << true << 7.0;
    // Eleven digits exceed a 32-bit integer but are exact in a double. As leading zeros vanish, a
    // CPF that starts with 0 cannot be rebuilt from the value alone.
    QTest::newRow("cpf") << "111.444.777-35" << true << 11144477735.0;
    // 200 separators are still accepted and 201 are not, whatever the kind: this row uses dots,
    // the next one hyphens.
    QTest::newRow("200 separators") << QString(200, QLatin1Char('.')) + "42" << true << 42.0;
    QTest::newRow("201 separators") << QString(201, QLatin1Char('-')) + "42" << false << 0.0;
    QTest::newRow("letter") << "12a3" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    // Separators alone leave no digit to read, so this is refused like empty text instead of
    // giving 0.
    QTest::newRow("separators only") << "(--)" << false << 0.0;
    QTest::newRow("tab") << "12\t3" << false << 0.0;
    QTest::newRow("plus sign") << "+5511" << false << 0.0;
    // U+FF11 and U+FF12 are digits for QChar but not ASCII ones, and are refused.
    QTest::newRow("full-width digits") << QString::fromUtf16(u"\uff11\uff12") << false << 0.0;
}

void TestValidators::cleanNumberString()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    QString error;
    const std::optional<double> result = V::cleanNumberString(text, &error);
    QCOMPARE(result.has_value(), accepted);
    if (accepted) {
        QCOMPARE(*result, value);
        QVERIFY(error.isEmpty());
    } else {
        // With no translator installed, qtTrId() returns the id itself, so the id is what arrives
        // in error. On success error stays empty.
        QCOMPARE(error, QStringLiteral("VALIDATOR_NUMBER_STRING_UNRECOGNISED"));
    }
}

void TestValidators::minMax_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("minimum");
    QTest::addColumn<uint>("maximum");
    QTest::addColumn<bool>("passes");
    // 0 / 0 stands for the defaults.
    QTest::newRow("defaults, empty") << "" << 0u << 0u << false;
    // The default bounds show in these rows: empty fails and one character passes, so the minimum
    // is 1; 30 pass and 31 fail, so the maximum is 30. Both ends are included.
    QTest::newRow("defaults, one") << "a" << 0u << 0u << true;
    QTest::newRow("defaults, 30") << QString(30, QLatin1Char('x')) << 0u << 0u << true;
    QTest::newRow("defaults, 31") << QString(31, QLatin1Char('x')) << 0u << 0u << false;
    QTest::newRow("exact bounds") << "abc" << 3u << 3u << true;
    QTest::newRow("above exact bounds") << "abcd" << 3u << 3u << false;
    // Length is counted in UTF-16 units, as QString::size() does. This emoji lies outside the
    // basic plane and takes a surrogate pair, so it counts as two.
    QTest::newRow("emoji counts two units") << QString::fromUtf8("😀") << 2u << 2u << true;
    QTest::newRow("emoji is not one unit") << QString::fromUtf8("😀") << 1u << 1u << false;
    QTest::newRow("empty within zero bounds") << "" << 0u << 5u << true;
}

void TestValidators::minMax()
{
    QFETCH(QString, text);
    QFETCH(uint, minimum);
    QFETCH(uint, maximum);
    QFETCH(bool, passes);
    // The pair 0 and 0 selects the call without bounds, so a row cannot test explicit bounds of
    // zero and zero. A row with 0 and 5 still goes to the explicit call.
    if (minimum == 0 && maximum == 0)
        QCOMPARE(V::minMax(text), passes);
    else
        QCOMPARE(V::minMax(text, minimum, maximum), passes);
}

void TestValidators::compareValidator_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("error");
    QTest::newRow("equal") << "segredo1"
                           << "segredo1" << false;
    QTest::newRow("different") << "segredo1"
                               << "segredo2" << true;
    // The two texts must be the same character for character: neither case nor outer spaces are
    // evened out.
    QTest::newRow("case only") << "Segredo"
                               << "segredo" << true;
    QTest::newRow("untrimmed") << "segredo "
                               << "segredo" << true;
    // An empty side is not a mismatch. That a field is empty has to be reported by a separate
    // length check, as in marksPerFieldAndValidateAllInOrder().
    QTest::newRow("source empty") << ""
                                  << "segredo" << false;
    QTest::newRow("other empty") << "segredo"
                                 << "" << false;
    QTest::newRow("both empty") << ""
                                << "" << false;
}

void TestValidators::compareValidator()
{
    QFETCH(QString, value);
    QFETCH(QString, other);
    QFETCH(bool, error);
    Field password(value), confirmation(other);
    CompareValidator check;
    check.setSource(&password);
    check.setSourceProperty(QStringLiteral("text"));
    // The other field is given as an object without a property name; its text is what gets
    // compared.
    check.setValueToCompare(&confirmation);
    // Required is on by default, yet the rows with an empty source expect no result, so this
    // validator does not report requiredField.
    QVERIFY(check.isRequired());
    const QList<ValidationResult> results = check.validate();
    if (error)
        QCOMPARE(results, QList<ValidationResult>({{true, QString(), QStringLiteral("Match"),
                                                    QStringLiteral("VALIDATOR_VALUE_DOES_NOT_MATCH")}}));
    else
        QVERIFY(results.isEmpty());
}

void TestValidators::compareValidatorReadsTheSourceItself()
{
    Field password("abc"), confirmation("abc");
    CompareValidator check;
    check.setSource(&password);
    check.setSourceProperty(QStringLiteral("text"));
    check.setValueToCompare(&confirmation);
    check.setErrorMessage(QStringLiteral("invalido"));
    // The argument is ignored: both fields hold abc, so xyz raises no error. In the second run the
    // argument would match, but the source now holds abd and the check fails.
    QVERIFY(check.validate(QStringLiteral("xyz")).isEmpty());
    password.text = QStringLiteral("abd");
    const QList<ValidationResult> results = check.validate(QStringLiteral("abc"));
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().errorMessage, QStringLiteral("invalido"));
}

// Bounds are 3 to 5. An empty required text gives requiredField and not tooShort; an empty text
// that is not required passes without a length test, while ab with 2 characters still fails.
void TestValidators::requiredTestComesFirst_data()
{
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("errorCode");
    QTest::newRow("required, empty") << true << ""
                                     << "requiredField";
    QTest::newRow("required, too short") << true << "ab"
                                         << "tooShort";
    QTest::newRow("required, too long") << true << "abcdef"
                                        << "tooLong";
    QTest::newRow("required, within") << true << "abcd"
                                      << "";
    QTest::newRow("not required, empty") << false << ""
                                         << "";
    QTest::newRow("not required, too short") << false << "ab"
                                             << "tooShort";
}

void TestValidators::requiredTestComesFirst()
{
    QFETCH(bool, required);
    QFETCH(QString, text);
    QFETCH(QString, errorCode);
    Field field(text);
    StringValidator check;
    check.setSource(&field);
    check.setSourceProperty(QStringLiteral("text"));
    check.setRequired(required);
    check.setMinLength(3);
    check.setMaxLength(5);
    const QList<ValidationResult> results = check.validate();
    QCOMPARE(results.isEmpty() ? QString() : results.first().errorCode, errorCode);
    // The tests stop at the first failure, so an empty text never brings both requiredField and
    // tooShort.
    QVERIFY(results.size() <= 1);
}

void TestValidators::frameworkChecks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("errorCode");
    // Dates are read as day/month/year with a four-digit year, and one-digit days and months are
    // accepted.
    QTest::newRow("date") << "date" << QVariant("31/12/1997") << "";
    QTest::newRow("date short parts") << "date" << QVariant("5/3/1997") << "";
    // 2000 is a leap year because it divides by 400; 1999 in the next row is not.
    QTest::newRow("date leap day") << "date" << QVariant("29/02/2000") << "";
    QTest::newRow("date no leap day") << "date" << QVariant("29/02/1999") << "invalidDate";
    // Read as day 12 of month 31, so it fails; the order is not guessed from the numbers.
    QTest::newRow("date month/day/year") << "date" << QVariant("12/31/1997") << "invalidDate";
    QTest::newRow("date placeholder") << "date" << QVariant("dd/mm/aaaa") << "invalidDate";
    QTest::newRow("date two-digit year") << "date" << QVariant("31/12/97") << "invalidDate";
    QTest::newRow("date trailing newline") << "date" << QVariant("31/12/1997\n") << "invalidDate";
    QTest::newRow("date empty") << "date" << QVariant("") << "requiredField";
    QTest::newRow("email") << "email" << QVariant("ana@site.com") << "";
    QTest::newRow("email malformed") << "email" << QVariant("ana@site") << "invalidEmail";
    QTest::newRow("email empty") << "email" << QVariant("") << "requiredField";
    // A bool is turned into text before its length is tested: true has 4 characters and fits the
    // maximum of 4, false has 5 and is too long.
    QTest::newRow("ticked box as text") << "length" << QVariant(true) << "";
    QTest::newRow("unticked box as text") << "length" << QVariant(false) << "tooLong";
}

void TestValidators::frameworkChecks()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, value);
    QFETCH(QString, errorCode);
    std::unique_ptr<FieldValidator> check;
    if (kind == "date") {
        check = std::make_unique<DateValidator>();
    } else if (kind == "email") {
        check = std::make_unique<EmailValidator>();
    } else {
        // Kinds other than date and email end up here, so a mistyped kind in the table would
        // silently be tested as a length check.
        auto length = std::make_unique<StringValidator>();
        length->setMinLength(1);
        length->setMaxLength(4);
        check = std::move(length);
    }
    // No source is set; the value is handed over directly, and the required test still applies to
    // it.
    const QList<ValidationResult> results = check->validate(value);
    QCOMPARE(results.isEmpty() ? QString() : results.first().errorCode, errorCode);
}

void TestValidators::marksPerFieldAndValidateAllInOrder()
{
    TextInputRestrictVelisaDurvane password, confirmation;
    auto length = [](QObject *field, const QString &message) {
        // The check is a child of its field and is deleted with it, so the raw pointers returned
        // here must not be used once the field is gone.
        auto *check = new StringValidator(field);
        check->setSource(field);
        check->setSourceProperty(QStringLiteral("text"));
        check->setMinLength(1);
        check->setTooShortError(message);
        // The fields start out empty and fail the required test before the length test, so this
        // message is the one seen below. Both get the same text so that the reason makes no
        // difference.
        check->setRequiredFieldError(message);
        return check;
    };
    StringValidator *passwordLength = length(&password, QStringLiteral("ERRO_SENHA_INCORRETO"));
    StringValidator *confirmationLength = length(&confirmation, QStringLiteral("ERRO_SENHAC_INCORRETO"));
    CompareValidator compare;
    compare.setSource(&password);
    compare.setSourceProperty(QStringLiteral("text"));
    compare.setValueToCompare(&confirmation);
    compare.setErrorMessage(QStringLiteral("invalido"));
    const QList<FieldValidator *> all = {passwordLength, confirmationLength, &compare};

    // Both empty: the two length checks fail, in list order; the compare check does not.
    QList<ValidationResult> errors = FieldValidator::validateAll(all);
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors.at(0).errorMessage, QStringLiteral("ERRO_SENHA_INCORRETO"));
    QCOMPARE(errors.at(1).errorMessage, QStringLiteral("ERRO_SENHAC_INCORRETO"));
    QCOMPARE(password.errorString(), QStringLiteral("ERRO_SENHA_INCORRETO"));
    QCOMPARE(confirmation.errorString(), QStringLiteral("ERRO_SENHAC_INCORRETO"));

    // Two different texts: only the compare check fails, and marks only its field.
    password.setText(QStringLiteral("abc"));
    confirmation.setText(QStringLiteral("abd"));
    // Both length checks pass now, which also clears the marks they left in the first run.
    errors = FieldValidator::validateAll(all);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).errorCode, QStringLiteral("Match"));
    QCOMPARE(password.errorString(), QStringLiteral("invalido"));
    QCOMPARE(confirmation.errorString(), QString());

    // A field stays marked while any of its checks failed on its last run.
    password.setText(QString());
    // Only the length check runs again. The compare check keeps its failure from validateAll(),
    // although the password is now empty, so the mark joins both messages with a line break.
    passwordLength->validate();
    QCOMPARE(password.errorString(), QStringLiteral("ERRO_SENHA_INCORRETO\ninvalido"));
    QCOMPARE(FieldValidator::markOf(&password), password.errorString());

    // A check taken off, disabled or gone leaves no mark behind.
    passwordLength->setRequired(false);
    // The text is still empty, but an empty text that is not required passes, so this check takes
    // its own message out and leaves the other.
    passwordLength->validate();
    QCOMPARE(password.errorString(), QStringLiteral("invalido"));
    // Switching the check off clears its mark at once, with no run in between, and while it is off
    // validate() gives no results.
    compare.setEnabled(false);
    QCOMPARE(password.errorString(), QString());
    QVERIFY(compare.validate().isEmpty());
    compare.setEnabled(true);
    password.setText(QStringLiteral("abc"));
    // The confirmation still holds abd from above, so abc fails again and the mark returns.
    compare.validate();
    QCOMPARE(password.errorString(), QStringLiteral("invalido"));
    // Losing its source makes the check take its mark off the old field, again without a run.
    compare.setSource(nullptr);
    QCOMPARE(password.errorString(), QString());
    // Deleting a child also removes it from its parent, so the field will not delete it twice. The
    // list all still holds this pointer, so it must not be run after this.
    delete confirmationLength;
    QCOMPARE(confirmation.errorString(), QString());
}

void TestValidators::triggerEventRunsTheCheck()
{
    TextInputRestrictVelisaDurvane email;
    EmailValidator check;
    check.setSource(&email);
    check.setSourceProperty(QStringLiteral("text"));
    // The trigger is the name of a signal, looked up on the source as long as no other trigger
    // object is set.
    check.setTriggerEvent(QStringLiteral("focusOut"));
    QSignalSpy invalid(&check, &FieldValidator::invalid);
    QSignalSpy valid(&check, &FieldValidator::valid);

    email.setText(QStringLiteral("ana@"));
    // A new text alone does not run the check; it waits for the named signal.
    QCOMPARE(invalid.count(), 0);
    emit email.focusOut();
    QCOMPARE(invalid.count(), 1);
    QCOMPARE(email.errorString(), QStringLiteral("VALIDATOR_INVALID_EMAIL"));

    email.setText(QStringLiteral("ana@site.com"));
    emit email.focusOut();
    QCOMPARE(valid.count(), 1);
    QCOMPARE(email.errorString(), QString());

    // Another trigger takes over; the source's own signal no longer runs it.
    TextInputRestrictVelisaDurvane other;
    // The signal name focusOut stays in force and is now listened for on the other field, while
    // the source to be checked remains email.
    check.setTrigger(&other);
    email.setText(QStringLiteral("x"));
    emit email.focusOut();
    QCOMPARE(invalid.count(), 1);
    emit other.focusOut();
    QCOMPARE(invalid.count(), 2);
}

void TestValidators::messagesHaveBothLocales()
{
    QTranslator english, portuguese;
    QVERIFY(english.load(QStringLiteral(":/i18n/validators_en_US.qm")));
    QVERIFY(portuguese.load(QStringLiteral(":/i18n/validators_pt_BR.qm")));

    QVERIFY(QCoreApplication::installTranslator(&english));
    // The validator is made after the translator is installed, so its default message comes out in
    // English instead of as an id.
    QCOMPARE(CompareValidator().errorMessage(), QStringLiteral("Value does not match."));
    QCOMPARE(StringValidator().requiredFieldError(), QStringLiteral("This field is required."));
    // English has to go before the Portuguese part. Qt falls back to earlier translators, so a key
    // missing in Portuguese would be found in English and the loop below would pass.
    QCoreApplication::removeTranslator(&english);

    QVERIFY(QCoreApplication::installTranslator(&portuguese));
    QString error;
    // The letter x is refused, which fills error with the translated message; the return value is
    // not needed.
    V::cleanNumberString(QStringLiteral("x"), &error);
    QCOMPARE(error, QString::fromUtf8("Sua string contêm caracteres irreconhecidos pela função. Os caracteres "
                                      "reconhecidos são: '-', '.', ' ', '_', '(' e ')'."));
    for (const char *key : {"VALIDATOR_REQUIRED_FIELD", "VALIDATOR_VALUE_DOES_NOT_MATCH", "VALIDATOR_TOO_SHORT",
                            "VALIDATOR_TOO_LONG", "VALIDATOR_INVALID_EMAIL", "VALIDATOR_INVALID_DATE"}) {
        // For a key without a translation qtTrId() returns the key itself, so any difference
        // proves that an entry was found.
        QVERIFY2(qtTrId(key) != QLatin1String(key), key);
    }
    QCoreApplication::removeTranslator(&portuguese);
}

// The moc output follows the classes because it needs their definitions. Field sits in an unnamed
// namespace and can be reached from this translation unit alone.
QUELVO_TEST_MAIN(TestValidators)
#include "tst_validators.moc"
