#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Small readers over decoded answers (see DecodedAnswer for the tree). None of
// them fails: a missing element reads as an invalid QVariant, "" or an empty
// list, so a reader can walk a path and test once at the end.
namespace answerreaders {

// A repeatable element as a list: a list stays as it is, one value becomes a
// list of one, an absent value (invalid QVariant) an empty list.
QVariantList asList(const QVariant &value);
// The first of a repeatable element: the first item of a list, or the value
// itself; invalid for an empty list or an absent value.
QVariant first(const QVariant &value);
// The child element `name` of an element; invalid when the value is no element
// with children or has no such child. A repeated child comes as a list.
QVariant child(const QVariant &value, const QString &name);
// child() applied along the names, e.g. {"html", "body", "pre"}.
QVariant path(const QVariant &value, const QStringList &names);

// The text of a text element; "" for anything else (absent, a map, a list).
QString textOf(const QVariant &value);
// A value as a number, whether it is the text "1" or the number 1. Text is read
// in the C locale with surrounding whitespace allowed ("12e4" is 120000). Not a
// finite number (absent, "", "abc", "nan", a map) -> 0 with *ok false.
double numberOf(const QVariant &value, bool *ok = nullptr);

// The document of a delivered answer: the first element of the delivered list,
// or the answer itself when a service delivers the document directly, provided
// it is a document (a map {rootName: root}). Invalid for an empty answer or a
// bare text.
QVariant documentOf(const QVariant &answer);
// The root element `xml` of a record answer; invalid when the answer is empty,
// bare text or has another root.
QVariant recordRoot(const QVariant &answer);
// A field of a record: the text of `field` > `valor`. *found tells whether
// that element exists (an existing empty `valor` is found and reads "").
QString recordValue(const QVariant &record, const QString &field, bool *found = nullptr);
// The `griddata` of a grid answer (html > body > pre > xml > griddata); when it
// repeats, the first. Invalid when the path is missing.
QVariant gridData(const QVariant &answer);

} // namespace answerreaders
