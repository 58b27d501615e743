#pragma once

#include <QString>
#include <QValidator>
#include <QtQml/qqmlregistration.h>

// The characters that the restricted text controls admit, and the cleaning of text
// down to an admitted set. A set is written as the plain list of its characters
// (each UTF-16 unit of the text is one admitted unit); the empty set stands for the
// default one.
namespace AdmittedCharacters {

// The 114 characters admitted by default: the space, the digits, the plain letters,
// c with cedilla, the acute, grave and circumflex vowels, a/o with tilde in both
// cases, and the signs + - * ( ) _ @ $ , . ; : ! ? /
const QString &defaultSet();

// Every character of text that is not in set, removed; the rest keeps its order.
// A null text gives the empty (never null) text.
QString clean(const QString &text, const QString &set);

// How many characters of text before position survive clean(): where a caret at
// position in text stands in the cleaned text.
int cleanedPosition(const QString &text, int position, const QString &set);

} // namespace AdmittedCharacters

// Refuses every character outside its set as it is typed, pasted or dropped into a
// single-line input: the refused characters are taken out of the edit, the others
// are inserted at the caret as usual.
class RestrictedCharsValidator : public QValidator
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit RestrictedCharsValidator(QObject *parent = nullptr);

    // Empty means the default set.
    QString admittedSet() const { return m_set.isEmpty() ? AdmittedCharacters::defaultSet() : m_set; }
    void setAdmittedSet(const QString &set);

    State validate(QString &input, int &pos) const override;

private:
    QString m_set;
};
