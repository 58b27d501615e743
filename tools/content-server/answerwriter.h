#pragma once
// What a handler answers, and writers for the two answer styles the app reads.
//
// Record answer: <xml><name><valor>text</valor></name>...</xml>; lists are a container of repeated records,
// e.g. <noticias><noticia><id><valor>12</valor></id>...</noticia>...</noticias>.
// Grid answer: <html><body><pre><xml><griddata>...</griddata></xml></pre></body></html>, fields as plain
// element text, nesting allowed.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

inline constexpr char xmlContentType[] = "text/xml; charset=utf-8";

struct ContentAnswer
{
    int status = 200;
    QByteArray contentType = xmlContentType;
    QByteArray body;

    static ContentAnswer xml(const QByteArray &body) { return {200, xmlContentType, body}; }
    static ContentAnswer status404() { return {404, "text/plain; charset=utf-8", QByteArray()}; }
};

// An element of an answer: its text, then its children.
struct XmlElement
{
    QString name;
    QString text;
    QList<XmlElement> children;

    XmlElement(const QString &name, const QString &text) : name(name), text(text) {}
    XmlElement(const QString &name, const QList<XmlElement> &children) : name(name), children(children) {}
};

// Ordered (name, text) fields of one record.
using Fields = QList<QPair<QString, QString>>;

namespace answer {

// Record style pieces.
XmlElement valor(const QString &name, const QString &text);        // <name><valor>text</valor></name>
XmlElement valorRecord(const QString &name, const Fields &fields); // <name> with each field as valor()
XmlElement valorList(const QString &container, const QString &item, const QList<Fields> &records);
// Grid style piece: <name> with each field as plain element text.
XmlElement plainRecord(const QString &name, const Fields &fields);

// Whole bodies.
QByteArray recordBody(const QList<XmlElement> &elements); // <xml>elements</xml>
QByteArray recordBody(const Fields &fields);              // <xml> with each field as valor()
QByteArray gridBody(const QList<XmlElement> &elements);   // <html>...<griddata>elements</griddata>...</html>

inline ContentAnswer record(const QList<XmlElement> &elements)
{
    return ContentAnswer::xml(recordBody(elements));
}
inline ContentAnswer record(const Fields &fields)
{
    return ContentAnswer::xml(recordBody(fields));
}
inline ContentAnswer grid(const QList<XmlElement> &elements)
{
    return ContentAnswer::xml(gridBody(elements));
}

} // namespace answer
