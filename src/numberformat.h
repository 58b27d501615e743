#pragma once

#include <QString>

// Turns a real number into display text with a chosen decimal separator, thousands
// separator and number of decimals (0 to 8): 1.234,50 by default. The whole part is
// grouped by threes; the fraction digits are those of the shortest decimal text of
// the value, cut (never rounded) to the number of decimals. A negative value keeps
// its sign even when every digit shown is 0; zero of either sign has none.
//
// Outside that rule: a value that is not a number or is infinite gives the text of
// 0, and a number of decimals is cut toward zero and held within 0 to 8 (not a
// number counts as 0).
class NumberFormat
{
public:
    NumberFormat(double value, const QString &decimalSeparator = QStringLiteral(","),
                 const QString &thousandsSeparator = QStringLiteral("."), double decimals = 2);

    static QString getMyNumberFormated(double value, const QString &decimalSeparator = QStringLiteral(","),
                                       const QString &thousandsSeparator = QStringLiteral("."), double decimals = 2);

    QString getFormatedNumber() const { return m_numeroTexto; }

    // What the instance formatted: the value, the text, the separators used (the
    // decimal one empty with no decimals) and the number of decimals used.
    double NumeroNumerico() const { return m_numeroNumerico; }
    QString NumeroTexto() const { return m_numeroTexto; }
    QString separadorDeMilhar() const { return m_separadorDeMilhar; }
    QString separadorDeDecimal() const { return m_separadorDeDecimal; }
    double qtdeCasasDecimais() const { return m_qtdeCasasDecimais; }

private:
    double m_numeroNumerico = 0;
    QString m_numeroTexto = QStringLiteral("");
    QString m_separadorDeMilhar = QStringLiteral("");
    QString m_separadorDeDecimal = QStringLiteral("");
    double m_qtdeCasasDecimais = 0;
};
