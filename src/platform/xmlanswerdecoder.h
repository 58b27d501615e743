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
// - Empty: the body is empty or only whitespace.
// - Text: the body is not a document this decoder accepts: not well-formed
//   XML, or it declares a DOCTYPE (no DTD or entity of any kind is expanded).
//   `text` is the body as UTF-8, unchanged. A bare "error" answer is of this kind.
// - Document: `rootName` and `root` (the root element's value) are set.
// - OverLimit: the body passes one of XmlAnswerDecoder's limits: it is larger
//   than MaxBodySize (refused unread), or nests deeper than MaxDepth, or holds
//   more than MaxElements elements. Nothing of it is kept; `text` says which
//   limit, for a fault message. It is no answer at all: a request service
//   reports it as a failed request.
//
// The body is read once, in document order, and the first of these met decides:
// a DOCTYPE, an element past a limit, a point where the XML is not well-formed.
struct DecodedAnswer
{
    enum class Kind { Empty, Text, Document, OverLimit };

    Kind kind = Kind::Empty;
    QString text;
    QString rootName;
    QVariant root;

    // The answer as a service delivers it when asked for the root itself:
    // Document -> QVariantMap {rootName: root}; Text -> the text; Empty -> "";
    // OverLimit -> an invalid QVariant.
    QVariant document() const;
    // The answer as the request service delivers it to its callers:
    // Document and Text -> a one-element QVariantList holding document();
    // Empty -> "" (the empty text, not a list); OverLimit -> an invalid QVariant.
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
    // Elements in the whole body, the root included. A decoded element costs about
    // a hundred bytes, so this keeps the tree of any answer to a few tens of MiB.
    static constexpr int MaxElements = 200000;

    // One pass over the body; never expands entities beyond the predefined
    // and numeric ones, never loads anything.
    static DecodedAnswer decode(const QByteArray &body);
};
