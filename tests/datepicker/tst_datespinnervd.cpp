/*
 * Checks DateSpinnerVD without any window, by setting its text properties and calling its handlers
 * as the fields and arrows would. A test opens the spinner on a fixed date, calls init(), then
 * compares the selected date with the texts and with the selectedDateChanged signals. Dates that
 * do not exist in the calendar carry over into the next month instead of being cut to the month's
 * end, and most of the expected values follow from that rule. Where a spy is attached relative to
 * init() matters, because init() itself announces the date.
 */
#include "quelvotest.h"
#include "components/datepicker/datespinnervd.h"

#include <QSignalSpy>

// The three-column date picker: calendar carry on the arrows, typed values, the date text.
class TestDateSpinnerVD : public QObject
{
    Q_OBJECT
private slots:
    void opensOnToday();
    void arrows_data();
    void arrows();
    void yearUpStopsAt2100();
    void emptiedDayFieldStopsTheDayArrows();
    void typedValues_data();
    void typedValues();
    void enterKeyTakesTheTypedValues();
    void boundsLimitNothing();
    void dateText_data();
    void dateText();
    void everyWriteIsAnnounced();
    void monthTexts_data();
    void monthTexts();
    void editionColours();
};

void TestDateSpinnerVD::opensOnToday()
{
    // The date handed in stands for today, which keeps the test independent of the clock.
    DateSpinnerVD spinner(QDate(2026, 12, 27));
    QSignalSpy changes(&spinner, &DateSpinnerVD::selectedDateChanged);
    spinner.init();
    QCOMPARE(spinner.selectedDate(), QDate(2026, 12, 27));
    QCOMPARE(spinner.day(), 27);
    QCOMPARE(spinner.monthString(), QStringLiteral("12"));
    QCOMPARE(spinner.year(), 2026);
    QCOMPARE(spinner.dayText(), QStringLiteral("27"));
    QCOMPARE(spinner.monthText(), QStringLiteral("12"));
    QCOMPARE(spinner.yearText(), QStringLiteral("2026"));
    // The spy was attached before init(), so this is the announcement made by opening.
    QCOMPARE(changes.count(), 1);

    // Without a date the constructor takes the clock's, and already before init().
    DateSpinnerVD clockSpinner;
    QCOMPARE(clockSpinner.selectedDate(), QDate::currentDate());
}

void TestDateSpinnerVD::arrows_data()
{
    // The arrow column holds a slot's name, which arrows() calls by that name.
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("day up after 31 December") << QDate(2025, 12, 31) << "btn_Day_UP_clickHandler" << QDate(2026, 1, 1);
    QTest::newRow("day down before 1 January")
        << QDate(2026, 1, 1) << "btn_Day_DOWN_clickHandler" << QDate(2025, 12, 31);
    QTest::newRow("day up after 28 February") << QDate(2023, 2, 28) << "btn_Day_UP_clickHandler" << QDate(2023, 3, 1);
    QTest::newRow("day down before 1 March, leap year")
        << QDate(2024, 3, 1) << "btn_Day_DOWN_clickHandler" << QDate(2024, 2, 29);
    // The month arrows keep the day number and let it carry: 31 February 2023 is three days past
    // the 28th, so 3 March. In the leap year below it is two days past the 29th, so 2 March.
    QTest::newRow("31 January month up") << QDate(2023, 1, 31) << "btn_Month_UP_clickHandler" << QDate(2023, 3, 3);
    QTest::newRow("31 January month up, leap year")
        << QDate(2024, 1, 31) << "btn_Month_UP_clickHandler" << QDate(2024, 3, 2);
    // Stepping down can stay in the same month: 31 March goes to 31 February, which carries back
    // to 3 March.
    QTest::newRow("31 March month down") << QDate(2023, 3, 31) << "btn_Month_DOWN_clickHandler" << QDate(2023, 3, 3);
    QTest::newRow("31 March month down, leap year")
        << QDate(2024, 3, 31) << "btn_Month_DOWN_clickHandler" << QDate(2024, 3, 2);
    // April has 30 days, so 31 April becomes 1 May.
    QTest::newRow("31 May month down") << QDate(2023, 5, 31) << "btn_Month_DOWN_clickHandler" << QDate(2023, 5, 1);
    QTest::newRow("December month up") << QDate(2023, 12, 15) << "btn_Month_UP_clickHandler" << QDate(2024, 1, 15);
    QTest::newRow("January month down") << QDate(2023, 1, 15) << "btn_Month_DOWN_clickHandler" << QDate(2022, 12, 15);
    // The year arrows carry in the same way: 29 February 2025 does not exist and becomes 1 March,
    // also when stepping down to 2023.
    QTest::newRow("29 February year up") << QDate(2024, 2, 29) << "btn_Year_UP_clickHandler" << QDate(2025, 3, 1);
    QTest::newRow("29 February year down") << QDate(2024, 2, 29) << "btn_Year_DOWN_clickHandler" << QDate(2023, 3, 1);
    // 2100 itself can be reached; the step beyond it is what yearUpStopsAt2100() finds blocked.
    QTest::newRow("2099 year up reaches 2100") << QDate(2099, 6, 1) << "btn_Year_UP_clickHandler" << QDate(2100, 6, 1);
    QTest::newRow("2100 year down") << QDate(2100, 6, 1) << "btn_Year_DOWN_clickHandler" << QDate(2099, 6, 1);
    QTest::newRow("year down has no floor") << QDate(1900, 1, 1) << "btn_Year_DOWN_clickHandler" << QDate(1899, 1, 1);
}

void TestDateSpinnerVD::arrows()
{
    QFETCH(QDate, start);
    QFETCH(QString, arrow);
    QFETCH(QDate, expected);
    DateSpinnerVD spinner(start);
    spinner.init();
    // Calling by name reports failure when the spinner has no such invokable method, so a misspelt
    // row fails here and not at the date. Within one thread the call has finished before the next
    // line.
    QVERIFY(QMetaObject::invokeMethod(&spinner, arrow.toLatin1().constData()));
    QCOMPARE(spinner.selectedDate(), expected);
    QCOMPARE(spinner.day(), expected.day());
    QCOMPARE(spinner.month(), expected.month());
    QCOMPARE(spinner.year(), expected.year());
    // The text has no leading zero: the first of a month reads "1".
    QCOMPARE(spinner.dayText(), QString::number(expected.day()));
}

void TestDateSpinnerVD::yearUpStopsAt2100()
{
    DateSpinnerVD spinner(QDate(2100, 3, 4));
    spinner.init();
    // Attached after init(), so that the opening announcement is not counted and a blocked arrow
    // can be shown to announce nothing.
    QSignalSpy changes(&spinner, &DateSpinnerVD::selectedDateChanged);
    spinner.btn_Year_UP_clickHandler();
    QCOMPARE(spinner.selectedDate(), QDate(2100, 3, 4));
    QCOMPARE(changes.count(), 0);
}

void TestDateSpinnerVD::emptiedDayFieldStopsTheDayArrows()
{
    DateSpinnerVD spinner(QDate(2023, 3, 15));
    spinner.init();
    // An empty day text blocks both day arrows, and the field stays empty because nothing rewrites
    // it. It also shows that setting the text alone does not move the date.
    spinner.setDayText(QString());
    spinner.btn_Day_UP_clickHandler();
    spinner.btn_Day_DOWN_clickHandler();
    QCOMPARE(spinner.selectedDate(), QDate(2023, 3, 15));
    QCOMPARE(spinner.dayText(), QString());

    // A day text that merely begins with a day still lets the arrows step the shown day.
    spinner.setDayText(QStringLiteral("15th"));
    spinner.btn_Day_UP_clickHandler();
    QCOMPARE(spinner.selectedDate(), QDate(2023, 3, 16));
    // 32 is no day of a month, so the arrow leaves 16 March in place rather than stepping from it
    // or carrying into April.
    spinner.setDayText(QStringLiteral("32"));
    spinner.btn_Day_UP_clickHandler();
    QCOMPARE(spinner.selectedDate(), QDate(2023, 3, 16));
}

void TestDateSpinnerVD::typedValues_data()
{
    QTest::addColumn<QString>("dayText");
    QTest::addColumn<QString>("monthText");
    QTest::addColumn<QString>("yearText");
    QTest::addColumn<QDate>("expected");

    // Has to equal the date typedValues() opens on, since the rows with refused input expect that
    // date back.
    const QDate shown(2023, 3, 15);
    QTest::newRow("a whole date") << "5"
                                  << "7"
                                  << "1988" << QDate(1988, 7, 5);
    // An empty day counts as 0, and day 0 of March is the last day of February.
    QTest::newRow("empty day: last day of the month before") << ""
                                                             << "3"
                                                             << "2023" << QDate(2023, 2, 28);
    // An empty year counts as 0, and a year of one or two digits is added to 1900: 0 gives 1900,
    // 97 gives 1997.
    QTest::newRow("empty year: 1900") << "10"
                                      << "3"
                                      << "" << QDate(1900, 3, 10);
    QTest::newRow("two-digit year: 1900s") << "10"
                                           << "3"
                                           << "97" << QDate(1997, 3, 10);
    // The month texts run from "1" to "12" without zeros, so "01" is not recognised. An unknown
    // month falls back to the shown one while the typed day and year still apply.
    QTest::newRow("month text 01 keeps the shown month") << "10"
                                                         << "01"
                                                         << "2020" << QDate(2020, 3, 10);
    QTest::newRow("day 31 of a 30-day month carries") << "31"
                                                      << "4"
                                                      << "2023" << QDate(2023, 5, 1);
    // A bad day or year discards the whole entry, month included. Typed days are read strictly
    // here, whereas the day arrows accept a text such as "15th".
    QTest::newRow("a day that is no number keeps the date") << "1x"
                                                            << "3"
                                                            << "2023" << shown;
    QTest::newRow("a year that is no number keeps the date") << "1"
                                                             << "3"
                                                             << "abc" << shown;
}

void TestDateSpinnerVD::typedValues()
{
    QFETCH(QString, dayText);
    QFETCH(QString, monthText);
    QFETCH(QString, yearText);
    QFETCH(QDate, expected);
    DateSpinnerVD spinner(QDate(2023, 3, 15));
    spinner.init();
    // The texts are all set before the handler runs, because it reads the three together and then
    // rewrites the fields from the selected date.
    spinner.setDayText(dayText);
    spinner.setMonthText(monthText);
    spinner.setYearText(yearText);
    spinner.txtAno_focusOutHandler();
    QCOMPARE(spinner.selectedDate(), expected);
    // The fields show the selected date again, whatever was typed.
    QCOMPARE(spinner.dayText(), QString::number(expected.day()));
    QCOMPARE(spinner.monthText(), QString::number(expected.month()));
    QCOMPARE(spinner.yearText(), QString::number(expected.year()));
}

void TestDateSpinnerVD::enterKeyTakesTheTypedValues()
{
    DateSpinnerVD spinner(QDate(2023, 3, 15));
    spinner.init();
    QSignalSpy changes(&spinner, &DateSpinnerVD::selectedDateChanged);
    spinner.setDayText(QStringLiteral("2"));
    spinner.changeField();
    QCOMPARE(spinner.selectedDate(), QDate(2023, 3, 2));
    // A single typed entry is announced twice, so a listener has to cope with a repeat; the last
    // signal carries the new date as its second argument.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().at(1).toDate(), QDate(2023, 3, 2));
}

void TestDateSpinnerVD::boundsLimitNothing()
{
    DateSpinnerVD spinner(QDate(2023, 3, 15));
    spinner.init();
    QSignalSpy minChanges(&spinner, &DateSpinnerVD::minDateChanged);
    QSignalSpy maxChanges(&spinner, &DateSpinnerVD::maxDateChanged);
    // With both bounds on the shown day, a picker that enforced them could not move at all. The
    // arrows still reach 16 March 2023, past the maximum, and then 16 March 2022, before the
    // minimum.
    spinner.setMinDate(QDate(2023, 3, 15));
    spinner.setMaxDate(QDate(2023, 3, 15));
    QCOMPARE(minChanges.count(), 1);
    QCOMPARE(maxChanges.count(), 1);
    QCOMPARE(spinner.selectedDate(), QDate(2023, 3, 15));
    spinner.btn_Day_UP_clickHandler();
    QCOMPARE(spinner.selectedDate(), QDate(2023, 3, 16));
    spinner.btn_Year_DOWN_clickHandler();
    QCOMPARE(spinner.selectedDate(), QDate(2022, 3, 16));
}

void TestDateSpinnerVD::dateText_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<QString>("read");

    // The text is day/month/year, read back with a two-digit year. The century is lost on reading,
    // so 1997 and 97 give the same text.
    QTest::newRow("four-digit year") << "5/3/1997" << QDate(1997, 3, 5) << "5/3/97";
    QTest::newRow("two-digit year") << "5/3/97" << QDate(1997, 3, 5) << "5/3/97";
    // The year is padded to two digits, 2005 giving 05, while day and month are not padded.
    QTest::newRow("zeros in the century's year") << "1/1/2005" << QDate(2005, 1, 1) << "1/1/05";
    QTest::newRow("carried day") << "31/4/2023" << QDate(2023, 5, 1) << "1/5/23";
    // Refused texts leave the selected date alone, so reading gives the date the spinner opened
    // on.
    QTest::newRow("not a date text: kept") << "5-3-1997" << QDate(2023, 3, 15) << "15/3/23";
    QTest::newRow("a part that is no number: kept") << "5/x/1997" << QDate(2023, 3, 15) << "15/3/23";
}

void TestDateSpinnerVD::dateText()
{
    QFETCH(QString, written);
    QFETCH(QDate, expected);
    QFETCH(QString, read);
    DateSpinnerVD spinner(QDate(2023, 3, 15));
    spinner.init();
    spinner.setStrDate(written);
    QCOMPARE(spinner.selectedDate(), expected);
    QCOMPARE(spinner.strDate(), read);
}

void TestDateSpinnerVD::everyWriteIsAnnounced()
{
    DateSpinnerVD spinner(QDate(2023, 3, 15));
    spinner.init();
    QSignalSpy changes(&spinner, &DateSpinnerVD::selectedDateChanged);
    spinner.metodoTeste();
    spinner.fieldTouched();
    // One announcement per call although the date stays the same: old and new value are both 15
    // March. Listeners cannot take the signal as proof of a change.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toDate(), QDate(2023, 3, 15));
    QCOMPARE(changes.at(0).at(1).toDate(), QDate(2023, 3, 15));

    spinner.setSelectedDate(QDate(1990, 8, 20));
    QCOMPARE(changes.count(), 3);
    // The first argument is the date before the write, the second the date after it.
    QCOMPARE(changes.last().at(0).toDate(), QDate(2023, 3, 15));
    QCOMPARE(changes.last().at(1).toDate(), QDate(1990, 8, 20));
    QCOMPARE(spinner.monthString(), QStringLiteral("8"));
}

void TestDateSpinnerVD::monthTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("parsed");

    QTest::newRow("January") << 1 << "1"
                             << "1" << 1;
    QTest::newRow("December") << 12 << "12"
                              << "12" << 12;
    // Both directions fall back to the shown month, which is 6 because monthTexts() opens the
    // spinner in June.
    QTest::newRow("out of range: the shown month") << 13 << "6"
                                                   << "13" << 6;
    QTest::newRow("zero: the shown month") << 0 << "6"
                                           << "0" << 6;
    QTest::newRow("leading zero: the shown month") << 1 << "1"
                                                   << "06" << 6;
    QTest::newRow("not a number: the shown month") << 1 << "1"
                                                   << "jun" << 6;
}

void TestDateSpinnerVD::monthTexts()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(int, parsed);
    // The conversions need no init(); the shown month comes from the constructor's date.
    DateSpinnerVD spinner(QDate(2023, 6, 15));
    QCOMPARE(spinner.monthNumberToString(number), text);
    QCOMPARE(spinner.monthStringToNumber(typed), parsed);
}

void TestDateSpinnerVD::editionColours()
{
    // Static, so the colour for either value of the flag is available before a spinner exists.
    QCOMPARE(DateSpinnerVD::pegaCorDoDateSpinner(true), QColor(0xF5, 0x83, 0x80));
    QCOMPARE(DateSpinnerVD::pegaCorDoDateSpinner(false), QColor(0xAA, 0x83, 0x2D));
}

QUELVO_TEST_MAIN(TestDateSpinnerVD)
#include "tst_datespinnervd.moc"
