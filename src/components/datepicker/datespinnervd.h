#pragma once

#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The date picker of three columns (day, month, year), each with an up arrow, a field and a down
// arrow. The arrows step the date with calendar carry: a day the target month lacks carries into the
// next month (31 January plus one month is 3 March, or 2 March in a leap year), nothing wraps inside
// a column. Leaving a field rebuilds the date from the three texts with the same carry.
//
// The selected date is a calendar day (QDate), so a day whose local midnight does not exist is still
// that day. The layout sees whole numbers and texts only: `day`, `monthString`, `year` to show, and
// the three field texts it writes as the user types (`dayText`, `monthText`, `yearText`).
//
// Every date the spinner writes itself is announced through selectedDateChanged, also when the day
// stays the same (the registration screen listens for the user's choices).
class DateSpinnerVD : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int day READ day NOTIFY shownChanged)
    Q_PROPERTY(int month READ month NOTIFY shownChanged)
    Q_PROPERTY(QString monthString READ monthString NOTIFY shownChanged)
    Q_PROPERTY(int year READ year NOTIFY shownChanged)
    Q_PROPERTY(QString dayText READ dayText WRITE setDayText NOTIFY fieldTextsChanged)
    Q_PROPERTY(QString monthText READ monthText WRITE setMonthText NOTIFY fieldTextsChanged)
    Q_PROPERTY(QString yearText READ yearText WRITE setYearText NOTIFY fieldTextsChanged)
    Q_PROPERTY(QString strDate READ strDate WRITE setStrDate NOTIFY shownChanged)
    Q_PROPERTY(QColor editionColour READ editionColour CONSTANT)
public:
    // The highest year the year-up arrow reaches.
    static constexpr int kLastYear = 2100;

    explicit DateSpinnerVD(QObject *parent = nullptr);
    // A spinner whose clock says `today` at creation (the selected date and both bounds start on it).
    explicit DateSpinnerVD(QDate today, QObject *parent = nullptr);

    QDate selectedDate() const { return m_selectedDate; }
    // Stores the day and shows it; announced even when the day is the same. An invalid date is ignored.
    void setSelectedDate(QDate date);
    QDate minDate() const { return m_minDate; }
    QDate maxDate() const { return m_maxDate; }
    // Announced to whoever binds to them; the spinner itself never limits a date by them.
    void setMinDate(QDate date);
    void setMaxDate(QDate date);

    int day() const { return m_day; }
    int month() const { return m_month; }
    QString monthString() const { return m_monthString; }
    int year() const { return m_year; }

    QString dayText() const { return m_dayText; }
    QString monthText() const { return m_monthText; }
    QString yearText() const { return m_yearText; }
    void setDayText(const QString &text);
    void setMonthText(const QString &text);
    void setYearText(const QString &text);

    // "day/month/yy" without leading zeros on day and month; yy is the third and fourth digit of the
    // year (5 March 1997 reads 5/3/97).
    QString strDate() const;
    // Selects the day of a "day/month/year" text (a year of two digits lies in the 1900s) and
    // normalises. A text not of that form is ignored.
    void setStrDate(const QString &text);

    // The colour of the spinner's fills in this edition.
    QColor editionColour() const;
    static QColor pegaCorDoDateSpinner(bool isVelisa);

    // "1" to "12" for the months; any other number gives the month text shown now.
    QString monthNumberToString(int month) const;
    // The texts "1" to "12" give their month; any other text ("01" too) gives the month shown now.
    int monthStringToNumber(const QString &text) const;

    // The date of (year, month, day) with any overflow of day or month carried into the neighbouring
    // month or year; a year from 0 to 99 lies in the 1900s. Invalid when the result is no calendar day.
    static QDate carriedDate(int year, int month, int day);

    // Creation complete: shows the selected date and normalises.
    Q_INVOKABLE void init();
    // Writes the selected day again, showing it and announcing it.
    Q_INVOKABLE void validatudo();
    Q_INVOKABLE void metodoTeste() { validatudo(); }

    Q_INVOKABLE void btn_Day_UP_clickHandler() { stepDay(1); }
    Q_INVOKABLE void btn_Day_DOWN_clickHandler() { stepDay(-1); }
    Q_INVOKABLE void btn_Month_UP_clickHandler() { stepMonth(1); }
    Q_INVOKABLE void btn_Month_DOWN_clickHandler() { stepMonth(-1); }
    Q_INVOKABLE void btn_Year_UP_clickHandler();
    Q_INVOKABLE void btn_Year_DOWN_clickHandler();

    // A field lost the focus: the date is rebuilt from the three field texts (an empty text counts as
    // 0: an empty day is the last day of the month before, an empty year 1900). A text that is no
    // number leaves the selected date as it was; the fields show the selected date again.
    Q_INVOKABLE void txtAno_focusOutHandler();
    // A tap on a field or a committed text change.
    Q_INVOKABLE void fieldTouched() { validatudo(); }
    // The Enter key in a field: the texts are taken as on leaving the field, then normalised.
    Q_INVOKABLE void changeField();

signals:
    void selectedDateChanged(QDate oldValue, QDate newValue);
    void minDateChanged(QDate oldValue, QDate newValue);
    void maxDateChanged(QDate oldValue, QDate newValue);
    void shownChanged();
    void fieldTextsChanged();

private:
    void stepDay(int delta);
    void stepMonth(int delta);
    void show(QDate date);
    void setFieldText(QString &field, const QString &text);

    QDate m_selectedDate;
    QDate m_minDate;
    QDate m_maxDate;
    int m_day = 1;
    int m_month = 1;
    QString m_monthString = QStringLiteral("1");
    int m_year = 1900;
    QString m_dayText;
    QString m_monthText;
    QString m_yearText;
};
