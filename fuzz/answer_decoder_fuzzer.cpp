// Fuzz target of XmlAnswerDecoder and the answer readers.
//
// Every input is decoded, and the verdict is held against a plain QXmlStreamReader pass over the
// same bytes: the kind of answer, and for a document every element the pass met (the decoded tree
// must hold the same elements with the same texts). Then each answer reader runs over the answer as
// a service delivers it and as the bare document, and its result is held against what the plain
// pass saw along the reader's path. Any disagreement aborts, which libFuzzer reports as a finding.

#include "platform/answerreaders.h"
#include "platform/xmlanswerdecoder.h"

#include <QHash>
#include <QStringList>
#include <QVariantMap>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using Kind = DecodedAnswer::Kind;

[[noreturn]] void fail(const char *check, int line)
{
    std::fprintf(stderr, "answer decoder check failed (line %d): %s\n", line, check);
    std::abort();
}

#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            fail(#condition, __LINE__);                                                                                \
    } while (false)

// What a plain pass over the body sees, up to the point that decides its kind.
struct PlainPass
{
    Kind kind = Kind::Empty;
    QString rootName;
    int elements = 0;
    QHash<QString, int> pathCounts;   // "xml/success/valor" -> how many elements at that path
    QHash<QString, QString> leafText; // the text of the last leaf at a path
    QStringList leaves;               // "path=text" of every element without child elements
};

bool isXmlWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

PlainPass plainPass(const QByteArray &body)
{
    PlainPass pass;
    if (body.size() > XmlAnswerDecoder::MaxBodySize) {
        pass.kind = Kind::OverLimit;
        return pass;
    }
    if (std::all_of(body.begin(), body.end(), isXmlWhitespace))
        return pass;

    struct Open
    {
        QString path;
        QString text;
        bool hasChildren = false;
    };
    QList<Open> open;
    QXmlStreamReader reader(body);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (open.size() + 1 > XmlAnswerDecoder::MaxDepth || ++pass.elements > XmlAnswerDecoder::MaxElements) {
                pass.kind = Kind::OverLimit;
                return pass;
            }
            const QString name = reader.name().toString();
            if (open.isEmpty())
                pass.rootName = name;
            else
                open.last().hasChildren = true;
            const QString path = open.isEmpty() ? name : open.last().path + QLatin1Char('/') + name;
            ++pass.pathCounts[path];
            open.append(Open{path, {}, false});
            break;
        }
        case QXmlStreamReader::EndElement: {
            const Open element = open.takeLast();
            if (!element.hasChildren) {
                pass.leaves << element.path + QLatin1Char('=') + element.text;
                pass.leafText.insert(element.path, element.text);
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.isEmpty())
                open.last().text += reader.text();
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            pass.kind = Kind::Text;
            return pass;
        default:
            break;
        }
    }
    pass.kind = reader.hasError() || pass.rootName.isEmpty() ? Kind::Text : Kind::Document;
    return pass;
}

// The decoded tree flattened like the plain pass: "path=text" of every leaf, and the element count.
void flatten(const QVariant &value, const QString &path, QStringList &leaves, int &elements)
{
    ++elements;
    if (value.typeId() == QMetaType::QString) {
        leaves << path + QLatin1Char('=') + value.toString();
        return;
    }
    CHECK(value.typeId() == QMetaType::QVariantMap);
    const QVariantMap children = value.toMap();
    CHECK(!children.isEmpty()); // an element without children is text
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        const QString childPath = path + QLatin1Char('/') + it.key();
        if (it.value().typeId() == QMetaType::QVariantList) {
            const QVariantList repeated = it.value().toList();
            CHECK(repeated.size() >= 2); // a name that occurs once is no list
            for (const QVariant &item : repeated)
                flatten(item, childPath, leaves, elements);
        } else {
            flatten(it.value(), childPath, leaves, elements);
        }
    }
}

void checkVerdict(const QByteArray &body, const DecodedAnswer &answer, const PlainPass &pass)
{
    CHECK(answer.kind == pass.kind);
    switch (answer.kind) {
    case Kind::Empty:
        CHECK(answer.delivered() == QVariant(QStringLiteral("")));
        CHECK(answer.document() == QVariant(QStringLiteral("")));
        break;
    case Kind::Text:
        CHECK(answer.text == QString::fromUtf8(body));
        CHECK(answer.document() == QVariant(answer.text));
        CHECK(answer.delivered() == QVariant(QVariantList{answer.text}));
        break;
    case Kind::OverLimit:
        CHECK(!answer.text.isEmpty());
        CHECK(!answer.root.isValid());
        CHECK(!answer.document().isValid() && !answer.delivered().isValid());
        break;
    case Kind::Document: {
        CHECK(answer.rootName == pass.rootName);
        QStringList leaves;
        int elements = 0;
        flatten(answer.root, answer.rootName, leaves, elements);
        CHECK(elements == pass.elements);
        QStringList expected = pass.leaves;
        leaves.sort();
        expected.sort();
        CHECK(leaves == expected);
        CHECK(answer.document() == QVariant(QVariantMap{{answer.rootName, answer.root}}));
        CHECK(answer.delivered() == QVariant(QVariantList{answer.document()}));
        break;
    }
    }
}

// The generic readers on any value: they never fail and agree with each other.
void checkValueReaders(const QVariant &value)
{
    const QVariantList list = answerreaders::asList(value);
    CHECK(list.isEmpty() ==
          (!value.isValid() || (value.typeId() == QMetaType::QVariantList && value.toList().isEmpty())));
    CHECK(answerreaders::first(value) == list.value(0));
    const QString text = answerreaders::textOf(value);
    CHECK(text.isEmpty() || value.typeId() == QMetaType::QString);
    bool ok = true;
    const double number = answerreaders::numberOf(value, &ok);
    CHECK(ok ? std::isfinite(number) : number == 0);
    CHECK(!ok || value.typeId() == QMetaType::QString);
}

// Whether the plain pass saw exactly one element at each step of the path.
bool single(const PlainPass &pass, const QStringList &path)
{
    for (qsizetype i = 1; i <= path.size(); ++i) {
        if (pass.pathCounts.value(path.first(i).join(QLatin1Char('/'))) != 1)
            return false;
    }
    return true;
}

void checkAnswerReaders(const DecodedAnswer &answer, const PlainPass &pass)
{
    const bool document = answer.kind == Kind::Document;
    for (const QVariant &delivered : {answer.delivered(), answer.document()}) {
        const QVariant doc = answerreaders::documentOf(delivered);
        CHECK(doc == (document ? answer.document() : QVariant()));

        // Record answers: <xml><field><valor>text</valor></field>...</xml>.
        const QVariant record = answerreaders::recordRoot(delivered);
        const bool isRecord = document && answer.rootName == QLatin1String("xml");
        CHECK(record == (isRecord ? answer.root : QVariant()));
        QStringList fields{QStringLiteral("success"), QStringLiteral("message")};
        if (record.typeId() == QMetaType::QVariantMap)
            fields << record.toMap().keys();
        for (const QString &field : fields) {
            // Found when the field occurs once and holds a `valor`; read when that `valor` occurs
            // once and is text.
            const QStringList valor{QStringLiteral("xml"), field, QStringLiteral("valor")};
            const QString valorPath = valor.join(QLatin1Char('/'));
            bool found = false;
            const QString value = answerreaders::recordValue(record, field, &found);
            CHECK(found == (isRecord && single(pass, valor.first(2)) && pass.pathCounts.value(valorPath) >= 1));
            const bool readable = found && single(pass, valor) && pass.leafText.contains(valorPath);
            CHECK(value == (readable ? pass.leafText.value(valorPath) : QString()));
            checkValueReaders(answerreaders::child(record, field));
        }

        // Grid answers: html > body > pre > xml > griddata, repeated posts in it.
        const QStringList gridPath{QStringLiteral("html"), QStringLiteral("body"), QStringLiteral("pre"),
                                   QStringLiteral("xml"), QStringLiteral("griddata")};
        const QVariant grid = answerreaders::gridData(delivered);
        const bool pathThere =
            document && single(pass, gridPath.first(4)) && pass.pathCounts.value(gridPath.join(QLatin1Char('/'))) >= 1;
        CHECK(grid.isValid() == pathThere);
        CHECK(grid == answerreaders::first(answerreaders::path(doc, gridPath)));
        if (pathThere && single(pass, gridPath)) {
            const QVariantList posts = answerreaders::asList(answerreaders::child(grid, QStringLiteral("post")));
            CHECK(posts.size() == pass.pathCounts.value(gridPath.join(QLatin1Char('/')) + QStringLiteral("/post")));
            for (const QVariant &post : posts) {
                checkValueReaders(post);
                checkValueReaders(answerreaders::child(post, QStringLiteral("titulo")));
            }
        }
    }
    checkValueReaders(answer.root);
    for (const QString &leaf : pass.leafText)
        checkValueReaders(leaf);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const DecodedAnswer answer = XmlAnswerDecoder::decode(body);
    const PlainPass pass = plainPass(body);
    checkVerdict(body, answer, pass);
    checkAnswerReaders(answer, pass);
    return 0;
}
