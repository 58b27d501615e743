#include "quelvotest.h"
#include "platform/answerreaders.h"
#include "platform/xmlanswerdecoder.h"

using Kind = DecodedAnswer::Kind;
// Makes the enum known to QVariant, which QtTest needs to carry it in a data column and fetch it
// again.
Q_DECLARE_METATYPE(DecodedAnswer::Kind)

namespace {

// Builds the element path that gridData is tested to follow: html, body, pre, xml, and then the
// griddata given by the caller.
QByteArray grid(const QByteArray &inner)
{
    return "<html><body><pre><xml>" + inner + "</xml></pre></body></html>";
}

// Wraps a single x in the given number of elements; a depth of 2 gives <e><e>x</e></e>.
QByteArray nested(int depth)
{
    return QByteArray("<e>").repeated(depth) + "x" + QByteArray("</e>").repeated(depth);
}

QVariantMap map(const QString &name, const QVariant &value)
{
    return QVariantMap{{name, value}};
}

} // namespace

class TestXmlAnswerDecoder : public QObject
{
    Q_OBJECT
private slots:
    void decodesDocumentTree_data();
    void decodesDocumentTree();
    void bodyThatIsNoDocument_data();
    void bodyThatIsNoDocument();
    void limits_data();
    void limits();
    void readsRecordAnswer_data();
    void readsRecordAnswer();
    void readsGridAnswer_data();
    void readsGridAnswer();
    void numbers_data();
    void numbers();
};

void TestXmlAnswerDecoder::decodesDocumentTree_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QVariant>("document");

    QTest::newRow("root with text only") << QByteArray("<xml>ok</xml>") << QVariant(map("xml", "ok"));
    // The a elements are gathered into one list in document order even though b stands between the
    // first and the second.
    QTest::newRow("once is a value, repeated is a list in order")
        << QByteArray("<r><a>1</a><b>x</b><a>2</a><a>3</a></r>")
        << QVariant(map("r", QVariantMap{{"a", QVariantList{"1", "2", "3"}}, {"b", "x"}}));
    // The choice between value and list is made for each parent separately: the first p holds i
    // once and gets a text, the second holds it twice and gets a list.
    QTest::newRow("repeated elements with children")
        << QByteArray("<r><p><i>1</i></p><p><i>2</i><i>3</i></p></r>")
        << QVariant(map("r", map("p", QVariantList{map("i", "1"), map("i", QVariantList{"2", "3"})})));
    // Nothing is converted or trimmed: 007 keeps its zeros, 12e4 stays text, and an element
    // holding only spaces keeps them.
    QTest::newRow("values stay text exactly")
        << QByteArray("<r><id>007</id><n>12e4</n><s> a b </s><w>  </w><u>ação</u></r>")
        << QVariant(map("r", QVariantMap{{"id", "007"}, {"n", "12e4"}, {"s", " a b "}, {"w", "  "}, {"u", "ação"}}));
    QTest::newRow("empty elements are empty text")
        << QByteArray("<r><a/><b></b></r>") << QVariant(map("r", QVariantMap{{"a", ""}, {"b", ""}}));
    // Text next to child elements is dropped, whether it is indentation or words such as lead and
    // tail; only the child a remains.
    QTest::newRow("indentation and mixed text dropped")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n  lead<a>x</a>\n  tail\n</r>\n")
        << QVariant(map("r", map("a", "x")));
    // References are resolved in normal text, but CDATA is taken literally, so the &amp; inside it
    // stays five characters long.
    QTest::newRow("references and CDATA decoded")
        << QByteArray("<r><a>&amp;&lt;&gt;&quot;&apos;</a><b>&#65;&#x42;&#xE7;</b><c><![CDATA[<i>&amp;]]></c></r>")
        << QVariant(map("r", QVariantMap{{"a", "&<>\"'"}, {"b", "ABç"}, {"c", "<i>&amp;"}}));
    // The comment splits the text of a into two pieces, which must be joined to tu.
    QTest::newRow("attributes, comments, instructions ignored")
        << QByteArray("<!-- c --><r k=\"v\"><a x=\"1\">t<!-- c -->u</a><?pi data?></r>")
        << QVariant(map("r", map("a", "tu")));
}

void TestXmlAnswerDecoder::decodesDocumentTree()
{
    QFETCH(QByteArray, body);
    QFETCH(QVariant, document);
    const DecodedAnswer answer = XmlAnswerDecoder::decode(body);
    QCOMPARE(answer.kind, Kind::Document);
    QCOMPARE(answer.document(), document);
    // A document is delivered as a list with one element, the root map.
    QCOMPARE(answer.delivered(), QVariant(QVariantList{document}));
}

void TestXmlAnswerDecoder::bodyThatIsNoDocument_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Kind>("kind");

    QTest::newRow("empty") << QByteArray() << Kind::Empty;
    QTest::newRow("whitespace only") << QByteArray(" \r\n\t ") << Kind::Empty;
    QTest::newRow("error text") << QByteArray("error: x") << Kind::Text;
    // The surrounding space and line break belong to the expected text; the test below compares it
    // with the whole body.
    QTest::newRow("capitalised") << QByteArray(" Error\n") << Kind::Text;
    QTest::newRow("ok") << QByteArray("ok") << Kind::Text;
    QTest::newRow("unclosed") << QByteArray("<xml><a>1</a>") << Kind::Text;
    QTest::newRow("crossed tags") << QByteArray("<r><a></r></a>") << Kind::Text;
    QTest::newRow("two roots") << QByteArray("<r/><r/>") << Kind::Text;
    QTest::newRow("text after root") << QByteArray("<r/>error") << Kind::Text;
    // XML itself defines only amp, lt, gt, quot and apos, so the HTML name nbsp makes the document
    // malformed.
    QTest::newRow("undeclared entity") << QByteArray("<r>&nbsp;</r>") << Kind::Text;
    // A document type declaration alone is enough to refuse the body as a document, even when it
    // declares no entity.
    QTest::newRow("plain doctype") << QByteArray("<!DOCTYPE r><r>x</r>") << Kind::Text;
    QTest::newRow("internal entity") << QByteArray("<!DOCTYPE r [<!ENTITY a \"aa\">]><r>&a;</r>") << Kind::Text;
    // Each level refers ten times to the one below, so resolving l9 would give ten to the ninth
    // copies of lol. The expected outcome is the body as plain text, with nothing expanded.
    QByteArray laughs = "<!DOCTYPE r [<!ENTITY l0 \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        laughs += "<!ENTITY l" + QByteArray::number(level) + " \"";
        laughs += ("&l" + QByteArray::number(level - 1) + ";").repeated(10) + "\">";
    }
    QTest::newRow("billion laughs") << laughs + "]><r>&l9;</r>" << Kind::Text;
    QTest::newRow("external entity") << QByteArray(
                                            "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><r>&e;</r>")
                                     << Kind::Text;
}

void TestXmlAnswerDecoder::bodyThatIsNoDocument()
{
    QFETCH(QByteArray, body);
    QFETCH(Kind, kind);
    const DecodedAnswer answer = XmlAnswerDecoder::decode(body);
    QCOMPARE(answer.kind, kind);
    QVERIFY(!answer.root.isValid());
    if (kind == Kind::Empty) {
        // Delivered as the empty text itself, not as a list.
        QCOMPARE(answer.delivered().typeId(), QMetaType::QString);
        QCOMPARE(answer.delivered().toString(), QString(""));
    } else {
        // The body is kept unchanged as text, so callers can still read a plain error message from
        // it.
        QCOMPARE(answer.text, QString::fromUtf8(body));
        QCOMPARE(answer.delivered(), QVariant(QVariantList{answer.text}));
    }
}

void TestXmlAnswerDecoder::limits_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<qsizetype>("innermostSize");

    const QByteArray text(XmlAnswerDecoder::MaxBodySize - qsizetype(sizeof("<r></r>") - 1), 'x');
    const QByteArray largest = "<r>" + text + "</r>";
    const auto elements = [](int count) { return "<r>" + QByteArray("<a/>").repeated(count - 1) + "</r>"; };
    QTest::newRow("deepest nesting") << nested(XmlAnswerDecoder::MaxDepth) << Kind::Document << qsizetype(1);
    QTest::newRow("one level deeper") << nested(XmlAnswerDecoder::MaxDepth + 1) << Kind::OverLimit << qsizetype(0);
    QTest::newRow("much deeper") << nested(100000) << Kind::OverLimit << qsizetype(0);
    QTest::newRow("too deep, then not well-formed")
        << nested(XmlAnswerDecoder::MaxDepth + 1) + "</x>" << Kind::OverLimit << qsizetype(0);
    QTest::newRow("not well-formed, then too deep")
        << "<r/>" + nested(XmlAnswerDecoder::MaxDepth + 1) << Kind::Text << qsizetype(0);
    QTest::newRow("most elements") << elements(XmlAnswerDecoder::MaxElements) << Kind::Document
                                   << qsizetype(XmlAnswerDecoder::MaxElements - 1);
    QTest::newRow("one element more") << elements(XmlAnswerDecoder::MaxElements + 1) << Kind::OverLimit << qsizetype(0);
    QTest::newRow("largest body") << largest << Kind::Document << text.size();
    QTest::newRow("one byte larger") << "<r>x" + text + "</r>" << Kind::OverLimit << qsizetype(0);
}

void TestXmlAnswerDecoder::limits()
{
    QFETCH(QByteArray, body);
    QFETCH(Kind, kind);
    QFETCH(qsizetype, innermostSize);
    const DecodedAnswer answer = XmlAnswerDecoder::decode(body);
    QCOMPARE(answer.kind, kind);
    if (kind == Kind::Document) {
        // The innermost text's length, or the length of the list the root holds.
        QVariant innermost = answer.root;
        while (innermost.typeId() == QMetaType::QVariantMap)
            innermost = innermost.toMap().first();
        const qsizetype size =
            innermost.typeId() == QMetaType::QVariantList ? innermost.toList().size() : innermost.toString().size();
        QCOMPARE(size, innermostSize);
    } else if (kind == Kind::Text) {
        QCOMPARE(answer.text, QString::fromUtf8(body));
    } else {
        // Nothing of the body is kept or delivered, not even as an empty answer.
        QVERIFY(!answer.text.isEmpty());
        QVERIFY(answer.text.size() < 100);
        QVERIFY(!answer.root.isValid());
        QVERIFY(!answer.document().isValid());
        QVERIFY(!answer.delivered().isValid());
    }
}

void TestXmlAnswerDecoder::readsRecordAnswer_data()
{
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");

    // A record answer has one element per field under xml, each with its value in a valor child.
    // The decoded answer is shared by the rows below.
    const DecodedAnswer record =
        XmlAnswerDecoder::decode("<xml>\n"
                                 "  <success><valor>1</valor></success>\n"
                                 "  <message><valor> Bem-vindo &amp; obrigado </valor></message>\n"
                                 "  <id><valor>007</valor></id>\n"
                                 "  <vazio><valor/></vazio>\n"
                                 "  <solto>texto</solto>\n"
                                 "</xml>");
    QTest::newRow("flag") << record.delivered() << "success" << true << "1";
    QTest::newRow("message") << record.delivered() << "message" << true << " Bem-vindo & obrigado ";
    QTest::newRow("identifier") << record.delivered() << "id" << true << "007";
    // An empty valor still counts as found, which sets it apart from the two rows that follow,
    // where the text is just as empty but the field is reported as not found.
    QTest::newRow("empty valor") << record.delivered() << "vazio" << true << "";
    // The text sits directly in solto; without a valor child the field is not accepted.
    QTest::newRow("field without valor") << record.delivered() << "solto" << false << "";
    QTest::newRow("missing field") << record.delivered() << "login" << false << "";
    // The root may also arrive without its surrounding list, and the reader has to accept both
    // forms.
    QTest::newRow("root delivered directly") << record.document() << "id" << true << "007";
    QTest::newRow("empty answer") << XmlAnswerDecoder::decode("").delivered() << "success" << false << "";
    QTest::newRow("bare text") << XmlAnswerDecoder::decode("error").delivered() << "success" << false << "";
    // The field exists, but under html instead of an xml root, so this is not read as a record.
    QTest::newRow("other root") << XmlAnswerDecoder::decode(grid("<success><valor>1</valor></success>")).delivered()
                                << "success" << false << "";
}

void TestXmlAnswerDecoder::readsRecordAnswer()
{
    QFETCH(QVariant, answer);
    QFETCH(QString, field);
    QFETCH(bool, found);
    QFETCH(QString, value);
    // Starts as the opposite of the expected flag, so the test fails if the reader leaves it
    // untouched.
    bool wasFound = !found;
    QCOMPARE(answerreaders::recordValue(answerreaders::recordRoot(answer), field, &wasFound), value);
    QCOMPARE(wasFound, found);
}

void TestXmlAnswerDecoder::readsGridAnswer_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("firstItems");

    QTest::newRow("one post, one item")
        << grid("<griddata><post><titulo>A</titulo><item><imagem>a.jpg</imagem></item></post></griddata>")
        << QStringList{"A"} << QStringList{"a.jpg"};
    // The verify element between the posts must not disturb their order. Only the items of the
    // first post are collected, so b is missing from the expected list.
    QTest::newRow("several posts and items")
        << grid("<griddata><post><titulo>A</titulo><item><imagem>a1</imagem></item><item><imagem>a2</imagem></item>"
                "</post><verify><temVideo>0</temVideo></verify><post><titulo>B</titulo><item><imagem>b</imagem>"
                "</item></post></griddata>")
        << QStringList{"A", "B"} << QStringList{"a1", "a2"};
    // Repeated griddata elements decode to a list, of which the first is used; the titles B and C
    // must not appear.
    QTest::newRow("two griddata: the first is read")
        << grid("<griddata><post><titulo>A</titulo></post></griddata><griddata><post><titulo>B</titulo></post>"
                "<post><titulo>C</titulo></post></griddata>")
        << QStringList{"A"} << QStringList{};
    QTest::newRow("no post") << grid("<griddata><verify><temVideo>1</temVideo></verify></griddata>") << QStringList{}
                             << QStringList{};
    QTest::newRow("empty griddata") << grid("<griddata/>") << QStringList{} << QStringList{};
    // The pre element is missing, so the path to griddata does not match and nothing is read.
    QTest::newRow("path broken") << QByteArray("<html><body><xml><griddata><post><titulo>A</titulo></post>"
                                               "</griddata></xml></body></html>")
                                 << QStringList{} << QStringList{};
    QTest::newRow("record answer") << QByteArray("<xml><griddata><post><titulo>A</titulo></post></griddata></xml>")
                                   << QStringList{} << QStringList{};
    QTest::newRow("empty answer") << QByteArray() << QStringList{} << QStringList{};
    QTest::newRow("bare text") << QByteArray("error") << QStringList{} << QStringList{};
}

void TestXmlAnswerDecoder::readsGridAnswer()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, firstItems);
    // One post decodes to a map and several to a list; asList gives the loop a list in both cases,
    // and an empty one when there is no post.
    const QVariantList posts = answerreaders::asList(
        answerreaders::child(answerreaders::gridData(XmlAnswerDecoder::decode(body).delivered()), "post"));
    QStringList readTitles;
    for (const QVariant &post : posts)
        readTitles << answerreaders::textOf(answerreaders::child(post, "titulo"));
    QCOMPARE(readTitles, titles);
    QStringList readItems;
    // With no posts, value(0) returns an invalid QVariant instead of reading past the end, and the
    // readers turn that into no items.
    for (const QVariant &item :
         answerreaders::asList(answerreaders::child(answerreaders::first(posts.value(0)), "item")))
        readItems << answerreaders::textOf(answerreaders::child(item, "imagem"));
    QCOMPARE(readItems, firstItems);
}

void TestXmlAnswerDecoder::numbers_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("number");

    QTest::newRow("text 1") << QVariant("1") << true << 1.0;
    QTest::newRow("number 1") << QVariant(1) << true << 1.0;
    QTest::newRow("leading zeros") << QVariant("007") << true << 7.0;
    QTest::newRow("exponent") << QVariant("12e4") << true << 120000.0;
    // Surrounding white space is accepted around a number, although the decoder keeps it in the
    // text.
    QTest::newRow("fraction, spaced") << QVariant(" -2.5\n") << true << -2.5;
    QTest::newRow("word") << QVariant("abc") << false << 0.0;
    QTest::newRow("empty text") << QVariant("") << false << 0.0;
    // Group separators are refused, so 1,000 is neither 1 nor 1000 but a failure with the result
    // 0.
    QTest::newRow("grouped") << QVariant("1,000") << false << 0.0;
    // The word names a double value, but not a finite one, and must therefore be reported as a
    // failure.
    QTest::newRow("not finite") << QVariant("nan") << false << 0.0;
    QTest::newRow("absent") << QVariant() << false << 0.0;
    // A whole element is not a number, even when the valor inside it is one; the caller has to
    // take the text out first.
    QTest::newRow("element") << QVariant(map("valor", "1")) << false << 0.0;
}

void TestXmlAnswerDecoder::numbers()
{
    QFETCH(QVariant, value);
    QFETCH(bool, ok);
    QFETCH(double, number);
    bool read = !ok;
    QCOMPARE(answerreaders::numberOf(value, &read), number);
    QCOMPARE(read, ok);
}

QUELVO_TEST_MAIN(TestXmlAnswerDecoder)
#include "tst_xmlanswerdecoder.moc"
