#pragma once

#include <QString>
#include <functional>
#include <optional>

// Text tests for forms: e-mail address and internet domain, Brazilian area code,
// phone and mobile numbers, postal code (CEP), the personal and company taxpayer
// numbers (CPF, CNPJ) with generators of valid ones, and small tests on digit
// strings and lengths. Every pattern covers the whole text unless said otherwise; a
// digit is 0 to 9 and a letter a to z in either case, nothing else.
class FieldValidatorsKesto
{
public:
    FieldValidatorsKesto() = delete;

    // Layouts of generateValidCPF(): the separators after the third, sixth and ninth digit.
    static inline const QString DOT_DOT = QStringLiteral("dotDot");         // . . .
    static inline const QString DOT_DASH = QStringLiteral("dotDash");       // . . -
    static inline const QString DOT_SPACE = QStringLiteral("dotSpace");     // . . space
    static inline const QString DASH_DASH = QStringLiteral("dashDash");     // - - -
    static inline const QString DASH_DOT = QStringLiteral("dashDot");       // - - .
    static inline const QString DASH_SPACE = QStringLiteral("dashSpace");   // - - space
    static inline const QString SPACE_SPACE = QStringLiteral("spaceSpace"); // space space space
    static inline const QString SPACE_DOT = QStringLiteral("spaceDot");     // space space .
    static inline const QString SPACE_DASH = QStringLiteral("spaceDash");   // space space -
    static inline const QString NONE = QStringLiteral("none");              // no separators

    // Draws one real in [0, 9), uniformly; each drawn digit is the nearest whole
    // number to it (halves up), so 0 and 9 come half as often as the other digits.
    using DigitDraw = std::function<double()>;

    static bool validateEmail(const QString &text);
    static bool validateDomain(const QString &text);
    static bool validateDDD(const QString &text);
    static bool validatePhone(const QString &text);
    static bool validateCellphone(const QString &text);
    static bool validateCEPBrasileiro(const QString &text);
    static bool validateCPF(const QString &text);
    static QString generateValidCPF(const QString &layout = DOT_DASH);
    static QString generateValidCPF(const QString &layout, const DigitDraw &draw);
    static bool validateCNPJ(const QString &text);
    static QString generateValidCNPJ(bool formatted = true);
    static QString generateValidCNPJ(bool formatted, const DigitDraw &draw);
    // The value of the digits once every - . space _ ( ) / is taken out; nothing (and
    // the reason in errorMessage) when anything else is left or no digit at all.
    static std::optional<double> cleanNumberString(const QString &text, QString *errorMessage = nullptr);
    static bool isNumber(const QString &text);
    static bool isAlphaNumeric(const QString &text);
    // The length in UTF-16 units lies between minimum and maximum, both included.
    static bool minMax(const QString &text, quint32 minimum = 1, quint32 maximum = 30);
};
