#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// One server answer, decoded.
//
// Tree: every element becomes a value. An element with child elements is a
// QVariantMap keyed by child name; a name that occurs once gives that child's
// value, a name that occurs several times gives a QVariantList of the values
// in document order. An element without child elements is its text as a
// QString, exactly as sent ("007", "12e4", " a b " stay as they are; an empty
// element is ""). Text that sits beside child elements (the whitespace that
// indents them, or mixed content) is dropped. Attributes, comments and
// processing instructions are ignored; &amp;-style and numeric references are
// decoded, CDATA is text.
//
// Kinds:
// - Empty: the body is empty or only whitespace, or larger than
//   XmlAnswerDecoder::MaxBodySize (refused unread).
// - Text: the body is not a document this decoder accepts: not well-formed
//   XML, or it declares a DOCTYPE (no DTD or entity of any kind is expanded),
//   or it nests deeper than XmlAnswerDecoder::MaxDepth. `text` is the body as
//   UTF-8, unchanged. A bare "error" answer is of this kind.
// - Document: `rootName` and `root` (the root element's value) are set.
struct DecodedAnswer
{
    enum class Kind { Empty, Text, Document };

    Kind kind = Kind::Empty;
    QString text;
    QString rootName;
    QVariant root;

    // The answer as a service delivers it when asked for the root itself:
    // Document -> QVariantMap {rootName: root}; Text -> the text; Empty -> "".
    QVariant document() const;
    // The answer as the request service delivers it to its callers:
    // Document and Text -> a one-element QVariantList holding document();
    // Empty -> "" (the empty text, not a list).
    // So a caller takes the first element of the list: a map is the document
    // (e.g. {"xml": {...}} or {"html": {...}}), a text is a bare answer.
    QVariant delivered() const;
};

class XmlAnswerDecoder
{
public:
    static constexpr qsizetype MaxBodySize = 16 * 1024 * 1024;
    // Elements nested inside each other, the root counting as 1.
    static constexpr int MaxDepth = 64;

    // One pass over the body; never expands entities beyond the predefined
    // and numeric ones, never loads anything.
    static DecodedAnswer decode(const QByteArray &body);
};
