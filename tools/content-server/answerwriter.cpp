#include "answerwriter.h"

#include <QXmlStreamWriter>

namespace answer {

XmlElement valor(const QString &name, const QString &text)
{
    return XmlElement(name, QList<XmlElement>{XmlElement(QStringLiteral("valor"), text)});
}

XmlElement valorRecord(const QString &name, const Fields &fields)
{
    QList<XmlElement> children;
    for (const auto &field : fields)
        children << valor(field.first, field.second);
    return XmlElement(name, children);
}

XmlElement valorList(const QString &container, const QString &item, const QList<Fields> &records)
{
    QList<XmlElement> children;
    for (const Fields &fields : records)
        children << valorRecord(item, fields);
    return XmlElement(container, children);
}

XmlElement plainRecord(const QString &name, const Fields &fields)
{
    QList<XmlElement> children;
    for (const auto &field : fields)
        children << XmlElement(field.first, field.second);
    return XmlElement(name, children);
}

static void writeElement(QXmlStreamWriter &writer, const XmlElement &element)
{
    writer.writeStartElement(element.name);
    // Skipping empty text leaves the element with no content, which the writer closes as <valor/>
    // rather than <valor></valor>.
    if (!element.text.isEmpty())
        writer.writeCharacters(element.text);
    for (const XmlElement &child : element.children)
        writeElement(writer, child);
    writer.writeEndElement();
}

static QByteArray writeNested(const QStringList &wrappers, const QList<XmlElement> &elements)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    for (const QString &wrapper : wrappers)
        writer.writeStartElement(wrapper);
    for (const XmlElement &element : elements)
        writeElement(writer, element);
    // writeEndElement() closes the innermost open element, so counting is enough: for a grid body,
    // five calls close griddata first and html last.
    for (qsizetype i = 0; i < wrappers.size(); ++i)
        writer.writeEndElement();
    return out;
}

QByteArray recordBody(const QList<XmlElement> &elements)
{
    return writeNested({QStringLiteral("xml")}, elements);
}

QByteArray recordBody(const Fields &fields)
{
    // The temporary record serves only to turn fields into elements; its own name is dropped, and
    // the other overload writes the real <xml> tag.
    return recordBody(valorRecord(QStringLiteral("xml"), fields).children);
}

QByteArray gridBody(const QList<XmlElement> &elements)
{
    return writeNested({QStringLiteral("html"), QStringLiteral("body"), QStringLiteral("pre"), QStringLiteral("xml"),
                        QStringLiteral("griddata")},
                       elements);
}

} // namespace answer
