/*
 * Keeps one selected date and shows it as numbers and as three editable texts. Arrows, typed
 * fields and date strings are turned into a year, month and day, normalised by carriedDate() and
 * stored by setSelectedDate(), which refreshes what is shown before announcing it. Typing alone
 * changes only the field texts; the date follows when the field is left or Enter is pressed.
 */
#include "datespinnervd.h"

#include "utils/joomlautils.h"

namespace {

// The whole number a text begins with, after leading blanks (as "12th" gives 12); `ok` is false when
// it begins with no digit.
int leadingNumber(const QString &text, bool *ok)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    if (end < trimmed.size() && (trimmed.at(end) == QLatin1Char('+') || trimmed.at(end) == QLatin1Char('-')))
        ++end;
    const qsizetype digitsStart = end;
    // Nine digits at most keep the value within an int.
    while (end < trimmed.size() && trimmed.at(end).isDigit() && end - digitsStart < 9)
        ++end;
    *ok = end > digitsStart;
    return *ok ? trimmed.left(end).toInt() : 0;
}

// The whole number a field's text stands for: an empty text is 0, anything but a number is not one.
int fieldNumber(const QString &text, bool *ok)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *ok = true;
        return 0;
    }
    // Unlike leadingNumber(), the whole text must be a number here, so "12th" is refused.
    return trimmed.toInt(ok);
}

int floorDiv(qint64 a, int b)
{
    // C++ division rounds towards zero, but carrying needs rounding down: -1 by 12 must give -1,
    // not 0, and -13 must give -2.
    return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

} // namespace

DateSpinnerVD::DateSpinnerVD(QObject *parent) : DateSpinnerVD(QDate::currentDate(), parent) {}

DateSpinnerVD::DateSpinnerVD(QDate today, QObject *parent)
    : QObject(parent), m_selectedDate(today), m_minDate(today), m_maxDate(today)
{
    show(today);
}

void DateSpinnerVD::setSelectedDate(QDate date)
{
    if (!date.isValid())
        return;
    const QDate old = m_selectedDate;
    m_selectedDate = date;
    // Shown first, so that a listener to the signal already reads the new day, month and year.
    show(date);
    emit selectedDateChanged(old, date);
}

void DateSpinnerVD::setMinDate(QDate date)
{
    const QDate old = m_minDate;
    m_minDate = date;
    emit minDateChanged(old, date);
}

void DateSpinnerVD::setMaxDate(QDate date)
{
    const QDate old = m_maxDate;
    m_maxDate = date;
    emit maxDateChanged(old, date);
}

void DateSpinnerVD::setDayText(const QString &text)
{
    setFieldText(m_dayText, text);
}

void DateSpinnerVD::setMonthText(const QString &text)
{
    setFieldText(m_monthText, text);
}

void DateSpinnerVD::setYearText(const QString &text)
{
    setFieldText(m_yearText, text);
}

void DateSpinnerVD::setFieldText(QString &field, const QString &text)
{
    if (text == field)
        return;
    // The selected date is left alone, so half-typed texts never move it.
    field = text;
    emit fieldTextsChanged();
}

QString DateSpinnerVD::strDate() const
{
    const QString yearDigits = QString::number(m_year);
    return QString::number(m_day) + QLatin1Char('/') + QString::number(m_month) + QLatin1Char('/') +
           yearDigits.mid(2, 2);
}

void DateSpinnerVD::setStrDate(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return;
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return;
    }
    // The parts come as day, month, year and are passed in reverse: "5/3/97" becomes
    // carriedDate(97, 3, 5).
    const QDate date = carriedDate(numbers[2], numbers[1], numbers[0]);
    if (!date.isValid())
        return;
    setSelectedDate(date);
    validatudo();
}

QColor DateSpinnerVD::editionColour() const
{
    return pegaCorDoDateSpinner(JoomlaUtils::isVelisa());
}

QColor DateSpinnerVD::pegaCorDoDateSpinner(bool isVelisa)
{
    // This fromRgb() overload ignores the alpha bits, so six hex digits give an opaque colour.
    return QColor::fromRgb(isVelisa ? 0xF58380 : 0xAA832D);
}

QString DateSpinnerVD::monthNumberToString(int month) const
{
    return month >= 1 && month <= 12 ? QString::number(month) : m_monthString;
}

int DateSpinnerVD::monthStringToNumber(const QString &text) const
{
    const QString lower = text.toLower();
    for (int month = 1; month <= 12; ++month) {
        if (lower == QString::number(month))
            return month;
    }
    return m_month;
}

QDate DateSpinnerVD::carriedDate(int year, int month, int day)
{
    if (year >= 0 && year <= 99)
        year += 1900;
    // Months are counted from 0 and in 64 bits, so the subtraction cannot overflow. Month 14 of
    // 2023 has index 13, which carries one year and leaves February 2024; month 0 has index -1,
    // which gives December of the year before.
    const qint64 monthIndex = static_cast<qint64>(month) - 1;
    const int carriedYears = floorDiv(monthIndex, 12);
    const int monthInYear = static_cast<int>(monthIndex - static_cast<qint64>(carriedYears) * 12) + 1;
    const QDate first(year + carriedYears, monthInYear, 1);
    if (!first.isValid())
        return {};
    // The day is an offset from the first of the month, so day 0 is the last day of the previous
    // month, and day 31 of February 2024 is 2 March.
    return first.addDays(static_cast<qint64>(day) - 1);
}

void DateSpinnerVD::init()
{
    show(m_selectedDate);
    validatudo();
}

void DateSpinnerVD::validatudo()
{
    setSelectedDate(m_selectedDate);
}

void DateSpinnerVD::btn_Year_UP_clickHandler()
{
    if (m_year >= kLastYear)
        return;
    // Writing the selected date again first discards texts typed but not yet taken. Each of the
    // three calls announces a date, so listeners hear several signals for one tap. From 29
    // February 2024 the step lands on 1 March 2025.
    validatudo();
    setSelectedDate(carriedDate(m_year + 1, m_month, m_day));
    validatudo();
}

void DateSpinnerVD::btn_Year_DOWN_clickHandler()
{
    validatudo();
    setSelectedDate(carriedDate(m_year - 1, m_month, m_day));
    validatudo();
}

void DateSpinnerVD::txtAno_focusOutHandler()
{
    bool yearOk = false;
    bool dayOk = false;
    const int year = fieldNumber(m_yearText, &yearOk);
    const int day = fieldNumber(m_dayText, &dayOk);
    // Only the day and year can make the entry fail, since an unknown month text falls back to the
    // month shown. An empty day with month 3 and year 2024 gives 29 February 2024.
    const QDate date = yearOk && dayOk ? carriedDate(year, monthStringToNumber(m_monthText), day) : QDate();
    if (date.isValid())
        setSelectedDate(date);
    else
        show(m_selectedDate);
}

void DateSpinnerVD::changeField()
{
    txtAno_focusOutHandler();
    validatudo();
}

void DateSpinnerVD::stepDay(int delta)
{
    bool ok = false;
    // The text only decides whether the arrow works; the step itself counts from m_day, the
    // selected day. On 31 January a step up asks for day 32, which carries to 1 February.
    const int shownDay = leadingNumber(m_dayText, &ok);
    if (!ok || shownDay < 1 || shownDay > 31)
        return;
    setSelectedDate(carriedDate(m_year, m_month, m_day + delta));
    validatudo();
}

void DateSpinnerVD::stepMonth(int delta)
{
    const int shownMonth = monthStringToNumber(m_monthText);
    if (shownMonth < 1 || shownMonth > 12)
        return;
    validatudo();
    // December plus one asks for month 13, which becomes January of the next year.
    setSelectedDate(carriedDate(m_year, m_month + delta, m_day));
    validatudo();
}

void DateSpinnerVD::show(QDate date)
{
    m_day = date.day();
    m_month = date.month();
    m_monthString = monthNumberToString(m_month);
    m_year = date.year();
    m_dayText = QString::number(m_day);
    m_monthText = m_monthString;
    m_yearText = QString::number(m_year);
    // Both signals wait until every member is set, so a binding that reads several of them sees a
    // single date. They are emitted even for an unchanged date.
    emit shownChanged();
    emit fieldTextsChanged();
}
