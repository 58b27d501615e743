/*
 * Tests two text controls, a single-line input and a multi-line area, that let through only a set
 * of admitted characters, 114 by default. Text reaches them by three ways: setText() from the
 * program, the input's validator for typed and pasted text, and acceptEdit() for edits in the
 * area. Each way drops refused characters without putting anything in their place, and the two
 * edit paths also move the caret left by the number of characters dropped before it. The tests
 * call these methods directly, without a window.
 */
#include "quelvotest.h"
#include "components/textinput/admittedcharacters.h"
#include "components/textinput/textarearestrictvelisadurvane.h"
#include "components/textinput/textinputrestrictvelisadurvane.h"

#include <cmath>

namespace {

// The admitted set, written out group by group.
QString expectedDefaultSet()
{
    // Space and digits make 11, the plain letters 52, the accented letters 36 and the signs 15,
    // together 114.
    QString set = QStringLiteral(" 0123456789");
    for (char16_t c = u'a'; c <= u'z'; ++c)
        set += QChar(c);
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        set += QChar(c);
    set += QString::fromUtf8("çÇ"
                             "áéíóúÁÉÍÓÚ"
                             "àèìòùÀÈÌÒÙ"
                             "âêîôûÂÊÎÔÛ"
                             "ãõÃÕ");
    set += QStringLiteral("+-*()_@$,.;:!?/");
    return set;
}

// Makes a comparison independent of the order of the set, while a missing, extra or repeated
// character still shows.
QString sorted(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// An application stand-in: anything with a height.
class FakeApp : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal height MEMBER height NOTIFY heightChanged)
public:
    // Writing the member directly emits nothing, so a test that changes it has to emit
    // heightChanged() itself.
    qreal height = 0;
signals:
    void heightChanged();
};

} // namespace

class TestTextInput : public QObject
{
    Q_OBJECT
private slots:
    void defaultSetIsExactlyTheAdmittedCharacters();
    void writtenTextIsCleaned_data();
    void writtenTextIsCleaned();
    void nullTextReadsAsEmpty();
    void writingTheSameCleanedTextAnnouncesNothing();
    void typedAndPastedTextIsFiltered_data();
    void typedAndPastedTextIsFiltered();
    void replacementSetAndItsReset();
    void focusInPutsTheCaretAtTheEnd_data();
    void focusInPutsTheCaretAtTheEnd();
    void areaEditsAreCleanedAndTheCaretFollows_data();
    void areaEditsAreCleanedAndTheCaretFollows();
    void areaHeightIsCappedAtCreation();
};

void TestTextInput::defaultSetIsExactlyTheAdmittedCharacters()
{
    const QString expected = expectedDefaultSet();
    QCOMPARE(expected.size(), 114);
    QCOMPARE(sorted(AdmittedCharacters::defaultSet()), sorted(expected));

    // Every UTF-16 unit run through the cleaning: exactly the 114 survive.
    QString all;
    // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would
    // never end. Each unit goes in once, so each admitted character must come out exactly once.
    for (int u = 0; u <= 0xFFFF; ++u)
        all += QChar(char16_t(u));
    TextInputRestrictVelisaDurvane input;
    input.setText(all);
    QCOMPARE(sorted(input.text()), sorted(expected));
    QCOMPARE(input.restrict(), AdmittedCharacters::defaultSet());
}

void TestTextInput::writtenTextIsCleaned_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");

    QTest::newRow("hash between letters") << "a#bc"
                                          << "abc";
    QTest::newRow("hyphenated name") << "Ana-Maria Souza"
                                     << "Ana-Maria Souza";
    QTest::newRow("umlaut and tilde n lost") << QString::fromUtf8("Müller Peña") << "Mller Pea";
    QTest::newRow("cedilla, tilde, acute kept")
        << QString::fromUtf8("Conceição José") << QString::fromUtf8("Conceição José");
    QTest::newRow("every accented vowel kept") << QString::fromUtf8("áéíóúÁÉÍÓÚàèìòùÀÈÌÒÙâêîôûÂÊÎÔÛãõÃÕ")
                                               << QString::fromUtf8("áéíóúÁÉÍÓÚàèìòùÀÈÌÒÙâêîôûÂÊÎÔÛãõÃÕ");
    QTest::newRow("marks the set lacks") << QString::fromUtf8("ñÑüÜäëïöÿẽĩũ") << "";
    QTest::newRow("every admitted sign") << "+-*()_@$,.;:!?/"
                                         << "+-*()_@$,.;:!?/";
    QTest::newRow("query breakers") << "a&b=c%d#e"
                                    << "abcde";
    QTest::newRow("quotes, brackets and the rest") << "\"'<>[]{}\\|^~`x"
                                                   << "x";
    // Line breaks are dropped rather than turned into spaces, in the area as well as in the input.
    QTest::newRow("tab and line breaks") << "a\tb\nc\r\nd"
                                         << "abcd";
    // The length is passed because the conversion would otherwise stop at the null.
    QTest::newRow("null character") << QString::fromUtf16(u"a\u0000b", 3) << "ab";
    QTest::newRow("no-break and other spaces") << QString::fromUtf16(u"a\u00a0b\u2003c\u3000d") << "abcd";
    // The emoji is two UTF-16 units and neither is admitted, so no half of it is left behind.
    QTest::newRow("emoji, both halves") << QString::fromUtf8("ok 👍!") << "ok !";
    // Text is not composed before it is filtered: the separate accent is dropped and the plain e
    // stays, while a single é would be kept.
    QTest::newRow("combining acute leaves the base letter") << QString::fromUtf16(u"Jose\u0301") << "Jose";
    QTest::newRow("full-width digits") << QString::fromUtf16(u"\uff11\uff12") << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTextInput::writtenTextIsCleaned()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    TextInputRestrictVelisaDurvane input;
    TextAreaRestrictVelisaDurvane area;
    input.setText(written);
    area.setText(written);
    QCOMPARE(input.text(), read);
    QCOMPARE(area.text(), read);
}

void TestTextInput::nullTextReadsAsEmpty()
{
    TextInputRestrictVelisaDurvane input;
    TextAreaRestrictVelisaDurvane area;
    // A null and an empty QString compare equal, so only isNull() can tell them apart. The input
    // must give a non-null text before its first write as well as after a null one.
    QVERIFY(!input.text().isNull());
    input.setText(QStringLiteral("abc"));
    area.setText(QStringLiteral("abc"));
    input.setText(QString());
    area.setText(QString());
    QCOMPARE(input.text(), QString());
    QVERIFY(!input.text().isNull());
    QVERIFY(!area.text().isNull());
}

void TestTextInput::writingTheSameCleanedTextAnnouncesNothing()
{
    TextInputRestrictVelisaDurvane input;
    QSignalSpy changed(&input, &RestrictedTextControl::textChanged);
    input.setText(QStringLiteral("ab"));
    input.setText(QStringLiteral("a#b"));
    input.setText(QStringLiteral("#"));
    // The three writes clean to "ab", "ab" and an empty text, so the second one is silent and two
    // signals remain.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(input.text(), QString());
}

void TestTextInput::typedAndPastedTextIsFiltered_data()
{
    // The text after an edit and the caret after it, as the input hands them to its validator.
    QTest::addColumn<QString>("edited");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCaret");

    // In all rows the new caret is the number of admitted characters to the left of the old one.
    QTest::newRow("typed hash refused") << "ab#" << 3 << "ab" << 2;
    QTest::newRow("typed ampersand mid-text") << "a&bc" << 2 << "abc" << 1;
    QTest::newRow("typed equals sign") << "=" << 1 << "" << 0;
    QTest::newRow("typed asterisk admitted") << "a*" << 2 << "a*" << 2;
    QTest::newRow("typed cedilla admitted") << QString::fromUtf8("aç") << 2 << QString::fromUtf8("aç") << 2;
    // Eight characters precede the caret, and x, a, b and c among them are admitted, so it moves
    // to 4.
    QTest::newRow("pasted mixed text keeps the admitted part") << "x[a#b=c]y" << 8 << "xabcy" << 4;
    // Positions count UTF-16 units: caret 3 lies after the a and both halves of the emoji, and
    // only the a remains before it.
    QTest::newRow("pasted emoji") << QString::fromUtf8("a😀b") << 3 << "ab" << 1;
    QTest::newRow("pasted null") << QString::fromUtf16(u"a\u0000b", 3) << 3 << "ab" << 2;
}

void TestTextInput::typedAndPastedTextIsFiltered()
{
    QFETCH(QString, edited);
    QFETCH(int, caret);
    QFETCH(QString, kept);
    QFETCH(int, keptCaret);
    TextInputRestrictVelisaDurvane input;
    QString text = edited;
    int pos = caret;
    // validate() changes both arguments in place and answers Acceptable even when it dropped
    // something. On Invalid the text input would undo the whole edit, and the admitted part of a
    // paste would be lost with it.
    QCOMPARE(input.validator()->validate(text, pos), QValidator::Acceptable);
    QCOMPARE(text, kept);
    QCOMPARE(pos, keptCaret);
}

void TestTextInput::replacementSetAndItsReset()
{
    TextInputRestrictVelisaDurvane input;
    // A null set selects the default one, and restrict() then reads back the full default set
    // rather than a null string.
    input.setRestrict(QString());
    QCOMPARE(input.restrict(), AdmittedCharacters::defaultSet());

    input.setRestrict(QStringLiteral("ab#"));
    QCOMPARE(input.restrict(), QStringLiteral("ab#"));
    input.setText(QStringLiteral("abc#d"));
    QCOMPARE(input.text(), QStringLiteral("ab#"));
    // The validator has to follow the new set just as setText() does: # is now admitted, c and d
    // are refused.
    QString typed = QStringLiteral("ab#cd");
    int pos = 5;
    input.validator()->validate(typed, pos);
    QCOMPARE(typed, QStringLiteral("ab#"));

    input.setRestrict(QStringLiteral(""));
    QCOMPARE(input.restrict(), AdmittedCharacters::defaultSet());
    // Back on the default set, # is refused and c and d are admitted again. pos is left over from
    // the earlier call, and only the text is compared.
    typed = QStringLiteral("ab#cd");
    input.validator()->validate(typed, pos);
    QCOMPARE(typed, QStringLiteral("abcd"));
}

void TestTextInput::focusInPutsTheCaretAtTheEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("text") << "abc";
    QTest::newRow("accented") << QString::fromUtf8("ação");
    QTest::newRow("empty") << "";
}

void TestTextInput::focusInPutsTheCaretAtTheEnd()
{
    QFETCH(QString, text);
    TextInputRestrictVelisaDurvane input;
    input.setText(text);
    QSignalSpy select(&input, &TextInputRestrictVelisaDurvane::selectRangeRequested);
    input.handleFocusIn();
    QCOMPARE(select.count(), 1);
    // Equal start and end mean a caret with nothing selected. The texts in the rows hold admitted
    // characters only, so their size is also that of the stored text.
    QCOMPARE(select.at(0).at(0).toInt(), int(text.size()));
    QCOMPARE(select.at(0).at(1).toInt(), int(text.size()));
}

void TestTextInput::areaEditsAreCleanedAndTheCaretFollows_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCaret");

    QTest::newRow("typed letter") << "ab"
                                  << "abc" << 3 << "abc" << 3;
    QTest::newRow("typed line break") << "ab"
                                      << "ab\n"
                                      << 3 << "ab" << 2;
    QTest::newRow("typed tab mid-text") << "abcd"
                                        << "ab\tcd" << 3 << "abcd" << 2;
    // The caret stands after the 4. Of the eight characters before it, x, 1, 2, 3 and 4 are kept,
    // which gives 5.
    QTest::newRow("pasted paragraphs") << "xy"
                                       << "x1\n2#3\n4y" << 8 << "x1234y" << 5;
    QTest::newRow("pasted refused text only") << "xy"
                                              << "x=%&y" << 4 << "xy" << 1;
}

void TestTextInput::areaEditsAreCleanedAndTheCaretFollows()
{
    QFETCH(QString, before);
    QFETCH(QString, edited);
    QFETCH(int, caret);
    QFETCH(QString, kept);
    QFETCH(int, keptCaret);
    TextAreaRestrictVelisaDurvane area;
    area.setText(before);
    QSignalSpy changed(&area, &RestrictedTextControl::textChanged);
    // acceptEdit() takes the view's whole text and its caret, stores the cleaned text and returns
    // the caret the view should use.
    QCOMPARE(area.acceptEdit(edited, caret), keptCaret);
    QCOMPARE(area.text(), kept);
    // Announced whenever the view holds something else than the stored text, so
    // that the view takes the cleaned text back.
    QCOMPARE(changed.count(), edited == before ? 0 : 1);
}

void TestTextInput::areaHeightIsCappedAtCreation()
{
    TextAreaRestrictVelisaDurvane unbound;
    // Without an app there is no height to derive a cap from, so the cap is infinite.
    QVERIFY(std::isinf(unbound.maxHeight()));

    FakeApp app;
    app.height = 800;
    TextAreaRestrictVelisaDurvane area(&app, nullptr);
    // The cap is a quarter of the app's height, 800 / 4 = 200, and is worked out once. The later
    // change to 1280 must not raise it.
    QCOMPARE(area.maxHeight(), 200.0);
    app.height = 1280;
    emit app.heightChanged();
    QCOMPARE(area.maxHeight(), 200.0);

    TextAreaRestrictVelisaDurvane later;
    later.setApp(&app);
    // setApp() uses the height of that moment: 1280 / 4 = 320.
    QCOMPARE(later.maxHeight(), 320.0);
}

QUELVO_TEST_MAIN(TestTextInput)
#include "tst_textinput.moc"
