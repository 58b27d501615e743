#include "platform/xmlanswerdecoder.h"

#include <QVariantList>
#include <QVariantMap>
#include <QXmlStreamReader>
#include <utility>
#include <vector>

namespace {

// An element being read: its name, the children seen so far, and its text as
// long as it has no child element.
struct Frame
{
    QString name;
    QVariantMap children;
    QString text;
    bool hasChildren = false;
};

bool isBlank(const QByteArray &body)
{
    for (const char c : body) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    }
    return true;
}

// Element values are maps or strings, never lists, so a list in a slot always
// means the name repeated.
void addChild(QVariantMap &children, const QString &name, QVariant &&value)
{
    auto it = children.lowerBound(name);
    if (it == children.end() || it.key() != name) {
        children.insert(it, name, value);
        return;
    }
    QVariant &slot = it.value();
    if (slot.typeId() == QMetaType::QVariantList) {
        static_cast<QVariantList *>(slot.data())->append(std::move(value));
        return;
    }
    QVariantList list;
    list.reserve(2);
    list.append(std::move(slot));
    list.append(std::move(value));
    slot = QVariant(list);
}

// Element names repeat a lot in an answer; sharing one QString per distinct name
// saves an allocation per element. Bounded, so that an answer made of distinct
// names only costs a failed scan per element.
class NameCache
{
public:
    QString get(QStringView name)
    {
        for (const QString &known : m_names) {
            if (known == name)
                return known;
        }
        QString added = name.toString();
        if (m_names.size() < Capacity)
            m_names.push_back(added);
        return added;
    }

private:
    static constexpr std::size_t Capacity = 64;
    std::vector<QString> m_names;
};

// The empty text is "", never a null QString, wherever it comes from.
QString emptyText()
{
    return QStringLiteral("");
}

DecodedAnswer overLimit(QString which)
{
    DecodedAnswer answer;
    answer.kind = DecodedAnswer::Kind::OverLimit;
    answer.text = std::move(which);
    return answer;
}

DecodedAnswer bareText(const QByteArray &body)
{
    DecodedAnswer answer;
    answer.kind = DecodedAnswer::Kind::Text;
    answer.text = QString::fromUtf8(body);
    return answer;
}

} // namespace

QVariant DecodedAnswer::document() const
{
    switch (kind) {
    case Kind::Document:
        return QVariantMap{{rootName, root}};
    case Kind::Text:
        return text;
    case Kind::Empty:
        return emptyText();
    case Kind::OverLimit:
        break;
    }
    return {};
}

QVariant DecodedAnswer::delivered() const
{
    if (kind == Kind::Empty)
        return emptyText();
    if (kind == Kind::OverLimit)
        return {};
    return QVariantList{document()};
}

DecodedAnswer XmlAnswerDecoder::decode(const QByteArray &body)
{
    if (body.size() > MaxBodySize)
        return overLimit(QStringLiteral("the answer is larger than %1 bytes").arg(MaxBodySize));
    if (isBlank(body))
        return {};

    QXmlStreamReader reader(body);
    reader.setNamespaceProcessing(false);
    NameCache names;
    std::vector<Frame> stack;
    stack.reserve(16);
    DecodedAnswer answer;
    int elements = 0;

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (stack.size() >= std::size_t(MaxDepth))
                return overLimit(QStringLiteral("the answer nests deeper than %1 elements").arg(MaxDepth));
            if (++elements > MaxElements)
                return overLimit(QStringLiteral("the answer has more than %1 elements").arg(MaxElements));
            if (!stack.empty()) {
                Frame &parent = stack.back();
                if (!parent.hasChildren) {
                    parent.hasChildren = true;
                    parent.text.clear();
                }
            }
            stack.push_back(Frame{names.get(reader.name()), {}, {}, false});
            break;
        }
        case QXmlStreamReader::EndElement: {
            Frame &frame = stack.back();
            QVariant value =
                frame.hasChildren ? QVariant(frame.children) : QVariant(frame.text.isNull() ? emptyText() : frame.text);
            QString name = std::move(frame.name);
            stack.pop_back();
            if (stack.empty()) {
                answer.rootName = std::move(name);
                answer.root = std::move(value);
            } else {
                addChild(stack.back().children, name, std::move(value));
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (!stack.empty() && !stack.back().hasChildren)
                stack.back().text.append(reader.text());
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            // No DTD is read, so no entity of its own can be expanded or fetched.
            return bareText(body);
        default:
            break;
        }
    }
    if (reader.hasError() || answer.rootName.isEmpty())
        return bareText(body);
    answer.kind = DecodedAnswer::Kind::Document;
    return answer;
}
